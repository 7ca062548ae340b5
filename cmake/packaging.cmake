# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a release build writes
# velturine_<version>_<arch>.deb with everything `cmake --install` puts in place.
# scripts/check-package.sh builds it and checks it with lintian.
set(CPACK_PACKAGE_NAME velturine)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velturine developers")
set(CPACK_PACKAGE_CONTACT "The Velturine developers <velturine@example.org>")
# A package's synopsis starts without an article.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture memory game against the clock")
# Broken into short lines for the package's control file.
set(CPACK_PACKAGE_DESCRIPTION "Twelve photo tiles in a four-by-three grid hide six pairs.\n\
Turn two at a time: pairs stay open, and the clock runs from the first\n\
click to the sixth pair. Beat the top record and your name is kept.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# dpkg-shlibdeps (package dpkg-dev) reads the executable's libraries and writes
# Depends: with the Qt, C++ and C runtime packages it needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's labels are laid out for a font of Arial's widths.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Recommended, not required: without Qt's Wayland plugin a Wayland session runs
# the game through XWayland, without Qt's catalogues the standard buttons of a
# translated game stay English, without xdg-utils the About box's links open
# nothing, and without a font of Chinese and Japanese characters (Noto CJK) the
# game speaks English where the desktop asks for one of them; the game itself
# plays either way.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, xdg-utils, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian looks for a package's licence in /usr/share/doc/<package>/copyright, in
# the machine-readable format, and for its history in changelog.gz beside it; the
# pictures' own licences are listed in CREDITS. The sources carry a licence line
# that the installed files must not: it is taken off here.
set(deb_dir ${PROJECT_BINARY_DIR}/deb)
foreach(name copyright changelog)
  file(READ ${PROJECT_SOURCE_DIR}/cmake/deb/${name} text)
  string(REGEX REPLACE "^# SPDX-License-Identifier:[^\n]*\n" "" text "${text}")
  file(WRITE ${deb_dir}/${name} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/cmake/deb/${name})
endforeach()
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${deb_dir}/changelog.gz
  COMMAND ${GZIP} -9nc ${deb_dir}/changelog > ${deb_dir}/changelog.gz
  DEPENDS ${deb_dir}/changelog)
add_custom_target(velturine_changelog ALL DEPENDS ${deb_dir}/changelog.gz)
install(FILES ${deb_dir}/copyright ${deb_dir}/changelog.gz
              ${PROJECT_SOURCE_DIR}/assets/CREDITS
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
