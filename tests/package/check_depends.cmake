# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Fails unless the Depends of the package md5digest_*.deb in DIR names each of
# PACKAGES, by its own name or by the name that Debian's 64-bit time_t
# transition gave it (libssl3t64 since Debian 13), and none of UNWANTED.
file(GLOB deb "${DIR}/md5digest_*.deb")
execute_process(COMMAND dpkg-deb --field "${deb}" Depends
    OUTPUT_VARIABLE depends
    COMMAND_ERROR_IS_FATAL ANY)
foreach(package IN LISTS PACKAGES)
    if(NOT depends MATCHES "(^|[ ,])${package}(t64)?([ ,(]|$)")
        message(FATAL_ERROR "Depends does not name ${package}: ${depends}")
    endif()
endforeach()
foreach(package IN LISTS UNWANTED)
    if(depends MATCHES "(^|[ ,])${package}([ ,(]|$)")
        message(FATAL_ERROR "Depends names ${package}: ${depends}")
    endif()
endforeach()
message(STATUS "Depends: ${depends}")
