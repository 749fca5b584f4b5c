/*
 * Sets up the client at start, and at login its database too.
 */
#include "merova/settings/client_folders.h"
#include "merova/storage/local_database_mgr.h"

void CMgrConfig::Init(int loggedIn) {
  if (loggedIn == 0) return SetUpStart();
  SetUpLogin();
  CLocalDatabaseMgr::GetInstance()->InitLocalDatabase(loggedIn);
}
