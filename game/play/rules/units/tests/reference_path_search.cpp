#include "game/play/rules/units/tests/reference_path_search.h"

namespace play {
namespace {

char Code(int32_t v) {
    return static_cast<char>(v + 35);
}
int32_t Value(char c) {
    return static_cast<unsigned char>(c);
}

}  // namespace

bool ReferenceFindPath(World& world, int32_t sx, int32_t sy, int32_t dx, int32_t dy, std::string& path,
                       std::vector<std::string>& pathStrings) {
    world.PathSearchDone = true;
    Grid<int32_t>& state = world.PathState;
    auto strings = [&](int32_t x, int32_t y) -> std::string& { return pathStrings[CellIndex(x, y)]; };
    for (int32_t y = 0; y < kGridSize; ++y) {
        for (int32_t x = 0; x < kGridSize; ++x) {
            strings(x, y).clear();
            state(x, y) = world.ObstacleGrid(x, y);
        }
    }
    state(sx, sy) = 2;
    int32_t waves = 0;
    int32_t touched = 0;
    auto enter = [&](int32_t nx, int32_t ny, int32_t i, int32_t j) {
        state(nx, ny) = 3;
        strings(nx, ny) = strings(i, j) + Code(i) + Code(j);
    };

    for (;;) {
        // Straight scan.
        for (int32_t j = 1; j <= world.MapHeight - 1; ++j) {
            for (int32_t i = 1; i <= world.MapWidth - 1; ++i) {
                if (state(i, j) != 2) continue;
                const int32_t n[4][2] = {{i, j - 1}, {i + 1, j}, {i, j + 1}, {i - 1, j}};
                for (const auto& c : n) {
                    if (state(c[0], c[1]) == 0 || (c[0] == dx && c[1] == dy)) enter(c[0], c[1], i, j);
                }
                for (const auto& c : n) {
                    if (state(c[0], c[1]) == -1) touched = 1;
                }
            }
        }
        // Diagonal scan: the neighbour, then the two cells beside both.
        for (int32_t j = 1; j <= world.MapHeight - 1; ++j) {
            for (int32_t i = 1; i <= world.MapWidth - 1; ++i) {
                if (state(i, j) != 2) continue;
                state(i, j) = 1;
                const int32_t d[4][6] = {{i - 1, j - 1, i, j - 1, i - 1, j},
                                         {i + 1, j - 1, i, j - 1, i + 1, j},
                                         {i + 1, j + 1, i, j + 1, i + 1, j},
                                         {i - 1, j + 1, i, j + 1, i - 1, j}};
                for (const auto& c : d) {
                    bool corner = state(c[2], c[3]) == 3 || state(c[4], c[5]) == 3;
                    bool isDest = c[0] == dx && c[1] == dy;
                    if ((state(c[0], c[1]) == 0 && corner) || (isDest && state(c[0], c[1]) == -1)) {
                        enter(c[0], c[1], i, j);
                    }
                }
            }
        }
        // Check scan.
        bool success = false;
        for (int32_t j = 1; j <= world.MapHeight - 1 && !success; ++j) {
            for (int32_t i = 1; i <= world.MapWidth - 1; ++i) {
                if (i == dx && j == dy && state(i, j) == 3) {
                    success = true;
                    break;
                }
                if (state(i, j) == 3) state(i, j) = 2;
            }
        }
        if (success) break;
        waves += 1;
        if (waves == 400) return false;
    }

    std::string p = strings(dx, dy) + Code(dx) + Code(dy);
    std::string kept;
    int32_t n = static_cast<int32_t>(p.size()) - 5;
    // k counts characters from 1: p0 is characters k - 2 and k - 1, p1 k and k + 1, p2 k + 2 and k + 3.
    for (int32_t k = 3; k <= n; k += 2) {
        int32_t x0 = Value(p[k - 3]), y0 = Value(p[k - 2]);
        int32_t x1 = Value(p[k - 1]), y1 = Value(p[k]);
        int32_t x2 = Value(p[k + 1]), y2 = Value(p[k + 2]);
        if (!(x0 + x2 - 2 * x1 == 0 && y0 + y2 - 2 * y1 == 0)) kept += p.substr(k - 1, 2);
    }
    if (touched == 0) kept = "";
    path = kept + Code(dx) + Code(dy);
    return true;
}

}  // namespace play
