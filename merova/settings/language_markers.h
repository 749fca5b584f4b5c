// References to language texts inside the values of settings.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

// Replaces every [LANGID=n], in any case, with language text n. All else is kept, also a bracket
// that is never closed.
MEROVA_API CString FormatStrLangID(const CString& text);
// The language text whose id the text is; the text itself when there is none.
MEROVA_API CString FormatStrLangIDEx(const CString& text);
