# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher and the software centres' description in every language of the catalogues: run
# with `cmake -P` at build time, once the catalogues are compiled. Given: CATALOGUES (their
# catalogues.cmake), DESKTOP_IN, DESKTOP, METAINFO_IN, METAINFO, and the project's
# PROJECT_VERSION, MORVANE_APPSTREAM_ID, MORVANE_HOMEPAGE and MORVANE_RELEASE_DATE.
include(${CATALOGUES})

# English untagged, every other language tagged, one line each: KEY=..., KEY[fr]=...
function(desktop_lines variable key id)
  set(lines "${key}=${MORVANE_PLAIN_en_${id}}")
  foreach(code IN LISTS MORVANE_LANGUAGE_CODES)
    if(NOT code STREQUAL "en")
      string(APPEND lines "\n${key}[${code}]=${MORVANE_PLAIN_${code}_${id}}")
    endif()
  endforeach()
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

function(xml_escaped variable text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# <tag>English</tag> then <tag xml:lang="fr">...</tag>, indented by `indent`.
function(metainfo_lines variable tag id indent)
  xml_escaped(text "${MORVANE_PLAIN_en_${id}}")
  set(lines "<${tag}>${text}</${tag}>")
  foreach(code IN LISTS MORVANE_LANGUAGE_CODES)
    if(NOT code STREQUAL "en")
      xml_escaped(text "${MORVANE_PLAIN_${code}_${id}}")
      string(APPEND lines "\n${indent}<${tag} xml:lang=\"${code}\">${text}</${tag}>")
    endif()
  endforeach()
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

desktop_lines(DESKTOP_GENERIC_NAME GenericName app_generic_name)
desktop_lines(DESKTOP_COMMENT Comment app_comment)
desktop_lines(DESKTOP_KEYWORDS Keywords app_keywords)
configure_file(${DESKTOP_IN} ${DESKTOP} @ONLY)

metainfo_lines(METAINFO_SUMMARY summary app_summary "  ")
set(METAINFO_DESCRIPTION "")
foreach(id app_description_window app_description_use app_description_languages)
  metainfo_lines(paragraphs p ${id} "    ")
  if(METAINFO_DESCRIPTION)
    string(APPEND METAINFO_DESCRIPTION "\n    ")
  endif()
  string(APPEND METAINFO_DESCRIPTION "${paragraphs}")
endforeach()
metainfo_lines(METAINFO_CAPTION_FRENCH caption app_screenshot_french "      ")
metainfo_lines(METAINFO_CAPTION_ENGLISH caption app_screenshot_english "      ")
configure_file(${METAINFO_IN} ${METAINFO} @ONLY)
