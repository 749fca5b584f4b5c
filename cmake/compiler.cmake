# Language level, warnings, visibility and output folders for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# bin/ is an installation that runs where it stands.
set(FLEET_BIN ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${FLEET_BIN})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${FLEET_BIN})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

find_program(FLEET_CCACHE ccache)
if(FLEET_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${FLEET_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Records are filled by naming only the fields that matter.
set(FLEET_WARNINGS -Wall -Wextra -Wshadow -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 sees overlaps in plain std::string concatenation.
  list(APPEND FLEET_WARNINGS -Wno-restrict)
  list(TRANSFORM FLEET_WARNINGS REPLACE "-Wshadow" "-Wshadow=local")
  if(NOT WIN32)
    # Unique symbols would be shared between the libraries, and would keep them from unloading.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-gnu-unique>)
  endif()
endif()

if(FLEET_SANITIZE)
  add_compile_options(-fsanitize=${FLEET_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${FLEET_SANITIZE})
endif()
if(NOT WIN32 AND NOT FLEET_SANITIZE)
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()
