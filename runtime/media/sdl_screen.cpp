#include "runtime/media/sdl_screen.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/paths.h"
#include "runtime/media/font_atlas.h"
#include "runtime/media/font_files.h"
#include "runtime/media/raster.h"
#include "runtime/media/sdl_setup.h"
#include "runtime/media/sprite_atlas.h"

namespace rt {
namespace {

// The back ends that have every blend factor and SDL_RenderGeometry; GLES2 is the faster one on llvmpipe.
constexpr const char* kRenderers[] = {"opengles2", "opengl"};
constexpr int32_t kDefaultFontPixels = 16;
constexpr int32_t kSpritesPerSubmit = 256;

// Colour by the given factors; the screen's own alpha is kept (it stays 255).
SDL_BlendMode Compose(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Apart from Normal, the names give the source factor first, then the destination factor. Since
// the screen's alpha is 255, destination alpha counts as 1: SrcAlphaDestAlpha adds the weighted
// source to the unchanged screen, while InvDestAlphaInvSrcAlpha gives the source weight 0 and only
// darkens the screen.
SDL_BlendMode SdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal:
            return Compose(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::DestColorInvSrcAlpha:
            return Compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::InvDestColorSrcColor:
            return Compose(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR);
        case BlendMode::SrcAlphaDestAlpha:
            return Compose(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_DST_ALPHA);
        case BlendMode::InvDestAlphaInvSrcAlpha:
            return Compose(SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::SrcAlphaInvSrcColor:
            return Compose(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    }
    return SDL_BLENDMODE_INVALID;
}

// SDL_CreateRenderer wants a driver's index, which depends on the SDL build, so the name is looked
// up among the drivers offered. Callers must test for -1, because SDL would read it as a request
// for whichever driver fits first.
int RendererIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// The GL calls that bound the frames in flight, from the renderer's own context. A fence set after each
// present tells when that frame is rendered; without fences glFinish gives the same bound.
struct FrameFences {
    using Sync = struct FenceObject*;
    static constexpr uint32_t kGpuCommandsComplete = 0x9117;
    static constexpr uint32_t kFlushCommands = 0x1;
    static constexpr uint64_t kWaitNanoseconds = 1'000'000'000;

    Sync (*fenceSync)(uint32_t condition, uint32_t flags) = nullptr;
    uint32_t (*clientWaitSync)(Sync sync, uint32_t flags, uint64_t timeout) = nullptr;
    void (*deleteSync)(Sync sync) = nullptr;
    void (*finish)() = nullptr;
    void (*flush)() = nullptr;
    Sync last = nullptr;

    void Load() {
        fenceSync = reinterpret_cast<decltype(fenceSync)>(SDL_GL_GetProcAddress("glFenceSync"));
        clientWaitSync =
            reinterpret_cast<decltype(clientWaitSync)>(SDL_GL_GetProcAddress("glClientWaitSync"));
        deleteSync = reinterpret_cast<decltype(deleteSync)>(SDL_GL_GetProcAddress("glDeleteSync"));
        finish = reinterpret_cast<decltype(finish)>(SDL_GL_GetProcAddress("glFinish"));
        flush = reinterpret_cast<decltype(flush)>(SDL_GL_GetProcAddress("glFlush"));
        if (!clientWaitSync || !deleteSync) fenceSync = nullptr;
    }
    // After a present: waits for the frame presented before it, then marks this one.
    void AfterPresent() {
        if (!fenceSync) {
            if (finish) finish();
            return;
        }
        WaitForLast();
        last = fenceSync(kGpuCommandsComplete, 0);
    }
    void WaitForLast() {
        if (!last) return;
        clientWaitSync(last, kFlushCommands, kWaitNanoseconds);
        deleteSync(last);
        last = nullptr;
    }
    void Release() {
        if (last && deleteSync) deleteSync(last);
        last = nullptr;
    }
};

struct TextureSlot {
    SDL_Texture* texture = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t version = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
};

// The atlas lives as long as the screen object, while the texture belongs to one renderer and is
// made again after a reopen.
struct FontSlot {
    std::unique_ptr<FontAtlas> atlas;
    SDL_Texture* texture = nullptr;
};

class SdlScreen final : public Screen {
  public:
    SdlScreen() {
        for (int i = 0; i < kBlendModeCount; ++i)
            blends_[static_cast<size_t>(i)] = SdlBlend(static_cast<BlendMode>(i));
        opaque_ = Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
        fonts_.emplace_back();  // kDefaultFont, opened at its first use
    }

    ~SdlScreen() override {
        if (IsOpen()) DoClose();
        TTF_Quit();
        StopSdl(SDL_INIT_VIDEO);
    }

  private:
    bool DoOpen(int32_t width, int32_t height, ScreenKind kind) override {
        const bool fullScreen = kind == ScreenKind::FullScreen;
        window_ = SDL_CreateWindow("ZORVAK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (!window_) return false;
        for (const char* name : kRenderers) {
            const int index = RendererIndex(name);
            if (index < 0) continue;
            renderer_ =
                SDL_CreateRenderer(window_, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (renderer_) break;
        }
        if (!renderer_ || !TakesEveryBlendMode()) {
            DoClose();
            return false;
        }
        fences_.Load();
        // A full screen larger than the game's is drawn at the game's size and scaled when shown.
        int outWidth = 0, outHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
        if (outWidth != width || outHeight != height) {
            frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                                       height);
            if (!frame_ || SDL_RenderSetLogicalSize(renderer_, width, height) != 0 ||
                SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear) != 0 ||
                SDL_SetRenderTarget(renderer_, frame_) != 0) {
                DoClose();
                return false;
            }
        }
        SDL_ShowCursor(SDL_DISABLE);
        DoClearScreen({});
        return true;
    }

    void DoClose() override {
        atlas_.Release();
        for (TextureSlot& slot : textures_)
            if (slot.texture) SDL_DestroyTexture(slot.texture);
        textures_.clear();
        for (FontSlot& font : fonts_) {
            if (font.texture) SDL_DestroyTexture(font.texture);
            font.texture = nullptr;
        }
        if (frame_) SDL_DestroyTexture(frame_);
        fences_.Release();
        // The captured mouse goes with the window.
        SDL_SetRelativeMouseMode(SDL_FALSE);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        frame_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    void DoClearScreen(Rgb c) override {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }

    // Tries each mode on a throwaway 1 by 1 texture, because SDL reports a blend mode the back end
    // lacks only when it is set. Once a step fails, the short circuit skips the remaining calls,
    // so a null probe is never passed on.
    bool TakesEveryBlendMode() {
        SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        bool all = probe && SDL_SetTextureBlendMode(probe, opaque_) == 0;
        for (SDL_BlendMode mode : blends_) all = all && SDL_SetTextureBlendMode(probe, mode) == 0;
        if (probe) SDL_DestroyTexture(probe);
        return all;
    }

    void DoPresent() override {
        if (frame_) {
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            fences_.AfterPresent();
            SDL_SetRenderTarget(renderer_, frame_);
        } else {
            SDL_RenderPresent(renderer_);
            fences_.AfterPresent();
        }
        // Keeps the window answering while nothing polls the input; the events wait in SDL's queue.
        SDL_PumpEvents();
    }

    void DoSubmit() override {
        unsubmitted_ = 0;
        SDL_RenderFlush(renderer_);
        if (fences_.flush) fences_.flush();
    }

    void DoFinish() override {
        SDL_RenderFlush(renderer_);
        if (fences_.finish) fences_.finish();
    }

    // Reads the current target, so with a back buffer the result has the game's size, not the
    // window's. A failed read gives a default Image.
    Image DoReadScreen() override {
        Image shot(Width(), Height());
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(),
                                 Width() * 4) != 0)
            return Image();
        for (uint32_t& p : shot.pixels) p |= 0xFF000000u;
        return shot;
    }

    // The picture's texture, uploaded again when the picture changed since.
    SDL_Texture* TextureOf(int32_t n, const Picture& picture) {
        if (static_cast<size_t>(n) >= textures_.size()) textures_.resize(static_cast<size_t>(n) + 1);
        TextureSlot& slot = textures_[static_cast<size_t>(n)];
        const Image& image = picture.image;
        if (slot.texture && slot.version == picture.version) return slot.texture;
        if (!slot.texture || slot.width != image.width || slot.height != image.height) {
            if (slot.texture) SDL_DestroyTexture(slot.texture);
            slot = TextureSlot{};
            slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
            if (!slot.texture) return nullptr;
            slot.width = image.width;
            slot.height = image.height;
            SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeNearest);
        }
        const uint32_t key = ToArgb(picture.key) & 0xFFFFFFu;
        staging_.resize(image.pixels.size());
        std::transform(image.pixels.begin(), image.pixels.end(), staging_.begin(),
                       [key](uint32_t p) { return TexelOf(p, key); });
        SDL_UpdateTexture(slot.texture, nullptr, staging_.data(), image.width * 4);
        slot.version = picture.version;
        return slot.texture;
    }

    // SDL applies a texture's scale mode at once, not in its command queue, so what is queued goes first.
    void UseScale(int32_t n, SDL_ScaleMode scale) {
        TextureSlot& slot = textures_[static_cast<size_t>(n)];
        if (slot.scale == scale) return;
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(slot.texture, scale);
        slot.scale = scale;
    }

    void DoBlit(int32_t n, const Picture& picture, int32_t x, int32_t y, Rect part,
                Transparency transparency) override {
        // Clip the part to the picture; what is cut off on the left or top moves the drawing along.
        const int64_t x0 = std::max<int64_t>(part.x, 0), y0 = std::max<int64_t>(part.y, 0);
        // Sums use 64 bits so that part.x + part.w cannot overflow. With part.x -2, part.w 10 and
        // x 5, columns 0 to 7 of a wide enough picture are drawn from x 7.
        const int64_t x1 = std::min<int64_t>(int64_t{part.x} + part.w, picture.image.width);
        const int64_t y1 = std::min<int64_t>(int64_t{part.y} + part.h, picture.image.height);
        if (x0 >= x1 || y0 >= y1) return;
        SDL_Texture* texture = TextureOf(n, picture);
        if (!texture) return;
        UseScale(n, SDL_ScaleModeNearest);
        // Blend mode and alpha stay on the texture between calls, so what a sprite left there must
        // be overwritten here.
        SDL_SetTextureBlendMode(texture, transparency == Transparency::Opaque ? opaque_ : blends_[0]);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Rect from{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                            static_cast<int>(y1 - y0)};
        const SDL_FRect to{static_cast<float>(int64_t{x} + (x0 - part.x)),
                           static_cast<float>(int64_t{y} + (y0 - part.y)), static_cast<float>(from.w),
                           static_cast<float>(from.h)};
        SDL_RenderCopyF(renderer_, texture, &from, &to);
    }

    // Whether any part of the sprite drawn at (x, y) may fall on the back buffer: its rectangle, turned
    // about its centre, lies within the circle through its corners.
    bool MayShow(const Sprite3D& s, int32_t x, int32_t y) const {
        double left, top, right, bottom;
        if (s.cornered) {
            left = right = s.corners[0].x;
            top = bottom = s.corners[0].y;
            for (const auto& c : s.corners) {
                left = std::min<double>(left, c.x);
                right = std::max<double>(right, c.x);
                top = std::min<double>(top, c.y);
                bottom = std::max<double>(bottom, c.y);
            }
        } else {
            const double w = std::abs(static_cast<double>(s.width));
            const double h = std::abs(static_cast<double>(s.height));
            const double cx = std::min<double>(s.width, 0) + w / 2;
            const double cy = std::min<double>(s.height, 0) + h / 2;
            const double reach = s.rotation % 360 == 0 ? 0 : std::sqrt(w * w + h * h) / 2;
            left = cx - std::max(w / 2, reach);
            right = cx + std::max(w / 2, reach);
            top = cy - std::max(h / 2, reach);
            bottom = cy + std::max(h / 2, reach);
        }
        constexpr double kMargin = 1;
        return x + right >= -kMargin && y + bottom >= -kMargin && x + left <= Width() + kMargin &&
               y + top <= Height() + kMargin;
    }

    // The sprite's texture and the part of it that holds the picture: a page of the atlas, or the picture's
    // own texture.
    std::optional<AtlasPiece> SpriteTexture(int32_t n, const Picture& picture) {
        const SDL_ScaleMode scale = Filtering() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        if (std::optional<AtlasPiece> piece = atlas_.Find(renderer_, n, picture)) {
            atlas_.UseScale(renderer_, piece->texture, scale);
            return piece;
        }
        SDL_Texture* texture = TextureOf(n, picture);
        if (!texture) return std::nullopt;
        UseScale(n, scale);
        return AtlasPiece{texture, {0, 0, picture.image.width, picture.image.height}};
    }

    void DoDrawSprite(int32_t n, const Picture& picture, int32_t x, int32_t y, int32_t alpha) override {
        const Sprite3D& s = *picture.sprite;
        if (!s.cornered && (s.width == 0 || s.height == 0)) return;
        // A sprite wholly beyond the back buffer would leave every pixel as it is: it is not sent at all.
        if (!MayShow(s, x, y)) return;
        const std::optional<AtlasPiece> piece = SpriteTexture(n, picture);
        if (!piece) return;
        SDL_Texture* texture = piece->texture;
        const SDL_Rect& from = piece->source;
        BlendMode blend = CurrentBlend();
        // Inverse destination colour with source colour gives the source colour itself, but keyed texels
        // must leave the screen alone as under an alpha test: normal blending at full alpha does both.
        if (blend == BlendMode::InvDestColorSrcColor) {
            blend = BlendMode::Normal;
            alpha = 255;
        }
        // Long runs of sprites go to the renderer in parts, which it fills while the next part is drawn.
        if (++unsubmitted_ >= kSpritesPerSubmit) DoSubmit();
        SDL_SetTextureBlendMode(texture, blends_[static_cast<size_t>(blend)]);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha));
        if (s.cornered) {
            static constexpr SDL_Point kCorner[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            static constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};
            int textureWidth = 0, textureHeight = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
            SDL_Vertex v[4];
            for (size_t i = 0; i < 4; ++i)
                v[i] = {
                    {static_cast<float>(int64_t{x} + s.corners[i].x),
                     static_cast<float>(int64_t{y} + s.corners[i].y)},
                    {255, 255, 255, static_cast<Uint8>(alpha)},
                    {static_cast<float>(from.x + kCorner[i].x * from.w) / static_cast<float>(textureWidth),
                     static_cast<float>(from.y + kCorner[i].y * from.h) / static_cast<float>(textureHeight)}};
            SDL_RenderGeometry(renderer_, texture, v, 4, kTriangles, 6);
            return;
        }
        // A negative side mirrors the picture and spans back from (x, y).
        const SDL_FRect to{static_cast<float>(int64_t{x} + std::min(s.width, 0)),
                           static_cast<float>(int64_t{y} + std::min(s.height, 0)),
                           static_cast<float>(std::abs(int64_t{s.width})),
                           static_cast<float>(std::abs(int64_t{s.height}))};
        const int flip = (s.width < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.height < 0 ? SDL_FLIP_VERTICAL : 0);
        if (s.rotation % 360 == 0 && flip == 0)
            SDL_RenderCopyF(renderer_, texture, &from, &to);
        else
            SDL_RenderCopyExF(renderer_, texture, &from, &to, s.rotation, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
    }

    void DoFillRect(Rect r, Rgb c) override {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_RenderFillRect(renderer_, &rect);
    }

    void DoDrawPoints(std::span<const Point> points, Rgb c) override {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        std::array<SDL_Point, 256> batch;
        // Converts the points in blocks on the stack, without allocating: 600 points go out as
        // 256, 256 and 88, and an empty span draws nothing.
        for (size_t done = 0; done < points.size();) {
            const size_t count = std::min(batch.size(), points.size() - done);
            for (size_t i = 0; i < count; ++i) batch[i] = {points[done + i].x, points[done + i].y};
            SDL_RenderDrawPoints(renderer_, batch.data(), static_cast<int>(count));
            done += count;
        }
    }

    // The font of that number, or the default font.
    FontSlot* FontOf(int32_t font) {
        // Negative, unknown and empty numbers fall back to the default slot, which loads its atlas
        // when first needed and tries again on the next call if that failed. The returned pointer
        // holds only until DoOpenFont adds a font, as that may move the slots.
        if (font < 0 || static_cast<size_t>(font) >= fonts_.size() ||
            !fonts_[static_cast<size_t>(font)].atlas)
            font = kDefaultFont;
        FontSlot& slot = fonts_[static_cast<size_t>(font)];
        if (!slot.atlas) slot.atlas = FontAtlas::Load(FindFontFile(kFallbackFamily), kDefaultFontPixels);
        return slot.atlas ? &slot : nullptr;
    }

    // Builds the texture once per renderer, with white texels whose alpha is the glyph coverage:
    // coverage 128 becomes 0x80FFFFFF. White lets the colour modulation set at drawing time tint
    // the text without a second upload.
    SDL_Texture* AtlasTexture(FontSlot& slot) {
        if (slot.texture) return slot.texture;
        const FontAtlas& atlas = *slot.atlas;
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         atlas.AtlasWidth(), atlas.AtlasHeight());
        if (!slot.texture) return nullptr;
        std::vector<uint32_t> pixels(atlas.Coverage().size());
        std::transform(atlas.Coverage().begin(), atlas.Coverage().end(), pixels.begin(),
                       [](uint8_t a) { return (uint32_t{a} << 24) | 0xFFFFFFu; });
        SDL_UpdateTexture(slot.texture, nullptr, pixels.data(), atlas.AtlasWidth() * 4);
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(slot.texture, blends_[0]);
        return slot.texture;
    }

    // With an image given, glyphs are blended into it straight from the atlas coverage and the
    // renderer is left alone; otherwise cells are copied from the atlas texture. Both paths take
    // their positions from Layout, so they place glyphs alike.
    void DoDrawText(int32_t font, int32_t x, int32_t y, std::string_view text, Rgb c, Image* into) override {
        FontSlot* slot = FontOf(font);
        if (!slot) return;
        const FontAtlas& atlas = *slot->atlas;
        if (into) {
            atlas.Layout(x, y, text, [&](const Glyph& g, int32_t left, int32_t top) {
                BlendMask(*into, left, top,
                          &atlas.Coverage()[static_cast<size_t>(g.cell.y) * atlas.AtlasWidth() + g.cell.x],
                          g.cell.w, g.cell.h, atlas.AtlasWidth(), c);
            });
            return;
        }
        SDL_Texture* texture = AtlasTexture(*slot);
        if (!texture) return;
        // The colour must be set on each call, since all text drawn in this font shares one
        // texture.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        atlas.Layout(x, y, text, [&](const Glyph& g, int32_t left, int32_t top) {
            const SDL_Rect from{g.cell.x, g.cell.y, g.cell.w, g.cell.h};
            const SDL_Rect to{left, top, g.cell.w, g.cell.h};
            SDL_RenderCopy(renderer_, texture, &from, &to);
        });
    }

    void DoRegisterFontFile(std::string_view family, std::string_view path) override {
        fontFiles_[std::string(family)] = ResolvePath(path);
    }

    // Tries the registered file or, without one, the file found for the family, and then the
    // fallback family, bold if the name ends in the bold suffix. Numbers are positions in fonts_:
    // the constructor fills slot 0 for the default, so the first font opened gets 1. If nothing
    // loads, the caller gets the default font's number.
    int32_t DoOpenFont(std::string_view family, int32_t pixelHeight) override {
        const auto registered = fontFiles_.find(std::string(family));
        std::unique_ptr<FontAtlas> atlas = FontAtlas::Load(
            registered != fontFiles_.end() ? registered->second : FindFontFile(family), pixelHeight);
        if (!atlas) {
            const bool bold = family.ends_with(kBoldSuffix);
            atlas = FontAtlas::Load(
                FindFontFile(std::string(kFallbackFamily) + (bold ? std::string(kBoldSuffix) : "")),
                pixelHeight);
        }
        if (!atlas) return kDefaultFont;
        fonts_.push_back({std::move(atlas), nullptr});
        return static_cast<int32_t>(fonts_.size()) - 1;
    }

    int32_t DoTextWidth(int32_t font, std::string_view text) override {
        FontSlot* slot = FontOf(font);
        return slot ? slot->atlas->Width(text) : 0;
    }

    int32_t DoFontHeight(int32_t font) override {
        FontSlot* slot = FontOf(font);
        return slot ? slot->atlas->Height() : 0;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // the back buffer when the window is larger than the screen
    FrameFences fences_;
    int32_t unsubmitted_ = 0;            // sprites drawn since the renderer was last handed the drawing
    std::vector<TextureSlot> textures_;  // by picture number
    SpriteAtlas atlas_;                  // the small pictures' 3D sprites
    std::vector<uint32_t> staging_;
    std::array<SDL_BlendMode, kBlendModeCount> blends_{};
    SDL_BlendMode opaque_;
    std::vector<FontSlot> fonts_;                   // by font number
    std::map<std::string, std::string> fontFiles_;  // registered family -> file on disk
};

}  // namespace

std::unique_ptr<Screen> CreateSdlScreen() {
    if (!StartSdl(SDL_INIT_VIDEO)) return nullptr;
    if (TTF_Init() != 0) {
        StopSdl(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlScreen>();
}

// Asks only which drivers this SDL offers and creates none, so opening a screen can still fail
// after a true.
bool SdlHas3DRenderer() {
    for (const char* name : kRenderers)
        if (RendererIndex(name) >= 0) return true;
    return false;
}

}  // namespace rt
