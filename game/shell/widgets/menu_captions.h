// The captions that the settings screens build from the values they show. Each writes into a buffer that
// the caller keeps, so a frame allocates nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

void AppendDecimal(std::string& out, int32_t value);

// "Startuhrzeit (" + hour + ":00)"
void StartHourCaption(std::string& out, int32_t hour);
// "Schwierigk.gr. (" + "leicht" / "mittel" / "schwer" + ")"; a value outside 1 to 3 shows lastWord, which
// keeps the word shown last.
void DifficultyCaption(std::string& out, int32_t difficulty, std::string_view& lastWord);
// "Sandstürme (" + "keine" / "wenig" / "normal" / "viele" + ")", likewise for 0 to 3.
void StormCaption(std::string& out, int32_t storms, std::string_view& lastWord);
// "Mausgeschw.(" + tenths as a number with at most one decimal and no trailing zero or point + ")"
void MouseSpeedCaption(std::string& out, int32_t maus);
// "Spielgeschw.(" + the speed rounded to a whole number + ")"
void GameSpeedCaption(std::string& out, float gameSpeed);
// "Scrolltempo (" + value + ")"
void ScrollCaption(std::string& out, int32_t scroll);

}  // namespace shell
