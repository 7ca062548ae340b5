# SPDX-License-Identifier: GPL-3.0-or-later
# The About box hands its addresses to the desktop through a text of at most 79
# characters. A longer address would not reach the browser or mail program
# whole, so it is refused when the build is configured.
#
# Included by about/CMakeLists.txt; also runs on its own for the tests:
#   cmake -DVELTURINE_WEB_ADDRESS=... -DVELTURINE_MAIL_ADDRESS=... -P address_limits.cmake

set(VELTURINE_ADDRESS_LIMIT 79)

# The exact text the mail link hands over.
function(velturine_mail_link address out_var)
  set(${out_var} "mailto:${address}?subject=Velturine" PARENT_SCOPE)
endfunction()

# Stops the configure step when either address does not fit.
function(velturine_check_addresses web_address mail_address)
  string(LENGTH "${web_address}" web_length)
  if(web_length GREATER VELTURINE_ADDRESS_LIMIT)
    message(FATAL_ERROR
      "VELTURINE_WEB_ADDRESS is ${web_length} characters long; the About box hands "
      "on at most ${VELTURINE_ADDRESS_LIMIT}. Choose a shorter address: ${web_address}")
  endif()
  velturine_mail_link("${mail_address}" mail_link)
  string(LENGTH "${mail_link}" mail_length)
  if(mail_length GREATER VELTURINE_ADDRESS_LIMIT)
    message(FATAL_ERROR
      "VELTURINE_MAIL_ADDRESS makes a mail link of ${mail_length} characters; the About "
      "box hands on at most ${VELTURINE_ADDRESS_LIMIT}. Choose a shorter address: ${mail_link}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  velturine_check_addresses("${VELTURINE_WEB_ADDRESS}" "${VELTURINE_MAIL_ADDRESS}")
endif()
