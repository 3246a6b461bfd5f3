# vorn_program(NAME [DIR dir] [REPLACES unit...] [DEFINES def...])
#
# Builds one game program from the shared engine units plus its own.
#   DIR       the program's folder under src/ (its .cpp units are added, and
#             its headers come first on the include path, so a header of the
#             same name replaces the shared one for this program only)
#   REPLACES  shared unit names (without .cpp) that the program's own units
#             replace as a whole; a program that replaces a single routine
#             keeps the shared unit and links its own unit defining the rest
#   DEFINES   compile definitions for this program's build of every unit
#
# The result is an object library NAME_objs, compiled against the program's
# own headers, and the executable NAME. The program's tests link NAME_objs.
function(vorn_program NAME)
  cmake_parse_arguments(VP "" "DIR" "REPLACES;DEFINES" ${ARGN})
  set(units ${VORN_ENGINE_UNITS})
  foreach(r IN LISTS VP_REPLACES)
    list(FILTER units EXCLUDE REGEX "/${r}\\.cpp$")
  endforeach()
  set(incdirs)
  if(VP_DIR)
    file(GLOB own CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${VP_DIR}/*.cpp)
    list(FILTER own EXCLUDE REGEX "/i_main\\.cpp$")
    list(APPEND units ${own})
    list(APPEND incdirs ${CMAKE_SOURCE_DIR}/src/${VP_DIR})
  endif()
  list(APPEND incdirs ${CMAKE_SOURCE_DIR}/src/engine)

  add_library(${NAME}_objs OBJECT ${units})
  target_include_directories(${NAME}_objs PUBLIC ${incdirs})
  target_compile_definitions(${NAME}_objs PUBLIC VORN_PROGRAM_NAME="${NAME}" ${VP_DEFINES})
  target_compile_options(${NAME}_objs PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  target_link_libraries(${NAME}_objs PUBLIC PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::SDL2_NET m)

  add_executable(${NAME} ${CMAKE_SOURCE_DIR}/src/engine/i_main.cpp)
  target_link_libraries(${NAME} PRIVATE ${NAME}_objs)
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
