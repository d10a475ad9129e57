# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The languages the program speaks besides English, one short tag a line in
# po/LINGUAS (de, pt_BR), for the program's catalogues and the desktop files'.
# A line added there is picked up by the next build, which configures again;
# the update_translations target makes the new language's catalogues from the
# templates.
set(MD5DIGEST_LINGUAS "${PROJECT_SOURCE_DIR}/po/LINGUAS")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${MD5DIGEST_LINGUAS}")
file(STRINGS "${MD5DIGEST_LINGUAS}" MD5DIGEST_LANGUAGES REGEX "^[^#]")
list(TRANSFORM MD5DIGEST_LANGUAGES STRIP)
