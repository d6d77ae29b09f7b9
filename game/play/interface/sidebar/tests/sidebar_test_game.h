// A running game for the sidebar's tests: the loop tests' game with the shipped definition tables, player 1
// with money and energy, objects of known picture sizes, and what the recording screen saw read back as
// sprite draws and texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/play/world/add_records.h"
#include "game/testing/draw_calls.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/numbers.h"

namespace play::testing {

// A line of sprite text as its glyphs show it: the characters and the first glyph's screen position.
struct DrawnText {
    std::string Text;
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const DrawnText&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const DrawnText& t) {
    return out << "\"" << t.Text << "\" at " << t.X << "," << t.Y;
}

// A sprite as it was drawn: its number, position, the size it was given last and the alpha.
struct SizedDraw {
    int32_t Sprite = 0;
    int32_t X = 0, Y = 0, W = 0, H = 0;
    int32_t Alpha = 0;
    bool operator==(const SizedDraw&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const SizedDraw& d) {
    return out << "{" << d.Sprite << " at " << d.X << "," << d.Y << " " << d.W << "x" << d.H << " alpha "
               << d.Alpha << "}";
}

class SidebarTest : public LoopTestGame {
  protected:
    static constexpr int32_t kMoney = 10000;

    SidebarTest() {
        game.Tables = ShippedTables();
        world.Players[1].Money = kMoney;
        world.Players[1].Energy = 5;
        for (int32_t type : {1200, 1210, 1220, 1230, 1240, 1250, 1260, 1300, 1400, 1410})
            world.PictureSizes.Set(type, type < 1220 || type >= 1400 ? 128 : 192,
                                   type < 1220 || type >= 1400 ? 128 : 192);
        for (int32_t type : {1000, 1001, 1005, 1052, 2001, 2002, 2402, 2201})
            world.PictureSizes.Set(type, 64, 64);
        world.PictureSizes.Set(2101, 32, 32);
        world.Players[1].Threat = world.Players[2].Threat = "000000|0";
    }

    void MoveTo(int32_t x, int32_t y) {
        game.Cursor.MouseX = x;
        game.Cursor.MouseY = y;
    }
    void Click(int32_t state) { game.Interface.ClickState = state; }

    // A finished building of player 1, selected unless told otherwise; it becomes the current one.
    BuildingRecord& Building(int32_t type, float x = 5, float y = 5, bool selected = true,
                             int32_t owner = 1) {
        world.Buildings.Last();
        AddTestBuilding(world, type, x, y, owner);
        BuildingRecord& b = world.Buildings.Current();
        b.Id = 200000 + 10 * static_cast<int32_t>(world.Buildings.Count());
        b.Selection = selected ? 2 : 0;
        return b;
    }
    UnitRecord& Unit(int32_t type, float x = 10.5f, float y = 10.5f, bool selected = true,
                     int32_t owner = 1) {
        world.Units.Last();
        AddTestUnit(world, type, x, y, owner);
        UnitRecord& u = world.Units.Current();
        u.Id = static_cast<float>(300000 + 10 * static_cast<int32_t>(world.Units.Count()));
        u.Selection = selected ? 2.0f : 0.0f;
        return u;
    }

    int32_t& Money() { return world.Players[1].Money; }

    // Every 3D sprite draw with the size its sprite was last given.
    std::vector<SizedDraw> Draws() const {
        std::vector<SizedDraw> draws;
        std::map<int32_t, std::pair<int32_t, int32_t>> sizes;
        for (const rt::ScreenCall& c : screen.Calls()) {
            if (c.op == "SetSprite3DSize") sizes[c.args[0]] = {c.args[1], c.args[2]};
            if (c.op != "DrawSprite3D") continue;
            const std::pair<int32_t, int32_t> size = sizes[c.args[0]];
            draws.push_back({c.args[0], c.args[1], c.args[2], size.first, size.second, c.args[3]});
        }
        return draws;
    }
    // The draws of one sprite.
    std::vector<SizedDraw> DrawsOf(int32_t sprite) const {
        std::vector<SizedDraw> of;
        for (const SizedDraw& d : Draws())
            if (d.Sprite == sprite) of.push_back(d);
        return of;
    }

    // The lines of sprite text: runs of glyph blits on one row.
    std::vector<DrawnText> Texts() const {
        std::vector<DrawnText> texts;
        const float g = 12 * game.Display.TextScale;
        bool inRun = false;
        for (const rt::ScreenCall& c : screen.Calls()) {
            const bool glyph = c.op == "DrawPicturePart" && c.args[0] == 7771;
            if (!glyph) {
                inRun = false;
                continue;
            }
            const char ch = static_cast<char>(rt::Round(static_cast<float>(c.args[3]) / g) + 30);
            if (!inRun || texts.back().Y != c.args[2]) texts.push_back({"", c.args[1], c.args[2]});
            texts.back().Text += ch;
            inRun = true;
        }
        return texts;
    }
    std::vector<std::string> TextLines() const {
        std::vector<std::string> lines;
        for (const DrawnText& t : Texts()) lines.push_back(t.Text);
        return lines;
    }
};

}  // namespace play::testing
