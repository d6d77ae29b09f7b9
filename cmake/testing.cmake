include(CTest)
include(GoogleTest)

# zorvak_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(zorvak_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    # One value per property: a list would be split on its way through the discovery script.
    PROPERTIES ENVIRONMENT "ZORVAK_TEST_SOURCE=${CMAKE_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "ZORVAK_TEST_IMAGE=set:${ZORVAK_IMAGE}")
endfunction()
