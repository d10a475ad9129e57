# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# What every folder of tests shares. Each folder that adds tests ends its
# tests' properties with
#   cmake_language(DEFER CALL keep_tests_in_scratch_homes)
# The labels: headless (needs nothing but the build: the package build runs
# those), package, xdisplay, wayland, atspi, wine, source.

# The one place that makes the tests' programs headless; the display tests
# choose their own platform.
set(headless QT_QPA_PLATFORM=offscreen)

# Every test keeps what it and whatever it starts write in a home folder of
# its own (HOME and the XDG folders), emptied as the suite starts, and reaches
# no session bus: the caller's would start the caller's own services, which
# write in the caller's home (the display and screen reader scripts start a
# bus of their own where they need one). After the suite, the home folder and
# the settings of whoever ran it must be as they were. Deferred to the end of
# each folder that adds tests, so that it takes them all.
set(scratch_homes "${CMAKE_CURRENT_BINARY_DIR}/scratch")
set(home_state "${CMAKE_CURRENT_BINARY_DIR}/home-state")
set(home_check "${CMAKE_CURRENT_LIST_DIR}/home_unchanged.sh")
set(home_check_skips "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
add_test(NAME home_noted
    COMMAND bash "${home_check}" note "${home_state}" "${scratch_homes}" ${home_check_skips})
add_test(NAME home_unchanged
    COMMAND bash "${home_check}" check "${home_state}" "${scratch_homes}" ${home_check_skips})
set_tests_properties(home_noted PROPERTIES FIXTURES_SETUP home)
set_tests_properties(home_unchanged PROPERTIES FIXTURES_CLEANUP home)
function(keep_tests_in_scratch_homes)
    get_property(tests DIRECTORY PROPERTY TESTS)
    list(REMOVE_ITEM tests home_noted home_unchanged)
    foreach(test IN LISTS tests)
        set(home "${scratch_homes}/${test}")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config" "XDG_CACHE_HOME=${home}/.cache"
            "XDG_DATA_HOME=${home}/.local/share" "XDG_STATE_HOME=${home}/.local/state"
            "DBUS_SESSION_BUS_ADDRESS=unix:path=${home}/no-session-bus")
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED home)
    endforeach()
endfunction()
