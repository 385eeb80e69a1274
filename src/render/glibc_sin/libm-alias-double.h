/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The sine is compiled under its public name directly (-D__sin=sin): no aliases. */
#pragma once

#define libm_alias_double(from, to)
