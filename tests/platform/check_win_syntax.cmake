# cmake -DSOURCE=... -DINCLUDE_DIR=... [-DCOMPILER=...] -P check_win_syntax.cmake
# Fails when the Win32 translation unit does not compile with the mingw-w64 headers.
if(NOT COMPILER)
    find_program(COMPILER x86_64-w64-mingw32-g++)
endif()
if(NOT COMPILER)
    message(FATAL_ERROR
        "x86_64-w64-mingw32-g++ not found: the Windows platform layer cannot be checked. "
        "Install the Debian package g++-mingw-w64-x86-64 (./build.sh test does).")
endif()

set(failed "")
foreach(variant "ANSI" "UNICODE")
    set(defines "")
    if(variant STREQUAL "UNICODE")
        set(defines -DUNICODE -D_UNICODE)
    endif()
    execute_process(
        COMMAND ${COMPILER} -std=c++17 -Wall -Wextra -Wpedantic -Wshadow -Werror
            -fsyntax-only ${defines} -I ${INCLUDE_DIR} ${SOURCE}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message("${variant} build of ${SOURCE} failed:\n${output}")
        list(APPEND failed ${variant})
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Windows platform layer does not compile (${failed}).")
endif()
