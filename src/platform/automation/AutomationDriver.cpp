/*
 * Takes request lines from a queue, runs them one at a time and writes one JSON line back for each
 * that is not blank. Submit may be called from another thread and touches only the locked queue;
 * the rest belongs to the main thread. Pump starts requests until one brings a script, which then
 * stays active while OnFrameStart plays one action per frame. The next Pump after the last action
 * answers it and moves on, so answers keep the order of the requests.
 */
#include "platform/automation/AutomationDriver.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <istream>

#include "platform/automation/AutomationCommands.h"
#include "platform/automation/RequestError.h"
#include "platform/core/App.h"

namespace engine {
namespace {

using nlohmann::json;

void WriteToStdout(const std::string& line) {
    // The flush lets a client waiting on a pipe see the answer at once.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Without indentation the output stays on one line, as line breaks inside strings are escaped.
// Bytes that are not valid UTF-8, such as those from a file's text, are replaced where they would
// otherwise throw.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// Requests are flat; a deeper one is refused before it is parsed, since copying and printing a
// JSON value recurse once per level and a deep enough one would exhaust the stack.
constexpr int kMaxDepth = 16;
// Counted in bytes, so a text with accented letters reaches the limit sooner.
constexpr std::size_t kMaxIdLength = 256;

// The deepest nesting of arrays and objects in `line`, brackets inside strings not counted.
int NestingDepth(std::string_view line) {
    // For {"a":[1]} the result is 2, while {"a":"[["} gives 1. A backslash makes the next
    // character count as plain text, so an escaped quote does not end the string.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : line) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

// An id is echoed in the answer: a number or a short text, nothing else.
bool IsGoodId(const json& id) {
    return id.is_number() || (id.is_string() && id.get_ref<const std::string&>().size() <= kMaxIdLength);
}

}  // namespace

AutomationDriver::AutomationDriver(Writer writer) : writer_(writer ? std::move(writer) : WriteToStdout) {}

void AutomationDriver::Install(App& app) {
    // The handler keeps this driver's address, so the driver must stay in place for as long as the
    // app runs frames.
    app_ = &app;
    app.AddPhaseHandler(App::Phase::Input, [this] { OnFrameStart(); });
}

void AutomationDriver::Submit(std::string line) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(line));
}

std::optional<std::string> AutomationDriver::PopLine() {
    // The lock covers only the removal, so a reader can add lines while a request is being carried
    // out.
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    std::string line = std::move(queue_.front());
    queue_.pop_front();
    return line;
}

float AutomationDriver::FrameSeconds() const { return active_ ? active_->script.frameSeconds : 1.0f / 60; }

void AutomationDriver::OnFrameStart() {
    // Pumping first lets a request that has just arrived play its first action in this same frame.
    // A tap presses in one frame, releases in the next and is answered by the Pump after that.
    Pump();
    if (!active_ || active_->next >= active_->script.frames.size()) return;
    active_->script.frames[active_->next++]();
}

void AutomationDriver::Pump() {
    while (!quit_) {
        if (active_) {
            if (active_->next < active_->script.frames.size()) return;
            // The finished script is taken out before its answer is built, leaving the driver free
            // for the next request in the same loop.
            Active done = std::move(*active_);
            active_.reset();
            Answer(done.id, done.script.answer ? done.script.answer() : json::object());
            continue;
        }
        auto line = PopLine();
        if (!line) return;
        Start(*line);
    }
}

void AutomationDriver::Start(const std::string& line) {
    // Blank lines are skipped without an answer.
    if (line.find_first_not_of(" \t\r") == std::string::npos) return;
    if (NestingDepth(line) > kMaxDepth) {
        Refuse(nullptr, "the request nests deeper than " + std::to_string(kMaxDepth) + " levels");
        return;
    }
    // The last argument makes bad input return a discarded value instead of throwing. As no id is
    // known yet, such refusals carry a null one.
    const json request = json::parse(line, nullptr, false);
    if (request.is_discarded()) {
        Refuse(nullptr, "the request is not valid JSON");
        return;
    }
    const json id = request.is_object() && request.contains("id") ? request["id"] : json(nullptr);
    if (!id.is_null() && !IsGoodId(id)) {
        Refuse(nullptr, "\"id\" must be a number or a text of at most " + std::to_string(kMaxIdLength) + " characters");
        return;
    }
    try {
        auto outcome = AutomationCommands::Run(request);
        if (outcome.script) {
            // The answer waits until the script has run, so nothing is written yet.
            active_ = Active{id, std::move(*outcome.script)};
            return;
        }
        // A quit request is answered before the flag is set, so the client hears back before the
        // loop ends.
        Answer(id, std::move(outcome.answer));
        if (!outcome.quit) return;
        quit_ = true;
        if (app_ != nullptr) app_->RequestQuit();
    } catch (const RequestError& error) {
        Refuse(id, error.what());
    } catch (const json::exception& error) {
        Refuse(id, error.what());
    }
}

void AutomationDriver::Answer(const json& id, json body) {
    json answer = {{"id", id}, {"ok", true}};
    // The body's fields are laid over "id" and "ok", so a handler that used either name would
    // replace it.
    for (auto& [key, value] : body.items()) answer[key] = std::move(value);
    writer_(Dump(answer));
}

void AutomationDriver::Refuse(const json& id, const std::string& error) {
    spdlog::info("automation request refused: {}", error);
    writer_(Dump({{"id", id}, {"ok", false}, {"error", error}}));
}

void AutomationDriver::RunHeadless(App& app, std::istream& in) {
    if (app_ == nullptr) Install(app);
    std::string line;
    while (!quit_ && !app.QuitRequested()) {
        Pump();
        if (quit_) break;
        // Input is read only when no script is active, so no game time passes while waiting for a
        // line, and a script still finishes when its request was the last line.
        if (Busy()) {
            app.Step(FrameSeconds());
            continue;
        }
        if (!std::getline(in, line)) break;
        Submit(line);
    }
}

}  // namespace engine
