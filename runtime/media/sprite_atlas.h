// Small pictures drawn as 3D sprites share a few large textures, so that a run of sprites of different
// pictures under one blend is one batch for the renderer. Each picture is framed by a copy of its edge
// texels, so filtering samples it as it would a texture of its own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/media/picture_store.h"
#include "runtime/media/shelf_packer.h"

namespace rt {

inline constexpr int32_t kAtlasSide = 2048;
inline constexpr int32_t kAtlasLargestPicture = 64;  // larger pictures keep a texture of their own
inline constexpr int32_t kAtlasPages = 4;

// The texture of a picture's pixels: the transparent colour becomes alpha 0 and keeps its colour for
// opaque drawing; every other pixel is opaque.
uint32_t TexelOf(uint32_t pixel, uint32_t key);

struct AtlasPiece {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};  // the picture within it, its frame left out
};

class SpriteAtlas {
  public:
    SpriteAtlas() = default;
    ~SpriteAtlas() { Release(); }
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Picture n's place, its pixels uploaded again when they changed since; nothing for a picture that is
    // too large, or when the pages are full.
    std::optional<AtlasPiece> Find(SDL_Renderer* renderer, int32_t n, const Picture& picture);
    // Sets a page's sampling; what the renderer has queued is drawn first, as SDL applies it at once.
    void UseScale(SDL_Renderer* renderer, SDL_Texture* page, SDL_ScaleMode scale);
    // The pages go with their renderer.
    void Release();

  private:
    struct Page {
        SDL_Texture* texture = nullptr;
        ShelfPacker packer{kAtlasSide};
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
    };
    struct Slot {
        int32_t page = -1;
        SDL_Rect source{};
        uint32_t version = 0;
    };

    bool Place(SDL_Renderer* renderer, Slot& slot, int32_t w, int32_t h);
    void Upload(const Slot& slot, const Picture& picture);

    std::vector<Page> pages_;
    std::vector<Slot> slots_;  // by picture number
    std::vector<uint32_t> staging_;
};

}  // namespace rt
