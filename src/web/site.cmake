# SPDX-License-Identifier: GPL-3.0-or-later
# The page around the module: src/web/site/ copied into the web folder (the version in the
# page's title, the window's controls and menus in index.html), the icons rendered from the window's SVG, and the service worker with its
# list of files and a cache name carrying the version and a hash of every file, so that a new
# build replaces an old offline copy.
#
# Included by src/web/CMakeLists.txt, whose target `morvane` builds morvane.js and
# morvane.wasm into MORVANE_SITE_DIR; the same file then runs with `cmake -P` at build time to
# do the work, once the module is there to be hashed.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(site_icon ${PROJECT_SOURCE_DIR}/src/ui/morvane.svg)
  file(GLOB site_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/site/*)
  set(site_outputs)
  foreach(source IN LISTS site_sources)
    get_filename_component(name ${source} NAME)
    list(APPEND site_outputs ${MORVANE_SITE_DIR}/${name})
  endforeach()
  list(APPEND site_outputs
    ${MORVANE_SITE_DIR}/icon.svg ${MORVANE_SITE_DIR}/icon-192.png ${MORVANE_SITE_DIR}/icon-512.png
    ${MORVANE_SITE_DIR}/catalogues.js)

  add_custom_command(OUTPUT ${site_outputs}
    COMMAND ${CMAKE_COMMAND}
      -DSITE_SOURCE=${CMAKE_CURRENT_LIST_DIR}/site
      -DSITE_OUTPUT=${MORVANE_SITE_DIR}
      -DSITE_VERSION=${PROJECT_VERSION}
      -DSITE_ICON=${site_icon}
      -DSITE_WINDOW=${MORVANE_WINDOW_HTML}
      -DSITE_CATALOGUES=${MORVANE_CATALOGUES_JS}
      -DSITE_CATALOGUES_CMAKE=${MORVANE_CATALOGUES_CMAKE}
      -DRSVG_CONVERT=${RSVG_CONVERT}
      -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${site_sources} ${site_icon} ${MORVANE_WINDOW_HTML} ${MORVANE_CATALOGUES_JS}
      ${MORVANE_CATALOGUES_CMAKE}
      ${CMAKE_CURRENT_LIST_FILE} morvane morvane_texts
    COMMENT "Web site in ${MORVANE_SITE_DIR}"
    VERBATIM)
  add_custom_target(morvane_site ALL DEPENDS ${site_outputs})
  return()
endif()

# Build time: SITE_SOURCE, SITE_OUTPUT, SITE_VERSION, SITE_ICON, SITE_WINDOW, SITE_CATALOGUES and
# SITE_CATALOGUES_CMAKE (the page's messages, compiled from po/) and RSVG_CONVERT are given.
file(MAKE_DIRECTORY ${SITE_OUTPUT})
set(MORVANE_VERSION ${SITE_VERSION})
file(READ ${SITE_WINDOW} MORVANE_WINDOW)
# The pages' texts before their scripts run: @TEXT_<id>@ in French, the language they start in;
# what shows without JavaScript, in every language.
include(${SITE_CATALOGUES_CMAKE})
foreach(id IN LISTS MORVANE_PAGE_MESSAGES)
  set(TEXT_${id} "${MORVANE_TEXT_fr_${id}}")
endforeach()
# The practice page's language button offers the table's next language.
list(GET MORVANE_LANGUAGE_CODES 1 NEXT_LANGUAGE_CODE)
set(NEXT_LANGUAGE_NAME "${MORVANE_NAME_${NEXT_LANGUAGE_CODE}}")
set(NO_JAVASCRIPT_PAGE "")
set(NO_JAVASCRIPT_PRACTICE "")
foreach(code IN LISTS MORVANE_LANGUAGE_CODES)
  set(attributes "lang=\"${code}\" dir=\"${MORVANE_DIRECTION_${code}}\"")
  string(APPEND NO_JAVASCRIPT_PAGE
    "  <p class=\"page-message\" ${attributes}>${MORVANE_TEXT_${code}_page_no_javascript}</p>\n")
  string(APPEND NO_JAVASCRIPT_PRACTICE
    "  <p class=\"message\" ${attributes}>${MORVANE_TEXT_${code}_practice_no_javascript}</p>\n")
endforeach()
file(GLOB sources ${SITE_SOURCE}/*)
foreach(source IN LISTS sources)
  get_filename_component(name ${source} NAME)
  if(name MATCHES "\\.html$")
    configure_file(${source} ${SITE_OUTPUT}/${name} @ONLY)
  elseif(NOT name STREQUAL "sw.js")
    configure_file(${source} ${SITE_OUTPUT}/${name} COPYONLY)
  endif()
endforeach()

configure_file(${SITE_ICON} ${SITE_OUTPUT}/icon.svg COPYONLY)
configure_file(${SITE_CATALOGUES} ${SITE_OUTPUT}/catalogues.js COPYONLY)
foreach(size 192 512)
  execute_process(
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size}
      --output ${SITE_OUTPUT}/icon-${size}.png ${SITE_ICON}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Everything the page loads, the module included: the folder's address stands for the page
# itself, which is how the app starts.
set(files)
foreach(source IN LISTS sources)
  get_filename_component(name ${source} NAME)
  if(NOT name STREQUAL "sw.js")
    list(APPEND files ${name})
  endif()
endforeach()
list(APPEND files catalogues.js icon.svg icon-192.png icon-512.png morvane.js morvane.wasm)
list(SORT files)

set(digests "")
set(listed "\"./\"")
foreach(name IN LISTS files)
  if(NOT EXISTS ${SITE_OUTPUT}/${name})
    message(FATAL_ERROR "${SITE_OUTPUT}/${name} is missing: the module is built before the site")
  endif()
  file(SHA256 ${SITE_OUTPUT}/${name} digest)
  string(APPEND digests "${digest} ${name}\n")
  string(APPEND listed ", \"${name}\"")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING ${site_digest} 0 12 site_digest)

set(MORVANE_CACHE_NAME "morvane-${SITE_VERSION}-${site_digest}")
set(MORVANE_SITE_FILES ${listed})
configure_file(${SITE_SOURCE}/sw.js ${SITE_OUTPUT}/sw.js @ONLY)
