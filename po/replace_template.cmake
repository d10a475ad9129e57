# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Replaces the catalogues' template TEMPLATE with the one xgettext just made,
# NEW, unless they differ only in the date xgettext writes into each.
#   cmake -D NEW=FILE -D TEMPLATE=FILE -P replace_template.cmake
function(read_without_date file out_var)
    set(content "")
    if(EXISTS "${file}")
        file(READ "${file}" content)
        string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" content "${content}")
    endif()
    set(${out_var} "${content}" PARENT_SCOPE)
endfunction()

read_without_date("${NEW}" new)
read_without_date("${TEMPLATE}" old)
if(NOT new STREQUAL old)
    file(COPY_FILE "${NEW}" "${TEMPLATE}")
endif()
