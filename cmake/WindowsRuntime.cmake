# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The DLLs of MinGW-w64's C and C++ runtime, which its programs and Qt for
# MinGW need beside them: MD5DIGEST_WINDOWS_RUNTIME_DLLS, their paths.
# Visual C++'s runtime goes beside the program through CMake's own module.
set(MD5DIGEST_WINDOWS_RUNTIME_DLLS "")
if(NOT MINGW)
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION "${CMAKE_INSTALL_BINDIR}")
    include(InstallRequiredSystemLibraries)
    return()
endif()
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" "-print-file-name=${dll}"
        OUTPUT_VARIABLE path
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
    endif()
    list(APPEND MD5DIGEST_WINDOWS_RUNTIME_DLLS "${path}")
endforeach()
