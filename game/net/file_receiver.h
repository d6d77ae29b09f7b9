// Receiving a file transfer into a file: the bytes go into a temporary file beside the target, which takes
// the target's name only once every byte has come, so a broken transfer leaves no half file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/core/files.h"

namespace net {

class FileReceiver {
  public:
    // target is a program path ("SAVE\_MehrspielerNWI.sav").
    explicit FileReceiver(std::string target) : target_(std::move(target)) {}
    ~FileReceiver() { Abandon(); }
    FileReceiver(const FileReceiver&) = delete;
    FileReceiver& operator=(const FileReceiver&) = delete;

    // False when the temporary file cannot be created; the transfer's bytes are then not kept.
    bool Begin();
    void Write(std::span<const uint8_t> bytes);
    // Renames the whole file onto the target; false when a write failed or the rename did.
    bool End();
    // A transfer cut off: the temporary file is removed.
    void Abandon();
    bool Receiving() const { return file_.has_value(); }

  private:
    std::string Temporary() const { return target_ + ".part~"; }
    std::string target_;
    std::optional<rt::File> file_;
    bool failed_ = false;
};

}  // namespace net
