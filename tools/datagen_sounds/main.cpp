// datagen_sounds FOLDER: writes the music and every sound effect into FOLDER (the data set's "WAV").
#include <cstdio>
#include <string>

#include "runtime/core/files.h"
#include "tools/datagen_sounds/sound_catalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen_sounds WAV-FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    rt::MakeFolder(folder);
    rt::MakeFolder(folder + "/Effekte");
    for (const sounds::SoundFile& f : sounds::SoundFiles()) {
        std::string path = folder + "/" + f.Path;
        if (!rt::WriteFileAtomically(path, sounds::EncodeWav(f.Make()))) {
            std::fprintf(stderr, "datagen_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
