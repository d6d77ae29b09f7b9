// installer_packer PROGRAM TOP OUT: writes PROGRAM followed by the archive of the folder TOP to OUT.
#include <cstdio>
#include <string>

#include "installer/archive/archive_writer.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: installer_packer PROGRAM TOP OUT\n");
        return 2;
    }
    std::string error;
    if (!installer::WriteInstaller(argv[1], argv[2], argv[3], error)) {
        std::fprintf(stderr, "installer_packer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
