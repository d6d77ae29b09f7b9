#include "game/play/interface/sidebar/production_menus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/play/interface/sidebar/backdrops.h"
#include "game/play/interface/sidebar/hud.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sidebar/tests/sidebar_test_game.h"

namespace play {
namespace {

using testing::SidebarTest;
using testing::SizedDraw;

enum class Face { Available, TooExpensive, Researched, Locked, InProduction };

std::ostream& operator<<(std::ostream& out, Face f) {
    const char* const names[] = {"available", "too expensive", "researched", "locked", "in production"};
    return out << names[static_cast<int>(f)];
}

class Menus : public SidebarTest {
  protected:
    // Each button's item and face, in drawing order, read from the squares under the item pictures.
    std::vector<std::pair<int32_t, Face>> Faces() const {
        std::vector<std::pair<int32_t, Face>> faces;
        int32_t square = 0;
        for (const SizedDraw& d : Draws()) {
            if (d.Sprite >= 9009 && d.Sprite <= 9015 && d.Sprite != 9014) square = d.Sprite;
            if (d.Sprite == 9014) square = 0;
            if (d.Sprite < 700 || d.Sprite > 2700) continue;
            Face f = Face::Locked;
            if (d.Alpha == 255)
                f = square == 9010   ? Face::Available
                    : square == 9013 ? Face::TooExpensive
                    : square == 9015 ? Face::Researched
                                     : Face::InProduction;
            faces.emplace_back(d.Sprite, f);
        }
        return faces;
    }
    // The buttons' positions, in drawing order.
    std::vector<std::pair<int32_t, int32_t>> Frames() const {
        std::vector<std::pair<int32_t, int32_t>> frames;
        for (const SizedDraw& d : DrawsOf(9014)) frames.emplace_back(d.X, d.Y);
        return frames;
    }
    void Frame(void (*menu)(game::Session&)) {
        screen.ClearCalls();
        ForgetBackdrops(game);
        menu(game);
    }
    void Panels() {
        screen.ClearCalls();
        DrawMenusAndPanels(game);
    }
};

TEST_F(Menus, EachMenuDrawsItsBackdropOnceAFrameAndItsButtonsInOrder) {
    Building(1240);
    for (int32_t frame = 0; frame < 2; ++frame) {
        Frame(TankFactoryMenu);
        TankFactoryMenu(game);  // a second tank factory in the same frame
        const std::vector<SizedDraw> backdrops = DrawsOf(9012);
        ASSERT_EQ(backdrops.size(), 1u);
        EXPECT_EQ(backdrops[0], (SizedDraw{9012, 784, 328, 224, 336, 128}));
        EXPECT_EQ(Draws().front().Sprite, 9012) << "the backdrop lies under the buttons";
    }
    EXPECT_EQ(Frames(), (std::vector<std::pair<int32_t, int32_t>>{
                            {793, 444}, {793, 394}, {793, 344}, {793, 444}, {793, 394}, {793, 344}}));
    // At 800 x 600 every design value is scaled.
    SetDisplay(800, 600);
    Frame(TankFactoryMenu);
    EXPECT_EQ(DrawsOf(9012)[0], (SizedDraw{9012, 612, 256, 175, 262, 128}));
    EXPECT_EQ(Frames()[0], (std::pair<int32_t, int32_t>{620, 347}));
}

TEST_F(Menus, FactoryButtonsNeedTheFamilyAndTheWeaponResearchOfTheOwner) {
    BuildingRecord& factory = Building(1220);
    PlayerRecord& owner = world.Players[1];
    Frame(SpeederFactoryMenu);
    EXPECT_EQ(Faces(), (std::vector<std::pair<int32_t, Face>>{
                           {2206, Face::Locked}, {2203, Face::Locked}, {2201, Face::Locked}}));
    owner.Research722 = 1;
    owner.Research713 = 1;
    Frame(SpeederFactoryMenu);
    EXPECT_EQ(Faces(), (std::vector<std::pair<int32_t, Face>>{
                           {2206, Face::Locked}, {2203, Face::Available}, {2201, Face::Available}}));
    // Another player's research does not count.
    factory.Owner = 2;
    Frame(SpeederFactoryMenu);
    EXPECT_EQ(Faces()[1].second, Face::Locked);
    factory.Owner = 1;

    Building(1210);
    Money() = 200;
    Frame(BarracksMenu);
    EXPECT_EQ(Faces(), (std::vector<std::pair<int32_t, Face>>{{2103, Face::TooExpensive},
                                                              {2102, Face::Locked},
                                                              {2101, Face::Available},
                                                              {2107, Face::TooExpensive}}));
    EXPECT_EQ(Frames().back(), (std::pair<int32_t, int32_t>{843, 344}));
}

TEST_F(Menus, ResearchButtonsFollowTheirLineAndShowWhatIsFinished) {
    Building(1400);
    PlayerRecord& p = world.Players[1];
    p.Research712 = p.Research722 = p.Research723 = p.Research731 = 1;
    Frame(ResearchMenu);
    EXPECT_EQ(Faces(), (std::vector<std::pair<int32_t, Face>>{{716, Face::Locked},
                                                              {715, Face::Locked},
                                                              {714, Face::Locked},
                                                              {713, Face::Available},
                                                              {712, Face::Researched},
                                                              {726, Face::Locked},
                                                              {725, Face::Locked},
                                                              {724, Face::Available},
                                                              {723, Face::Researched},
                                                              {722, Face::Researched},
                                                              {734, Face::Available},
                                                              {733, Face::Available},
                                                              {732, Face::Available},
                                                              {731, Face::Researched}}));
    EXPECT_EQ(Frames()[10], (std::pair<int32_t, int32_t>{893, 494}));
    EXPECT_TRUE(TextLines().empty()) << "no queue counts for research";
}

TEST_F(Menus, TheConstructionMenuChoosesABuildingForTheVehiclesOwner) {
    UnitRecord& vehicle = Unit(2001);
    world.Players[2].Research724 = 1;
    Frame(ConstructionMenu);
    std::vector<std::pair<int32_t, Face>> faces = Faces();
    ASSERT_EQ(faces.size(), 16u);
    EXPECT_EQ(faces[5], (std::pair<int32_t, Face>{1240, Face::Locked}));
    EXPECT_EQ(faces[12], (std::pair<int32_t, Face>{1000, Face::Available}));
    EXPECT_EQ(DrawsOf(9012)[0], (SizedDraw{9012, 784, 328, 224, 336, 128}));
    vehicle.Owner = 2;
    Frame(ConstructionMenu);
    EXPECT_EQ(Faces()[5], (std::pair<int32_t, Face>{1240, Face::Available}));

    // The tank factory at (797, 464).
    MoveTo(800, 470);
    Click(kLeftClick);
    Frame(ConstructionMenu);
    EXPECT_EQ(game.Interface.BuildItem, 1240);
    EXPECT_EQ(Money(), kMoney);
    // A locked one chooses nothing.
    vehicle.Owner = 1;
    game.Interface.BuildItem = 900;
    Frame(ConstructionMenu);
    EXPECT_EQ(game.Interface.BuildItem, 900);
}

TEST_F(Menus, AResearchBoughtInOneLaboratoryIsTheQueueOfEveryLaboratoryOfThePlayer) {
    BuildingRecord& busy = Building(1400, 20, 20, false);
    busy.CurrentItem = 713;
    BuildingRecord& foreign = Building(1400, 30, 30, false, 2);
    BuildingRecord& site = Building(1400, 25, 25, false);
    site.Progress = 1;
    BuildingRecord& lab = Building(1400);
    Building(1220, 10, 10, false);
    world.Buildings.First();
    while (world.Buildings.Current().Id != lab.Id) world.Buildings.Next();
    MoveTo(800, 350);
    Click(kLeftClick);
    Frame(ResearchMenu);
    EXPECT_EQ(lab.Queue, "0712  3000");
    EXPECT_EQ(busy.Queue, "0712  3000") << "also one that researches something else";
    EXPECT_EQ(busy.CurrentItem, 713);
    EXPECT_EQ(site.Queue, "0712  3000");
    EXPECT_EQ(foreign.Queue, "");
    EXPECT_EQ(Money(), kMoney - 1000);
    EXPECT_EQ(world.Buildings.Current().Id, lab.Id) << "the menu's building stays current";
    EXPECT_EQ(sound.Calls(), (std::vector<std::string>{"Play 33"}));
}

TEST_F(Menus, SeveralSelectedFactoriesBuyOnceEachWhileTheMoneyLastsAndLaboratoriesOnce) {
    BuildingRecord& first = Building(1240, 5, 5);
    BuildingRecord& second = Building(1240, 10, 5);
    BuildingRecord& third = Building(1240, 15, 5);
    world.Players[1].Research724 = world.Players[1].Research712 = 1;
    Money() = 2000;
    MoveTo(800, 350);
    Click(kLeftClick);
    Panels();
    EXPECT_EQ(first.Queue, "2402   900");
    EXPECT_EQ(second.Queue, "2402   900");
    EXPECT_EQ(third.Queue, "") << "the money ran out";
    EXPECT_EQ(Money(), 200);
    int32_t backdrops = 0;
    for (const SizedDraw& d : DrawsOf(9012)) backdrops += d.Alpha == 128;
    EXPECT_EQ(backdrops, 3) << "one each of the menu, the stance panel and the sell panel";

    world.Buildings.Clear();
    world.Players[1].Research712 = 0;
    BuildingRecord& a = Building(1400, 5, 5);
    BuildingRecord& b = Building(1400, 10, 5);
    Money() = kMoney;
    Panels();
    EXPECT_EQ(a.Queue, "0712  3000");
    EXPECT_EQ(b.Queue, "0712  3000");
    EXPECT_EQ(Money(), kMoney - 1000) << "the second laboratory is no longer idle";

    // A right click on the research both run cancels it in both, refunded once.
    a.Queue = b.Queue = "";
    a.CurrentItem = b.CurrentItem = 712;
    Click(kRightClick);
    Panels();
    EXPECT_EQ(a.CurrentItem, 0);
    EXPECT_EQ(b.CurrentItem, 0);
    EXPECT_EQ(Money(), kMoney);
}

TEST_F(Menus, AFactoryUnderConstructionShowsNoMenu) {
    BuildingRecord& site = Building(1240);
    site.Progress = 5;
    Panels();
    EXPECT_TRUE(DrawsOf(2402).empty());
}

}  // namespace
}  // namespace play
