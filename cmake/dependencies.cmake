# The outside libraries: fleet::fmt, fleet::sqlite, ZLIB::ZLIB, GTest::gmock, benchmark::benchmark.
# Linux uses the distribution's packages. For Windows, SQLite and GoogleTest are built from the
# distribution's sources.

find_package(Threads REQUIRED)
if(WIN32)
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
find_package(ZLIB REQUIRED)

# {fmt} is used header-only, through a folder that shows a cross compiler nothing else of the host.
find_path(FLEET_FMT_PARENT fmt/printf.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fmt-include)
file(CREATE_LINK ${FLEET_FMT_PARENT}/fmt ${PROJECT_BINARY_DIR}/fmt-include/fmt SYMBOLIC)
add_library(fleet::fmt INTERFACE IMPORTED)
target_include_directories(fleet::fmt INTERFACE ${PROJECT_BINARY_DIR}/fmt-include)
target_compile_definitions(fleet::fmt INTERFACE FMT_HEADER_ONLY)

if(WIN32)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/sqlite-source
    OUTPUT_VARIABLE sqlite_source OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  add_library(sqlite STATIC ${sqlite_source}/sqlite3.c)
  target_include_directories(sqlite SYSTEM PUBLIC ${sqlite_source})
  target_compile_options(sqlite PRIVATE -O2 -w)
  target_compile_definitions(sqlite PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)
  add_library(fleet::sqlite ALIAS sqlite)
else()
  find_package(SQLite3 REQUIRED)
  add_library(fleet::sqlite ALIAS SQLite::SQLite3)
endif()

if(FLEET_BUILD_TESTS AND WIN32)
  set(FLEET_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${FLEET_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
elseif(FLEET_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(FLEET_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# The DLLs that every program built with MinGW needs beside it.
set(FLEET_RUNTIME_DLLS)
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE ${path})
      list(APPEND FLEET_RUNTIME_DLLS ${path})
    endif()
  endforeach()
  file(COPY ${FLEET_RUNTIME_DLLS} DESTINATION ${FLEET_BIN})
endif()
