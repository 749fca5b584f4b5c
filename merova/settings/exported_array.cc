#include "merova/settings/exported_array.h"

void LIBCOMMON_Release(void* array) { ::operator delete[](array); }
