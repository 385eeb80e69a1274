# SPDX-License-Identifier: GPL-3.0-or-later
# The pages around the module, built into the web folder from their folders in src/web (each
# page's own, and `shared` for what more than one page uses):
# - each page gets one script of its own, its scripts joined from its entry module by esbuild,
#   and its style sheets joined in cascade order inside it;
# - every file but the pages, the service worker and the manifest goes into assets/ under a
#   name that carries a hash of its content, which a server may then keep for ever;
# - each page also as one file (the one-file edition), its module, its script and its styles
#   inside, which opens from a double click with no server;
# - the pages' texts from the catalogues (po/, compiled by src/texts) before their scripts run;
# - the icons rendered from the window's SVG, and the service worker with its lists of files
#   and a cache name carrying the version and a hash of every file, so that a new build
#   replaces an old offline copy.
#
# Included by src/web/CMakeLists.txt, whose targets `morvane` and `morvane-practice` build the
# pages' modules (morvane.js and morvane.wasm, morvane-practice.js and morvane-practice.wasm)
# into MORVANE_MODULE_DIR; the same file then runs with `cmake -P` at build time to do the work,
# once the modules are there to be hashed.

# The pages: each one's template and entry script in its folder, its style sheets in cascade
# order, its module and its one-file edition. A page joins the site by a line here and its folder in src/web,
# named after it.
set(site_pages window practice teacher)
set(site_folders shared ${site_pages})
set(window_page index.html)
set(window_script main.js)
set(window_styles window/page.css window/window.css window/menus.css window/dialogs.css
  shared/cursors.css window/views.css window/narrow.css)
set(window_module morvane)
set(window_one_file morvane.html)
set(practice_page practice.html)
set(practice_script practice.js)
set(practice_styles shared/practice.css shared/cursors.css)
set(practice_module morvane-practice)
set(practice_one_file morvane-practice.html)
# The teacher's page: its files come from the teacher's module in a worker, which a page opened
# from the disk cannot start, so it has no one-file edition.
set(teacher_page teacher.html)
set(teacher_script teacher.js)
set(teacher_styles shared/practice.css teacher/teacher.css)
set(teacher_module morvane-practice)
set(one_file_pages window practice)
set(site_modules morvane morvane-practice)

if(NOT CMAKE_SCRIPT_MODE_FILE)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(ESBUILD esbuild REQUIRED)
  set(site_icon ${PROJECT_SOURCE_DIR}/src/ui/morvane.svg)
  set(site_sources)
  foreach(folder IN LISTS site_folders)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.html
      ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.js ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.css
      ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.webmanifest)
    list(APPEND site_sources ${folder_sources})
  endforeach()
  set(site_outputs ${MORVANE_SITE_DIR}/sw.js ${MORVANE_SITE_DIR}/manifest.webmanifest)
  foreach(page IN LISTS site_pages)
    list(APPEND site_outputs ${MORVANE_SITE_DIR}/${${page}_page})
  endforeach()
  foreach(page IN LISTS one_file_pages)
    list(APPEND site_outputs ${MORVANE_SITE_DIR}/${${page}_one_file})
  endforeach()

  add_custom_command(OUTPUT ${site_outputs}
    COMMAND ${CMAKE_COMMAND}
      -DSITE_SOURCE=${CMAKE_CURRENT_LIST_DIR}
      -DSITE_OUTPUT=${MORVANE_SITE_DIR}
      -DSITE_MODULE=${MORVANE_MODULE_DIR}
      -DSITE_WORK=${CMAKE_CURRENT_BINARY_DIR}/site
      -DSITE_VERSION=${PROJECT_VERSION}
      -DSITE_ICON=${site_icon}
      -DSITE_WINDOW=${MORVANE_WINDOW_HTML}
      -DSITE_TEACHER_KINDS=${MORVANE_TEACHER_KINDS}
      -DSITE_TEACHER_ASKS=${MORVANE_TEACHER_ASKS}
      -DSITE_TEACHER_LEVELS=${MORVANE_TEACHER_LEVELS}
      -DSITE_CATALOGUES=${MORVANE_CATALOGUES_JS}
      -DSITE_CATALOGUES_CMAKE=${MORVANE_CATALOGUES_CMAKE}
      -DRSVG_CONVERT=${RSVG_CONVERT}
      -DESBUILD=${ESBUILD}
      -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${site_sources} ${site_icon} ${MORVANE_WINDOW_HTML} ${MORVANE_CATALOGUES_JS}
      ${MORVANE_TEACHER_KINDS} ${MORVANE_TEACHER_ASKS} ${MORVANE_TEACHER_LEVELS}
      ${MORVANE_CATALOGUES_CMAKE}
      ${CMAKE_CURRENT_LIST_FILE} ${site_modules} morvane_texts
    COMMENT "Web site in ${MORVANE_SITE_DIR}"
    VERBATIM)
  add_custom_target(morvane_site ALL DEPENDS ${site_outputs})
  return()
endif()

# Build time: SITE_SOURCE, SITE_OUTPUT, SITE_MODULE, SITE_WORK, SITE_VERSION, SITE_ICON,
# SITE_WINDOW, SITE_TEACHER_KINDS, SITE_TEACHER_ASKS, SITE_TEACHER_LEVELS, SITE_CATALOGUES and SITE_CATALOGUES_CMAKE (the page's messages, compiled from
# po/), RSVG_CONVERT and ESBUILD are given.
set(assets ${SITE_OUTPUT}/assets)
# Whatever an earlier build put beside the pages goes, as the names change with every build.
file(GLOB earlier ${SITE_OUTPUT}/*.js ${SITE_OUTPUT}/*.css ${SITE_OUTPUT}/*.wasm ${SITE_OUTPUT}/*.png
  ${SITE_OUTPUT}/*.svg)
file(REMOVE_RECURSE ${assets} ${SITE_WORK} ${earlier})
file(MAKE_DIRECTORY ${assets} ${SITE_WORK})
set(site_assets)

# Copies `source` into assets/ as STEM.HASH.EXT and names the copy in `name_variable`.
function(add_asset source stem extension name_variable)
  file(SHA256 ${source} digest)
  string(SUBSTRING ${digest} 0 12 digest)
  set(name assets/${stem}.${digest}.${extension})
  configure_file(${source} ${SITE_OUTPUT}/${name} COPYONLY)
  set(${name_variable} ${name} PARENT_SCOPE)
  set(site_assets ${site_assets} ${name} PARENT_SCOPE)
endfunction()

# A file's text for inside an HTML element, where `</tag` would end the element early.
function(read_inline file tag text_variable)
  file(READ ${file} text)
  string(REPLACE "</${tag}" "<\\/${tag}" text "${text}")
  set(${text_variable} "${text}" PARENT_SCOPE)
endfunction()

foreach(module IN LISTS site_modules)
  add_asset(${SITE_MODULE}/${module}.wasm ${module} wasm ${module}_wasm_file)
  add_asset(${SITE_MODULE}/${module}.js ${module} js ${module}_script_file)
endforeach()
add_asset(${SITE_ICON} icon svg ICON_SVG)
foreach(size 192 512)
  execute_process(
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size}
      --output ${SITE_WORK}/icon-${size}.png ${SITE_ICON}
    COMMAND_ERROR_IS_FATAL ANY)
  add_asset(${SITE_WORK}/icon-${size}.png icon-${size} png ICON_${size})
endforeach()
configure_file(${SITE_SOURCE}/shared/manifest.webmanifest ${SITE_OUTPUT}/manifest.webmanifest @ONLY)

# Each page's script, minified, and style sheet; the scripts, in their folders, import the
# catalogues as the build wrote them, beside the shared scripts.
foreach(folder IN LISTS site_folders)
  file(GLOB scripts ${SITE_SOURCE}/${folder}/*.js)
  file(COPY ${scripts} DESTINATION ${SITE_WORK}/scripts/${folder})
endforeach()
file(COPY ${SITE_CATALOGUES} DESTINATION ${SITE_WORK}/scripts/shared)
foreach(page IN LISTS site_pages)
  execute_process(
    COMMAND ${ESBUILD} ${SITE_WORK}/scripts/${page}/${${page}_script} --bundle --minify --format=esm --charset=utf8
      --log-level=warning --outfile=${SITE_WORK}/${page}.js
    COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE ${SITE_WORK}/${page}.css "")
  foreach(sheet IN LISTS ${page}_styles)
    file(READ ${SITE_SOURCE}/${sheet} text)
    file(APPEND ${SITE_WORK}/${page}.css "${text}")
  endforeach()
  add_asset(${SITE_WORK}/${page}.js ${page} js ${page}_script_file)
endforeach()

# The pages as the site serves them, then as one file each.
set(MORVANE_VERSION ${SITE_VERSION})
file(READ ${SITE_WINDOW} MORVANE_WINDOW)
file(READ ${SITE_TEACHER_KINDS} TEACHER_KINDS)
file(READ ${SITE_TEACHER_ASKS} TEACHER_ASKS)
file(READ ${SITE_TEACHER_LEVELS} TEACHER_LEVELS)
# The pages' texts before their scripts run: @TEXT_<id>@ in French, the language they start in;
# what shows without JavaScript, or opened as a file, in every language.
include(${SITE_CATALOGUES_CMAKE})
foreach(id IN LISTS MORVANE_PAGE_MESSAGES)
  set(TEXT_${id} "${MORVANE_TEXT_fr_${id}}")
endforeach()
# The practice page's language button offers the table's next language.
list(GET MORVANE_LANGUAGE_CODES 1 NEXT_LANGUAGE_CODE)
set(NEXT_LANGUAGE_NAME "${MORVANE_NAME_${NEXT_LANGUAGE_CODE}}")
# The teacher's page offers every language for the files, each named in itself.
set(LANGUAGE_OPTIONS "")
foreach(code IN LISTS MORVANE_LANGUAGE_CODES)
  string(APPEND LANGUAGE_OPTIONS "<option value=\"${code}\" lang=\"${code}\" "
    "dir=\"${MORVANE_DIRECTION_${code}}\">${MORVANE_NAME_${code}}</option>\n")
endforeach()
# Each language's direction, for a page to take before its first paint: {"fr":"ltr",...}.
set(PAGE_DIRECTIONS "")
foreach(code IN LISTS MORVANE_LANGUAGE_CODES)
  string(APPEND PAGE_DIRECTIONS "\"${code}\":\"${MORVANE_DIRECTION_${code}}\",")
endforeach()
string(REGEX REPLACE ",$" "" PAGE_DIRECTIONS "${PAGE_DIRECTIONS}")
set(PAGE_DIRECTIONS "{${PAGE_DIRECTIONS}}")
# The link's language turns a page right to left before its first paint, which the page's
# script, later, would otherwise flip whole.
set(DIRECTION_SCRIPT [[<script>
  (() => {
    const directions = @PAGE_DIRECTIONS@;
    const code = new URLSearchParams(location.search).get("lang");
    if (Object.hasOwn(directions, code)) document.documentElement.dir = directions[code];
  })();
</script>]])
string(CONFIGURE "${DIRECTION_SCRIPT}" DIRECTION_SCRIPT @ONLY)
set(NO_JAVASCRIPT_PAGE "")
set(NO_JAVASCRIPT_PRACTICE "")
foreach(code IN LISTS MORVANE_LANGUAGE_CODES)
  set(attributes "lang=\"${code}\" dir=\"${MORVANE_DIRECTION_${code}}\"")
  string(APPEND NO_JAVASCRIPT_PAGE
    "  <p class=\"page-message\" ${attributes}>${MORVANE_TEXT_${code}_page_no_javascript}</p>\n")
  string(APPEND NO_JAVASCRIPT_PRACTICE
    "  <p class=\"message\" ${attributes}>${MORVANE_TEXT_${code}_practice_no_javascript}</p>\n")
endforeach()

# The sentence a page opened as a file shows, in every language, naming its one-file edition.
function(set_file_notice one_file)
  set(notice "")
  foreach(code IN LISTS MORVANE_LANGUAGE_CODES)
    string(REPLACE "{0}" "<a href=\"${one_file}\">${one_file}</a>" text
      "${MORVANE_TEXT_${code}_page_opened_as_file}")
    string(APPEND notice "<p lang=\"${code}\" dir=\"${MORVANE_DIRECTION_${code}}\">${text}</p>")
  endforeach()
  set(FILE_NOTICE "${notice}" PARENT_SCOPE)
endfunction()
set(SITE_HEAD [[<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="@ICON_SVG@" type="image/svg+xml">
<link rel="apple-touch-icon" href="@ICON_192@">]])
string(CONFIGURE "${SITE_HEAD}" SITE_HEAD @ONLY)
set(site_module_head [[<link rel="preload" href="@wasm_file@" as="fetch" type="application/wasm" crossorigin>
<script>
  window.morvaneWasmFile = "@wasm_file@";
  if (typeof WebAssembly === "object" && typeof WebAssembly.compileStreaming === "function")
    window.morvaneCompiled = WebAssembly.compileStreaming(fetch(window.morvaneWasmFile));
</script>]])
set(WINDOW_PAGE "./")
set(PRACTICE_PAGE ${practice_page})
# Each page's styles are inside it: a sheet of its own would hold the first paint back by a
# round trip, for a few kilobytes.
foreach(page IN LISTS site_pages)
  set(wasm_file ${${${page}_module}_wasm_file})
  string(CONFIGURE "${site_module_head}" MODULE_HEAD @ONLY)
  set(MODULE_SCRIPT "<script src=\"${${${page}_module}_script_file}\" defer></script>")
  read_inline(${SITE_WORK}/${page}.css style style_text)
  set(PAGE_STYLE "<style>\n${style_text}</style>")
  set(PAGE_SCRIPT "<script type=\"module\" src=\"${${page}_script_file}\"></script>")
  set_file_notice(${window_one_file})
  if(${page}_one_file)
    set_file_notice(${${page}_one_file})
  endif()
  configure_file(${SITE_SOURCE}/${page}/${${page}_page} ${SITE_OUTPUT}/${${page}_page} @ONLY)
endforeach()
# The teacher's worker is a classic script that loads the teacher's module beside it.
configure_file(${SITE_SOURCE}/teacher/teacher_worker.js ${SITE_OUTPUT}/teacher_worker.js COPYONLY)

# The one-file edition: its module's bytes in base64, compiled from memory.
set(SITE_HEAD "")
set(WINDOW_PAGE ${window_one_file})
set(PRACTICE_PAGE ${practice_one_file})
foreach(page IN LISTS one_file_pages)
  execute_process(COMMAND base64 -w 0 ${SITE_MODULE}/${${page}_module}.wasm
    OUTPUT_VARIABLE wasm_base64 COMMAND_ERROR_IS_FATAL ANY)
  set(MODULE_HEAD "<script>
  window.morvaneOneFile = true;
  window.morvaneCompiled = WebAssembly.compile(
    Uint8Array.from(atob(\"${wasm_base64}\"), (c) => c.charCodeAt(0)));
</script>")
  read_inline(${SITE_MODULE}/${${page}_module}.js script module_text)
  set(MODULE_SCRIPT "<script>\n${module_text}</script>")
  read_inline(${SITE_WORK}/${page}.css style style_text)
  read_inline(${SITE_WORK}/${page}.js script script_text)
  set(PAGE_STYLE "<style>\n${style_text}</style>")
  set(PAGE_SCRIPT "<script type=\"module\">\n${script_text}</script>")
  set_file_notice(${${page}_one_file})
  configure_file(${SITE_SOURCE}/${page}/${${page}_page} ${SITE_OUTPUT}/${${page}_one_file} @ONLY)
endforeach()

# The service worker keeps both pages and every asset; the folder's address stands for
# index.html, which is how the app starts.
set(pages "./" ${practice_page} ${teacher_page} teacher_worker.js manifest.webmanifest)
set(digests "")
foreach(name IN LISTS pages site_assets)
  if(name STREQUAL "./")
    set(name ${window_page})
  endif()
  file(SHA256 ${SITE_OUTPUT}/${name} digest)
  string(APPEND digests "${digest} ${name}\n")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING ${site_digest} 0 12 site_digest)
set(MORVANE_CACHE_NAME "morvane-${SITE_VERSION}-${site_digest}")
list(TRANSFORM pages PREPEND "\"")
list(TRANSFORM pages APPEND "\"")
list(JOIN pages ", " MORVANE_SITE_PAGES)
list(TRANSFORM site_assets PREPEND "\"")
list(TRANSFORM site_assets APPEND "\"")
list(JOIN site_assets ", " MORVANE_SITE_ASSETS)
configure_file(${SITE_SOURCE}/shared/sw.js ${SITE_OUTPUT}/sw.js @ONLY)
