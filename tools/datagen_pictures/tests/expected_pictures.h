// What the installation must hold: every picture file below DATEN with its size in pixels, written down
// here on its own, apart from the generator's catalogue, so a picture the catalogue misses or misnames shows.
#pragma once

#include <string>
#include <vector>

namespace pictures_test {

struct ExpectedPicture {
    std::string path;  // below DATEN, '/' separators
    int width, height;
};

std::vector<ExpectedPicture> ExpectedPictures();

}  // namespace pictures_test
