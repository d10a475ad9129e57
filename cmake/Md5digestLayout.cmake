# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Where the program and its digest library go, in the build tree and once
# installed, and how programs other than md5digest bind the built library.

include(GNUInstallDirs)

set(MD5DIGEST_APP_ID "org.md5digest.md5digest")

# The program and its digest library share one folder in the build tree, so the
# program runs from there as it does once installed.
set(MD5DIGEST_OUTPUT_DIR "${PROJECT_BINARY_DIR}/bin")

# A folder of the program's own, off the system's library search path, so that
# nothing else picks the digest library up; the program finds it relative to
# its own folder, so any install prefix works.
set(MD5DIGEST_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME}")
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}"
           OUTPUT_VARIABLE md5digest_libdir_from_bindir)
set(MD5DIGEST_PRIVATE_LIBDIR_FROM_BINDIR "${md5digest_libdir_from_bindir}/${PROJECT_NAME}")

# For programs that bind the library built here by its path (benchmarks,
# fuzzers) rather than as the installed program finds it.
function(target_binds_built_ferrolk target)
    add_dependencies(${target} ferrolk)
    target_compile_definitions(${target} PRIVATE
        "DIGEST_LIBRARY_FILE_NAME=\"$<TARGET_FILE_NAME:ferrolk>\""
        "DIGEST_LIBRARY_DIR=\"$<TARGET_FILE_DIR:ferrolk>\"")
endfunction()
