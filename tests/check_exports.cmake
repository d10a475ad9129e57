# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Fails unless LIBRARY exports exactly one symbol, MDStringFix, unmangled.
execute_process(COMMAND "${NM}" --dynamic --defined-only --format=just-symbols "${LIBRARY}"
    OUTPUT_VARIABLE symbols
    COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${symbols}" symbols)
string(REPLACE "\n" ";" symbols "${symbols}")
if(NOT symbols STREQUAL "MDStringFix")
    message(FATAL_ERROR "${LIBRARY} exports [${symbols}], not just MDStringFix")
endif()
message(STATUS "${LIBRARY} exports only MDStringFix")
