# SPDX-License-Identifier: GPL-3.0-or-later
# The site as it is uploaded (`make site`): the web folder with, beside each file a server may
# compress, its brotli (.br) and gzip (.gz) copies at their best settings, the hosts' settings
# from src/web/host (Apache's .htaccess and assets/.htaccess, Netlify's and Cloudflare's
# _headers, nginx's lines) and the teachers' LISEZ-MOI.txt, in MORVANE_UPLOAD_DIR and zipped
# into MORVANE_UPLOAD_ZIP.
#
# Included by src/CMakeLists.txt once the site's and the teacher's targets exist; the same file
# then runs with `cmake -P` at build time to do the work.

set(upload_compressed html js css wasm svg webmanifest txt)

if(NOT CMAKE_SCRIPT_MODE_FILE)
  find_program(BROTLI brotli REQUIRED)
  find_program(GZIP gzip REQUIRED)
  set(MORVANE_UPLOAD_DIR ${PROJECT_SOURCE_DIR}/build/site CACHE PATH "The site as it is uploaded")
  set(MORVANE_UPLOAD_ZIP ${PROJECT_SOURCE_DIR}/build/morvane-site.zip CACHE FILEPATH
    "The uploaded site, zipped")
  set(upload_teacher)
  if(TARGET morvane-teacher)
    set(upload_teacher morvane-teacher $<TARGET_FILE:morvane-teacher>)
  endif()
  file(GLOB upload_host CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/host/*)
  add_custom_command(OUTPUT ${MORVANE_UPLOAD_ZIP}
    COMMAND ${CMAKE_COMMAND}
      -DUPLOAD_SITE=${MORVANE_SITE_DIR}
      -DUPLOAD_HOST=${CMAKE_CURRENT_LIST_DIR}/host
      -DUPLOAD_DIR=${MORVANE_UPLOAD_DIR}
      -DUPLOAD_ZIP=${MORVANE_UPLOAD_ZIP}
      -DUPLOAD_VERSION=${PROJECT_VERSION}
      -DBROTLI=${BROTLI}
      -DGZIP=${GZIP}
      -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${upload_host} ${CMAKE_CURRENT_LIST_FILE} morvane_site ${upload_teacher}
      ${MORVANE_SITE_DIR}/index.html ${MORVANE_SITE_DIR}/sw.js
    COMMENT "The site to upload: ${MORVANE_UPLOAD_ZIP}"
    VERBATIM)
  add_custom_target(morvane_upload DEPENDS ${MORVANE_UPLOAD_ZIP})
  return()
endif()

# Build time: UPLOAD_SITE, UPLOAD_HOST, UPLOAD_DIR, UPLOAD_ZIP, UPLOAD_VERSION, BROTLI and GZIP
# are given.
file(REMOVE_RECURSE ${UPLOAD_DIR})
file(COPY ${UPLOAD_SITE}/ DESTINATION ${UPLOAD_DIR})
configure_file(${UPLOAD_HOST}/apache.htaccess ${UPLOAD_DIR}/.htaccess COPYONLY)
configure_file(${UPLOAD_HOST}/apache-assets.htaccess ${UPLOAD_DIR}/assets/.htaccess COPYONLY)
configure_file(${UPLOAD_HOST}/_headers ${UPLOAD_DIR}/_headers COPYONLY)
configure_file(${UPLOAD_HOST}/nginx.conf ${UPLOAD_DIR}/nginx.conf COPYONLY)
set(MORVANE_VERSION ${UPLOAD_VERSION})
configure_file(${UPLOAD_HOST}/LISEZ-MOI.txt ${UPLOAD_DIR}/LISEZ-MOI.txt @ONLY)

set(patterns)
foreach(extension IN LISTS upload_compressed)
  list(APPEND patterns ${UPLOAD_DIR}/*.${extension})
endforeach()
file(GLOB_RECURSE compressible ${patterns})
foreach(file IN LISTS compressible)
  execute_process(COMMAND ${BROTLI} --best --keep --force ${file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} --best --keep --force --no-name ${file}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The zip holds the folder's content, so that it unpacks as the site itself (Moodle's "File"
# resource unpacks it where it is).
file(GLOB_RECURSE uploaded RELATIVE ${UPLOAD_DIR} ${UPLOAD_DIR}/*)
list(APPEND uploaded .htaccess assets/.htaccess)
list(REMOVE_DUPLICATES uploaded)
list(SORT uploaded)
file(REMOVE ${UPLOAD_ZIP})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${UPLOAD_ZIP} --format=zip -- ${uploaded}
  WORKING_DIRECTORY ${UPLOAD_DIR}
  COMMAND_ERROR_IS_FATAL ANY)
