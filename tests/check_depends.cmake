# Fails unless the package's Depends names each of PACKAGES.
execute_process(COMMAND dpkg-deb --field "${DEB}" Depends
    OUTPUT_VARIABLE depends
    COMMAND_ERROR_IS_FATAL ANY)
foreach(package IN LISTS PACKAGES)
    if(NOT depends MATCHES "(^|[ ,])${package}([ ,(]|$)")
        message(FATAL_ERROR "Depends does not name ${package}: ${depends}")
    endif()
endforeach()
message(STATUS "Depends: ${depends}")
