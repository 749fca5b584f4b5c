/*
 * Releases the language texts at the end; starting needs no work.
 */
#include "merova/entry/library.h"

#include "common/language.h"

void LIBCOMMON_Initialize() {}

void LIBCOMMON_UnInitialize() { ReleaseLanguage(); }
