# SPDX-License-Identifier: GPL-3.0-or-later
# The page's own files beside the module in the site folder.
file(GLOB_RECURSE site_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/*)
if(site_files)
  add_custom_target(morvane_site ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/site ${MORVANE_SITE_DIR}
    DEPENDS ${site_files}
    COMMENT "Copying the page's files into ${MORVANE_SITE_DIR}")
endif()
