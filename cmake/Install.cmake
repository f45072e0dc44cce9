# `cmake --install` lays the game out under the prefix it is given (and under
# DESTDIR) as Debian's games policy places a game: the executable in games/,
# its data/ folder in share/games/minesweeper-orlendis/ (where the game looks
# for it when it runs from a games/ folder), the desktop entry, AppStream
# metainfo, icons, a manual page and the copyright and changelog under share/.
# `cpack -G DEB` packs the same layout for /usr.
if(NOT TARGET minesweeper-orlendis)
  return()
endif()
include(GNUInstallDirs)
set(MOS_GAMES_DIR games)
set(MOS_GAME_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/minesweeper-orlendis)
set(MOS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/minesweeper-orlendis)
set(MOS_APPSTREAM_ID io.github.orlendis.MinesweeperOrlendis)
set(MOS_PACKAGE_MAINTAINER "Seed 24514521 maintainers <maintainers@users.noreply.c-seed-24514521.example>"
    CACHE STRING "The Maintainer of the Debian package and its changelog")

install(TARGETS minesweeper-orlendis RUNTIME DESTINATION ${MOS_GAMES_DIR})
install(FILES data/tiles.bmp DESTINATION ${MOS_GAME_DATA_DIR}/data)

foreach(size 16 24 32 48 64 128 256)
  install(FILES assets/icons/${size}x${size}/minesweeper-orlendis.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants both compressed the same way on every build: gzip -9 -n.
function(mos_gzip input output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9 -n -c '${input}' > '${output}'"
    DEPENDS ${input} VERBATIM)
endfunction()

set(packaging_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out})
configure_file(packaging/changelog.in ${packaging_out}/changelog @ONLY)
mos_gzip(${packaging_out}/changelog ${packaging_out}/changelog.gz)
set(documents ${packaging_out}/changelog.gz)
install(FILES ${packaging_out}/changelog.gz packaging/copyright DESTINATION ${MOS_DOC_DIR})

# The manual page is written in scdoc's plain text.
find_program(MOS_SCDOC scdoc)
if(MOS_SCDOC)
  set(page_source ${PROJECT_SOURCE_DIR}/packaging/minesweeper-orlendis.6.scd)
  add_custom_command(OUTPUT ${packaging_out}/minesweeper-orlendis.6
    COMMAND sh -c "'${MOS_SCDOC}' < '${page_source}' > '${packaging_out}/minesweeper-orlendis.6'"
    DEPENDS ${page_source} VERBATIM)
  mos_gzip(${packaging_out}/minesweeper-orlendis.6 ${packaging_out}/minesweeper-orlendis.6.gz)
  list(APPEND documents ${packaging_out}/minesweeper-orlendis.6.gz)
  install(FILES ${packaging_out}/minesweeper-orlendis.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "scdoc not found: the manual page is not built (scripts/install-deps.sh installs it)")
endif()
# The desktop entry and the metainfo take their translations from
# packaging/po (one .po a language, listed in LINGUAS) through gettext's msgfmt.
find_program(MOS_MSGFMT msgfmt)
set(desktop_template ${PROJECT_SOURCE_DIR}/packaging/minesweeper-orlendis.desktop.in)
set(metainfo_template ${PROJECT_SOURCE_DIR}/packaging/${MOS_APPSTREAM_ID}.metainfo.xml.in)
set(desktop_file ${packaging_out}/minesweeper-orlendis.desktop)
set(metainfo_file ${packaging_out}/${MOS_APPSTREAM_ID}.metainfo.xml)
if(MOS_MSGFMT)
  file(GLOB desktop_translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/po/*.po)
  set(po_dir ${PROJECT_SOURCE_DIR}/packaging/po)
  add_custom_command(OUTPUT ${desktop_file}
    COMMAND ${MOS_MSGFMT} --desktop --template=${desktop_template} -d ${po_dir} -o ${desktop_file}
    DEPENDS ${desktop_template} ${desktop_translations} ${po_dir}/LINGUAS VERBATIM)
  add_custom_command(OUTPUT ${metainfo_file}
    COMMAND ${MOS_MSGFMT} --xml --template=${metainfo_template} -d ${po_dir} -o ${metainfo_file}
    DEPENDS ${metainfo_template} ${desktop_translations} ${po_dir}/LINGUAS VERBATIM)
else()
  message(WARNING "msgfmt not found: the desktop entry and metainfo are installed in English only "
                  "(scripts/install-deps.sh installs gettext)")
  configure_file(${desktop_template} ${desktop_file} COPYONLY)
  configure_file(${metainfo_template} ${metainfo_file} COPYONLY)
endif()
list(APPEND documents ${desktop_file} ${metainfo_file})
install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

add_custom_target(mos_documents ALL DEPENDS ${documents})

set(CPACK_PACKAGE_NAME minesweeper-orlendis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${MOS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MOS_PACKAGE_MAINTAINER}")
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
