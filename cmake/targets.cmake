# The kinds of target that this project has.

# Gives a target our warnings and lets it include from the root of the repository.
function(fleet_own_target target)
  target_compile_options(${target} PRIVATE ${FLEET_WARNINGS})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
endfunction()

# Sets `result` to the source files in the given folders, and in the folders below them.
function(fleet_sources result)
  list(TRANSFORM ARGN APPEND /*.cc OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(fleet_add_folders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# fleet_add_library(NAME BUILDING macro FOLDERS folder... LIBRARIES target...)
#
# The shared library NAME, compiled with `macro` defined. NAME_internal is the same code as a static
# library, for tests, benchmarks and fuzzers of what is not exported. Options for the code itself
# go to the target NAME_objects.
function(fleet_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BUILDING" "FOLDERS;LIBRARIES")
  fleet_sources(sources ${arg_FOLDERS})
  add_library(${name}_objects OBJECT ${sources})
  fleet_own_target(${name}_objects)
  target_compile_definitions(${name}_objects PUBLIC ${arg_BUILDING})
  target_link_libraries(${name}_objects PUBLIC ${arg_LIBRARIES})

  add_library(${name} SHARED)
  add_library(fleet_client::${name} ALIAS ${name})
  fleet_own_target(${name})
  target_link_libraries(${name} PRIVATE ${name}_objects)

  add_library(${name}_internal STATIC EXCLUDE_FROM_ALL)
  target_link_libraries(${name}_internal PUBLIC ${name}_objects)
endfunction()

# A program for developers, in build/PRESET/<folder>. It finds the libraries from wherever it runs.
function(fleet_add_program name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  fleet_own_target(${name})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${folder} BUILD_RPATH_USE_ORIGIN OFF)
endfunction()

# fleet_add_test(NAME LABEL label SOURCES file... LIBRARIES target... [APP_FILES path...])
#
# A GoogleTest program. CTest runs it as one test, through scripts/run-isolated: in a new folder
# that is its application folder, holds its application data, and starts with copies of APP_FILES.
function(fleet_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LIBRARIES;APP_FILES")
  fleet_add_program(${name} tests SOURCES ${arg_SOURCES}
    LIBRARIES ${arg_LIBRARIES} test_main test_support)
  # Optimising test bodies costs more time than it saves.
  target_compile_options(${name} PRIVATE -O0)
  if(NOT WIN32)
    target_link_options(${name} PRIVATE LINKER:--export-dynamic-symbol=PlatformClockSource)
  endif()
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-isolated
    ${PROJECT_BINARY_DIR} $<TARGET_FILE:${name}> ${arg_APP_FILES})
  set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600)
endfunction()

# fleet_add_benchmark(NAME SOURCES file... LIBRARIES target...): see bench/support/ratio.h.
function(fleet_add_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  fleet_add_program(${name} bench SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES} bench_support)
  add_dependencies(benchmarks ${name})
endfunction()

# fleet_add_fuzzer(NAME SOURCES file... LIBRARIES target...)
#
# A libFuzzer program. CTest replays the few inputs that are kept in corpus/NAME beside it.
function(fleet_add_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  fleet_add_program(${name} fuzz SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-isolated
    ${PROJECT_BINARY_DIR} $<TARGET_FILE:${name}> -- -runs=0 ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()
