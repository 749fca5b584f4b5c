// What the host fetches through tolvane after a login, and hands to merova. Each call blocks until
// its request has ended, and throws when that fails.
#pragma once

#include <functional>

// Called a few times a second while a request runs. The records come only once the whole reply is
// there. It may throw to give the request up.
using Waiting = std::function<void(const char* what, int records)>;

void LoadServerInfo(const Waiting& waiting);
// Privileges, layout switches and map settings.
void LoadUserConfig(const Waiting& waiting);
void LoadAlarmShields(const Waiting& waiting);
// Merges the list into the registry.
void LoadFleet(const Waiting& waiting);
void LoadMarkers(const Waiting& waiting);
