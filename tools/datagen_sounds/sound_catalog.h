// Every WAV file of the data set, by its path below the folder "WAV".
#pragma once

#include <vector>

#include "tools/datagen_sounds/wav_file.h"

namespace sounds {

struct SoundFile {
    const char* Path;
    PcmSound (*Make)();
};

const std::vector<SoundFile>& SoundFiles();

}  // namespace sounds
