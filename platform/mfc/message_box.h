// A message for the user.
#pragma once

#include "platform/win32.h"

// Shows the text in a box with an OK button, under the program's name, and returns the button's
// id, 1. Linux has no boxes: there the text goes to the standard error stream.
int AfxMessageBox(LPCWSTR text);
