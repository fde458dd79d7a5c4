#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace engine {

// Reads standard input line by line on a thread of its own and hands each line over, so a
// window's frame loop never waits for a script. Stops at the end of the input or when destroyed.
class StdinReader {
public:
    using LineHandler = std::function<void(std::string line)>;

    explicit StdinReader(LineHandler onLine, int fd = 0);
    ~StdinReader();
    StdinReader(const StdinReader&) = delete;
    StdinReader& operator=(const StdinReader&) = delete;

    bool AtEnd() const { return atEnd_; }

private:
    void Run();

    LineHandler onLine_;
    int fd_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> atEnd_{false};
    std::thread thread_;
};

}  // namespace engine
