# Gives the targets fleet_client::tolvane, fleet_client::merova and fleet_client::sirelle.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
