# Installs Kestrune. The program finds its translations beside its own resolved path, so
# it lives with its locale folder in a private folder and bin/ksv is a link to it.

set(KESTRUNE_INSTALL_DIR lib/kestrune)

install(TARGETS ksv kestrune_gui_library
    RUNTIME DESTINATION ${KESTRUNE_INSTALL_DIR}
    LIBRARY DESTINATION ${KESTRUNE_INSTALL_DIR})
# Filled by the translation step at build time; absent when nothing is translated.
install(DIRECTORY ${KESTRUNE_LOCALE_DIR}/ DESTINATION ${KESTRUNE_INSTALL_DIR}/locale OPTIONAL)
# ksv finds the window library beside itself. Qt from the system needs no run
# path, one from elsewhere keeps the path it was linked with. The build tree gets the same
# run paths: a build path that install rewrites ends in an empty entry, the current folder,
# and build/bin is what a portable copy takes along.
set_target_properties(ksv PROPERTIES INSTALL_RPATH "$ORIGIN" INSTALL_RPATH_USE_LINK_PATH TRUE)
set_target_properties(kestrune_gui_library PROPERTIES
    INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH TRUE)
set_target_properties(ksv kestrune_gui_library PROPERTIES BUILD_WITH_INSTALL_RPATH TRUE)

if(NOT UNIX OR APPLE)
    return()
endif()

install(CODE [[
    set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/ksv")
    message(STATUS "Installing: ${link}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
    file(CREATE_LINK ../lib/kestrune/ksv "${link}" SYMBOLIC)
    # So that uninstalling from the manifest removes the link too; like every other
    # entry it names the final place, without DESTDIR.
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/ksv")
]])

# Honours SOURCE_DATE_EPOCH, so packagers get reproducible files.
string(TIMESTAMP _kestrune_today "%Y-%m-%d" UTC)
set(KESTRUNE_RELEASE_DATE "${_kestrune_today}" CACHE STRING
    "Release date of this version, as YYYY-MM-DD (metainfo and manual page)")

set(_kestrune_packaging ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${_kestrune_packaging}/kestrune.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${KESTRUNE_APP_ID}.metainfo.xml @ONLY)
configure_file(${_kestrune_packaging}/ksv.1.in ${CMAKE_BINARY_DIR}/packaging/ksv.1 @ONLY)

# The desktop entry, the file type of checksum lists and the file managers' menus, with
# the translations of translations/*.ts written into them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB _kestrune_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
set(_kestrune_localised)
function(kestrune_localise source output)
    add_custom_command(OUTPUT ${output}
        COMMAND Python3::Interpreter ${_kestrune_packaging}/localise.py
                ${_kestrune_packaging}/${source} ${output} ${_kestrune_ts_files}
        DEPENDS ${_kestrune_packaging}/localise.py ${_kestrune_packaging}/${source}
                ${_kestrune_ts_files}
        VERBATIM)
    set(_kestrune_localised ${_kestrune_localised} ${output} PARENT_SCOPE)
endfunction()
set(_kestrune_generated ${CMAKE_BINARY_DIR}/packaging)
kestrune_localise(kestrune.desktop ${_kestrune_generated}/${KESTRUNE_APP_ID}.desktop)
kestrune_localise(kestrune-checksums.xml ${_kestrune_generated}/kestrune-checksums.xml)
kestrune_localise(kio/kestrune.desktop ${_kestrune_generated}/kio/kestrune.desktop)
kestrune_localise(kio/kestrune-checksums.desktop ${_kestrune_generated}/kio/kestrune-checksums.desktop)
kestrune_localise(kio/kestrune-folder.desktop ${_kestrune_generated}/kio/kestrune-folder.desktop)
kestrune_localise(nemo/kestrune-verify.nemo_action ${_kestrune_generated}/nemo/kestrune-verify.nemo_action)
kestrune_localise(nemo/kestrune-verify-list.nemo_action
    ${_kestrune_generated}/nemo/kestrune-verify-list.nemo_action)
kestrune_localise(nemo/kestrune-create-list.nemo_action
    ${_kestrune_generated}/nemo/kestrune-create-list.nemo_action)
kestrune_localise(nautilus/kestrune.py.in ${_kestrune_generated}/nautilus/kestrune.py)
add_custom_target(kestrune_desktop_files ALL DEPENDS ${_kestrune_localised})

install(FILES ${_kestrune_generated}/${KESTRUNE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_kestrune_generated}/kestrune-checksums.xml DESTINATION share/mime/packages)
# KIO takes a service menu that root does not own, as in an install below a home folder,
# only when it is executable.
install(PROGRAMS ${_kestrune_generated}/kio/kestrune.desktop
                 ${_kestrune_generated}/kio/kestrune-checksums.desktop
                 ${_kestrune_generated}/kio/kestrune-folder.desktop
        DESTINATION share/kio/servicemenus)
install(FILES ${_kestrune_generated}/nemo/kestrune-verify.nemo_action
              ${_kestrune_generated}/nemo/kestrune-verify-list.nemo_action
              ${_kestrune_generated}/nemo/kestrune-create-list.nemo_action
        DESTINATION share/nemo/actions)
install(FILES ${_kestrune_generated}/nautilus/kestrune.py
        DESTINATION share/nautilus-python/extensions)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KESTRUNE_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/ksv.1 DESTINATION share/man/man1)
install(FILES ${_kestrune_packaging}/kestrune.svg
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(_kestrune_size 48 64 128 256)
    install(FILES ${_kestrune_packaging}/icons/${_kestrune_size}x${_kestrune_size}/kestrune.png
            DESTINATION share/icons/hicolor/${_kestrune_size}x${_kestrune_size}/apps)
endforeach()
