# Poppet as a desktop application: the version the programs print, the icon rendered from the
# game's own art at build time, the install layout (cmake --install) and the Debian package
# (cpack). Included at the end of CMakeLists.txt, once every target is declared.
#
#   <prefix>/bin/poppet, poppet-play
#   <prefix>/share/applications/<id>.desktop              the menu entry (packaging/)
#   <prefix>/share/metainfo/<id>.metainfo.xml             the AppStream description (packaging/)
#   <prefix>/share/icons/hicolor/<N>x<N>/apps/<id>.png    rendered by poppet-icon
#
# The version is project(VERSION) alone: --version, the metainfo's release and the package's
# version all read PROJECT_VERSION.

include(GNUInstallDirs)

set(POPPET_APP_ID "org.poppet.Poppet" CACHE STRING
    "Reverse-DNS name of the application: its desktop entry, icon, metainfo and window class")
set(POPPET_HOMEPAGE "https://poppet.example.org" CACHE STRING
    "Where the project is published; the metainfo's screenshots are under <homepage>/screenshots/")
set(POPPET_MAINTAINER "Poppet developers <poppet@example.org>" CACHE STRING "The Debian package's maintainer")
set(POPPET_RELEASE_DATE "2026-12-24")  # the date of the release that project(VERSION) names

# The programs' --version and the window's class.
foreach(program poppet poppet-play)
  target_compile_definitions(${program} PRIVATE POPPET_VERSION="${PROJECT_VERSION}" POPPET_APP_ID="${POPPET_APP_ID}")
endforeach()

# The icon: one drawing (app/icon/), linked into the window and into the tool that writes the
# hicolor sizes at build time.
poppet_root(poppet_app app)
add_library(poppet_app_icon STATIC ${CMAKE_SOURCE_DIR}/app/icon/AppIcon.cpp)
target_include_directories(poppet_app_icon PUBLIC ${root_dir})
target_link_libraries(poppet_app_icon PUBLIC poppet_art)
target_link_libraries(poppet PRIVATE poppet_app_icon)
target_link_libraries(poppet-icon PRIVATE poppet_app_icon)

set(POPPET_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/icons/hicolor.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${POPPET_ICON_DIR}
  # A build tool, not a test: the sanitizer build's leak report is not its business.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:poppet-icon> ${POPPET_ICON_DIR} ${POPPET_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons/hicolor.stamp
  DEPENDS poppet-icon
  COMMENT "Rendering the icon in the hicolor sizes")
add_custom_target(poppet_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/hicolor.stamp)

configure_file(${CMAKE_SOURCE_DIR}/packaging/poppet.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/${POPPET_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/poppet.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${POPPET_APP_ID}.metainfo.xml @ONLY)

install(TARGETS poppet poppet-play RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/${POPPET_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${POPPET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${POPPET_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The Debian package: cpack in the build folder gives poppet_<version>_<arch>.deb. Its
# dependencies are the runtime libraries the programs link (found by dpkg-shlibdeps, so the
# versions are the right ones) and the font the text is drawn in; nothing of the build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME poppet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Poppet")
set(CPACK_PACKAGE_CONTACT ${POPPET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress dolls and place them in a lit scene")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Poppet is a character creator made for touch. Dress a doll through a paged menu of\nseventeen panels, deal random looks, place the finished characters in a lit scene\nand save the scene as a picture.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${POPPET_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The tests of the install tree and the package know the names and the version.
if(TARGET test_host)
  target_link_libraries(test_host PRIVATE poppet_app_icon)
  target_compile_definitions(test_host PRIVATE
    POPPET_VERSION="${PROJECT_VERSION}" POPPET_APP_ID="${POPPET_APP_ID}"
    POPPET_CMAKE="${CMAKE_COMMAND}" POPPET_CPACK="${CMAKE_CPACK_COMMAND}")
endif()
