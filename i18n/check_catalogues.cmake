# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the sources into copies of the catalogues and fails when a
# copy comes out different (a text added or changed in the sources without its
# entry, or an entry whose text has gone), or when a catalogue has an entry
# that is unfinished or vanished.
#
# The catalogues are those of the languages listed; one in FOLDER that is not
# listed would never be built or shipped, and fails too.
#
#   cmake -DLUPDATE=... -DSOURCES_LIST=... -DTS_FILES=a.ts;b.ts -DOPTIONS=...
#         -DFOLDER=<the catalogues' folder> -DWORK=<scratch folder> -P check_catalogues.cmake
cmake_policy(SET CMP0057 NEW)
file(GLOB present ${FOLDER}/velturine_*.ts)
foreach(ts ${present})
  if(NOT ts IN_LIST TS_FILES)
    get_filename_component(name ${ts} NAME)
    message(FATAL_ERROR "${name} is not of a language listed in languages.txt")
  endif()
endforeach()
foreach(ts ${TS_FILES})
  if(NOT EXISTS ${ts})
    get_filename_component(name ${ts} NAME)
    message(FATAL_ERROR "${name} is missing; run the target update_translations and "
                        "translate what it marks unfinished")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${SOURCES_LIST} -ts ${copies}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
set(faults 0)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} committed)
  file(READ ${WORK}/${name} updated)
  if(NOT committed STREQUAL updated)
    message(SEND_ERROR "${name} is out of date with the sources; run the target "
                       "update_translations and translate what it marks unfinished")
    execute_process(COMMAND diff -u ${ts} ${WORK}/${name})
    math(EXPR faults "${faults} + 1")
  endif()
  foreach(type unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${type}\"" found "${committed}")
    list(LENGTH found count)
    if(count GREATER 0)
      message(SEND_ERROR "${name} has ${count} ${type} entries")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "the catalogues need work")
endif()
