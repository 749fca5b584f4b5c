# The values that differ from one deployment to the next; they end up in deployment.h. The defaults
# name no real host: .invalid never resolves, and the numeric ranges are kept for documentation.

set(FLEET_WEB_GIS_URL http://gis.invalid/ CACHE STRING "Default address of the web GIS page")
set(FLEET_BACK_TALK_SERVER back-talk.invalid CACHE STRING "Default back-office talk-back server")
set(FLEET_SORVANE_SERVER sorvane.invalid CACHE STRING "Default server of the Sorvane edition")
set(FLEET_TARVISK_SERVER tarvisk.invalid CACHE STRING "Default server of the Tarvisk edition")
set(FLEET_SABREL_SERVER sabrel.invalid CACHE STRING "Default Sabrel video server")
set(FLEET_CALVEX_SERVER calvex.invalid CACHE STRING "Default Calvex video server")
set(FLEET_GLENMAR_PROXY glenmar.invalid CACHE STRING "Default Glenmar video proxy")
set(FLEET_FERROW_SERVER ferrow.invalid CACHE STRING "Default Ferrow video server")
set(FLEET_OSTREL_SERVER ostrel.invalid CACHE STRING "Default Ostrel video server")
set(FLEET_OSTREL_USER op CACHE STRING "Default user name on the Ostrel video server")
set(FLEET_DH_OCX_SERVER dh-ocx.invalid CACHE STRING "Default server of the DH video control")

set(FLEET_SERVER_ALIASES
  server1.invalid=198.51.100.1 server2.invalid=198.51.100.2
  server3.invalid=198.51.100.3 server4.invalid=198.51.100.4
  CACHE STRING "Placeholders that users see for the public servers, as a list of NAME=ADDRESS")
set(FLEET_DEVELOPER_ALIASES da=203.0.113.1 db=203.0.113.2 dc=203.0.113.3
  CACHE STRING "Short lower-case names of the developers' servers, as a list of NAME=ADDRESS")
set(FLEET_LAN_PREFIX 192.0.2. CACHE STRING "What goes before a server that is typed as a number")

# Sets `result` to the C++ initialisers for the cache setting named `setting`.
function(_fleet_alias_rows result setting)
  set(rows "")
  foreach(alias IN LISTS ${setting})
    if(NOT alias MATCHES "^([^=\"\\]+)=([^=\"\\]+)$")
      message(FATAL_ERROR "${setting}: '${alias}' is not NAME=ADDRESS")
    endif()
    string(APPEND rows "{_T(\"${CMAKE_MATCH_1}\"), _T(\"${CMAKE_MATCH_2}\")}, ")
  endforeach()
  set(${result} "${rows}" PARENT_SCOPE)
endfunction()

_fleet_alias_rows(server_aliases FLEET_SERVER_ALIASES)
_fleet_alias_rows(developer_aliases FLEET_DEVELOPER_ALIASES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/deployment.h.in
  ${PROJECT_BINARY_DIR}/generated/merova/settings/deployment.h @ONLY)
target_include_directories(merova_objects PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>)
