# Fails unless the Depends of the package md5digest_*.deb in DIR names each of PACKAGES.
file(GLOB deb "${DIR}/md5digest_*.deb")
execute_process(COMMAND dpkg-deb --field "${deb}" Depends
    OUTPUT_VARIABLE depends
    COMMAND_ERROR_IS_FATAL ANY)
foreach(package IN LISTS PACKAGES)
    if(NOT depends MATCHES "(^|[ ,])${package}([ ,(]|$)")
        message(FATAL_ERROR "Depends does not name ${package}: ${depends}")
    endif()
endforeach()
message(STATUS "Depends: ${depends}")
