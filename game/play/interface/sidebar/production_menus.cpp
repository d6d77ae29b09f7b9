#include "game/play/interface/sidebar/production_menus.h"

#include <span>

#include "game/play/interface/sidebar/backdrops.h"
#include "game/play/interface/sidebar/build_button.h"
#include "game/play/world/players.h"
#include "game/play/world/research_fields.h"
#include "runtime/core/decimal.h"

namespace play {
namespace {

constexpr float kMenuX = 784;
constexpr float kMenuY = 328;
constexpr float kMenuWidth = 224;
constexpr float kMenuHeight = 336;
constexpr const char* kNoTime = "      ";

// One button of a menu. Its mode is Base times the research fields NeedA and NeedB of the owner (1 where
// none is needed); a research button takes off twice its own field, so that it shows researched.
struct MenuButton {
    const char* IdText;
    float X, Y;
    int32_t Base = kProductionButton;
    int32_t NeedA = 0;
    int32_t NeedB = 0;
    bool Research = false;
};

constexpr int32_t P = kProductionButton;
constexpr int32_t C = kConstructionButton;

constexpr MenuButton kWorkVehicleFactory[] = {{"2002", 793, 394}, {"2001", 793, 344}};
constexpr MenuButton kBarracks[] = {
    {"2103", 793, 444, P, 713}, {"2102", 793, 394, P, 712}, {"2101", 793, 344}, {"2107", 843, 344}};
constexpr MenuButton kSpeederFactory[] = {
    {"2206", 793, 444, P, 722, 716}, {"2203", 793, 394, P, 722, 713}, {"2201", 793, 344, P, 722}};
constexpr MenuButton kQuadFactory[] = {
    {"2305", 793, 444, P, 723, 715}, {"2304", 793, 394, P, 723, 714}, {"2302", 793, 344, P, 723, 712}};
constexpr MenuButton kTankFactory[] = {
    {"2404", 793, 444, P, 724, 714}, {"2403", 793, 394, P, 724, 713}, {"2402", 793, 344, P, 724, 712}};
constexpr MenuButton kRobotFactory[] = {
    {"2506", 793, 444, P, 725, 716}, {"2505", 793, 394, P, 725, 715}, {"2501", 793, 344, P, 725}};
constexpr MenuButton kGliderFactory[] = {
    {"2606", 793, 444, P, 726, 716}, {"2605", 793, 394, P, 726, 715}, {"2604", 793, 344, P, 726, 714}};
// Each column a line of research, each item after the one below it.
constexpr MenuButton kResearch[] = {{"0716", 793, 544, P, 715, 0, true}, {"0715", 793, 494, P, 714, 0, true},
                                    {"0714", 793, 444, P, 713, 0, true}, {"0713", 793, 394, P, 712, 0, true},
                                    {"0712", 793, 344, P, 0, 0, true},   {"0726", 843, 544, P, 725, 0, true},
                                    {"0725", 843, 494, P, 724, 0, true}, {"0724", 843, 444, P, 723, 0, true},
                                    {"0723", 843, 394, P, 722, 0, true}, {"0722", 843, 344, P, 0, 0, true},
                                    {"0734", 893, 494, P, 0, 0, true},   {"0733", 893, 444, P, 0, 0, true},
                                    {"0732", 893, 394, P, 0, 0, true},   {"0731", 893, 344, P, 0, 0, true}};
constexpr MenuButton kConstruction[] = {
    {"1300", 797, 604, C},      {"1100", 847, 604, C},      {"1400", 797, 534, C},
    {"1410", 847, 534, C},      {"1420", 897, 534, C, 731}, {"1240", 797, 464, C, 724},
    {"1260", 847, 464, C, 726}, {"1250", 897, 464, C, 725}, {"1200", 797, 414, C},
    {"1210", 847, 414, C},      {"1220", 897, 414, C, 722}, {"1230", 947, 414, C, 723},
    {"1000", 797, 344, C},      {"1052", 847, 344, C, 712}, {"1054", 897, 344, C, 714},
    {"1056", 947, 344, C, 716}};

int32_t Need(const PlayerRecord* owner, int32_t research) {
    if (research == 0) return 1;
    return owner != nullptr ? ResearchValue(*owner, research) : 0;
}

int32_t ModeOf(const MenuButton& button, const PlayerRecord* owner) {
    int32_t mode = button.Base * Need(owner, button.NeedA) * Need(owner, button.NeedB);
    if (button.Research) mode -= 2 * Need(owner, rt::ParseDecimal(button.IdText));
    return mode;
}

// The buttons of a factory or laboratory, each click written into the building at once.
void DrawProductionMenu(game::Session& game, Backdrop backdrop, std::span<const MenuButton> buttons) {
    World& world = *game.World;
    if (!world.Buildings.HasCurrent()) return;
    DrawBackdropOnce(game, backdrop, kMenuX, kMenuY, kMenuWidth, kMenuHeight);
    ProductionChoice choice;
    for (const MenuButton& button : buttons) {
        const BuildingRecord& b = world.Buildings.Current();
        const int32_t id = rt::ParseDecimal(button.IdText);
        BuildButton(game,
                    {.IdText = button.IdText,
                     .ValueText = game::ValueTextOf(game.Tables, id),
                     .X = button.X,
                     .Y = button.Y,
                     .Current = b.CurrentItem,
                     .Queue = b.Queue,
                     .TimeLeft = b.ItemTimeLeft,
                     .TimeTotal = b.ItemTimeTotal,
                     .Mode = ModeOf(button, FindPlayer(world, b.Owner))},
                    choice);
        ApplyProductionChoice(world, choice);
    }
}

}  // namespace

void WorkVehicleFactoryMenu(game::Session& game) {
    DrawProductionMenu(game, Backdrop::WorkVehicleFactoryMenu, kWorkVehicleFactory);
}
void BarracksMenu(game::Session& game) {
    DrawProductionMenu(game, Backdrop::BarracksMenu, kBarracks);
}
void SpeederFactoryMenu(game::Session& game) {
    DrawProductionMenu(game, Backdrop::SpeederFactoryMenu, kSpeederFactory);
}
void QuadFactoryMenu(game::Session& game) {
    DrawProductionMenu(game, Backdrop::QuadFactoryMenu, kQuadFactory);
}
void TankFactoryMenu(game::Session& game) {
    DrawProductionMenu(game, Backdrop::TankFactoryMenu, kTankFactory);
}
void RobotFactoryMenu(game::Session& game) {
    DrawProductionMenu(game, Backdrop::RobotFactoryMenu, kRobotFactory);
}
void GliderFactoryMenu(game::Session& game) {
    DrawProductionMenu(game, Backdrop::GliderFactoryMenu, kGliderFactory);
}
void ResearchMenu(game::Session& game) {
    DrawProductionMenu(game, Backdrop::ResearchMenu, kResearch);
}

void ConstructionMenu(game::Session& game) {
    World& world = *game.World;
    if (!world.Units.HasCurrent()) return;
    DrawBackdropOnce(game, Backdrop::ConstructionMenu, kMenuX, kMenuY, kMenuWidth, kMenuHeight);
    const int32_t owner = world.Units.Current().Owner;
    ProductionChoice choice;
    for (const MenuButton& button : kConstruction) {
        const int32_t chosen = BuildButton(game,
                                           {.IdText = button.IdText,
                                            .ValueText = kNoTime,
                                            .X = button.X,
                                            .Y = button.Y,
                                            .Current = owner,
                                            .Queue = "",
                                            .TimeLeft = 1,
                                            .TimeTotal = 1,
                                            .Mode = ModeOf(button, FindPlayer(world, owner))},
                                           choice);
        if (chosen > 0) game.Interface.BuildItem = chosen;
    }
}

void BuildingMenu(game::Session& game) {
    switch (game.World->Buildings.Current().Type) {
        case 1200:
            WorkVehicleFactoryMenu(game);
            break;
        case 1210:
            BarracksMenu(game);
            break;
        case 1220:
            SpeederFactoryMenu(game);
            break;
        case 1230:
            QuadFactoryMenu(game);
            break;
        case 1240:
            TankFactoryMenu(game);
            break;
        case 1250:
            RobotFactoryMenu(game);
            break;
        case 1260:
            GliderFactoryMenu(game);
            break;
        case 1400:
            ResearchMenu(game);
            break;
        default:
            break;
    }
}

}  // namespace play
