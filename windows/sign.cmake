# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Signs a program or DLL with Authenticode, in place, when the environment
# names a certificate, which never lies in the source tree:
#   MD5DIGEST_SIGNING_PKCS12         a PKCS#12 file of the certificate and its key
#   MD5DIGEST_SIGNING_PASSWORD_FILE  a file that holds its password, if it has one
#   MD5DIGEST_SIGNING_TIMESTAMP      a timestamp server's URL, if any
# and otherwise leaves it unsigned.
#   cmake -D MD5DIGEST_DISPLAY_NAME=NAME -P sign.cmake FILE
# NAME is the program's name that the signature gives.
math(EXPR last "${CMAKE_ARGC} - 1")
set(file "${CMAKE_ARGV${last}}")
if("$ENV{MD5DIGEST_SIGNING_PKCS12}" STREQUAL "")
    return()
endif()
find_program(OSSLSIGNCODE osslsigncode REQUIRED)
set(command "${OSSLSIGNCODE}" sign -pkcs12 "$ENV{MD5DIGEST_SIGNING_PKCS12}" -h sha256 -n "${MD5DIGEST_DISPLAY_NAME}")
if(NOT "$ENV{MD5DIGEST_SIGNING_PASSWORD_FILE}" STREQUAL "")
    list(APPEND command -readpass "$ENV{MD5DIGEST_SIGNING_PASSWORD_FILE}")
endif()
if(NOT "$ENV{MD5DIGEST_SIGNING_TIMESTAMP}" STREQUAL "")
    list(APPEND command -ts "$ENV{MD5DIGEST_SIGNING_TIMESTAMP}")
endif()
file(REMOVE "${file}.signed")
execute_process(COMMAND ${command} -in "${file}" -out "${file}.signed"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${file}.signed" "${file}")
