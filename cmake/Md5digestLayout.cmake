# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Where the program and its digest library go, in the build tree and once
# installed, and how programs other than md5digest bind the built library.

if(WIN32)
    # Windows has no rpath: a program's libraries sit beside it, at the top of
    # its folder, where the user finds the program too.
    set(CMAKE_INSTALL_BINDIR ".")
endif()
include(GNUInstallDirs)

set(MD5DIGEST_APP_ID "org.md5digest.md5digest")

# A folder of the program's own, off the system's library search path, so that
# nothing else picks the digest library up. The program loads it from there
# alone, found relative to the program's own folder, so any install prefix
# works. On Windows that folder is the program's.
if(WIN32)
    set(MD5DIGEST_PRIVATE_LIBDIR "${CMAKE_INSTALL_BINDIR}")
    set(MD5DIGEST_PRIVATE_LIBDIR_FROM_BINDIR ".")
else()
    set(MD5DIGEST_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME}")
    cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}"
               OUTPUT_VARIABLE md5digest_libdir_from_bindir)
    set(MD5DIGEST_PRIVATE_LIBDIR_FROM_BINDIR "${md5digest_libdir_from_bindir}/${PROJECT_NAME}")
endif()

# The build tree is laid out as an install, the program in bin/ and its
# library in the private folder at the same place relative to it, so that the
# program runs from there as it does once installed.
set(MD5DIGEST_OUTPUT_DIR "${PROJECT_BINARY_DIR}/bin")
cmake_path(ABSOLUTE_PATH MD5DIGEST_PRIVATE_LIBDIR_FROM_BINDIR BASE_DIRECTORY "${MD5DIGEST_OUTPUT_DIR}" NORMALIZE
           OUTPUT_VARIABLE MD5DIGEST_LIBRARY_OUTPUT_DIR)

# For programs that bind the library built here by its path (benchmarks,
# fuzzers) rather than as the installed program finds it.
function(target_binds_built_ferrolk target)
    add_dependencies(${target} ferrolk)
    target_link_libraries(${target} PRIVATE ferrolk_interface)
    target_compile_definitions(${target} PRIVATE "DIGEST_LIBRARY_DIR=\"$<TARGET_FILE_DIR:ferrolk>\"")
endfunction()
