# GoogleTest: the host tree uses the installed library, the win32 tree builds Debian's sources with
# the cross compiler. Tests are discovered when they run, so building needs no Wine.
include(GoogleTest)
if(WIN32)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/_googletest EXCLUDE_FROM_ALL)
  # googletest 1.12 defines these aliases itself; older sources do not.
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
  set(PROJECT_TEST_DISCOVERY PRE_TEST)
else()
  find_package(GTest REQUIRED)
  set(PROJECT_TEST_DISCOVERY POST_BUILD)
endif()

# Test code is compiled on every run of the test command and runs for moments: -O1 about halves
# its compile time, while the libraries under test keep the build's own optimisation.
function(compile_as_test_code)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -O1)
  endforeach()
endfunction()

# add_test_support(name SOURCES ... LIBS ...): a static library of test helpers; whatever links it
# finds its headers.
function(add_test_support name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${T_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${T_LIBS} PRIVATE project_warnings)
  compile_as_test_code(${name})
endfunction()

# add_project_test(name SOURCES ... LIBS ...): a GoogleTest executable registered with CTest.
function(add_project_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  compile_as_test_code(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main project_warnings)
  gtest_discover_tests(${name} DISCOVERY_MODE ${PROJECT_TEST_DISCOVERY} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120)
endfunction()
