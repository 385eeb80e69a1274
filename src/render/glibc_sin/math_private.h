/* SPDX-License-Identifier: GPL-3.0-or-later */
/* What glibc's sine takes from glibc's internal headers, outside glibc. */
#pragma once

#include <errno.h>

#define attribute_hidden
#ifndef __always_inline
#define __always_inline __inline __attribute__((__always_inline__))
#endif
#define __set_errno(value) (errno = (value))
