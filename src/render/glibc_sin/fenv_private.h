/* SPDX-License-Identifier: GPL-3.0-or-later */
/* WebAssembly always rounds to nearest in double precision: nothing to set or restore. */
#pragma once

#define SET_RESTORE_ROUND_53BIT(mode)
