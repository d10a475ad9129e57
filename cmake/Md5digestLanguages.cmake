# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The languages the program speaks besides English, one short tag a line in
# po/LINGUAS (de, pt_BR), for the program's catalogues and the desktop files'.
# A line added there is picked up by the next build, which configures again,
# and a language without catalogues gets them, made from the templates.
set(MD5DIGEST_LINGUAS "${PROJECT_SOURCE_DIR}/po/LINGUAS")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${MD5DIGEST_LINGUAS}")
file(STRINGS "${MD5DIGEST_LINGUAS}" MD5DIGEST_LANGUAGES REGEX "^[^#]")
list(TRANSFORM MD5DIGEST_LANGUAGES STRIP)

# The licence lines of a catalogue made here, in the REUSE way, each line
# begun with PREFIX.
function(md5digest_licence_lines out_var licence prefix)
    string(TIMESTAMP year "%Y" UTC)
    # REUSE-IgnoreStart
    set(${out_var} "${prefix}SPDX-FileCopyrightText: ${year} md5digest developers\n${prefix}SPDX-License-Identifier: ${licence}\n"
        PARENT_SCOPE)
    # REUSE-IgnoreEnd
endfunction()

# Marks a library whose sources hold the program's texts (in tr() or
# QCoreApplication::translate()): update_translations takes them from its
# folder into the program's catalogues in translations/.
function(md5digest_translated_texts target)
    get_target_property(folder ${target} SOURCE_DIR)
    set_property(GLOBAL APPEND PROPERTY MD5DIGEST_TRANSLATED_FOLDERS "${folder}")
endfunction()
