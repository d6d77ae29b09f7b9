/*
 * Checks that rt::EndProcess traces the exit code, flushes stdio and ends the process without
 * running exit handlers. Each call sits in EXPECT_EXIT, which runs it in a child process, so the
 * results come back through files and stderr.
 */
#include "runtime/core/program_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

TEST(EndProcess, TracesTheCodeAndEndsWithIt) {
    rt::testing::TempFolder dir;
    rt::harness::Settings s;
    s.traceFile = dir / "trace.txt";
    rt::harness::SetForTests(s);
    EXPECT_EXIT(rt::EndProcess(7), ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(
        {
            // Buffered output still reaches its file.
            if (!std::freopen((dir / "out.txt").c_str(), "w", stdout)) std::abort();
            std::fputs("buffered", stdout);
            rt::EndProcess(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.Read("trace.txt"), "exit\t7\nexit\t0\n");
    EXPECT_EQ(dir.Read("out.txt"), "buffered");
    // Later tests must not trace into the folder that is about to be removed.
    rt::harness::SetForTests({});
}

TEST(EndProcess, RunsNoStaticDestructorsOrExitHandlers) {
    rt::harness::SetForTests({});
    // "^$" demands an empty stderr, so a handler that ran would fail the match.
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("atexit ran", stderr); });
            rt::EndProcess(4);
        },
        ::testing::ExitedWithCode(4), "^$");
}

}  // namespace
