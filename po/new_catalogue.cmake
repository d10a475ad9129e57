# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Starts a new language's catalogue PO from the template TEMPLATE, under its
# short tag LANGUAGE, with its licence lines: the metadata's, since its texts
# end up in that file. A catalogue that is there already is left alone.
#   cmake -D PO=FILE -D TEMPLATE=FILE -D LANGUAGE=TAG -D MSGINIT=PROGRAM
#         -D CMAKE_MODULE_PATH=DIR -P new_catalogue.cmake
if(EXISTS "${PO}")
    return()
endif()
include(Md5digestLicenceLines)
execute_process(
    COMMAND "${MSGINIT}" --no-translator "--locale=${LANGUAGE}" -i "${TEMPLATE}" -o -
    OUTPUT_VARIABLE catalogue
    # Where it would say that it wrote the file.
    ERROR_VARIABLE messages
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "msginit failed: ${messages}")
endif()
# msginit's first line names the language; its copyright lines are
# placeholders.
md5digest_licence_lines(licence CC0-1.0 "# ")
string(REGEX REPLACE "^(#[^\n]*\n)(#[^\n]*\n)*"
       "\\1# It ends up in the AppStream metadata's file, so it shares that file's licence.\n${licence}"
       catalogue "${catalogue}")
string(REPLACE "charset=ASCII" "charset=UTF-8" catalogue "${catalogue}")
file(WRITE "${PO}" "${catalogue}")
message(STATUS "Made ${PO} for a new language")
