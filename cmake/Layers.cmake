# One static library per layer; the arrows between them are the link lines.
# Sources are globbed so a new file in a layer's folder joins its library.
function(mos_layer name)
  cmake_parse_arguments(L "" "" "DIRS;TREES;EXCLUDE;EXTRA;LINKS" ${ARGN})
  set(sources "")
  foreach(file IN LISTS L_EXTRA)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/${file})
  endforeach()
  foreach(dir IN LISTS L_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # A tree takes every folder below it, so a new room cannot drop out of the build.
  foreach(dir IN LISTS L_TREES)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_LINKS})
endfunction()

# Reading and keeping files, standard library and POSIX only.
mos_layer(mos_storage DIRS src/storage)
mos_layer(mos_options DIRS src/options LINKS mos_storage)
# The rules, in one folder per subsystem.
mos_layer(mos_game DIRS src/game src/game/board src/game/noguess src/game/kept LINKS ZLIB::ZLIB)

mos_embed(mos_embedded
  "tilesg.bmp=${PROJECT_SOURCE_DIR}/assets/tilesg.bmp"
  "tiles-dark.bmp=${PROJECT_SOURCE_DIR}/assets/tiles-dark.bmp"
  "tiles-contrast.bmp=${PROJECT_SOURCE_DIR}/assets/tiles-contrast.bmp"
  "figures.bmp=${PROJECT_SOURCE_DIR}/assets/figures.bmp"
  "texture1.png=${PROJECT_SOURCE_DIR}/assets/texture1.png"
  "texture2.png=${PROJECT_SOURCE_DIR}/assets/texture2.png"
  "texture3.png=${PROJECT_SOURCE_DIR}/assets/texture3.png"
  "texture4.png=${PROJECT_SOURCE_DIR}/assets/texture4.png"
  "ARBLI___.TTF=${MOS_HUD_FONT}"
  "icon-16.png=${PROJECT_SOURCE_DIR}/assets/icons/16x16/minesweeper-orlendis.png"
  "icon-32.png=${PROJECT_SOURCE_DIR}/assets/icons/32x32/minesweeper-orlendis.png"
  "icon-48.png=${PROJECT_SOURCE_DIR}/assets/icons/48x48/minesweeper-orlendis.png"
  "icon-128.png=${PROJECT_SOURCE_DIR}/assets/icons/128x128/minesweeper-orlendis.png"
  "icon-256.png=${PROJECT_SOURCE_DIR}/assets/icons/256x256/minesweeper-orlendis.png")

mos_layer(mos_gfx DIRS src/platform/gfx LINKS mos_storage PNG::PNG Freetype::Freetype)
mos_layer(mos_render DIRS src/render LINKS mos_game mos_options mos_gfx)
mos_layer(mos_gui DIRS src/platform/gui)
# The shell, in one folder per subsystem.
mos_layer(mos_app TREES src/app
  LINKS mos_render mos_game mos_options mos_gfx mos_gui mos_storage)
# The About box names the version the project declares; its tests read it too.
target_compile_definitions(mos_app PUBLIC MOS_GAME_VERSION="${PROJECT_VERSION}")

if(MOS_GUI)
  # xcb: whether the X connection broke, when Qt's X11 platform ends the program.
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  mos_layer(mos_qt DIRS src/platform/qt LINKS mos_gui mos_gfx mos_storage Qt6::Widgets PkgConfig::XCB)
  # gui::EventQueue::emit must not meet Qt's emit keyword macro.
  target_compile_definitions(mos_qt PUBLIC QT_NO_KEYWORDS)
  add_executable(minesweeper-orlendis src/main.cpp)
  target_link_libraries(minesweeper-orlendis PRIVATE mos_app mos_qt mos_embedded)
  # The game reads data/ beside its executable.
  add_custom_command(TARGET minesweeper-orlendis POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:minesweeper-orlendis>/data
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/data/tiles.bmp
            $<TARGET_FILE_DIR:minesweeper-orlendis>/data/tiles.bmp)
endif()
