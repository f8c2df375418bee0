# What `cmake --install` puts in place, and the Debian package made from it
# (`cpack -G DEB` in a build folder; scripts/package.sh does it all).
include(GNUInstallDirs)

set(BRISKEL_APP_ID "invalid.briskel.briskel" CACHE STRING
  "The AppStream id; a distributor sets a reverse domain of its own")
set(BRISKEL_SCREENSHOT_URL "https://briskel.invalid/screens" CACHE STRING
  "Where the screenshots of docs/screens are published, for software centres")
set(BRISKEL_MAINTAINER "The BRISKEL team <team@briskel.invalid>" CACHE STRING
  "The Debian package's maintainer")

set(BRISKEL_PACKAGING ${CMAKE_BINARY_DIR}/packaging)

# The icons, drawn from the game's own tile pictures at the theme's sizes.
add_executable(make_icons tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE briskel_core)
set(BRISKEL_ICON_SIZES 16 32 48 64 128 256)
set(BRISKEL_ICONS)
foreach(size ${BRISKEL_ICON_SIZES})
  list(APPEND BRISKEL_ICONS ${BRISKEL_PACKAGING}/briskel-${size}.png)
endforeach()
add_custom_command(OUTPUT ${BRISKEL_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRISKEL_PACKAGING}
  COMMAND make_icons ${BRISKEL_PACKAGING}
  DEPENDS make_icons
  COMMENT "Drawing the desktop icons")

# The manual page and the changelog go compressed, as Debian keeps them.
configure_file(packaging/briskel.6 ${BRISKEL_PACKAGING}/briskel.6 @ONLY)
configure_file(packaging/briskel.metainfo.xml.in ${BRISKEL_PACKAGING}/${BRISKEL_APP_ID}.metainfo.xml @ONLY)
string(TIMESTAMP BRISKEL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(packaging/changelog.in ${BRISKEL_PACKAGING}/changelog @ONLY)
add_custom_command(OUTPUT ${BRISKEL_PACKAGING}/briskel.6.gz ${BRISKEL_PACKAGING}/changelog.gz
  COMMAND gzip -9nkf ${BRISKEL_PACKAGING}/briskel.6 ${BRISKEL_PACKAGING}/changelog
  DEPENDS ${BRISKEL_PACKAGING}/briskel.6 ${BRISKEL_PACKAGING}/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(briskel_install_files ALL
  DEPENDS ${BRISKEL_ICONS} ${BRISKEL_PACKAGING}/briskel.6.gz ${BRISKEL_PACKAGING}/changelog.gz)

# Games have a folder of their own on Debian (in every user's PATH).
set(BRISKEL_INSTALL_BINDIR games CACHE STRING "Where the program goes, under the prefix")
install(TARGETS briskel_installed RUNTIME DESTINATION ${BRISKEL_INSTALL_BINDIR})
install(FILES packaging/briskel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${BRISKEL_ICON_SIZES})
  install(FILES ${BRISKEL_PACKAGING}/briskel-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME briskel.png)
endforeach()
install(FILES ${BRISKEL_PACKAGING}/${BRISKEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BRISKEL_PACKAGING}/briskel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md docs/FIDELITY.md data/FREEDOOM-LICENSE ${BRISKEL_PACKAGING}/changelog.gz packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME briskel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${BRISKEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile puzzle: steer the ball, gather the gems, drop into the hole")
# CPack puts the summary first and indents the lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "BRISKEL is a single-player tile puzzle in seven levels. Steer a ball over a
walled level, gather every gem, push each package into a disposal unit, and
drop into the hole that the earthquake opens when the last item is gone.
Switchers, blockers, arrows, teleporters and question-mark blockers stand in
the way. Keyboard, mouse and game controllers; ten saved games, a high-score
table and a best record for every level.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The run-time dependencies come from the libraries the program links, as
# dpkg-shlibdeps finds them, never from a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/compress_docs.cmake)
include(CPack)
