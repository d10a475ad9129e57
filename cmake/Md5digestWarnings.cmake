# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The warnings that the project's own code is built with, for each compiler:
# every target of the project links md5digest_warnings. They are part of the
# build files, not of the caller's flags, so a change here reaches every build
# folder at its next build; the presets only make them errors
# (CMAKE_COMPILE_WARNING_AS_ERROR).
add_library(md5digest_warnings INTERFACE)
target_compile_options(md5digest_warnings INTERFACE
    "$<$<COMPILE_LANG_AND_ID:C,GNU,Clang>:-Wall;-Wextra;-Wpedantic;-Wshadow>"
    "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wnon-virtual-dtor;-Wold-style-cast>"
    # /W4 is MSVC's counterpart of GCC's set; /permissive- holds it to the
    # standard as GCC is, and /utf-8 reads the sources' UTF-8 literals
    # ("Grüße") as UTF-8; /Zc:__cplusplus gives __cplusplus the standard's
    # value, which Qt's headers check.
    "$<$<COMPILE_LANG_AND_ID:C,MSVC>:/W4;/utf-8>"
    "$<$<COMPILE_LANG_AND_ID:CXX,MSVC>:/W4;/utf-8;/permissive-;/Zc:__cplusplus>")
