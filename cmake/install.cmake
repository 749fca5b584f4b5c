# cmake --install. bin/ runs where it stands; include/ and lib/ are for building a host, through
# find_package(fleet_client). The stand-ins are the component "standins", all else "client".

include(CMakePackageConfigHelpers)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME client)
set(include_folder include/fleet_client)
set(package_folder lib/cmake/fleet_client)

# The public headers are those that declare an export, and all that they include.
file(GLOB_RECURSE candidates RELATIVE ${PROJECT_SOURCE_DIR} merova/*.h)
set(waiting tolvane/api/tolvane.h sirelle/sirelle.h platform/library.h)
foreach(header IN LISTS candidates)
  file(STRINGS ${header} exports REGEX "^[^/]*MEROVA_API")
  if(exports)
    list(APPEND waiting ${header})
  endif()
endforeach()
file(GLOB records RELATIVE ${PROJECT_SOURCE_DIR} records/*.h platform/mfc/*.h)
list(APPEND waiting ${records})
set(public_headers)
while(waiting)
  list(POP_FRONT waiting header)
  if(NOT header IN_LIST public_headers)
    list(APPEND public_headers ${header})
    file(STRINGS ${header} includes REGEX "^#include \"")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]+)\".*" "\\1")
    list(APPEND waiting ${includes})
  endif()
endwhile()
if(WIN32)
  list(FILTER public_headers EXCLUDE REGEX "^platform/posix/")
endif()
foreach(header IN LISTS public_headers)
  cmake_path(GET header PARENT_PATH folder)
  install(FILES ${header} DESTINATION ${include_folder}/${folder})
endforeach()

set_target_properties(tolvane merova monitor pelvarin drassel ombrel PROPERTIES INSTALL_RPATH $ORIGIN)
set_target_properties(sirelle PROPERTIES INSTALL_RPATH $ORIGIN/../..)
# A host links the last two for itself, since merova's headers use CString and the locks.
install(TARGETS tolvane merova common_wide platform EXPORT fleet_client
  RUNTIME DESTINATION bin LIBRARY DESTINATION bin ARCHIVE DESTINATION lib
  INCLUDES DESTINATION ${include_folder})
install(TARGETS sirelle EXPORT fleet_client
  RUNTIME DESTINATION bin/plugin/alarm LIBRARY DESTINATION bin/plugin/alarm ARCHIVE DESTINATION lib
  INCLUDES DESTINATION ${include_folder})
install(TARGETS monitor RUNTIME DESTINATION bin)
install(FILES data/Lang.ini ${FLEET_BIN}/app.db ${FLEET_RUNTIME_DLLS} DESTINATION bin)
install(DIRECTORY data/Language data/plugin DESTINATION bin)
install(TARGETS pelvarin drassel ombrel standin-server
  RUNTIME DESTINATION bin COMPONENT standins LIBRARY DESTINATION bin COMPONENT standins)

install(EXPORT fleet_client NAMESPACE fleet_client:: FILE targets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(fleet_client-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/fleet_client-config.cmake ${PROJECT_BINARY_DIR}/fleet_client-config-version.cmake
  DESTINATION ${package_folder})
