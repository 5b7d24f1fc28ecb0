# Installing like a desktop game: the program, its resources, a menu entry and an icon under the
# prefix (make install), and a Debian package of the same files (make package).

include(GNUInstallDirs)

# The icon is painted by a small program of ours at build time, so it never drifts from its source.
add_executable(fingertip_icon ${PROJECT_SOURCE_DIR}/packaging/IconPaint.cpp)
target_link_libraries(fingertip_icon PRIVATE platform_sdl)
set(FT_ICON ${CMAKE_BINARY_DIR}/packaging/fingertip.png)
add_custom_command(OUTPUT ${FT_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:fingertip_icon> ${FT_ICON} 256
  DEPENDS fingertip_icon
  COMMENT "Painting the desktop icon")
add_custom_target(fingertip_icon_png ALL DEPENDS ${FT_ICON})

# The program finds its resources at <prefix>/bin/../share/fingertip/resources (platform/core/ResourceRoot).
install(TARGETS fingertip RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fingertip/resources
  PATTERN README.md EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/fingertip.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FT_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(FT_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fingertip)
set(CPACK_PACKAGE_VERSION ${FT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fingertip developers")
set(CPACK_PACKAGE_CONTACT "Fingertip developers <fingertip@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two casual one-finger games: a knife game and an investigation game")
set(CPACK_PACKAGE_DESCRIPTION "A knife travels along a road of fruit: hold to chop, lift to dodge the blades.\n\
In the investigation game, find the hidden points of a scene before the time runs out.\n\
Both games run in a window with the mouse as the finger; ads are simulated.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The font its texts are drawn in; the libraries it loads, with the versions the binary needs, come
# from the binary itself where the tool for that is there, else from this list.
find_program(FT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(FT_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18), libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, \
libsdl2-mixer-2.0-0, libpugixml1v5, libvorbisfile3, libstdc++6, fonts-dejavu-core")
endif()
include(CPack)

if(FT_TESTS)
  # A DESTDIR install into a temporary folder, run from outside the source tree.
  add_test(NAME app.InstalledProgramRunsOutsideTheTree
    COMMAND ${PROJECT_SOURCE_DIR}/tests/app/installed_run.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
  set_tests_properties(app.InstalledProgramRunsOutsideTheTree PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
endif()
