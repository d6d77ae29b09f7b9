// The game program as ZORVAK runs it, with its menu frames traced for the tests (tests/startup/menu_trace.h),
// held at gates and clicked by state, so that a test lines up the screens of several programs that play
// together:
//   NET_DRIVER_GATES="F:FILE,..."      the first menu frame that begins with at least F flips done waits
//                                      until FILE exists (two minutes at most)
//   NET_DRIVER_CLICKS="S>T[@FILE],..." one after the other: the first menu frame that begins in state S
//                                      (once FILE exists) begins as a click on an item of target T would
//                                      leave it, in state T; traced as "click S T FLIP"
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/shell/front_end/front_end_loop.h"
#include "game/shell/startup/intro_and_story.h"
#include "game/shell/startup/layers.h"
#include "game/shell/startup/startup.h"
#include "game/state/game.h"
#include "runtime/core/harness.h"
#include "tests/startup/menu_trace.h"

namespace {

constexpr auto kGateLimit = std::chrono::minutes(2);

struct Gate {
    int32_t Flip;
    std::string File;
};

struct Click {
    int32_t State;
    int32_t Target;
    std::string File;
};

std::vector<std::string_view> Entries(const char* variable) {
    std::vector<std::string_view> entries;
    const char* value = std::getenv(variable);
    std::string_view rest = value ? value : "";
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        entries.push_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return entries;
}

bool WaitForFile(const std::string& file) {
    const auto end = std::chrono::steady_clock::now() + kGateLimit;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::vector<Gate> Gates() {
    std::vector<Gate> gates;
    for (std::string_view entry : Entries("NET_DRIVER_GATES")) {
        const size_t colon = entry.find(':');
        if (colon != std::string_view::npos)
            gates.push_back(
                {std::stoi(std::string(entry.substr(0, colon))), std::string(entry.substr(colon + 1))});
    }
    return gates;
}

std::vector<Click> Clicks() {
    std::vector<Click> clicks;
    for (std::string_view entry : Entries("NET_DRIVER_CLICKS")) {
        const size_t arrow = entry.find('>');
        const size_t at = entry.find('@');
        if (arrow == std::string_view::npos) continue;
        clicks.push_back({std::stoi(std::string(entry.substr(0, arrow))),
                          std::stoi(std::string(entry.substr(arrow + 1, at - arrow - 1))),
                          at == std::string_view::npos ? "" : std::string(entry.substr(at + 1))});
    }
    return clicks;
}

void PassGates(std::vector<Gate>& gates) {
    const int32_t flips = rt::harness::FlipsDone();
    std::erase_if(gates, [flips](const Gate& gate) {
        if (flips < gate.Flip) return false;
        rt::harness::Trace({"gate", std::to_string(gate.Flip), std::to_string(flips)});
        WaitForFile(gate.File);
        return true;
    });
}

void ClickByState(game::Game& game, std::vector<Click>& clicks, size_t& next) {
    if (next >= clicks.size() || game.FrontEnd.MenuState != clicks[next].State) return;
    const Click& click = clicks[next];
    if (!click.File.empty() && !std::filesystem::exists(click.File)) return;
    rt::harness::Trace({"click", std::to_string(click.State), std::to_string(click.Target),
                        std::to_string(rt::harness::FlipsDone())});
    game.FrontEnd.MenuState = click.Target;
    ++next;
}

}  // namespace

int main() {
    auto game = std::make_unique<game::Game>();
    shell::StartUp(*game, shell::SdlLayers());
    shell::IntroAndStory(*game);
    shell::PrepareFrontEnd(*game);
    std::vector<Gate> gates = Gates();
    std::vector<Click> clicks = Clicks();
    size_t nextClick = 0;
    startup_e2e::ShownScreen shown;
    for (;;) {
        PassGates(gates);
        ClickByState(*game, clicks, nextClick);
        const int32_t flips = rt::harness::FlipsDone();
        shell::RunMenuFrame(*game);
        startup_e2e::TraceMenuFrame(*game, shown, flips);
    }
}
