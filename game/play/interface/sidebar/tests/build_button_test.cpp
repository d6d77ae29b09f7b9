#include "game/play/interface/sidebar/build_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sidebar/tests/sidebar_test_game.h"

namespace play {
namespace {

using testing::SidebarTest;
using testing::SizedDraw;

class BuildButtonTest : public SidebarTest {
  protected:
    // "2201" at (793, 344) of an idle factory, affordable.
    BuildButtonArgs Speeder(int32_t mode = kProductionButton) const {
        return {.IdText = "2201",
                .ValueText = "   600",
                .X = 793,
                .Y = 344,
                .Current = 0,
                .Queue = queue,
                .TimeLeft = 0,
                .TimeTotal = 0,
                .Mode = mode};
    }
    int32_t Press(const BuildButtonArgs& args) {
        screen.ClearCalls();
        return BuildButton(game, args, choice);
    }
    std::vector<std::string> Speech() const { return sound.Calls(); }

    std::string queue;
    ProductionChoice choice;
};

TEST_F(BuildButtonTest, FacesOfEveryStateAtThreeScreenSizes) {
    struct Size {
        int32_t width;
        int32_t x, y, side, iconX, iconY, iconSide;
        int32_t pressedX, pressedY;
        int32_t red, greenY, green;  // the time bar at a quarter of the time left
    };
    const Size sizes[] = {{800, 620, 269, 31, 623, 272, 25, 651, 299, 8, 277, 23},
                          {1024, 793, 344, 40, 797, 348, 32, 833, 383, 10, 354, 30},
                          {1280, 991, 430, 50, 996, 435, 40, 1041, 479, 12, 442, 38}};
    MoveTo(100, 100);  // away from the button
    for (const Size& z : sizes) {
        SCOPED_TRACE(z.width);
        SetDisplay(z.width, z.width * 3 / 4);
        const SizedDraw frame{9014, z.x, z.y, z.side, z.side, 255};
        const SizedDraw icon{2201, z.iconX, z.iconY, z.iconSide, z.iconSide, 255};
        Money() = 350;
        Press(Speeder());
        EXPECT_EQ(Draws(), (std::vector<SizedDraw>{frame, {9010, z.x, z.y, z.side, z.side, 85}, icon}))
            << "yellow: available and affordable";
        Money() = 349;
        Press(Speeder());
        EXPECT_EQ(Draws(), (std::vector<SizedDraw>{frame, {9013, z.x, z.y, z.side, z.side, 85}, icon}))
            << "blue: too expensive";
        BuildButtonArgs running = Speeder();
        running.Current = 2201;
        running.TimeLeft = 150;
        running.TimeTotal = 600;
        Press(running);
        EXPECT_EQ(Draws(), (std::vector<SizedDraw>{frame,
                                                   {9009, z.x, z.y, z.side, z.red, 85},
                                                   {9011, z.x, z.greenY, z.side, z.green, 85},
                                                   icon}))
            << "red above green: the time still to run and the time done";
        Press(Speeder(-1));
        EXPECT_EQ(Draws(), (std::vector<SizedDraw>{frame, {9015, z.x, z.y, z.side, z.side, 85}, icon}))
            << "cyan: researched";
        Press(Speeder(kLockedButton));
        EXPECT_EQ(Draws(),
                  (std::vector<SizedDraw>{frame, {2201, z.iconX, z.iconY, z.iconSide, z.iconSide, 85}}))
            << "locked: the dim picture alone";
    }

    // Held over the button, the frame is turned from the far corner, one pixel higher.
    for (const Size& z : sizes) {
        SCOPED_TRACE(z.width);
        SetDisplay(z.width, z.width * 3 / 4);
        MoveTo(800, 350);
        for (int32_t held : {kLeftHeld, kRightHeld}) {
            Click(held);
            for (int32_t mode : {kProductionButton, kConstructionButton}) {
                Press(Speeder(mode));
                EXPECT_EQ(Draws().front(), (SizedDraw{9014, z.pressedX, z.pressedY, -z.side, -z.side, 255}));
            }
            Press(Speeder(kLockedButton));
            EXPECT_EQ(Draws().front(), (SizedDraw{9014, z.x, z.y, z.side, z.side, 255}))
                << "a locked one stays";
        }
    }
}

TEST_F(BuildButtonTest, TheCursorIsOverTheButtonFromOneUnitBeforeItToItsFarEdge) {
    struct Case {
        int32_t x, y;
        bool over;
    };
    const Case cases[] = {{792, 343, true},  {833, 384, true},  {791, 350, false},
                          {834, 350, false}, {800, 342, false}, {800, 385, false}};
    for (const Case& c : cases) {
        MoveTo(c.x, c.y);
        Press(Speeder());
        EXPECT_EQ(!TextLines().empty() && TextLines()[0] == "MG-Speeder", c.over) << c.x << "," << c.y;
    }
}

TEST_F(BuildButtonTest, TheTooltipNamesPriceAndForABuildingItsEnergyLeftOfTheCursor) {
    MoveTo(800, 350);
    Press(Speeder());
    // Right-aligned at MouseX - 16: the last of the 10 cells of 9.6 pixels starts at 784, 20 design units a
    // line.
    const std::vector<testing::DrawnText> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], (testing::DrawnText{"MG-Speeder", 698, 350}));
    EXPECT_EQ(texts[1].Text, "350 EURO");
    EXPECT_EQ(texts[1].Y, 370);
    EXPECT_EQ(texts[2].Text, "0") << "the queue count, no tooltip line for a unit's energy";

    BuildButtonArgs lab = Speeder(kConstructionButton);
    lab.IdText = "1400";
    lab.ValueText = "      ";
    Press(lab);
    EXPECT_EQ(TextLines(), (std::vector<std::string>{"Forschungslabor", "2000 EURO", "-4 MW"}));
    EXPECT_EQ(Texts()[2].Y, 390);
}

TEST_F(BuildButtonTest, ThreeClicksQueueThreeEntriesAndARightClickRefundsTheFirst) {
    MoveTo(800, 350);
    for (int32_t i = 0; i < 3; ++i) {
        Click(i == 1 ? kLeftDoubleClick : kLeftClick);
        EXPECT_EQ(Press(Speeder()), kNoButtonResult);
        ASSERT_TRUE(choice.QueueChanged);
        EXPECT_EQ(choice.NewCurrentItem, kNoCurrentChange);
        queue = choice.NewQueue;
    }
    EXPECT_EQ(queue, "2201   6002201   6002201   600");
    EXPECT_EQ(Money(), kMoney - 3 * 350);
    EXPECT_EQ(Speech(), (std::vector<std::string>{"Play 32", "Play 32", "Play 32"}));
    Click(0);
    Press(Speeder());
    EXPECT_EQ(TextLines().back(), "3");
    EXPECT_FALSE(choice.QueueChanged) << "a frame without a click changes nothing";

    Click(kRightClick);
    Press(Speeder());
    ASSERT_TRUE(choice.QueueChanged);
    EXPECT_EQ(choice.NewQueue, "2201   6002201   600");
    EXPECT_EQ(Money(), kMoney - 2 * 350);
    EXPECT_EQ(Speech().back(), "Play 61");
}

TEST_F(BuildButtonTest, ARightClickOnTheItemInProductionCancelsItAndRefundsItsPrice) {
    MoveTo(800, 350);
    Click(kRightDoubleClick);
    BuildButtonArgs running = Speeder();
    running.Current = 2201;
    running.TimeLeft = 300;
    running.TimeTotal = 600;
    queue = "2402   900";
    running.Queue = queue;
    Press(running);
    EXPECT_FALSE(choice.QueueChanged) << "no entry of the speeder: the queue stays";
    EXPECT_EQ(choice.NewCurrentItem, kCancelCurrent);
    EXPECT_EQ(Money(), kMoney + 350);
    EXPECT_EQ(Speech(), (std::vector<std::string>{"Play 61"}));

    // Nothing of the item at all: nothing comes back.
    running.Current = 2402;
    Press(running);
    EXPECT_FALSE(choice.QueueChanged);
    EXPECT_EQ(choice.NewCurrentItem, kNoCurrentChange);
    EXPECT_EQ(Money(), kMoney + 350);
}

TEST_F(BuildButtonTest, MoneyEqualToThePriceBuysAndOneLessIsRefused) {
    MoveTo(800, 350);
    Click(kLeftClick);
    Money() = 350;
    Press(Speeder());
    EXPECT_TRUE(choice.QueueChanged);
    EXPECT_EQ(Money(), 0);
    Money() = 349;
    Press(Speeder());
    EXPECT_FALSE(choice.QueueChanged);
    EXPECT_EQ(Money(), 349);
    EXPECT_EQ(DrawsOf(9013).size(), 1u);
}

TEST_F(BuildButtonTest, ALockedOrResearchedButtonIgnoresClicksAndStillShowsNameAndPrice) {
    MoveTo(800, 350);
    for (int32_t mode : {kLockedButton, -1, -2}) {
        for (int32_t click : {kLeftClick, kLeftDoubleClick, kRightClick, kRightDoubleClick}) {
            Click(click);
            queue = "2201   600";
            BuildButtonArgs b = Speeder(mode);
            b.Current = 2201;
            EXPECT_EQ(Press(b), kNoButtonResult);
            EXPECT_FALSE(choice.QueueChanged);
            EXPECT_EQ(choice.NewCurrentItem, kNoCurrentChange);
            const std::vector<std::string> lines = TextLines();
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[0], "MG-Speeder");
            EXPECT_EQ(lines[1], "350 EURO");
        }
    }
    EXPECT_EQ(Money(), kMoney);
    EXPECT_TRUE(Speech().empty());
}

TEST_F(BuildButtonTest, AConstructionButtonChoosesTheBuildingAndTakesNoMoney) {
    MoveTo(800, 350);
    BuildButtonArgs factory = Speeder(kConstructionButton);
    factory.IdText = "1240";
    factory.ValueText = "      ";
    factory.Current = 1;  // the vehicle's owner
    Click(kLeftClick);
    EXPECT_EQ(Press(factory), 1240);
    EXPECT_FALSE(choice.QueueChanged);
    EXPECT_EQ(Money(), kMoney);
    EXPECT_TRUE(Speech().empty());
    EXPECT_TRUE(DrawsOf(9009).empty()) << "never a time bar, whatever Current holds";
    Money() = 1999;
    EXPECT_EQ(Press(factory), kNoButtonResult) << "too expensive";
    Click(kRightClick);
    Money() = kMoney;
    EXPECT_EQ(Press(factory), kNoButtonResult);
    EXPECT_EQ(Money(), kMoney);
}

TEST_F(BuildButtonTest, ResearchIsBoughtOnlyIntoAnIdleLaboratory) {
    MoveTo(800, 350);
    Click(kLeftClick);
    BuildButtonArgs research = Speeder();
    research.IdText = "0712";
    research.ValueText = "  3000";
    struct Case {
        int32_t current;
        std::string queue;
        bool buys;
    };
    const Case cases[] = {{0, "", true}, {713, "", false}, {0, "0713  4000", false}, {-1, "", true}};
    for (const Case& c : cases) {
        Money() = kMoney;
        queue = c.queue;
        research.Queue = queue;
        research.Current = c.current;
        Press(research);
        EXPECT_EQ(choice.QueueChanged, c.buys) << c.current << " " << c.queue;
        EXPECT_EQ(Money(), c.buys ? kMoney - 1000 : kMoney);
    }
    EXPECT_EQ(choice.NewQueue, "0712  3000");
    EXPECT_EQ(Speech(), (std::vector<std::string>{"Play 33", "Play 33"}));
    EXPECT_TRUE(TextLines().size() == 2) << "research shows no queue count";
}

TEST_F(BuildButtonTest, TheSpeechSaysWhatWasBought) {
    MoveTo(800, 350);
    Click(kLeftClick);
    for (const char* id : {"2101", "2199", "2100", "2200", "2001"}) {
        BuildButtonArgs b = Speeder();
        b.IdText = id;
        Press(b);
    }
    EXPECT_EQ(Speech(), (std::vector<std::string>{"Play 31", "Play 31", "Play 32", "Play 32", "Play 32"}));
    game.Settings.Effekt_Sprache = 0;
    sound.ClearCalls();
    Press(Speeder());
    EXPECT_TRUE(choice.QueueChanged);
    EXPECT_TRUE(Speech().empty());
}

// The right click takes the item's entry where an entry starts, not where its number stands in another
// entry's time.
TEST_F(BuildButtonTest, ARightClickRemovesTheItemsEntryNotTheNumberInAnotherEntrysTime) {
    MoveTo(800, 350);
    Click(kRightClick);
    queue = std::string("2402  2201") + "2201   600" + "2402   900";
    Press(Speeder());
    ASSERT_TRUE(choice.QueueChanged);
    EXPECT_EQ(choice.NewQueue, "2402  22012402   900");
    EXPECT_EQ(Money(), kMoney + 350);
}

// Queues from maps and saves: entries that are no entry are not counted, not removed, and nothing is read
// past the queue's end.
TEST_F(BuildButtonTest, DamagedQueueEntriesAreNeitherCountedNorRemoved) {
    struct Case {
        std::string queue;
        int32_t count;
        std::string afterRightClick;  // "" when the click finds no entry
    };
    const Case cases[] = {
        {"2201   600", 1, "-"},
        {" 2201   600", 0, ""},         // shifted by one: no entry starts at a multiple of 10
        {"2201   60", 0, ""},           // cut short
        {"22x1   600", 0, ""},          // not a number
        {"2201 6 0 0", 0, ""},          // blanks inside the time
        {"2201      ", 0, ""},          // no time
        {"2201  22012201", 1, "2201"},  // the whole entry, then a part
        {"    2201600", 0, ""},
        {" 2012201600", 0, ""},  // another item
        {"2201  -600", 0, ""},   // a time below 0 is no production time
    };
    MoveTo(800, 350);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        queue = c.queue;
        Click(0);
        Press(Speeder());
        EXPECT_EQ(TextLines().back(), std::to_string(c.count));
        Click(kRightClick);
        Money() = kMoney;
        Press(Speeder());
        const bool removes = !c.afterRightClick.empty();
        EXPECT_EQ(choice.QueueChanged, removes);
        if (removes) {
            EXPECT_EQ(choice.NewQueue, c.afterRightClick == "-" ? "" : c.afterRightClick);
        }
        EXPECT_EQ(Money(), removes ? kMoney + 350 : kMoney);
    }
}

TEST_F(BuildButtonTest, MoneyAtTheLimitOfItsRangeStaysThere) {
    MoveTo(800, 350);
    Click(kRightClick);
    queue = "2201   600";
    Money() = INT32_MAX - 100;
    Press(Speeder());
    EXPECT_EQ(Money(), INT32_MAX);
    Click(kLeftClick);
    Money() = INT32_MIN + 5;
    Press(Speeder());
    EXPECT_EQ(Money(), INT32_MIN + 5) << "far too little money";
}

TEST_F(BuildButtonTest, TimesFromASaveThatMakeNoShareDrawABarWithinTheButton) {
    MoveTo(100, 100);
    struct Case {
        float left, total;
        int32_t red;
    };
    const Case cases[] = {{600, 0, 0}, {-5, 600, 0}, {900, 600, 40}, {300, -600, 0}};
    for (const Case& c : cases) {
        BuildButtonArgs b = Speeder();
        b.Current = 2201;
        b.TimeLeft = c.left;
        b.TimeTotal = c.total;
        Press(b);
        const std::vector<SizedDraw> red = DrawsOf(9009), green = DrawsOf(9011);
        ASSERT_EQ(red.size(), 1u);
        ASSERT_EQ(green.size(), 1u);
        EXPECT_EQ(red[0].H, c.red) << c.left << "/" << c.total;
        EXPECT_EQ(green[0].H, 40 - c.red);
    }
}

}  // namespace
}  // namespace play
