// The feedback of the rules as a list, for tests that run rules without a screen or sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"

namespace play {

class RecordingFeedback final : public Feedback {
  public:
    struct Event {
        std::string Kind;  // "speak", "sound", "map sound", "radar ground", "radar uncover"
        int32_t N = 0;     // the speech or sound number, or the ground kind's colour
        int32_t X = 0;
        int32_t Y = 0;
        bool operator==(const Event&) const = default;
    };

    void Speak(int32_t n) override { Events.push_back({"speak", n}); }
    void Sound(int32_t n) override { Events.push_back({"sound", n}); }
    void MapSound(int32_t n, int32_t x, int32_t y) override { Events.push_back({"map sound", n, x, y}); }
    void RadarGround(int32_t x, int32_t y, int32_t terrainColour) override {
        Events.push_back({"radar ground", terrainColour, x, y});
    }
    void RadarUncover(int32_t x, int32_t y) override { Events.push_back({"radar uncover", 0, x, y}); }

    // The events of one kind, in order.
    std::vector<Event> Of(const std::string& kind) const {
        std::vector<Event> of;
        for (const Event& e : Events)
            if (e.Kind == kind) of.push_back(e);
        return of;
    }
    // The numbers of one kind's events, in order.
    std::vector<int32_t> Numbers(const std::string& kind) const {
        std::vector<int32_t> numbers;
        for (const Event& e : Of(kind)) numbers.push_back(e.N);
        return numbers;
    }

    std::vector<Event> Events;
};

// A context of the given settings and tables with the default view.
inline RuleContext TestRules(const game::Settings& settings, const game::Tables& tables) {
    return {.Settings = settings, .Tables = tables, .View = {}, .FogPhase = 0};
}

}  // namespace play
