#include "game/net/file_receiver.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "runtime/core/paths.h"

namespace net {

bool FileReceiver::Begin() {
    Abandon();
    file_ = rt::File::Open(Temporary(), rt::File::Mode::Write);
    failed_ = false;
    return file_.has_value();
}

void FileReceiver::Write(std::span<const uint8_t> bytes) {
    if (!file_ || failed_) return;
    failed_ = !file_->WriteBytes({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool FileReceiver::End() {
    if (!file_) return false;
    const bool written = file_->Close() && !failed_;
    file_.reset();
    std::error_code error;
    if (written) std::filesystem::rename(rt::ResolvePath(Temporary()), rt::ResolvePath(target_), error);
    if (!written || error) {
        rt::DeleteFile(Temporary());
        return false;
    }
    return true;
}

void FileReceiver::Abandon() {
    if (!file_) return;
    file_.reset();
    rt::DeleteFile(Temporary());
}

}  // namespace net
