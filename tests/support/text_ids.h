// The text ids that a library can ask for, and a language file that shows them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/text.h"

// Every id that the sources below a folder of the repository ("merova", "sirelle") spell out.
std::set<int> TextIdsIn(std::string_view sourceFolder);

// Writes a language file whose text for id N is "[N]", for all those ids. `words` (in UTF-8)
// replace or add texts.
void WriteIdLanguageFile(const WString& path, std::string_view sourceFolder,
                         const std::map<int, std::string>& words = {});
