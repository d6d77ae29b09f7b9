// Writes the seed files of the save game reader into the folder given as the argument.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/testing/save_test_worlds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const play::testing::SeedFile& seed : play::testing::SeedFiles()) {
        std::ofstream out(folder / seed.Name, std::ios::binary);
        out << seed.Bytes;
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", (folder / seed.Name).c_str());
            return 1;
        }
    }
    return 0;
}
