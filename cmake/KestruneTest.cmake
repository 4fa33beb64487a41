# kestrune_add_test(NAME [LOCALE LOCALE] SOURCES... LIBRARIES...)
# Builds a Qt Test executable and registers it with CTest on the offscreen platform, with a
# home folder of its own, so that tests running in parallel never share settings. The
# system locale is pinned (C.UTF-8 unless LOCALE names another), so that no test depends
# on the locale of the person running it.
function(kestrune_add_test name)
    cmake_parse_arguments(ARG "" "LOCALE" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT ARG_LOCALE)
        set(ARG_LOCALE C.UTF-8)
    endif()
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(home ${CMAKE_BINARY_DIR}/test-home/${name})
    file(MAKE_DIRECTORY ${home})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;LC_ALL=${ARG_LOCALE};LANG=${ARG_LOCALE};LANGUAGE="
        TIMEOUT 300)
endfunction()
