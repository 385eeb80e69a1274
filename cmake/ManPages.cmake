# SPDX-License-Identifier: GPL-3.0-or-later
# Manual pages: every docs/man/NAME.SECTION.scd becomes NAME.SECTION.gz, installed in its
# section; its translation docs/man/LANG/NAME.SECTION.scd goes where man finds it for that
# language (man/fr/man1). A program gets its page by adding the .scd file alone.
find_program(SCDOC scdoc REQUIRED)
find_program(GZIP gzip REQUIRED)

# The pages' date is the release's, not the build's.
execute_process(COMMAND date --utc +%s --date ${MORVANE_RELEASE_DATE}
  OUTPUT_VARIABLE _morvane_release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)

file(GLOB _morvane_man_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/*.scd
  ${PROJECT_SOURCE_DIR}/docs/man/*/*.scd)
set(_morvane_man_pages)
foreach(source IN LISTS _morvane_man_sources)
  get_filename_component(page ${source} NAME_WLE)  # morvane-render.1
  string(REGEX MATCH "[0-9]$" section ${page})
  # "" for the English pages, "fr/" for docs/man/fr.
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/docs/man ${source})
  get_filename_component(language ${relative} DIRECTORY)
  if(language)
    set(language "${language}/")
  endif()
  set(folder ${CMAKE_BINARY_DIR}/man/${language})
  set(output ${folder}${page}.gz)
  # gzip -n: no name or time stamp inside, so that the same page gives the same bytes.
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${_morvane_release_epoch}
      ${SCDOC} < ${source} > ${folder}${page}
    COMMAND ${GZIP} -9nf ${folder}${page}
    DEPENDS ${source}
    COMMENT "Manual page ${language}${page}"
    VERBATIM)
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}man${section})
  list(APPEND _morvane_man_pages ${output})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${_morvane_man_pages})
