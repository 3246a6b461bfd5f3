# vorn_program(NAME [DIR folder] [REPLACES unit...] [UNITS file...])
#
# Builds one game program from the shared engine units plus its own.
#   DIR       the program's folder, relative to the top of the tree (src/tavro,
#             tests/probe): its .cpp units are added, and its headers come
#             first on the include path, so a header of the same name
#             replaces the shared one for every unit of this program, shared
#             units included
#   REPLACES  shared unit names (without .cpp) that the program's own units
#             replace as a whole; a program that replaces a single routine
#             keeps the shared unit and links its own unit defining the rest
#   UNITS     single units taken from another program's folder (relative to
#             the top of the tree, e.g. src/tavro/p_inter.cpp); each replaces
#             the shared unit of its name and is compiled against this
#             program's headers, not its home folder's
#
# Every engine header is included as <x.h>, so the include path decides
# which copy a unit sees; a unit never falls back to the header beside it.
#
# The result is an object library NAME_objs, compiled against the program's
# own headers, and the executable NAME. The program's tests link NAME_objs.
#
# A build whose VORN_PROGRAMS lists programs makes only those (the 32-bit
# build makes ReTALV alone); the others and their tests are left out.
function(vorn_program NAME)
  if(VORN_PROGRAMS AND NOT NAME IN_LIST VORN_PROGRAMS)
    return()
  endif()
  cmake_parse_arguments(VP "" "DIR" "REPLACES;UNITS" ${ARGN})
  if(VP_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorn_program(${NAME}): unknown arguments ${VP_UNPARSED_ARGUMENTS}")
  endif()
  set(units ${VORN_ENGINE_UNITS})
  set(replaced ${VP_REPLACES})
  foreach(u IN LISTS VP_UNITS)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${u})
      message(FATAL_ERROR "vorn_program(${NAME}): no unit ${u}")
    endif()
    get_filename_component(base ${u} NAME_WE)
    list(APPEND replaced ${base})
  endforeach()
  foreach(r IN LISTS replaced)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/engine/${r}.cpp)
      message(FATAL_ERROR "vorn_program(${NAME}): replaces ${r}, which is no shared unit")
    endif()
    list(FILTER units EXCLUDE REGEX "/${r}\\.cpp$")
  endforeach()
  foreach(u IN LISTS VP_UNITS)
    list(APPEND units ${CMAKE_SOURCE_DIR}/${u})
  endforeach()
  set(incdirs)
  if(VP_DIR)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${VP_DIR})
      message(FATAL_ERROR "vorn_program(${NAME}): no folder ${VP_DIR}")
    endif()
    file(GLOB own CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${VP_DIR}/*.cpp)
    list(FILTER own EXCLUDE REGEX "/i_main\\.cpp$")
    list(APPEND units ${own})
    list(APPEND incdirs ${CMAKE_SOURCE_DIR}/${VP_DIR})
  endif()
  list(APPEND incdirs ${CMAKE_SOURCE_DIR}/src/engine)

  # A header added to (or dropped from) the program's folder changes what
  # every unit including that name compiles, though no file the units were
  # built from changed, so the build would keep objects made against the
  # shared header. The list of the program's headers goes into the compile
  # command: a new list rebuilds the program's objects and its tests.
  set(own_headers)
  if(VP_DIR)
    file(GLOB own_headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${VP_DIR}
         ${CMAKE_SOURCE_DIR}/${VP_DIR}/*.h)
    list(SORT own_headers)
  endif()
  string(MD5 headers_key "${own_headers}")
  string(SUBSTRING ${headers_key} 0 12 headers_key)

  add_library(${NAME}_objs OBJECT ${units})
  target_include_directories(${NAME}_objs PUBLIC ${incdirs})
  target_compile_definitions(${NAME}_objs PUBLIC VORN_PROGRAM_HEADERS=${headers_key})
  target_compile_options(${NAME}_objs PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  target_link_libraries(${NAME}_objs PUBLIC PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::SDL2_NET m)

  add_executable(${NAME} ${CMAKE_SOURCE_DIR}/src/engine/i_main.cpp)
  target_link_libraries(${NAME} PRIVATE ${NAME}_objs)
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
