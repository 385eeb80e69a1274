# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for every target of ours, linked PRIVATE.
add_library(morvane_options INTERFACE)
target_compile_options(morvane_options INTERFACE
  -Wall                 # the usual set
  -Wextra               # and the rest of the common ones
  -Wpedantic            # no compiler extensions by accident
  -Wshadow              # a local hiding another is a bug waiting
  -Wconversion          # narrowing between integer and floating types must be spelled out
  -Wnon-virtual-dtor    # interfaces are deleted through their base
  -Wold-style-cast      # casts say which kind they are
  -Woverloaded-virtual  # a hidden virtual is never meant
  -Wnull-dereference    # caught at compile time where the optimiser can see it
  -Wdouble-promotion    # float to double silently: we never want float
)
if(MORVANE_WERROR)
  target_compile_options(morvane_options INTERFACE -Werror)
endif()
