# Files carried inside the executable: a small generator turns each into a byte
# array and a registration call, so the loaders can open them by name.
set(MOS_HUD_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"
    CACHE FILEPATH "Heavy italic TrueType face embedded for the HUD labels")

add_executable(mos_embedgen ${PROJECT_SOURCE_DIR}/tools/embedgen.cpp)

function(mos_embed target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  set(files "")
  foreach(pair IN LISTS ARGN)
    string(REGEX REPLACE "^[^=]*=" "" path "${pair}")
    list(APPEND files ${path})
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND mos_embedgen ${out} ${ARGN}
    DEPENDS mos_embedgen ${files}
    COMMENT "Embedding game assets")
  add_library(${target} STATIC ${out})
  target_link_libraries(${target} PUBLIC mos_gfx)
endfunction()
