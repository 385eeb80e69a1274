# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack --preset package): everything `cmake --install` installs, under
# /usr, with the copyright file and the changelog that Debian asks for.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND date --utc --rfc-email --date ${MORVANE_RELEASE_DATE}
  OUTPUT_VARIABLE MORVANE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)

set(_morvane_doc ${CMAKE_INSTALL_DATADIR}/doc/morvane)
configure_file(packaging/debian/copyright.in ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
configure_file(packaging/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
# gzip -n: no name or time stamp inside, so that the same changelog gives the same bytes.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND ${GZIP} -9nkf ${CMAKE_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
  DESTINATION ${_morvane_doc})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_CONTACT "${MORVANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# dpkg's own modes: rwxr-xr-x, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MORVANE_HOMEPAGE}")
# The libraries come from the binaries; the window also needs Qt's plug-in that reaches the
# display, the font its controls are drawn with and Qt's translations, which its dialogs speak
# French with, and the worksheets the faces fontconfig finds for their text, which no binary
# links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "signal generator and oscilloscope for physics teaching")
# CPack puts the summary first and indents each line of the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Morvane is a four-channel signal generator wired to a four-channel
oscilloscope, in one window. Each channel gives a sine, square, triangle or
constant voltage of chosen frequency, amplitude, offset, phase, duty cycle
and noise; the oscilloscope shows them on a screen of 10 by 8 divisions with
its time base, sensitivities and positions. The picture can be saved or
copied. The window speaks French and English.
.
morvane-render draws the same pictures from the command line;
morvane-worksheet writes a class set of oscillogram-reading exercises as a
PDF, one variant per student, with the key.")
include(CPack)
