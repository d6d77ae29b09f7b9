// What the start-up tests share: a game over the recording screen and sound, a copy of the built data folder
// as the program folder, and the trace of a run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/game.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/media/input.h"
#include "runtime/media/recording_screen.h"
#include "runtime/media/recording_sound.h"

namespace startup_test {

// A game whose screen is open at the size that Auf gives.
struct RecordingGame {
    explicit RecordingGame(int32_t auf = 3);
    rt::RecordingScreen Screen;
    rt::RecordingSound Sound;
    rt::Input Input{rt::InputScript{}};
    game::Game Game;
};

// A fresh folder that is the program folder while it lives; with copy, it holds the built image's data
// folder (pictures, sounds, tables and maps, without the program).
class ProgramFolder : public rt::testing::TempProgramFolder {
  public:
    explicit ProgramFolder(bool copyData);

    void Remove(std::string_view name) const;
    bool Exists(std::string_view name) const;
};

// A screen that traces when it is closed and released, and may refuse to open.
class TracingScreen final : public rt::Screen {
  public:
    explicit TracingScreen(bool opens = true) : opens_(opens) {}
    ~TracingScreen() override;

  private:
    bool DoOpen(int32_t, int32_t, rt::ScreenKind) override { return opens_; }
    void DoClose() override;
    void DoClearScreen(rt::Rgb) override {}
    void DoPresent() override {}
    rt::Image DoReadScreen() override { return {}; }
    void DoBlit(int32_t, const rt::Picture&, int32_t, int32_t, rt::Rect, rt::Transparency) override {}
    void DoDrawSprite(int32_t, const rt::Picture&, int32_t, int32_t, int32_t) override {}
    void DoFillRect(rt::Rect, rt::Rgb) override {}
    void DoDrawPoints(std::span<const rt::Point>, rt::Rgb) override {}
    void DoDrawText(int32_t, int32_t, int32_t, std::string_view, rt::Rgb, rt::Image*) override {}
    void DoRegisterFontFile(std::string_view, std::string_view) override {}
    int32_t DoOpenFont(std::string_view, int32_t) override { return rt::kDefaultFont; }
    int32_t DoTextWidth(int32_t, std::string_view) override { return 0; }
    int32_t DoFontHeight(int32_t) override { return 0; }

    bool opens_;
};

// The headless hooks with a trace file in the folder.
void TraceInto(const ProgramFolder& folder);
std::vector<std::string> TraceLines(const ProgramFolder& folder);

// The built image's data folder (read only).
std::string ImageDataFolder();

}  // namespace startup_test
