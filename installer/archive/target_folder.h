// Writes below the folder the user chose without ever following a link inside it: a target folder may be
// shared, and whoever can plant a link there must not be able to aim the installer's writes. Folders are
// walked one part at a time without following links; a file is written new under a temporary name and
// renamed over whatever bore its name, so a link of that name is replaced, never written through.
#pragma once

#include <string>
#include <string_view>

namespace installer {

class TargetFolder {
  public:
    // folder: a path on disk (UTF-8); the folder itself may be reached through a link, as the user chose it.
    explicit TargetFolder(const std::string& folder);
    ~TargetFolder();
    TargetFolder(const TargetFolder&) = delete;
    TargetFolder& operator=(const TargetFolder&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    // Paths below the folder, parts separated by '/'. Every part on the way must be a real folder.
    // A folder that is there already is kept; a link of its name is replaced by a new folder.
    bool MakeFolder(std::string_view path) const;
    // Replaces a file or link of the name; a program is made runnable by whoever may read it.
    bool WriteFile(std::string_view path, std::string_view bytes, bool program = false) const;
    // Whether a new file can be created in the folder: makes one of the name exclusively (a file or link
    // of the name is removed first) and removes it again.
    bool TakesNewFile(std::string_view name) const;

  private:
    int fd_ = -1;
};

}  // namespace installer
