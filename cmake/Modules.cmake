# tavrin_module(NAME DIRS dir... TREES dir... DEPS target...): a static library of the .cpp files
# directly in each of DIRS and anywhere under each of TREES, linked with the modules and libraries
# it uses. Every dependency points down: a module never names one that names it.
function(tavrin_module name)
  cmake_parse_arguments(M "" "" "DIRS;TREES;DEPS" ${ARGN})
  set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  foreach(dir ${M_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir ${M_TREES})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# tavrin_tests(NAME [SERIAL] DIRS dir... [EXCLUDE dir...] LINK module...): one GoogleTest program
# of every .cpp under the folders (recursively) but the excluded ones, registered with CTest test
# by test; SERIAL runs each of them with no other test beside it.
function(tavrin_tests name)
  cmake_parse_arguments(T "SERIAL" "" "DIRS;EXCLUDE;LINK" ${ARGN})
  set(sources)
  foreach(dir ${T_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir ${T_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(NOT sources OR NOT GTest_FOUND)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LINK})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TAVRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             TAVRIN_PROGRAM_DIR="${TAVRIN_PROGRAM_DIR}")
  set(properties)
  if(T_SERIAL)
    set(properties PROPERTIES RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                       ${properties})
endfunction()
