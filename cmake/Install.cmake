# Installing like a desktop game: the program, its resources, a menu entry and an icon under the
# prefix (make install), and a Debian package of the same files (make package).

include(GNUInstallDirs)

# The desktop id: the AppStream metadata, the menu entry and the documentation all carry it.
set(FT_APP_ID org.example.Fingertip)
# The program goes where Debian puts games (/usr/games), resources and documentation under share/.
set(FT_INSTALL_BINDIR games CACHE STRING "Folder for the program, relative to the prefix")
set(FT_PACKAGING ${CMAKE_BINARY_DIR}/packaging)

# The icons are painted by a small program of ours at build time, so they never drift from their source.
add_executable(fingertip_icon ${PROJECT_SOURCE_DIR}/packaging/IconPaint.cpp)
target_link_libraries(fingertip_icon PRIVATE platform_sdl)
set(FT_ICON_SIZES 48 64 128 256)
set(FT_ICONS)
foreach(side IN LISTS FT_ICON_SIZES)
  set(icon ${FT_PACKAGING}/icons/${side}x${side}/fingertip.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FT_PACKAGING}/icons/${side}x${side}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:fingertip_icon> ${icon} ${side}
    DEPENDS fingertip_icon
    COMMENT "Painting the ${side} px desktop icon")
  list(APPEND FT_ICONS ${icon})
endforeach()

# The changelog and the AppStream release carry the version the project declares.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${FT_PACKAGING}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${FT_APP_ID}.metainfo.xml.in ${FT_PACKAGING}/${FT_APP_ID}.metainfo.xml
  @ONLY)
# gzip -n: no name or time stamp inside, so the same source gives the same package.
add_custom_command(OUTPUT ${FT_PACKAGING}/changelog.gz
  COMMAND gzip -9nc ${FT_PACKAGING}/changelog > ${FT_PACKAGING}/changelog.gz
  DEPENDS ${FT_PACKAGING}/changelog
  COMMENT "Compressing the changelog")
set(FT_DOCS ${FT_PACKAGING}/changelog.gz)

# The manual page is made from --help and --version, so it says what the program says.
find_program(FT_HELP2MAN help2man)
if(FT_HELP2MAN)
  add_custom_command(OUTPUT ${FT_PACKAGING}/fingertip.6.gz
    COMMAND ${FT_HELP2MAN} --no-info --section=6 --source=fingertip --include=${PROJECT_SOURCE_DIR}/packaging/fingertip.h2m
            "--name=two casual one-finger games" --output=${FT_PACKAGING}/fingertip.6 $<TARGET_FILE:fingertip>
    COMMAND gzip -9nf ${FT_PACKAGING}/fingertip.6
    DEPENDS fingertip ${PROJECT_SOURCE_DIR}/packaging/fingertip.h2m
    COMMENT "Writing the manual page from --help")
  list(APPEND FT_DOCS ${FT_PACKAGING}/fingertip.6.gz)
  install(FILES ${FT_PACKAGING}/fingertip.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man is not installed: no manual page (make deps installs it)")
endif()
add_custom_target(fingertip_packaging ALL DEPENDS ${FT_ICONS} ${FT_DOCS})

# The program finds its resources at <prefix>/<bin folder>/../share/fingertip/resources
# (platform/core/ResourceRoot). The font's licence is in the copyright file below.
install(TARGETS fingertip RUNTIME DESTINATION ${FT_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fingertip/resources
  PATTERN README.md EXCLUDE PATTERN LICENSE EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FT_PACKAGING}/${FT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(side IN LISTS FT_ICON_SIZES)
  install(FILES ${FT_PACKAGING}/icons/${side}x${side}/fingertip.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${FT_PACKAGING}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fingertip)

# make uninstall: removes every file the last install put down (the manifest CMake writes), and our
# own folders once they are empty.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing what the last install put down")

set(FT_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fingertip)
set(CPACK_PACKAGE_VERSION ${FT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fingertip developers")
set(CPACK_PACKAGE_CONTACT "Fingertip developers <noreply@fingertip.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two casual one-finger games: a knife game and an investigation game")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION "A knife travels along a road of fruit: hold to chop, lift to dodge the blades.\n\
In the investigation game, find the points where two pictures of a scene\n\
differ before the time runs out.\n\
Both games run in a window with the mouse as the finger; ads are simulated.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it loads, with the versions the binary needs, come from the binary itself where the
# tool for that is there, else from this list. The font ships in the resources, so no font package.
find_program(FT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(FT_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18), libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, \
libpugixml1v5, libvorbisfile3, libstdc++6")
endif()
# The balance simulator draws its charts with gnuplot when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS gnuplot-nox)
include(CPack)

if(FT_TESTS)
  # A DESTDIR install into a temporary folder, run from outside the source tree.
  add_test(NAME app.InstalledProgramRunsOutsideTheTree
    COMMAND ${PROJECT_SOURCE_DIR}/tests/app/installed_run.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
  set_tests_properties(app.InstalledProgramRunsOutsideTheTree PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
endif()
