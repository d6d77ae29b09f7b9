// A screen for tests of game code: it records every call and keeps the pictures with their pixels, but shows
// nothing. Drawing into pictures really happens, except text; text has made-up metrics (each character half
// the font's pixel height wide), and reading the back buffer gives black.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/media/screen.h"

namespace rt {

struct ScreenCall {
    std::string op;             // the Screen member called
    std::vector<int32_t> args;  // its whole-number arguments, colours as r, g, b
    std::string text;           // its text or file name
    // "DrawSprite3D 7 10 20 255 33 33 0 0", with the text in quotes at the end when there is one.
    std::string ToString() const;
};

class RecordingScreen final : public Screen {
  public:
    RecordingScreen() = default;

    const std::vector<ScreenCall>& Calls() const { return calls_; }
    std::vector<ScreenCall> CallsNamed(std::string_view op) const;
    void ClearCalls() { calls_.clear(); }
    // The 3D sprite of picture n, or nullptr.
    const Sprite3D* SpriteState(int32_t n) const;
    using Screen::CurrentBlend;
    using Screen::Filtering;

  private:
    void Note(std::string_view op, std::initializer_list<int32_t> args, std::string_view text) override;
    bool DoOpen(int32_t, int32_t, ScreenKind) override { return true; }
    void DoClose() override {}
    void DoClearScreen(Rgb) override {}
    void DoPresent() override {}
    Image DoReadScreen() override;
    void DoBlit(int32_t, const Picture&, int32_t, int32_t, Rect, Transparency) override {}
    void DoDrawSprite(int32_t, const Picture&, int32_t, int32_t, int32_t) override {}
    void DoFillRect(Rect, Rgb) override {}
    void DoDrawPoints(std::span<const Point>, Rgb) override {}
    void DoDrawText(int32_t, int32_t, int32_t, std::string_view, Rgb, Image*) override {}
    void DoRegisterFontFile(std::string_view, std::string_view) override {}
    int32_t DoOpenFont(std::string_view family, int32_t pixelHeight) override;
    int32_t DoTextWidth(int32_t font, std::string_view text) override;
    int32_t DoFontHeight(int32_t font) override;

    std::vector<ScreenCall> calls_;
    std::vector<int32_t> fontPixels_ = {16};  // by font number; kDefaultFont first
};

}  // namespace rt
