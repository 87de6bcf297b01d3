/*
 * Checks that trace writes to stderr only while enabled, and that a capture callback gets the
 * lines either way. The callback and the enabled flag outlast a single call, so each test removes
 * its callback before the vector it fills goes out of scope.
 */
#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(TraceTest, WritesToStderrOnlyWhenEnabledAndCaptureSeesEveryLine) {
    std::vector<std::string> lines;
    platform::setTraceCapture([&](const std::string& line) { lines.push_back(line); });

    testing::internal::CaptureStderr();
    platform::setTraceEnabled(false);
    platform::trace("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    platform::setTraceEnabled(true);
    platform::trace("minus found");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "minus found\n");
    platform::setTraceEnabled(false);

    platform::setTraceCapture({});
    platform::trace("after capture");
    EXPECT_EQ(lines, (std::vector<std::string>{"quiet", "minus found"}));
}

TEST(TraceTest, WorkerThreadsCanTrace) {
    std::vector<std::string> lines;
    // The callback takes no lock of its own, so the vector stays intact only if trace calls it
    // from one thread at a time.
    platform::setTraceCapture([&](const std::string& line) { lines.push_back(line); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                // GCC 12 at -O3 sees overlapping copies in prepending a literal to a std::string (a false
                // positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
                platform::trace("t" + std::to_string(t));
#pragma GCC diagnostic pop
            }
        });
    }
    // Every thread must have finished before the callback is removed and the lines are counted: 4
    // threads with 100 lines each give 400.
    for (auto& th : threads)
        th.join();
    platform::setTraceCapture({});
    EXPECT_EQ(lines.size(), 400u);
}

} // namespace
