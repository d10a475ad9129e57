# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Read by cpack as it makes each package: says whether its programs and
# DLLs, and the installer, are signed (sign.cmake says with what).
if("$ENV{MD5DIGEST_SIGNING_PKCS12}" STREQUAL "")
    message(STATUS "CPack: ${CPACK_GENERATOR}: unsigned, for no certificate is given (MD5DIGEST_SIGNING_PKCS12)")
else()
    message(STATUS "CPack: ${CPACK_GENERATOR}: signed with $ENV{MD5DIGEST_SIGNING_PKCS12}")
endif()
