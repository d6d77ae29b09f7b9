/*
 * Holds pictures in a table indexed by their number, where an unused number is an empty optional.
 * Put grows the table on demand and stamps the new picture through Touch, while Remove empties a
 * slot without shrinking the table.
 */
#include "runtime/media/picture_store.h"

namespace rt {

const Picture* PictureStore::Find(int32_t n) const {
    if (n < 0 || static_cast<size_t>(n) >= pictures_.size() || !pictures_[static_cast<size_t>(n)])
        return nullptr;
    return &*pictures_[static_cast<size_t>(n)];
}

Picture* PictureStore::Find(int32_t n) {
    return const_cast<Picture*>(static_cast<const PictureStore&>(*this).Find(n));
}

Picture* PictureStore::Put(int32_t n, Image image, Rgb key) {
    if (n < 0 || n > kMaxPictureNumber) return nullptr;
    // Growing can move the whole table, so a pointer from an earlier Find or Put must not be kept
    // across this call.
    if (static_cast<size_t>(n) >= pictures_.size()) pictures_.resize(static_cast<size_t>(n) + 1);
    Picture& p = pictures_[static_cast<size_t>(n)].emplace();
    p.image = std::move(image);
    p.key = key;
    Touch(p);
    return &p;
}

void PictureStore::Remove(int32_t n) {
    if (n >= 0 && static_cast<size_t>(n) < pictures_.size()) pictures_[static_cast<size_t>(n)].reset();
}

std::optional<Image> DecodePicture(std::span<const uint8_t> file) {
    if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M') return DecodeBmp(file);
    if (file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF) return DecodeJpeg(file);
    return std::nullopt;
}

}  // namespace rt
