# `cmake --install` (any prefix, e.g. --prefix ~/.local): the program, its bundle, its desktop entry,
# hicolor icons and AppStream metadata where the freedesktop standards place them. Outside a
# staged install (DESTDIR) the entry is also registered as the handler of the web login's callback
# scheme, for the user who installs.
set(_kq_desktop_src ${CMAKE_SOURCE_DIR}/assets-src/desktop)
set(_kq_app_id app.kq123.kq123)

find_program(KQ_RSVG_CONVERT rsvg-convert REQUIRED)
set(_kq_icons)
foreach(size 16 24 32 48 64 128 256)
  set(icon ${CMAKE_BINARY_DIR}/desktop/icons/hicolor/${size}x${size}/apps/${_kq_app_id}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop/icons/hicolor/${size}x${size}/apps
    COMMAND ${KQ_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${_kq_desktop_src}/${_kq_app_id}.svg
    DEPENDS ${_kq_desktop_src}/${_kq_app_id}.svg
    COMMENT "Rasterising the ${size} px application icon" VERBATIM)
  list(APPEND _kq_icons ${icon})
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${_kq_icons})

install(TARGETS kq123 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A test tree's program loads its layers as shared libraries.
get_property(_kq_shared GLOBAL PROPERTY KQ_SHARED_LIBRARIES)
if(_kq_shared)
  install(TARGETS ${_kq_shared} LIBRARY DESTINATION ${KQ_INSTALL_LAYER_DIR})
endif()
# The bundle's some 2,400 files are named in one line, not one line each.
install(CODE "message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KQ_INSTALL_BUNDLE_DIR} (the asset bundle)\")")
install(DIRECTORY ${CMAKE_BINARY_DIR}/bundle/ DESTINATION ${KQ_INSTALL_BUNDLE_DIR} MESSAGE_NEVER)
install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${_kq_desktop_src}/${_kq_app_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_kq_desktop_src}/${_kq_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The entry names the program by its full installed path, known only once the prefix is.
install(CODE "
  set(entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${_kq_app_id}.desktop\")
  set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kq123\")
  set(register register)
  if(DEFINED ENV{DESTDIR} AND NOT \"\$ENV{DESTDIR}\" STREQUAL \"\")
    set(register \"\")
  endif()
  message(STATUS \"Installing: \$ENV{DESTDIR}\${entry}\")
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/tools/desktop/install-entry.sh
                          ${_kq_desktop_src}/${_kq_app_id}.desktop.in \"\$ENV{DESTDIR}\${entry}\" \"\${program}\" \${register}
                  COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\$ENV{DESTDIR}\${entry}\")
  if(register)
    message(STATUS \"To uninstall: bash ${CMAKE_SOURCE_DIR}/tools/desktop/uninstall.sh ${CMAKE_BINARY_DIR}\")
  endif()
")
