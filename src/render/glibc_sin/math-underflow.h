/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Raising the underflow flag for tiny arguments changes no result; WebAssembly has no flags. */
#pragma once

#define math_check_force_underflow(x) ((void)(x))
