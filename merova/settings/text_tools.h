// Joining, filling in and taking apart display texts. No state.
//
// The arguments of a function that appends must not point into the text that it appends to.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

// Appends the separator, unless the text is empty or already ends with it.
MEROVA_API void AddSeparator(CString& text, TextArg separator);
// AddSeparator, then the item. An empty item changes nothing.
MEROVA_API void AddStringStatus(CString& text, TextArg item, TextArg separator);

// These append to the HTML of a tooltip. Names and values go in as they are, markup included.
// A line "name:value".
MEROVA_API void FormatProStatus(CString& page, TextArg name, TextArg value);
// A line with only the name.
MEROVA_API void FormatProStatus(CString& page, TextArg name);
// "name:value" and a gap, so that the next item follows on the same line.
MEROVA_API void FormatProStatusEx(CString& page, TextArg name, TextArg value);

// Puts the numbers in for "%1" and "%2". A placeholder without a number stays as it is.
MEROVA_API CString FormatStringInt(TextArg format, int first);
MEROVA_API CString FormatStringInt2(TextArg format, int first, int second);

// "RRGGBB" as a Windows colour value; 0 for a text of another length.
MEROVA_API int FormatColorString2Int(TextArg text);

// Pairs of hexadecimal digits as bytes; white space is skipped. When `*bytes` is a buffer of
// `length` bytes it is filled, or the result is 0 if it is too small. When it is null it receives
// a zero-terminated array, to be freed with LIBCOMMON_Release. `length` becomes the count of bytes.
MEROVA_API int HexString2CharArr(TextArg text, char** bytes, int& length);

// Stores at most `count` numbers from the first 1023 characters. Empty pieces are skipped.
MEROVA_API void SplitStringToInt(TextArg text, TextArg delimiters, unsigned* values, int count);

struct _tagPreviewParam_S;

// "a-b-c": the key under which the host keeps a video preview.
MEROVA_API CString GetVRKey(int a, int b, int c);
MEROVA_API CString GetVRKey(const _tagPreviewParam_S& preview);
