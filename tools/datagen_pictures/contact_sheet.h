// Overview pictures of everything made, one PNG per folder, for people to look at (not installed).
#pragma once

#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "tools/datagen_pictures/catalogue.h"

namespace pictures {

// made[i] is the picture of jobs[i]. Colour-keyed pixels show as a sand checker pattern.
bool WriteContactSheets(const Catalogue& jobs, const std::vector<rt::Image>& made, const std::string& folder);

bool WritePng(const std::string& file, const rt::Image& image);

}  // namespace pictures
