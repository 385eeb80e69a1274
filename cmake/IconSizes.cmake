# SPDX-License-Identifier: GPL-3.0-or-later
# The PNG sizes of an SVG icon in the hicolor theme, for the desktops and software centres
# that do not draw SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# morvane_install_icon_sizes(SVG SIZE...): renders SVG at each SIZE x SIZE and installs it
# as icons/hicolor/SIZExSIZE/apps/<SVG's name>.png.
function(morvane_install_icon_sizes svg)
  get_filename_component(name ${svg} NAME_WE)
  set(outputs)
  foreach(size IN LISTS ARGN)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${name}.png)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${output}
        ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
      DEPENDS ${svg}
      COMMENT "Icon ${name} at ${size}x${size}"
      VERBATIM)
    install(FILES ${output}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${name}_icon_sizes ALL DEPENDS ${outputs})
endfunction()
