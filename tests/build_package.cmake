# Builds the Debian package into a fresh OUT_DIR as the README says, names it
# md5digest.deb there, and unpacks it into OUT_DIR/root.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT_DIR}"
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB packages "${OUT_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found [${packages}]")
endif()
file(RENAME "${packages}" "${OUT_DIR}/md5digest.deb")
execute_process(COMMAND dpkg-deb -x "${OUT_DIR}/md5digest.deb" "${OUT_DIR}/root"
    COMMAND_ERROR_IS_FATAL ANY)
