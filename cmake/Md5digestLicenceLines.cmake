# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The licence lines of a catalogue made for a new language, in the REUSE way,
# each line begun with PREFIX. For the scripts that the update targets run.
function(md5digest_licence_lines out_var licence prefix)
    string(TIMESTAMP year "%Y" UTC)
    # REUSE-IgnoreStart
    set(${out_var} "${prefix}SPDX-FileCopyrightText: ${year} md5digest developers\n${prefix}SPDX-License-Identifier: ${licence}\n"
        PARENT_SCOPE)
    # REUSE-IgnoreEnd
endfunction()
