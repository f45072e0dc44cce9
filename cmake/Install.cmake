# `cmake --install` lays the game out under the prefix it is given (and under
# DESTDIR): the executable and its data/ folder together in
# lib/minesweeper-orlendis/, a command of the same name in bin/ that links to
# it, the desktop entry, AppStream metainfo and icons. `cpack -G DEB` packs
# the same layout for /usr.
if(NOT TARGET minesweeper-orlendis)
  return()
endif()
include(GNUInstallDirs)
# A private folder of the game, not a library folder: the same on every
# architecture, so the link in bin/ can be relative.
set(MOS_APP_DIR lib/minesweeper-orlendis)
set(MOS_APPSTREAM_ID io.github.orlendis.MinesweeperOrlendis)

install(TARGETS minesweeper-orlendis RUNTIME DESTINATION ${MOS_APP_DIR})
install(FILES data/tiles.bmp DESTINATION ${MOS_APP_DIR}/data)

# The game finds data/ from its resolved executable, so a link on PATH suffices.
file(RELATIVE_PATH link_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${MOS_APP_DIR}/minesweeper-orlendis)
set(link ${CMAKE_CURRENT_BINARY_DIR}/bin-link/minesweeper-orlendis)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin-link)
file(CREATE_LINK ${link_target} ${link} SYMBOLIC)
install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES packaging/minesweeper-orlendis.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${MOS_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES assets/icons/${size}x${size}/minesweeper-orlendis.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME minesweeper-orlendis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Minesweeper Orlendis developers <nobody@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Minesweeper with classic boards and a boundless board")
set(CPACK_PACKAGE_DESCRIPTION "Uncover every cell that holds no mine. Classic beginner, intermediate,
expert and wrap-around boards, and infinite boards that grow denser with
distance from the centre.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Library packages come from the executable's own links; the Qt platform
# plugins and a font for the menus are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
include(CPack)
