# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Fails unless LIBRARY exports exactly one symbol, MDStringFix, unmangled:
# an ELF library's dynamic symbols as NM lists them, or a DLL's export table
# as OBJDUMP prints it.
if(DEFINED OBJDUMP)
    execute_process(COMMAND "${OBJDUMP}" --private-headers "${LIBRARY}"
        OUTPUT_VARIABLE headers
        COMMAND_ERROR_IS_FATAL ANY)
    # The names follow "[Ordinal/Name Pointer] Table", one a line that starts
    # "[ n]" and ends in the name: "[ n] NAME" from binutils 2.40,
    # "[ n] +base[ m]  HINT NAME" from 2.44.
    string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n([^\n]+\n)*" table "${headers}")
    string(REGEX MATCHALL "[ \t]*\\[ *[0-9]+\\][^\n]*[ \t][^ \t\n]+\n" entries "${table}")
    list(TRANSFORM entries REPLACE "^.*[ \t]([^ \t\n]+)\n$" "\\1")
    list(JOIN entries "\n" symbols)
else()
    execute_process(COMMAND "${NM}" --dynamic --defined-only --format=just-symbols "${LIBRARY}"
        OUTPUT_VARIABLE symbols
        COMMAND_ERROR_IS_FATAL ANY)
endif()
string(STRIP "${symbols}" symbols)
string(REPLACE "\n" ";" symbols "${symbols}")
if(NOT symbols STREQUAL "MDStringFix")
    message(FATAL_ERROR "${LIBRARY} exports [${symbols}], not just MDStringFix")
endif()
message(STATUS "${LIBRARY} exports only MDStringFix")
