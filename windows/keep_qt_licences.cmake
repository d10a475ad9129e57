# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Keeps, beside a Qt built for Windows, what its bundle must say it holds:
# Qt's own licence texts, and each part of Qt's source with an attribution
# of its own (qt_attribution.json: FreeType, HarfBuzz, zlib, ...) that this
# build compiled a file of, with that part's licence texts. Which files went
# in, the compiler said (DEPS: one absolute path a line). scripts/build-qt-windows
# runs it:
#   cmake -D QT_TREE=DIR -D DEPS=FILE -D SOURCE="PACKAGE VERSION" -D OUT=DIR -P keep_qt_licences.cmake
# OUT receives source.txt (the source package), qt/ (Qt's licence texts) and a
# folder for each part: about.txt (its name, version, licence, copyright and
# home page) and its licence files.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/qt")
file(WRITE "${OUT}/source.txt" "${SOURCE}\n")
# Qt's own: the LGPL, which the program takes Qt under, and the GPL that it
# builds on; in the folder LICENSES/ from Qt 6.4.2 in Debian on, LICENSE.*
# before.
file(GLOB qt_licences "${QT_TREE}/LICENSES/LGPL-3.0-only.txt" "${QT_TREE}/LICENSES/GPL-3.0-only.txt"
                      "${QT_TREE}/LICENSE.LGPL3" "${QT_TREE}/LICENSE.GPL3")
file(COPY ${qt_licences} DESTINATION "${OUT}/qt")

file(STRINGS "${DEPS}" deps)
list(JOIN deps "\n" all_deps)
set(all_deps "\n${all_deps}")

# json_list(OUTPUT JSON KEY): the value under KEY, a list, a string of
# space-separated names or absent.
function(json_list output json key)
    string(JSON type ERROR_VARIABLE missing TYPE "${json}" ${key})
    set(values "")
    if(type STREQUAL "ARRAY")
        string(JSON count LENGTH "${json}" ${key})
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON value GET "${json}" ${key} ${i})
            list(APPEND values "${value}")
        endforeach()
    elseif(type STREQUAL "STRING")
        string(JSON value GET "${json}" ${key})
        separate_arguments(values UNIX_COMMAND "${value}")
    endif()
    set(${output} "${values}" PARENT_SCOPE)
endfunction()

# used(OUTPUT DIR ENTRY): whether the build compiled a file of the part.
function(used output dir entry)
    json_list(files "${entry}" Files)
    string(JSON path ERROR_VARIABLE no_path GET "${entry}" Path)
    if(no_path)
        set(path ".")
    endif()
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${dir}" NORMALIZE)
    string(REGEX REPLACE "/$" "" path "${path}")
    set(found FALSE)
    if(files)
        foreach(name IN LISTS files)
            cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY "${path}" NORMALIZE)
            if("${name}" IN_LIST deps)
                set(found TRUE)
            endif()
        endforeach()
    else()
        string(FIND "${all_deps}" "\n${path}/" at)
        if(at GREATER -1)
            set(found TRUE)
        endif()
    endif()
    set(${output} ${found} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE attributions "${QT_TREE}/src/*.json")
list(FILTER attributions INCLUDE REGEX "/qt_attribution\\.json$")
foreach(attribution IN LISTS attributions)
    cmake_path(GET attribution PARENT_PATH dir)
    file(READ "${attribution}" json)
    string(JSON type TYPE "${json}")
    if(type STREQUAL "OBJECT")
        set(json "[${json}]")
    endif()
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON entry GET "${json}" ${i})
        used(is_used "${dir}" "${entry}")
        if(NOT is_used)
            continue()
        endif()
        string(JSON id GET "${entry}" Id)
        set(about "")
        foreach(key IN ITEMS Name Version License Copyright Homepage)
            string(JSON type ERROR_VARIABLE missing TYPE "${entry}" ${key})
            set(value "")
            if(type STREQUAL "STRING")
                string(JSON value GET "${entry}" ${key})
            elseif(type STREQUAL "ARRAY")
                json_list(value "${entry}" ${key})
                list(JOIN value "\n" value)
            endif()
            if(NOT value STREQUAL "")
                string(APPEND about "${key}: ${value}\n")
            endif()
        endforeach()
        file(WRITE "${OUT}/${id}/about.txt" "${about}")
        json_list(licence_files "${entry}" LicenseFiles)
        string(JSON licence_file ERROR_VARIABLE no_file GET "${entry}" LicenseFile)
        if(NOT no_file)
            list(APPEND licence_files "${licence_file}")
        endif()
        foreach(licence_file IN LISTS licence_files)
            cmake_path(ABSOLUTE_PATH licence_file BASE_DIRECTORY "${dir}" NORMALIZE)
            file(COPY "${licence_file}" DESTINATION "${OUT}/${id}")
        endforeach()
    endforeach()
endforeach()
