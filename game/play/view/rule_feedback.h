// The session's side of the rules: the context a frame's rules read, and the feedback that speaks, plays
// the sounds of the map and paints the radar's cells.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/session/session.h"

namespace play {

RuleContext RuleContextOf(const game::Session& session);

class SessionFeedback final : public Feedback {
  public:
    explicit SessionFeedback(game::Session& session) : session_(session) {}
    void Speak(int32_t n) override;
    void Sound(int32_t n) override;
    void MapSound(int32_t n, int32_t x, int32_t y) override;
    void RadarGround(int32_t x, int32_t y, int32_t terrainColour) override;
    void RadarUncover(int32_t x, int32_t y) override;

  private:
    game::Session& session_;
};

}  // namespace play
