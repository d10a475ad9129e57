# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# What the bundle holds and under which licences, from the Qt and the MinGW
# runtime that the build uses: md5digest_bundle_licences(FOLDER NOTICE)
# fills FOLDER with every licence text, one folder for each part, and writes
# NOTICE, the whole in one file: the program's licence, then a list of what
# else the bundle holds, its version, licence and source, then every text.
# Qt's licences come from the licenses/ folder that scripts/build-qt-windows
# keeps beside Qt; the runtime's are the Debian packages' that ship it.
function(md5digest_bundle_licences folder notice)
    set(qt_licences "${QT6_INSTALL_PREFIX}/licenses")
    # A Qt from elsewhere (Visual C++'s, on Windows) has not kept them.
    set(severity WARNING)
    if(MINGW)
        set(severity FATAL_ERROR)
    endif()
    if(NOT EXISTS "${qt_licences}/source.txt")
        message(${severity} "${QT6_INSTALL_PREFIX} holds no licenses/source.txt, and the bundle cannot "
                            "say what Qt holds: build Qt for Windows with scripts/build-qt-windows")
    endif()
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
    file(READ "${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt" text)
    set(out "${MD5DIGEST_DISPLAY_NAME} ${PROJECT_VERSION}, ${MD5DIGEST_COPYRIGHT}:\n\n${text}\n")
    file(COPY_FILE "${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt" "${folder}/${PROJECT_NAME}.txt")

    string(APPEND out "\nThis folder holds besides:\n")
    if(EXISTS "${qt_licences}/source.txt")
        file(STRINGS "${qt_licences}/source.txt" qt_source LIMIT_COUNT 1)
        separate_arguments(qt_source)
        list(GET qt_source 0 qt_package)
        list(GET qt_source 1 qt_package_version)
        string(APPEND out "
- Qt ${Qt6_VERSION} (the Qt6*.dll files and the plugins folder): GNU Lesser
  General Public License v3.0 only (LGPL-3.0-only), with the texts in
  licenses\\Qt. Built unchanged from Debian's source package ${qt_package},
  version ${qt_package_version}, whose exact source Debian's archive keeps:
  apt-get source ${qt_package}=${qt_package_version}. You may replace these
  DLLs with your own build of Qt. Parts of Qt's source that they hold, each
  with its texts in licenses\\NAME:
")
        file(GLOB qt_texts "${qt_licences}/qt/*")
        file(COPY ${qt_texts} DESTINATION "${folder}/Qt")
        file(GLOB parts LIST_DIRECTORIES true "${qt_licences}/*")
        foreach(part IN LISTS parts)
            cmake_path(GET part FILENAME id)
            if(NOT IS_DIRECTORY "${part}" OR id STREQUAL "qt")
                continue()
            endif()
            file(STRINGS "${part}/about.txt" about)
            list(JOIN about "\n    " about)
            string(APPEND out "  - ${id}:\n    ${about}\n")
            file(GLOB part_texts "${part}/*")
            list(REMOVE_ITEM part_texts "${part}/about.txt")
            file(COPY ${part_texts} DESTINATION "${folder}/${id}")
        endforeach()
    endif()

    if(MINGW)
        string(APPEND out "
- The MinGW-w64 runtime (libstdc++-6.dll, libgcc_s_seh-1.dll,
  libwinpthread-1.dll, and GCC's libssp, built into the program and
  ferrolk.dll): GCC's libraries under the GNU General Public License v3.0
  with the GCC Runtime Library Exception 3.1, winpthreads under the MIT
  (Expat) and BSD-3-Clause licences; the texts in licenses\\MinGW-w64, as
  the Debian packages that ship them say:")
        execute_process(COMMAND "${CMAKE_C_COMPILER}" -print-file-name=libssp.a
            OUTPUT_VARIABLE ssp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        file(MAKE_DIRECTORY "${folder}/MinGW-w64")
        set(packages "")
        foreach(file IN LISTS MD5DIGEST_WINDOWS_RUNTIME_DLLS ssp)
            file(REAL_PATH "${file}" file)
            execute_process(COMMAND dpkg-query -S "${file}"
                OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
            string(REGEX REPLACE ":.*" "" owner "${owner}")
            list(APPEND packages "${owner}")
        endforeach()
        list(REMOVE_DUPLICATES packages)
        # GCC's packages share one copyright file, kept once.
        set(copyrights "")
        foreach(package IN LISTS packages)
            execute_process(COMMAND dpkg-query -W -f=\${Version} "${package}"
                OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
            string(APPEND out " ${package} ${version},")
            file(SHA256 "/usr/share/doc/${package}/copyright" copyright)
            if(NOT copyright IN_LIST copyrights)
                list(APPEND copyrights ${copyright})
                file(COPY_FILE "/usr/share/doc/${package}/copyright" "${folder}/MinGW-w64/${package}.copyright.txt")
            endif()
        endforeach()
        string(REGEX REPLACE ",$" ".\n" out "${out}")
        # Debian's copyright files name the GPL's text by its place there.
        file(COPY_FILE /usr/share/common-licenses/GPL-3 "${folder}/MinGW-w64/GPL-3.txt")
    endif()

    string(APPEND out "\nThe texts follow, each as its file in licenses\\.\n")
    file(GLOB_RECURSE texts RELATIVE "${folder}" "${folder}/*")
    list(REMOVE_ITEM texts "${PROJECT_NAME}.txt")
    foreach(text IN LISTS texts)
        file(READ "${folder}/${text}" content)
        string(REPLACE "/" "\\" name "${text}")
        string(APPEND out "\n\n==== licenses\\${name} ====\n\n${content}")
    endforeach()
    file(WRITE "${notice}" "${out}")
endfunction()
