// A screen that keeps its pictures but draws and records nothing, and a sound system that plays nothing,
// for runs of many frames and for counting allocations.
#pragma once

#include "runtime/media/screen.h"
#include "runtime/media/sound.h"

namespace shell::testing {

class NullScreen final : public rt::Screen {
  public:
    NullScreen() = default;

  private:
    bool DoOpen(int32_t, int32_t, rt::ScreenKind) override { return true; }
    void DoClose() override {}
    void DoClearScreen(rt::Rgb) override {}
    void DoPresent() override {}
    rt::Image DoReadScreen() override { return {}; }
    void DoBlit(int32_t, const rt::Picture&, int32_t, int32_t, rt::Rect, rt::Transparency) override {}
    void DoDrawSprite(int32_t, const rt::Picture&, int32_t, int32_t, int32_t) override {}
    void DoFillRect(rt::Rect, rt::Rgb) override {}
    void DoDrawPoints(std::span<const rt::Point>, rt::Rgb) override {}
    void DoDrawText(int32_t, int32_t, int32_t, std::string_view, rt::Rgb, rt::Image*) override {}
    void DoRegisterFontFile(std::string_view, std::string_view) override {}
    int32_t DoOpenFont(std::string_view, int32_t) override { return 1; }
    int32_t DoTextWidth(int32_t, std::string_view text) override {
        return static_cast<int32_t>(text.size()) * 8;
    }
    int32_t DoFontHeight(int32_t) override { return 16; }
};

class NullSound final : public rt::SoundSystem {
    bool DoLoad(int32_t, std::span<const uint8_t>) override { return true; }
    void DoPlay(int32_t, bool) override {}
    void DoStop(int32_t) override {}
    bool DoIsPlaying(int32_t) override { return false; }
    void DoSetVolume(int32_t, int32_t) override {}
    void DoSetBalance(int32_t, int32_t) override {}
};

}  // namespace shell::testing
