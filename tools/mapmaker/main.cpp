// Writes the shipped maps into the data folder given as the only argument. The build runs it.
#include <cstdio>
#include <string>

#include "mapfile/map_file.h"
#include "tools/mapmaker/map_survey.h"
#include "tools/mapmaker/shipped_maps.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mapmaker DATA_FOLDER\n");
        return 2;
    }
    std::string folder = std::string(argv[1]) + "/";
    int failures = 0;
    for (const mapmaker::ShippedMap& shipped : mapmaker::ShippedMaps()) {
        for (const std::string& problem : mapmaker::SurveyMap(shipped.Map)) {
            std::fprintf(stderr, "%s: %s\n", shipped.Path.c_str(), problem.c_str());
            ++failures;
        }
        if (!mapfile::WriteMap(folder + shipped.Path, shipped.Map)) {
            std::fprintf(stderr, "%s: cannot be written\n", shipped.Path.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
