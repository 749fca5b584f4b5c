# fleet_export(TARGET HEADER file... [LIST file])
#
# Makes a shared library export the stdcall functions that its C headers declare, and nothing else.
# A declaration reads "X_EXPORT Name(arguments);", and on 32-bit Windows each argument takes four
# bytes, or eight when it is a double. LIST holds the names under which the 32-bit DLL exports them,
# one to a line; without it, and in the other builds, the names are plain. With a list, a test checks
# the built file against it.
function(fleet_export target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIST" "HEADER")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_HEADER} ${arg_LIST})
  set(header "")
  foreach(path IN LISTS arg_HEADER)
    file(READ ${path} text)
    string(APPEND header "${text}")
  endforeach()
  string(REGEX MATCHALL "\n[A-Z]+_EXPORT[ \n]+[A-Za-z0-9_]+\\([^)]*\\)" declarations "${header}")
  set(listed "")
  if(arg_LIST)
    file(READ ${arg_LIST} listed)
  endif()

  set(lines "")
  set(imports "")
  foreach(declaration IN LISTS declarations)
    string(REGEX MATCH "([A-Za-z0-9_]+)\\(([^)]*)\\)" _ "${declaration}")
    set(name ${CMAKE_MATCH_1})
    string(REGEX REPLACE "^void$" "" arguments "${CMAKE_MATCH_2}")
    if(NOT WIN32)
      string(APPEND lines "  ${name};\n")
    elseif(CMAKE_SIZEOF_VOID_P EQUAL 8)
      string(APPEND lines "  ${name}\n")
    else()
      string(REPLACE "," ";" arguments "${arguments}")
      list(LENGTH arguments count)
      list(FILTER arguments INCLUDE REGEX "double [^*]*$")
      list(LENGTH arguments doubles)
      math(EXPR bytes "(${count} + ${doubles}) * 4")
      string(REGEX MATCH "[_?]${name}@[^\n]+" exported "${listed}")
      if(NOT exported)
        set(exported ${name})
      endif()
      string(APPEND lines "  \"${exported}\"=${name}@${bytes}\n")
      string(APPEND imports "  ${name}@${bytes} == \"${exported}\"\n")
    endif()
  endforeach()

  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target})
  if(WIN32)
    file(CONFIGURE OUTPUT ${file}.def CONTENT "EXPORTS\n@lines@" @ONLY)
    target_sources(${target} PRIVATE ${file}.def)
  else()
    file(CONFIGURE OUTPUT ${file}.map CONTENT "{\nglobal:\n@lines@local: *;\n};\n" @ONLY)
    target_link_options(${target} PRIVATE LINKER:--version-script=${file}.map)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${file}.map)
  endif()

  # A host's compiler asks for Name@N, so the import library must translate. The linker takes that
  # second form too, but then writes an unsorted name table, in which no loader finds the names.
  if(imports)
    file(CONFIGURE OUTPUT ${file}-imports.def CONTENT "EXPORTS\n@imports@" @ONLY)
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM
      COMMAND ${CMAKE_DLLTOOL} --input-def ${file}-imports.def --temp-prefix ${target}
        --dllname $<TARGET_FILE_NAME:${target}> --output-lib $<TARGET_LINKER_FILE:${target}>)
  endif()

  if(arg_LIST AND FLEET_BUILD_TESTS)
    add_test(NAME ${target}_exports COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-exports
      $<TARGET_FILE:${target}> ${CMAKE_CURRENT_SOURCE_DIR}/${arg_LIST})
    set_tests_properties(${target}_exports PROPERTIES LABELS exports)
  endif()
endfunction()
