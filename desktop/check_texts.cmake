# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's comment and the manual page describe the game of today:
# boards of several sizes, best times, picture sets, pause and settings, not
# only the twelve tiles of the classic board.
#   cmake -DDESKTOP=... -DMANUAL=... -P check_texts.cmake
file(STRINGS "${DESKTOP}" comments ENCODING UTF-8 REGEX "^Comment(\\[[a-zA-Z_]+\\])?=")
list(LENGTH comments count)
if(count LESS 7)
  message(FATAL_ERROR "The desktop entry has ${count} comments; English, German, French, "
                      "Spanish, Japanese, Russian and Chinese expected")
endif()
foreach(comment IN LISTS comments)
  # The classic board's counts, in each language: the comment holds for every board.
  # The words of other letters are looked for anywhere: Chinese and Japanese
  # write no spaces between words.
  if(comment MATCHES "(^|[^a-z])(six|twelve|sechs|zwölf|seis|doce|douze)([^a-z]|$)"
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
