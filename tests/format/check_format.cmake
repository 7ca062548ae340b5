# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the project differs from what .clang-format makes
# of it, naming the files; `clang-format -i` on them mends it.
#   cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P check_format.cmake
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "The tree is formatted with clang-format 14; found: ${version}")
endif()
set(sources)
foreach(dir app common engine profile scores placement pictures dialogs about window process
            tests bench)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
set(differ)
foreach(source IN LISTS sources)
  execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${source}
                  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
    list(APPEND differ ${relative})
  endif()
endforeach()
if(differ)
  list(JOIN differ "\n  " differ)
  message(FATAL_ERROR "Not formatted as .clang-format says:\n  ${differ}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources formatted as .clang-format says")
