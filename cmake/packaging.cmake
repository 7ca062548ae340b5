# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a release build writes
# velturine_<version>_<arch>.deb with everything `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME velturine)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velturine developers")
set(CPACK_PACKAGE_CONTACT "The Velturine developers <velturine@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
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
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian looks for a package's licence in /usr/share/doc/<package>/copyright; the
# pictures' own licences are listed in CREDITS beside it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${PROJECT_SOURCE_DIR}/assets/CREDITS DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
