# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the game speaks besides English, read from i18n/languages.txt
# (one catalogue name a line: "de", "pt_BR"; blank lines and lines starting
# with # are passed over). Everything that needs them reads this one list: the
# catalogues built and installed, their checks, the desktop files' checks, the
# tests and scripts/check-package.sh.
set(VELTURINE_LANGUAGES_FILE ${CMAKE_CURRENT_LIST_DIR}/../i18n/languages.txt)
cmake_path(NORMAL_PATH VELTURINE_LANGUAGES_FILE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELTURINE_LANGUAGES_FILE})
file(STRINGS ${VELTURINE_LANGUAGES_FILE} language_lines ENCODING UTF-8)
set(VELTURINE_LANGUAGES)
foreach(line IN LISTS language_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
    message(FATAL_ERROR "${VELTURINE_LANGUAGES_FILE}: \"${line}\" is not a language such as de or pt_BR")
  endif()
  if(line IN_LIST VELTURINE_LANGUAGES)
    message(FATAL_ERROR "${VELTURINE_LANGUAGES_FILE}: ${line} is listed twice")
  endif()
  list(APPEND VELTURINE_LANGUAGES ${line})
endforeach()
unset(language_lines)
