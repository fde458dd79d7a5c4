/*
 * Feeds a StdinReader from a pipe to check how it splits lines, notices the end of input and shuts
 * down.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation/StdinReader.h"

namespace {

TEST(StdinReader, HandsOverWholeLinesAndStopsAtTheEnd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::mutex mutex;
    std::vector<std::string> lines;
    {
        engine::StdinReader reader(
            [&](std::string line) {
                std::lock_guard lock(mutex);
                lines.push_back(std::move(line));
            },
            fds[0]);
        // The second line is cut across two writes and must arrive joined.
        const std::string text = "{\"id\":1}\n{\"id\":";
        ASSERT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ASSERT_EQ(write(fds[1], "2}\nlast", 7), 7);
        // Closing the write end signals the end of input, which also delivers "last" without a
        // newline.
        close(fds[1]);
        // Waits 2 seconds at most.
        for (int i = 0; i < 200 && !reader.AtEnd(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(reader.AtEnd());
    }
    close(fds[0]);
    EXPECT_EQ(lines, (std::vector<std::string>{"{\"id\":1}", "{\"id\":2}", "last"}));
}

// With the write end open and nothing written, only the destructor can end the wait.
TEST(StdinReader, StopsWhenDestroyedWhileWaiting) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    { engine::StdinReader reader([](std::string) {}, fds[0]); }
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
