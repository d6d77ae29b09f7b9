// The game's screen: the back buffer, numbered pictures with their 3D sprites, 2D drawing and text.
// All drawing of the game goes through Screen; the SDL screen shows it, the recording screen logs it for
// tests.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "runtime/core/image.h"
#include "runtime/media/picture_store.h"

namespace rt {

enum class ScreenKind { FullScreen, Window };

// The source and destination factors of a 3D sprite draw. The screen has no alpha of its own: its alpha stays
// 255, so the destination alpha counts as 1.
enum class BlendMode : uint8_t {
    Normal,                   // source alpha, inverse source alpha
    DestColorInvSrcAlpha,     // destination colour, inverse source alpha: tints and darkens what lies below
    InvDestColorSrcColor,     // inverse destination colour, source colour
    SrcAlphaDestAlpha,        // source alpha, destination alpha: adds light
    InvDestAlphaInvSrcAlpha,  // inverse destination alpha, inverse source alpha: darkens by the alpha alone
    SrcAlphaInvSrcColor,      // source alpha, inverse source colour: with alpha 0, darkens by the colour
};
inline constexpr int kBlendModeCount = 6;

// 2D drawing of a picture either leaves out the pixels of its transparent colour or copies every pixel.
enum class Transparency { ColourKey, Opaque };

// SetDrawTarget: 2D drawing goes to the back buffer, or into the picture of that number.
inline constexpr int32_t kScreenTarget = -1;
// The font of the 2D drawing layer when no other is given, and when a font cannot be opened.
inline constexpr int32_t kDefaultFont = 0;
inline constexpr int32_t kMaxScreenSide = 8192;

class Screen {
  public:
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The screen titled "ZORVAK": the desktop's full screen with width x height as its logical size, or a
    // window of that size. The colour depth (16, 24, 32) is kept and reported; pictures are always 32-bit.
    bool Open(int32_t width, int32_t height, int32_t depth, ScreenKind kind);
    void Close();
    bool IsOpen() const { return open_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Depth() const { return depth_; }

    void ClearScreen(Rgb colour);
    // Shows the back buffer. Counts the flip for the test hooks, first writes "shotN.bmp" when flip N is
    // wanted, paces the frame, and ends the program once ZORVAK_EXIT_AFTER flips are done. At most one
    // frame shown before is still being rendered: a flip first waits for the one before the last.
    void Flip();
    // The same without waiting for the frame rate: a loading screen shows its progress at once.
    void FlipUnpaced();
    // A flip that shows nothing new, for a picture that stands as it was: the screen keeps showing the last
    // one, and the flip counts for the test hooks and the clock as a flip does.
    void RepeatFlip();
    // Waits until everything drawn so far is rendered, for timing finished frames.
    void FinishRendering();
    // Hands what is drawn so far to the renderer, which works on it while the rest is drawn.
    void Submit();
    // The back buffer as it stands, 32-bit.
    Image ReadScreen();
    // The whole back buffer as a 24-bit uncompressed bitmap file (program path); false when not written.
    bool WriteScreenshot(std::string_view path);

    // Pictures. Numbers run from 0 to kMaxPictureNumber; any other number is an empty one. Loading or
    // creating takes the transparent colour in force. A failed load leaves the number empty.
    void SetTransparentColour(Rgb key);
    bool LoadPicture(int32_t n, std::span<const uint8_t> file);  // BMP or JPEG file bytes
    bool LoadPictureFile(int32_t n, std::string_view path);
    bool CreatePicture(int32_t n, int32_t width, int32_t height);  // filled black
    void SetPictureKey(int32_t n, Rgb key);
    // The CPU copy, or nullptr for an empty number. Pixels are opaque colours; the alpha byte is not used.
    const Image* PictureImage(int32_t n) const;
    // The CPU copy for the edits of the moment: it is shown from the next draw on. Take it again for later
    // edits.
    Image* EditPicture(int32_t n);
    int32_t PictureWidth(int32_t n) const;
    int32_t PictureHeight(int32_t n) const;

    // 3D sprites, made from the picture of the same number and drawn from its current pixels.
    bool CreateSprite3D(int32_t n);
    // Sets the drawn size (a negative side mirrors) and ends any rotation and four-corner stretch.
    void SetSprite3DSize(int32_t n, int32_t width, int32_t height);
    // Degrees about the centre of the drawn rectangle, clockwise on the screen.
    void SetSprite3DRotation(int32_t n, int32_t degrees);
    // Stretches the picture onto four corners (top-left, top-right, bottom-right, bottom-left of the
    // picture), relative to the position the sprite is drawn at.
    void SetSprite3DCorners(int32_t n, const std::array<Point, 4>& corners);
    // Top-left corner at (x, y); alpha 0 (transparent) to 255 (opaque), kept within range.
    void DrawSprite3D(int32_t n, int32_t x, int32_t y, int32_t alpha);
    // A 3D frame starts and ends with normal blending.
    void Begin3DFrame();
    void End3DFrame();
    void SetBlendMode(BlendMode mode);
    // Smooth (bilinear) or nearest-pixel sampling of scaled 3D sprites; 2D drawing is never filtered.
    void SetFiltering(bool smooth);

    // 2D drawing into the current target: the back buffer or a picture.
    void SetDrawTarget(int32_t target);
    void DrawPicture(int32_t n, int32_t x, int32_t y, Transparency transparency);
    void DrawPicturePart(int32_t n, int32_t x, int32_t y, Rect part, Transparency transparency);
    void FillRect(Rect rect, Rgb colour);
    void DrawRect(Rect rect, Rgb colour);  // the outline of w x h pixels
    // Like GDI's MoveTo and LineTo: the end point itself is not set.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rgb colour);
    void SetPixel(int32_t x, int32_t y, Rgb colour);

    // Text. Families are resolved through fontconfig ("Courier New Fett" is Courier New in bold); a family
    // registered with its file is loaded from that file. The size is points at 96 dpi. Text is Windows-1252,
    // drawn with its top-left corner at (x, y) on a transparent background.
    void RegisterFontFile(std::string_view family, std::string_view path);
    int32_t OpenFont(std::string_view family, int32_t size);  // a font number; kDefaultFont when it fails
    void DrawText(int32_t font, int32_t x, int32_t y, std::string_view text, Rgb colour);
    int32_t TextWidth(int32_t font, std::string_view text);
    int32_t FontHeight(int32_t font);

  protected:
    Screen() = default;

    const PictureStore& Pictures() const { return pictures_; }
    BlendMode CurrentBlend() const { return blend_; }
    bool Filtering() const { return filtering_; }

    // Every public call that draws or changes something reports itself here first: its name, its whole-number
    // arguments (colours as r, g, b) and its text or file name; DrawSprite3D adds the sprite's drawn size,
    // rotation and the blend mode in force.
    virtual void Note(std::string_view, std::initializer_list<int32_t>, std::string_view) {}

    virtual bool DoOpen(int32_t width, int32_t height, ScreenKind kind) = 0;
    virtual void DoClose() = 0;
    virtual void DoClearScreen(Rgb colour) = 0;
    virtual void DoPresent() = 0;
    virtual void DoFinish() {}
    virtual void DoSubmit() {}
    virtual Image DoReadScreen() = 0;
    // Drawing on the back buffer; drawing into a picture target this class does itself, on the CPU copy.
    virtual void DoBlit(int32_t n, const Picture& picture, int32_t x, int32_t y, Rect part,
                        Transparency transparency) = 0;
    virtual void DoDrawSprite(int32_t n, const Picture& picture, int32_t x, int32_t y, int32_t alpha) = 0;
    virtual void DoFillRect(Rect rect, Rgb colour) = 0;
    virtual void DoDrawPoints(std::span<const Point> points, Rgb colour) = 0;
    // into: a picture's CPU copy, or nullptr for the back buffer.
    virtual void DoDrawText(int32_t font, int32_t x, int32_t y, std::string_view text, Rgb colour,
                            Image* into) = 0;
    virtual void DoRegisterFontFile(std::string_view family, std::string_view path) = 0;
    virtual int32_t DoOpenFont(std::string_view family, int32_t pixelHeight) = 0;
    virtual int32_t DoTextWidth(int32_t font, std::string_view text) = 0;
    virtual int32_t DoFontHeight(int32_t font) = 0;

  private:
    void Show(bool paced, bool present);
    bool LoadDecoded(int32_t n, std::span<const uint8_t> file, std::string_view path);
    void BlitToTarget(int32_t n, const Picture& p, int32_t x, int32_t y, Rect part,
                      Transparency transparency);
    void FillTarget(Rect rect, Rgb colour);
    // The picture that 2D drawing goes into, or nullptr for the back buffer.
    Image* TargetImage();
    bool TargetIsGone() const;

    bool open_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t depth_ = 0;
    PictureStore pictures_;
    Rgb transparent_;
    BlendMode blend_ = BlendMode::Normal;
    bool filtering_ = false;
    int32_t target_ = kScreenTarget;
};

}  // namespace rt
