// The numbered pictures of a screen: the CPU copy, the transparent colour and the 3D sprite's state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/image.h"
#include "runtime/media/draw_types.h"

namespace rt {

inline constexpr int32_t kMaxPictureNumber = 65535;

struct Sprite3D {
    int32_t width = 0;  // drawn size; a negative side mirrors
    int32_t height = 0;
    int32_t rotation = 0;   // degrees, clockwise on the screen
    bool cornered = false;  // stretched onto corners instead of the size and rotation
    std::array<Point, 4> corners{};
};

struct Picture {
    Image image;
    Rgb key;
    // Changes with every change of the pixels or the key, so a screen knows when to upload again.
    uint32_t version = 0;
    std::optional<Sprite3D> sprite;
};

class PictureStore {
  public:
    // nullptr for an empty or out-of-range number.
    const Picture* Find(int32_t n) const;
    Picture* Find(int32_t n);
    // Replaces picture n (0..kMaxPictureNumber); the table grows to hold it. Without a 3D sprite.
    Picture* Put(int32_t n, Image image, Rgb key);
    void Remove(int32_t n);
    // Marks picture n as changed.
    void Touch(Picture& picture) { picture.version = ++lastVersion_; }

  private:
    std::vector<std::optional<Picture>> pictures_;
    uint32_t lastVersion_ = 0;
};

// BMP or JPEG, told apart by their first bytes.
std::optional<Image> DecodePicture(std::span<const uint8_t> file);

}  // namespace rt
