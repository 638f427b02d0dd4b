# GoogleTest and GoogleMock: the system's, or for a cross build their sources from the system's package, built here
# by the cross compiler with its own warnings. Either way the targets are GTest::gtest, GTest::gtest_main and
# GTest::gmock.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()

set(QORBM2_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "The sources of GoogleTest, built for a cross build")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
get_property(options DIRECTORY PROPERTY COMPILE_OPTIONS)
set_property(DIRECTORY PROPERTY COMPILE_OPTIONS "")
add_subdirectory(${QORBM2_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_property(DIRECTORY PROPERTY COMPILE_OPTIONS ${options})
