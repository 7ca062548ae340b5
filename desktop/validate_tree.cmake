# SPDX-License-Identifier: GPL-3.0-or-later
# Installs this folder's files into a scratch tree and lets AppStream check them
# together: the metainfo's launchable must name the installed .desktop file.
#   cmake -DINSTALL_SCRIPT=... -DTREE=... -DAPPSTREAMCLI=... -P validate_tree.cmake
file(REMOVE_RECURSE "${TREE}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${TREE} -P ${INSTALL_SCRIPT}
  RESULT_VARIABLE install_result)
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "Installing the desktop files into ${TREE} failed")
endif()
execute_process(
  COMMAND ${APPSTREAMCLI} validate-tree --no-net --pedantic ${TREE}
  RESULT_VARIABLE validate_result)
if(NOT validate_result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree found faults in ${TREE}")
endif()
