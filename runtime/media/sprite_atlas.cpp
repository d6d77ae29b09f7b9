#include "runtime/media/sprite_atlas.h"

#include <algorithm>

namespace rt {
namespace {

constexpr int32_t kFrame = 1;  // texels of edge copy on each side

}  // namespace

uint32_t TexelOf(uint32_t pixel, uint32_t key) {
    const uint32_t rgb = pixel & 0xFFFFFFu;
    return rgb == key ? rgb : rgb | 0xFF000000u;
}

std::optional<AtlasPiece> SpriteAtlas::Find(SDL_Renderer* renderer, int32_t n, const Picture& picture) {
    const Image& image = picture.image;
    if (image.width <= 0 || image.height <= 0 || image.width > kAtlasLargestPicture ||
        image.height > kAtlasLargestPicture)
        return std::nullopt;
    if (static_cast<size_t>(n) >= slots_.size()) slots_.resize(static_cast<size_t>(n) + 1);
    Slot& slot = slots_[static_cast<size_t>(n)];
    const bool placed = slot.page >= 0 && slot.source.w == image.width && slot.source.h == image.height;
    // A picture that changed its size takes a new place; the old one stays unused.
    if (!placed && !Place(renderer, slot, image.width, image.height)) return std::nullopt;
    if (!placed || slot.version != picture.version) {
        // SDL draws what it has queued from the page before the page changes.
        Upload(slot, picture);
        slot.version = picture.version;
    }
    return AtlasPiece{pages_[static_cast<size_t>(slot.page)].texture, slot.source};
}

bool SpriteAtlas::Place(SDL_Renderer* renderer, Slot& slot, int32_t w, int32_t h) {
    for (;;) {
        if (!pages_.empty()) {
            Page& page = pages_.back();
            if (const std::optional<Point> at = page.packer.Place(w + 2 * kFrame, h + 2 * kFrame)) {
                slot.page = static_cast<int32_t>(pages_.size()) - 1;
                slot.source = {at->x + kFrame, at->y + kFrame, w, h};
                return true;
            }
        }
        if (static_cast<int32_t>(pages_.size()) == kAtlasPages) return false;
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 kAtlasSide, kAtlasSide);
        if (!texture) return false;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        pages_.push_back({texture});
    }
}

void SpriteAtlas::Upload(const Slot& slot, const Picture& picture) {
    const Image& image = picture.image;
    const uint32_t key = ToArgb(picture.key) & 0xFFFFFFu;
    const int32_t w = image.width + 2 * kFrame, h = image.height + 2 * kFrame;
    staging_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y) {
        const int32_t from = std::clamp(y - kFrame, 0, image.height - 1);
        for (int32_t x = 0; x < w; ++x)
            staging_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                TexelOf(image.At(std::clamp(x - kFrame, 0, image.width - 1), from), key);
    }
    const SDL_Rect framed{slot.source.x - kFrame, slot.source.y - kFrame, w, h};
    SDL_UpdateTexture(pages_[static_cast<size_t>(slot.page)].texture, &framed, staging_.data(), w * 4);
}

void SpriteAtlas::UseScale(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode scale) {
    for (Page& page : pages_) {
        if (page.texture != texture || page.scale == scale) continue;
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, scale);
        page.scale = scale;
    }
}

void SpriteAtlas::Release() {
    for (Page& page : pages_)
        if (page.texture) SDL_DestroyTexture(page.texture);
    pages_.clear();
    slots_.clear();
}

}  // namespace rt
