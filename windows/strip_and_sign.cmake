# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Run by the install, last: strips the debug information and the symbol
# tables from every program and DLL in md5digest_folder (with
# md5digest_strip), then signs those named in md5digest_signed
# (sign.cmake, at md5digest_sign_script, with md5digest_display_name), in that order, since stripping
# a signed file would break its signature. Then, where the build is to be
# reproduced (SOURCE_DATE_EPOCH), gives every file that time, which the
# installer records of each: the same commit then makes the same installer
# however long after it was built.
file(GLOB_RECURSE pe_files "${md5digest_folder}/*.exe" "${md5digest_folder}/*.dll")
foreach(file IN LISTS pe_files)
    execute_process(COMMAND "${md5digest_strip}" --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(name IN LISTS md5digest_signed)
    execute_process(COMMAND "${CMAKE_COMMAND}" -D "MD5DIGEST_DISPLAY_NAME=${md5digest_display_name}"
                            -P "${md5digest_sign_script}" "${md5digest_folder}/${name}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    file(GLOB_RECURSE files LIST_DIRECTORIES true "${md5digest_folder}/*")
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${md5digest_folder}" ${files}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
