# One Debian package from the build tree:
#   cpack -G DEB --config build/CPackConfig.cmake -B build

set(md5digest_maintainer "md5digest maintainers <maintainers@users.noreply.c-seed-b7291ddb.example>")

install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# Debian wants these compressed, reproducibly (no name or time stamp).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(md5digest_compressed)
foreach(file IN ITEMS changelog md5digest.1)
    set(compressed "${PROJECT_BINARY_DIR}/${file}.gz")
    add_custom_command(OUTPUT "${compressed}"
        COMMAND "${GZIP_EXECUTABLE}" -9 -n -c "${CMAKE_CURRENT_LIST_DIR}/${file}" > "${compressed}"
        DEPENDS "${CMAKE_CURRENT_LIST_DIR}/${file}"
        VERBATIM)
    list(APPEND md5digest_compressed "${compressed}")
endforeach()
add_custom_target(md5digest_compressed_docs ALL DEPENDS ${md5digest_compressed})
install(FILES "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${PROJECT_BINARY_DIR}/md5digest.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "md5digest developers")
set(CPACK_PACKAGE_CONTACT "${md5digest_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "show the MD5 digest of a line of text")
set(CPACK_PACKAGE_DESCRIPTION [=[
A small window with an input box, an output box and a Go button. Type or
paste any text into the input box and press Go: the output box shows its
MD5 digest (RFC 1321) as 32 hexadecimal digits. Text beyond ASCII is
digested as its UTF-8 bytes, so the result matches md5sum in a UTF-8
terminal, and long pastes are digested whole.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${md5digest_maintainer}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, which shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
