// Request lines as a script, or anyone who can write to the game's standard input, sends them to
// the automation driver. Every request gets at most one answer, each answer is a JSON object
// with its "ok" (and an "error" when refused), and no line crashes the game. There is no window:
// requests that need a frame answer from what there is.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/automation/AutomationDriver.h"
#include "platform/core/App.h"
#include "platform/core/WallClock.h"
#include "platform/io/DataFolder.h"

namespace {

constexpr int kMaxLines = 8;
// A request may ask for a million frames; the run moves on after these.
constexpr int kMaxFrames = 120;

void CheckAnswer(const std::string& line) {
    const auto answer = nlohmann::json::parse(line, nullptr, false);
    fuzzsupport::Require(answer.is_object(), "an answer is a JSON object");
    fuzzsupport::Require(answer.contains("ok") && answer["ok"].is_boolean(), "an answer says whether it was ok");
    if (!answer["ok"].get<bool>())
        fuzzsupport::Require(answer.contains("error") && answer["error"].is_string(), "a refusal says why");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    engine::DataFolder::SetPath(fuzzsupport::ScratchFolder("automation"));
    const auto start = engine::WallClock::ParseIso8601("2026-03-01T08:00:00");
    engine::WallClock::Set(std::make_shared<engine::FakeWallClock>(start->moment, start->utcOffset));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && lines.size() < kMaxLines) {
        const auto end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    int answers = 0;
    engine::App app;
    engine::AutomationDriver driver([&answers](const std::string& line) {
        ++answers;
        CheckAnswer(line);
    });
    driver.Install(app);
    for (auto& line : lines) driver.Submit(std::move(line));
    driver.Pump();
    for (int frame = 0; frame < kMaxFrames && driver.Busy() && !driver.QuitRequested(); ++frame)
        app.Step(driver.FrameSeconds());
    fuzzsupport::Require(answers <= kMaxLines, "no request is answered twice");
    return 0;
}
