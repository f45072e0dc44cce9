# `cmake --install` puts the game and its data/ folder in one directory (the
# game reads and writes data/ beside its executable), plus a desktop entry
# and an icon.
if(NOT TARGET minesweeper-orlendis)
  return()
endif()
include(GNUInstallDirs)
set(MOS_INSTALL_DIR ${CMAKE_INSTALL_FULL_LIBDIR}/minesweeper-orlendis)

install(TARGETS minesweeper-orlendis RUNTIME DESTINATION ${MOS_INSTALL_DIR})
install(FILES data/tiles.bmp DESTINATION ${MOS_INSTALL_DIR}/data)

configure_file(packaging/minesweeper-orlendis.desktop.in
  ${CMAKE_CURRENT_BINARY_DIR}/minesweeper-orlendis.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/minesweeper-orlendis.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
  RENAME minesweeper-orlendis.png)
