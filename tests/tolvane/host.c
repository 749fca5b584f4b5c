/* A host in C needs nothing but the one header. */
#include "tolvane/api/tolvane.h"

static void TOLVANE_CALL OnLogin(int message, void* user) { *(int*)user = message; }

int RegisterFromC(int* lastMessage) { return TOLVANE_RegLoginMsg(lastMessage, OnLogin); }
