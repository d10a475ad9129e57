# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Hardened as the Debian package is (dpkg-buildflags): the stack protector
# on every function with a buffer, and the C library's checked string and
# memory functions (_FORTIFY_SOURCE). MinGW-w64 has both in GCC's libssp,
# linked in whole here so that no libssp-0.dll has to go beside the program.
# MinGW's linker already marks every file for ASLR (high-entropy, 64-bit)
# and no-execute data (DEP).
if(NOT MINGW)
    return()
endif()
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_compile_definitions(_FORTIFY_SOURCE=2)
foreach(language IN ITEMS C CXX)
    string(APPEND CMAKE_${language}_STANDARD_LIBRARIES " -l:libssp.a")
endforeach()
