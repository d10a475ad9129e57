# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Starts a new language's catalogue TS empty, under its short tag LANGUAGE
# (lupdate, left to itself, would write nl_NL for nl), with its licence
# beside it; lupdate then fills it with the sources' texts. A catalogue that
# is there already is left alone.
#   cmake -D TS=FILE -D LANGUAGE=TAG -D CMAKE_MODULE_PATH=DIR -P new_catalogue.cmake
if(EXISTS "${TS}")
    return()
endif()
include(Md5digestLicenceLines)
file(WRITE "${TS}"
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"${LANGUAGE}\"/>\n")
md5digest_licence_lines(licence MIT "")
file(WRITE "${TS}.license" "${licence}")
message(STATUS "Made ${TS} for a new language")
