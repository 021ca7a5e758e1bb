# Sets `result` to every source file below `folder`, less those that match the pattern `except`.
function(tarnvault_sources result folder except)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(except)
    list(FILTER sources EXCLUDE REGEX ${except})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarnvault_library(name [EXCEPT pattern] [PUBLIC libraries...] [PRIVATE libraries...])
# The current folder as one library. Includes are written from the project's root.
function(tarnvault_library name)
  cmake_parse_arguments(ARG "" "EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
  tarnvault_sources(sources . "${ARG_EXCEPT}")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# tarnvault_tests(folder [OPTIMISED] libraries...)
# The tests below tests/<folder> as the program <folder>-tests. Test code is compiled without
# optimisation, which halves its build time, unless it plays long stretches of the game.
function(tarnvault_tests folder)
  cmake_parse_arguments(ARG "OPTIMISED" "" "" ${ARGN})
  tarnvault_sources(sources ${folder} "")
  string(REPLACE "/" "-" name ${folder}-tests)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support GTest::gmock_main ${ARG_UNPARSED_ARGUMENTS})
  if(NOT ARG_OPTIMISED)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  # The tests neither read nor fill the user's cache of compiled shaders. With the software driver's
  # cache warm, the leak checker's pass at the exit of a sanitized test that draws stumbles over a stale
  # block of the driver's thread-local storage and fails a test that passed. Without the cache that is
  # rare, and the runner of sanitized tests makes such a run once more.
  if(CMAKE_BUILD_TYPE STREQUAL Sanitize)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/run-sanitized-test)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${folder} TIMEOUT 900 ENVIRONMENT MESA_SHADER_CACHE_DISABLE=true)
endfunction()
