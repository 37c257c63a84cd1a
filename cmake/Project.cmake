# Shared helpers of the project's CMake files.

# GoogleTest: the host's packaged libraries natively, Debian's sources for the cross build.
if(VXC_WIN)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(VXC_GTEST gtest)
else()
  find_package(GTest REQUIRED)
  set(VXC_GTEST GTest::gtest)
endif()

# vxc_test(NAME SOURCES a.cpp ... LIBS lib ... [WINDOWS] [TIMEOUT s])
# One executable runs many cases; under Wine each start costs seconds.
function(vxc_test name)
  cmake_parse_arguments(T "WINDOWS" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(T_WINDOWS AND NOT VXC_WIN)
    return()
  endif()
  add_executable(${name} ${T_SOURCES} ${VXC_TEST_MAIN})
  target_link_libraries(${name} PRIVATE ${T_LIBS} vxc_testsupport ${VXC_GTEST})
  if(VXC_WIN)
    target_link_libraries(${name} PRIVATE vxc_resources)
    # The shell's pictures import the imaging library: it goes beside every
    # test, whichever library above the shell brought it in.
    if(TARGET DADEZIV)
      add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:DADEZIV> $<TARGET_FILE_DIR:${name}>
        VERBATIM)
    endif()
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "VXC_SOURCE_DIR=${PROJECT_SOURCE_DIR};VXC_BUILD_DIR=${CMAKE_BINARY_DIR};${T_ENV}")
endfunction()
