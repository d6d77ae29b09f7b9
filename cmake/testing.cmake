include(CTest)
include(GoogleTest)

# zorvak_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(zorvak_test name)
  # SERIAL: the program measures wall time, so it runs with no other test beside it.
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(serial "")
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  # One variable per property: the discovery script would split a list value into property names.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ZORVAK_TEST_SOURCE=${CMAKE_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "ZORVAK_TEST_IMAGE=set:${ZORVAK_IMAGE}"
               ${serial})
endfunction()
