#include "runtime/media/screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/core/clock.h"
#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/core/numbers.h"
#include "runtime/media/raster.h"

namespace rt {
namespace {

// Points are handed to the back buffer in batches of this many.
constexpr size_t kPointBatch = 256;

// GDI sizes fonts in whole pixels.
int32_t PixelHeight(int32_t points) {
    // A point is 1/72 inch, so at 96 dpi size 12 becomes 12 * 96 / 72 = 16 pixels.
    return Round(points * 96.0 / 72.0);
}

}  // namespace

bool Screen::Open(int32_t width, int32_t height, int32_t depth, ScreenKind kind) {
    Note("Open", {width, height, depth, kind == ScreenKind::FullScreen ? 1 : 0}, {});
    // The running screen is closed before the new size is checked, so a failed Open leaves the
    // screen closed. The log then shows "Close" after "Open".
    if (open_) Close();
    if (width <= 0 || height <= 0 || width > kMaxScreenSide || height > kMaxScreenSide) return false;
    if (!DoOpen(width, height, kind)) return false;
    open_ = true;
    width_ = width;
    height_ = height;
    depth_ = depth;
    return true;
}

void Screen::Close() {
    Note("Close", {}, {});
    if (!open_) return;
    DoClose();
    // Width, height and depth are left alone, so they still report the last opened screen.
    open_ = false;
}

void Screen::ClearScreen(Rgb c) {
    Note("ClearScreen", {c.r, c.g, c.b}, {});
    if (open_) DoClearScreen(c);
}

void Screen::Flip() {
    Show(true, true);
}

void Screen::FlipUnpaced() {
    Show(false, true);
}

void Screen::RepeatFlip() {
    Show(false, false);
}

void Screen::Submit() {
    if (open_) DoSubmit();
}

void Screen::FinishRendering() {
    if (open_) DoFinish();
}

void Screen::Show(bool paced, bool present) {
    Note("Flip", {}, {});
    const int32_t flip = harness::CountFlip();
    // The picture that this flip shows is the back buffer as it stands now.
    if (harness::ShotWanted(flip)) WriteScreenshot("shot" + std::to_string(flip) + ".bmp");
    if (paced) PaceFrame();
    if (open_ && present) DoPresent();
    ClockOnFlip();
    const int32_t exitAfter = harness::Get().exitAfter;
    if (exitAfter > 0 && flip >= exitAfter) harness::RequestExit();
}

Image Screen::ReadScreen() {
    return open_ ? DoReadScreen() : Image();
}

bool Screen::WriteScreenshot(std::string_view path) {
    Note("WriteScreenshot", {}, path);
    const Image shot = ReadScreen();
    // A closed screen reads back as an empty image, and no file is written then.
    if (shot.Empty()) return false;
    const std::vector<uint8_t> bytes = EncodeBmp24(shot);
    return WriteFileAtomically(path,
                               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Screen::SetTransparentColour(Rgb key) {
    Note("SetTransparentColour", {key.r, key.g, key.b}, {});
    transparent_ = key;
}

bool Screen::LoadPicture(int32_t n, std::span<const uint8_t> file) {
    return LoadDecoded(n, file, {});
}

bool Screen::LoadPictureFile(int32_t n, std::string_view path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    // An unreadable file goes on as an empty span: LoadDecoded still logs the call, DecodePicture
    // rejects the zero bytes, and the number ends up empty.
    const auto* data = bytes ? reinterpret_cast<const uint8_t*>(bytes->data()) : nullptr;
    return LoadDecoded(n, std::span<const uint8_t>(data, bytes ? bytes->size() : 0), path);
}

bool Screen::LoadDecoded(int32_t n, std::span<const uint8_t> file, std::string_view path) {
    Note("LoadPicture", {n}, path);
    if (n < 0 || n > kMaxPictureNumber) return false;
    std::optional<Image> image = DecodePicture(file);
    if (!image) {
        pictures_.Remove(n);
        return false;
    }
    pictures_.Put(n, std::move(*image), transparent_);
    return true;
}

bool Screen::CreatePicture(int32_t n, int32_t width, int32_t height) {
    Note("CreatePicture", {n, width, height}, {});
    // The area is multiplied in 64 bits so that it cannot overflow before the comparison. Unlike a
    // failed load, a refusal here keeps the picture already stored under the number.
    if (n < 0 || n > kMaxPictureNumber || width <= 0 || height <= 0 || width > kMaxImageSide ||
        height > kMaxImageSide || int64_t{width} * height > kMaxImagePixels)
        return false;
    pictures_.Put(n, Image(width, height), transparent_);
    return true;
}

void Screen::SetPictureKey(int32_t n, Rgb key) {
    Note("SetPictureKey", {n, key.r, key.g, key.b}, {});
    if (Picture* p = pictures_.Find(n)) {
        p->key = key;
        pictures_.Touch(*p);
    }
}

const Image* Screen::PictureImage(int32_t n) const {
    const Picture* p = pictures_.Find(n);
    return p ? &p->image : nullptr;
}

Image* Screen::EditPicture(int32_t n) {
    Note("EditPicture", {n}, {});
    Picture* p = pictures_.Find(n);
    if (!p) return nullptr;
    // The version changes when the pointer is handed out, before any edit is made. Edits through a
    // pointer kept past the next upload would go unnoticed, and loading or creating a picture can
    // leave the pointer dangling.
    pictures_.Touch(*p);
    return &p->image;
}

int32_t Screen::PictureWidth(int32_t n) const {
    const Image* image = PictureImage(n);
    return image ? image->width : 0;
}

int32_t Screen::PictureHeight(int32_t n) const {
    const Image* image = PictureImage(n);
    return image ? image->height : 0;
}

bool Screen::CreateSprite3D(int32_t n) {
    Note("CreateSprite3D", {n}, {});
    Picture* p = pictures_.Find(n);
    if (!p) return false;
    // Creating the sprite again starts over at the picture's own size, without rotation or
    // corners.
    p->sprite = Sprite3D{.width = p->image.width, .height = p->image.height};
    return true;
}

void Screen::SetSprite3DSize(int32_t n, int32_t width, int32_t height) {
    Note("SetSprite3DSize", {n, width, height}, {});
    Picture* p = pictures_.Find(n);
    // Assigning a whole new Sprite3D is what clears the rotation and the cornered flag.
    if (p && p->sprite) *p->sprite = Sprite3D{.width = width, .height = height};
}

void Screen::SetSprite3DRotation(int32_t n, int32_t degrees) {
    Note("SetSprite3DRotation", {n, degrees}, {});
    Picture* p = pictures_.Find(n);
    if (p && p->sprite) p->sprite->rotation = degrees;
}

void Screen::SetSprite3DCorners(int32_t n, const std::array<Point, 4>& c) {
    Note("SetSprite3DCorners", {n, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y}, {});
    Picture* p = pictures_.Find(n);
    if (!p || !p->sprite) return;
    p->sprite->cornered = true;
    p->sprite->corners = c;
}

void Screen::DrawSprite3D(int32_t n, int32_t x, int32_t y, int32_t alpha) {
    const Picture* p = pictures_.Find(n);
    // With no sprite to draw, this default lets the log line report zeros for size and rotation.
    const Sprite3D none;
    const Sprite3D& s = p && p->sprite ? *p->sprite : none;
    Note("DrawSprite3D", {n, x, y, alpha, s.width, s.height, s.rotation, static_cast<int32_t>(blend_)}, {});
    // The log keeps alpha as given, but the hook gets it clamped, so 300 arrives as 255. The 2D
    // draw target plays no part: sprites go to the hook even while a picture is the target.
    if (open_ && p && p->sprite) DoDrawSprite(n, *p, x, y, std::clamp(alpha, 0, 255));
}

void Screen::Begin3DFrame() {
    Note("Begin3DFrame", {}, {});
    blend_ = BlendMode::Normal;
}

void Screen::End3DFrame() {
    Note("End3DFrame", {}, {});
    blend_ = BlendMode::Normal;
    Submit();
}

void Screen::SetBlendMode(BlendMode mode) {
    Note("SetBlendMode", {static_cast<int32_t>(mode)}, {});
    blend_ = mode;
}

void Screen::SetFiltering(bool smooth) {
    Note("SetFiltering", {smooth ? 1 : 0}, {});
    filtering_ = smooth;
}

void Screen::SetDrawTarget(int32_t target) {
    Note("SetDrawTarget", {target}, {});
    // The number is not checked here. A target without a picture swallows drawing until one is
    // loaded or created under that number.
    target_ = target;
}

Image* Screen::TargetImage() {
    if (target_ == kScreenTarget) return nullptr;
    Picture* p = pictures_.Find(target_);
    if (!p) return nullptr;
    // Callers ask for the image in order to draw into it, so it counts as changed even if clipping
    // then leaves no pixel to draw.
    pictures_.Touch(*p);
    return &p->image;
}

// A picture target that has been emptied swallows the drawing meant for it.
bool Screen::TargetIsGone() const {
    // This also holds for negative numbers other than kScreenTarget, since Find has no picture for
    // them.
    return target_ != kScreenTarget && !pictures_.Find(target_);
}

void Screen::DrawPicture(int32_t n, int32_t x, int32_t y, Transparency transparency) {
    Note("DrawPicture", {n, x, y, transparency == Transparency::ColourKey ? 1 : 0}, {});
    const Picture* p = pictures_.Find(n);
    if (p) BlitToTarget(n, *p, x, y, Rect{0, 0, p->image.width, p->image.height}, transparency);
}

void Screen::DrawPicturePart(int32_t n, int32_t x, int32_t y, Rect part, Transparency transparency) {
    Note("DrawPicturePart",
         {n, x, y, part.x, part.y, part.w, part.h, transparency == Transparency::ColourKey ? 1 : 0}, {});
    if (const Picture* p = pictures_.Find(n)) BlitToTarget(n, *p, x, y, part, transparency);
}

void Screen::BlitToTarget(int32_t n, const Picture& p, int32_t x, int32_t y, Rect part,
                          Transparency transparency) {
    if (TargetIsGone()) return;
    const Rgb* key = transparency == Transparency::ColourKey ? &p.key : nullptr;
    // Without the copy, shifting a picture right by one pixel would smear its first column across
    // the row, as each write lands on the pixel read next. A number that has a picture is never
    // negative, so n cannot match kScreenTarget here.
    if (target_ == n) {
        // Drawing a picture into itself reads the pixels as they were.
        const Image from = p.image;
        const Rgb keyCopy = p.key;
        BlitImage(*TargetImage(), x, y, from, part, key ? &keyCopy : nullptr);
    } else if (Image* into = TargetImage()) {
        BlitImage(*into, x, y, p.image, part, key);
    } else if (open_) {
        DoBlit(n, p, x, y, part, transparency);
    }
}

void Screen::FillRect(Rect rect, Rgb c) {
    Note("FillRect", {rect.x, rect.y, rect.w, rect.h, c.r, c.g, c.b}, {});
    FillTarget(rect, c);
}

void Screen::FillTarget(Rect rect, Rgb c) {
    if (rect.w <= 0 || rect.h <= 0 || TargetIsGone()) return;
    if (Image* into = TargetImage())
        FillImageRect(*into, rect, c);
    else if (open_)
        DoFillRect(rect, c);
}

void Screen::DrawRect(Rect r, Rgb c) {
    Note("DrawRect", {r.x, r.y, r.w, r.h, c.r, c.g, c.b}, {});
    if (r.w <= 0 || r.h <= 0) return;
    // The four strips lie inside the rectangle: with x 10 and w 5 the right one is at x 14. They
    // go through FillTarget, not FillRect, so the log shows a single DrawRect.
    FillTarget({r.x, r.y, r.w, 1}, c);
    FillTarget({r.x, r.y + r.h - 1, r.w, 1}, c);
    FillTarget({r.x, r.y, 1, r.h}, c);
    FillTarget({r.x + r.w - 1, r.y, 1, r.h}, c);
}

void Screen::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rgb c) {
    Note("DrawLine", {x1, y1, x2, y2, c.r, c.g, c.b}, {});
    if (TargetIsGone()) return;
    if (Image* into = TargetImage()) {
        DrawImageLine(*into, x1, y1, x2, y2, c);
        return;
    }
    if (!open_) return;
    std::array<Point, kPointBatch> batch;
    size_t count = 0;
    // Clipping to the screen keeps points outside it from filling batches.
    ForEachLinePoint(x1, y1, x2, y2, Rect{0, 0, width_, height_}, [&](int32_t x, int32_t y) {
        batch[count++] = {x, y};
        // A full batch is sent and the array reused: a line with 600 visible points goes out as
        // 256, 256 and, after the walk, 88.
        if (count == batch.size()) {
            DoDrawPoints(batch, c);
            count = 0;
        }
    });
    if (count > 0) DoDrawPoints(std::span<const Point>(batch.data(), count), c);
}

void Screen::SetPixel(int32_t x, int32_t y, Rgb c) {
    Note("SetPixel", {x, y, c.r, c.g, c.b}, {});
    if (TargetIsGone()) return;
    // FillImageRect clips to the picture by itself; the back buffer path has to check the position
    // before calling the hook.
    if (Image* into = TargetImage())
        FillImageRect(*into, {x, y, 1, 1}, c);
    else if (open_ && x >= 0 && y >= 0 && x < width_ && y < height_)
        DoDrawPoints(std::array{Point{x, y}}, c);
}

void Screen::RegisterFontFile(std::string_view family, std::string_view path) {
    // Note takes a single text, so the family and path are joined with a tab.
    Note("RegisterFontFile", {}, std::string(family) + "\t" + std::string(path));
    DoRegisterFontFile(family, path);
}

int32_t Screen::OpenFont(std::string_view family, int32_t size) {
    Note("OpenFont", {size}, family);
    // A size of zero or less gets the default font without asking the hook.
    if (size <= 0) return kDefaultFont;
    return DoOpenFont(family, PixelHeight(size));
}

void Screen::DrawText(int32_t font, int32_t x, int32_t y, std::string_view text, Rgb c) {
    Note("DrawText", {font, x, y, c.r, c.g, c.b}, text);
    // Empty text returns before TargetImage, so a target picture is not marked as changed for
    // nothing.
    if (text.empty() || TargetIsGone()) return;
    if (Image* into = TargetImage())
        DoDrawText(font, x, y, text, c, into);
    else if (open_)
        DoDrawText(font, x, y, text, c, nullptr);
}

// Measuring is not logged and goes to the hook even while the screen is closed, so a derived
// screen must be able to answer then.
int32_t Screen::TextWidth(int32_t font, std::string_view text) {
    return DoTextWidth(font, text);
}

int32_t Screen::FontHeight(int32_t font) {
    return DoFontHeight(font);
}

}  // namespace rt
