# One folder of the game, one library. zorvak_layer(NAME [DEPENDS layer...] [LIBS library...])
#
# The library is made of every source of the calling folder (not of its subfolders). DEPENDS names the
# layers and runtime libraries the folder may use: it links them, and before the library is compiled a
# check fails the build when one of its files includes a header of any other folder of the project.
# LIBS are outside libraries it links without such a rule. A folder without sources is an interface
# library of headers.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(zorvak_layer name)
  cmake_parse_arguments(L "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(RELATIVE_PATH own ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(allowed)
  foreach(dep IN LISTS L_DEPENDS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${name}: the layer ${dep} it depends on is not defined before it")
    endif()
    get_target_property(dir ${dep} SOURCE_DIR)
    file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR} ${dir})
    list(APPEND allowed ${dir})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_link_libraries(${name} PUBLIC ${L_DEPENDS} ${L_LIBS})
  else()
    add_library(${name} INTERFACE ${headers})
    target_link_libraries(${name} INTERFACE ${L_DEPENDS} ${L_LIBS})
  endif()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layer-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/check_layer.py ${stamp} ${CMAKE_SOURCE_DIR}
            ${own} ${allowed} -- ${sources} ${headers}
    DEPENDS ${sources} ${headers} ${CMAKE_SOURCE_DIR}/cmake/check_layer.py
    COMMENT "Checking the includes of ${own}" VERBATIM)
  add_custom_target(${name}_layer_check ALL DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layer_check)
endfunction()

add_test(NAME LayerCheck.FailsAnIncludeFromAFolderNotAllowed
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/tests/check_layer_test.py)
