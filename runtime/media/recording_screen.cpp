/*
 * Turns each Note from the base class into a log entry that tests can filter or print, and answers
 * the font and read-back hooks without a device. Both text measures derive from the pixel heights
 * in fontPixels_, which font numbers index.
 */
#include "runtime/media/recording_screen.h"

#include <algorithm>

namespace rt {

std::string ScreenCall::ToString() const {
    std::string s = op;
    for (int32_t a : args) s += " " + std::to_string(a);
    if (!text.empty()) s += " \"" + text + "\"";
    return s;
}

std::vector<ScreenCall> RecordingScreen::CallsNamed(std::string_view op) const {
    std::vector<ScreenCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const ScreenCall& c) { return c.op == op; });
    return out;
}

const Sprite3D* RecordingScreen::SpriteState(int32_t n) const {
    const Picture* p = Pictures().Find(n);
    return p && p->sprite ? &*p->sprite : nullptr;
}

void RecordingScreen::Note(std::string_view op, std::initializer_list<int32_t> args, std::string_view text) {
    calls_.push_back({std::string(op), std::vector<int32_t>(args), std::string(text)});
}

Image RecordingScreen::DoReadScreen() {
    return Image(Width(), Height());
}

int32_t RecordingScreen::DoOpenFont(std::string_view, int32_t pixelHeight) {
    fontPixels_.push_back(pixelHeight);
    return static_cast<int32_t>(fontPixels_.size()) - 1;
}

int32_t RecordingScreen::DoTextWidth(int32_t font, std::string_view text) {
    // Four characters in a 16-pixel font measure 4 * 8 = 32; the minimum of 1 keeps a 1-pixel font
    // from measuring nothing.
    return static_cast<int32_t>(text.size()) * std::max(1, DoFontHeight(font) / 2);
}

int32_t RecordingScreen::DoFontHeight(int32_t font) {
    // An unknown number measures as the default font, whose entry exists from construction.
    if (font < 0 || static_cast<size_t>(font) >= fontPixels_.size()) font = kDefaultFont;
    return fontPixels_[static_cast<size_t>(font)];
}

}  // namespace rt
