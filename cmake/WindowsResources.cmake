# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The names that Windows shows of the program, its files and its installer,
# and md5digest_version_resource(TARGET DESCRIPTION), which gives a program
# or DLL of ours its version resource, DESCRIPTION its file description.
set(MD5DIGEST_DISPLAY_NAME "MD5 Digest")
set(MD5DIGEST_VENDOR "md5digest developers")
set(MD5DIGEST_COPYRIGHT "2026 ${MD5DIGEST_VENDOR}, MIT licence")
set(md5digest_version_template "${CMAKE_CURRENT_LIST_DIR}/WindowsVersion.rc.in")

function(md5digest_version_resource target description)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set(file_type VFT_APP)
    else()
        set(file_type VFT_DLL)
    endif()
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
    # The file's name comes from the target itself, once it is known.
    configure_file("${md5digest_version_template}" "${rc}.in" @ONLY)
    file(GENERATE OUTPUT "${rc}" INPUT "${rc}.in")
    target_sources(${target} PRIVATE "${rc}")
endfunction()
