/*
 * Splits a descriptor's input into lines on a background thread and passes each to the handler on
 * that same thread. Polling with a timeout lets the loop notice a stop request while no input
 * arrives.
 */
#include "platform/automation/StdinReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {
// Bounds how long the destructor waits on an idle reader.
constexpr int kPollMilliseconds = 100;
}

StdinReader::StdinReader(LineHandler onLine, int fd) : onLine_(std::move(onLine)), fd_(fd), thread_([this] { Run(); }) {}

StdinReader::~StdinReader() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void StdinReader::Run() {
    std::string pending;
    char buffer[4096];
    while (!stop_) {
        pollfd watch{fd_, POLLIN, 0};
        const int ready = poll(&watch, 1, kPollMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) continue;
        const ssize_t count = read(fd_, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(count));
        // One read may hold several lines or part of one: "ab\ncd" hands over "ab" and keeps "cd"
        // pending.
        for (auto newline = pending.find('\n'); newline != std::string::npos; newline = pending.find('\n')) {
            onLine_(pending.substr(0, newline));
            pending.erase(0, newline + 1);
        }
    }
    // A last line without a newline is delivered at the end of input, but dropped when stopping.
    if (!pending.empty() && !stop_) onLine_(pending);
    atEnd_ = true;
}

}  // namespace engine
