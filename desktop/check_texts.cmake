# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's comment and the manual page describe the game of today:
# boards of several sizes, best times, picture sets, pause and settings, not
# only the twelve tiles of the classic board. The entry and the metainfo speak
# every language the game speaks (LANGUAGES, from i18n/languages.txt).
#   cmake -DDESKTOP=... -DMETAINFO=... -DMANUAL=... -DLANGUAGES=de;fr -P check_texts.cmake
file(STRINGS "${DESKTOP}" entry ENCODING UTF-8)
file(READ "${METAINFO}" metainfo)
set(missing)
foreach(language IN LISTS LANGUAGES)
  foreach(key Name GenericName Comment Keywords)
    if(NOT entry MATCHES "(^|;)${key}\\[${language}\\]=[^;]")
      list(APPEND missing "${key}[${language}] of the desktop entry")
    endif()
  endforeach()
  foreach(element name summary p keyword)
    string(FIND "${metainfo}" "<${element} xml:lang=\"${language}\">" at)
    if(at LESS 0)
      list(APPEND missing "the metainfo's ${element} in ${language}")
    endif()
  endforeach()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "Not translated:\n  ${missing}")
endif()

file(STRINGS "${DESKTOP}" comments REGEX "^Comment(\\[[a-zA-Z_]+\\])?=" ENCODING UTF-8)
foreach(comment IN LISTS comments)
  # The classic board's counts, in each language: the comment holds for every board.
  # The words of other letters are looked for anywhere: Chinese and Japanese
  # write no spaces between words.
  if(comment MATCHES "(^|[^a-z])(six|twelve|sechs|zwölf|seis|doce|douze|sei|dodici|doze|zes|twaalf|sześć|dwanaście)([^a-z]|$)"
     OR comment MATCHES "(шесть|двенадцать|十二|六)")
    message(FATAL_ERROR "The desktop entry counts the classic board's tiles: ${comment}")
  endif()
endforeach()

file(READ "${MANUAL}" manual)
foreach(needed "Classic 4" "Huge 6" "Pause" "Best Times" "Open Pictures Folder" "My Pictures"
        "Keyboard Play" "Reduce Flashing" "best-times.txt" "translations/" "German")
  string(FIND "${manual}" "${needed}" at)
  if(at LESS 0)
    message(FATAL_ERROR "The manual page does not tell of \"${needed}\"")
  endif()
endforeach()
