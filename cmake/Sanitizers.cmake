# SPDX-License-Identifier: GPL-3.0-or-later
# MORVANE_SANITIZE applies to every target of the tree, third-party test mains included,
# so that instrumented and uninstrumented code never mix.
if(MORVANE_SANITIZE)
  list(JOIN MORVANE_SANITIZE "," _morvane_sanitizers)
  add_compile_options(-fsanitize=${_morvane_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_morvane_sanitizers})
endif()
