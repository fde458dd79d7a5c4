/*
 * Carries out single automation requests by looking up the "cmd" text in a table of handlers and
 * passing them the request's fields. A handler checks its input, throwing a RequestError when it
 * is wrong, and returns an Outcome with a finished answer, a script of actions to run one per
 * frame, or the quit flag. Handlers do not run frames themselves: the caller plays the script and
 * asks for its answer afterwards. Handlers that report or touch positions lay the UI out first,
 * and those that write files share one check of the target path.
 */
#include "platform/automation/AutomationCommands.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/automation/NodeDescriber.h"
#include "platform/automation/NodeLookup.h"
#include "platform/automation/PrefsProbe.h"
#include "platform/automation/RequestError.h"
#include "platform/automation/RequestFields.h"
#include "platform/automation/SoundProbe.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/io/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "platform/io/ProgressArchive.h"
#include "platform/render/Capture.h"
#include "platform/render/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/sdk/EventLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {

using nlohmann::json;
using Outcome = AutomationCommands::Outcome;

// Step stores one entry per frame, so this also bounds the memory a single request can take.
constexpr int kMaxFrames = 1000000;
// Press, move and release all carry this same number, so they read as one continuous touch.
constexpr int kFinger = 0;

// Holding the setting in a function's static means it exists from the first call on, whatever the
// order of start-up. It stays empty until SetScreenshotFolder gives it a value.
std::optional<std::filesystem::path>& ScreenshotFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// The left and top limits count as inside and the far ones do not: on a screen 1080 wide, x =
// 1079.5 is on it and x = 1080 is off.
bool OnScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::width) &&
           point.y < static_cast<float>(Screen::height);
}

void Touch(InputEvent::Type type, Vec2 screen) { Input::Post({.type = type, .position = screen, .button = kFinger}); }

// A press and a release at one point, a frame apart, like a finger tapping.
FrameScript TapAt(Vec2 screen) {
    // The actions run in later frames, after this function has returned, so they hold the point by
    // value.
    FrameScript script;
    script.frames = {[screen] { Touch(InputEvent::Type::TouchDown, screen); },
                     [screen] { Touch(InputEvent::Type::TouchUp, screen); }};
    return script;
}

// Gives the path of the first node the raycast finds. The result is a JSON null when there is no
// event system, nothing is hit, or the node of the first hit no longer exists.
json TopTargetAt(Vec2 screen) {
    const EventSystem* events = EventSystem::Current();
    if (events == nullptr) return nullptr;
    const auto hits = events->RaycastAll(screen);
    if (hits.empty() || hits.front().node.Get() == nullptr) return nullptr;
    return hits.front().node->Path();
}

Outcome Reply(json body) {
    Outcome outcome;
    outcome.answer = std::move(body);
    return outcome;
}

Outcome Frames(FrameScript script) {
    Outcome outcome;
    outcome.script = std::move(script);
    return outcome;
}

// Passed to scripts as a function and not as a value, so the frame number is read when the script
// has finished and not when the request came in.
json FrameAnswer() { return {{"frame", Time::frameCount}}; }

Outcome Step(const RequestFields& f) {
    const int frames = f.Int("frames", 1, 0, kMaxFrames);
    const double dt = f.Number("dt", 1.0 / 60);
    if (dt <= 0 || dt > 10) throw RequestError("\"dt\" must be above 0 and at most 10 seconds");
    FrameScript script;
    // The frames are empty actions that merely let time pass. With "frames" at 0 the script is
    // finished from the start and is answered without any frame being run.
    script.frames.assign(static_cast<std::size_t>(frames), [] {});
    // This is the length a headless session steps by while the script is active. In a window the
    // main loop measures its own time.
    script.frameSeconds = static_cast<float>(dt);
    script.answer = FrameAnswer;
    return Frames(std::move(script));
}

Outcome SceneName(const RequestFields&) { return Reply({{"name", SceneManager::ActiveSceneName()}}); }

// Lays the UI out as the next frame would, so rectangles are current even for UI built since.
void LayOut() { Canvas::ForceUpdateCanvases(); }

// When several fields are given, "path" wins over "name" and "name" over "component". A null
// result means nothing matched, while a request with none of the three is refused.
Node* FindTarget(const RequestFields& f) {
    if (auto path = f.OptionalString("path")) return NodeLookup::ByPath(*path);
    if (auto name = f.OptionalString("name")) return NodeLookup::ByName(*name);
    if (auto component = f.OptionalString("component")) return NodeLookup::ByComponent(*component);
    throw RequestError("find needs \"path\", \"name\" or \"component\"");
}

Outcome Find(const RequestFields& f) {
    const Node* node = FindTarget(f);
    // Not finding a node is a normal answer here, so a script can ask whether something exists.
    // Tree and Click refuse an unknown path instead.
    if (node == nullptr) return Reply({{"found", false}});
    LayOut();
    return Reply(NodeDescriber::Describe(*node));
}

Outcome Tree(const RequestFields& f) {
    // The depth defaults to 3 and may be 0 to 64, which bounds how deep the description goes.
    const int depth = f.Int("depth", 3, 0, 64);
    LayOut();
    if (auto path = f.OptionalString("path")) {
        const Node* node = NodeLookup::ByPath(*path);
        if (node == nullptr) throw RequestError("no node at \"" + *path + "\"");
        return Reply({{"tree", NodeDescriber::Tree(*node, depth)}});
    }
    // Without a path the answer covers all root nodes, each to the same depth, along with the
    // scene's name.
    json roots = json::array();
    for (const Node* root : NodeLookup::Roots()) roots.push_back(NodeDescriber::Tree(*root, depth));
    return Reply({{"scene", SceneManager::ActiveSceneName()}, {"roots", roots}});
}

Outcome Click(const RequestFields& f) {
    const std::string path = f.String("path");
    const Node* node = NodeLookup::ByPath(path);
    if (node == nullptr) throw RequestError("no node at \"" + path + "\"");
    if (!node->ActiveInHierarchy()) throw RequestError("\"" + path + "\" is not active");
    // The layout has to come before the centre is computed, or UI built or moved since the last
    // frame would be clicked at its old place.
    LayOut();
    const auto centre = NodeDescriber::ScreenCentre(*node);
    if (!centre) throw RequestError("\"" + path + "\" has no place on screen");
    // No finger reaches a button of a view that slid away.
    if (!OnScreen(*centre))
        throw RequestError("\"" + path + "\" is off the screen (its centre is at " + std::to_string(centre->x) + ", " +
                           std::to_string(centre->y) + ")");
    FrameScript script = TapAt(*centre);
    // The hit is looked up before the touch, because the click itself may close or move things. It
    // is reported and not compared with the path: if a popup covers the button, the request
    // succeeds and "hit" names a node of the popup.
    const json hit = TopTargetAt(*centre);
    script.answer = [at = *centre, hit] { return json{{"x", at.x}, {"y", at.y}, {"hit", hit}, {"frame", Time::frameCount}}; };
    return Frames(std::move(script));
}

Outcome Tap(const RequestFields& f) {
    // Unlike Click, this takes any coordinates, on the screen or off it, and reports a null "hit"
    // when nothing is there.
    const Vec2 at{static_cast<float>(f.RequiredNumber("x")), static_cast<float>(f.RequiredNumber("y"))};
    LayOut();
    FrameScript script = TapAt(at);
    const json hit = TopTargetAt(at);
    script.answer = [hit] { return json{{"hit", hit}, {"frame", Time::frameCount}}; };
    return Frames(std::move(script));
}

Outcome Drag(const RequestFields& f) {
    const Vec2 from = f.Point("from");
    const Vec2 to = f.Point("to");
    // At least one step is required, which also keeps the division below from dividing by zero.
    const int steps = f.Int("frames", 10, 1, 10000);
    FrameScript script;
    script.frames.push_back([from] { Touch(InputEvent::Type::TouchDown, from); });
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 to steps skips the start, already covered by the press, and lands
        // exactly on the end. From x = 0 to 100 in 10 steps the moves go to 10, 20 and so on to
        // 100, and the whole drag takes 12 frames with press and release.
        const Vec2 at = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        script.frames.push_back([at] { Touch(InputEvent::Type::TouchMove, at); });
    }
    script.frames.push_back([to] { Touch(InputEvent::Type::TouchUp, to); });
    script.answer = FrameAnswer;
    return Frames(std::move(script));
}

Outcome Key(const RequestFields& f) {
    const std::string name = f.String("name");
    static const std::map<std::string, KeyCode> keys{
        {"back", KeyCode::Escape}, {"backspace", KeyCode::Backspace}, {"return", KeyCode::Return}};
    const auto named = keys.find(name);
    // The names in the table come first, then a text of one character is tried as a letter.
    // Anything else becomes None and is refused.
    const KeyCode code = named != keys.end() ? named->second : name.size() == 1 ? LetterKey(name[0]) : KeyCode::None;
    if (code == KeyCode::None)
        throw RequestError("unknown key \"" + name + "\" (known: back, backspace, return, and the letters a to z)");
    FrameScript script;
    // The empty second frame gives the game one more frame after the key before the request is
    // answered.
    script.frames = {[code] { Input::InjectKey(code); }, [] {}};
    script.answer = FrameAnswer;
    return Frames(std::move(script));
}

// Text typed into the field being edited, as the keyboard's text input delivers it.
Outcome Type(const RequestFields& f) {
    std::string text = f.String("text");
    FrameScript script;
    // The text is moved into the action, which runs later, and an empty frame follows as in Key.
    script.frames = {[text = std::move(text)] { Input::InjectText(text); }, [] {}};
    script.answer = FrameAnswer;
    return Frames(std::move(script));
}

Outcome Prefs(const RequestFields& f) {
    const std::string key = f.String("key");
    const std::string type = f.String("type");
    return Reply({{"value", PrefsProbe::Read(key, type)}});
}


Outcome File(const RequestFields& f) {
    const std::string path = f.String("path");
    // A path outside the data folder is refused, while a file that cannot be read gives a null
    // "text". That keeps it distinct from an empty file, whose text is "".
    if (!Files::Resolve(path)) throw RequestError("\"" + path + "\" is not inside the data folder");
    const auto text = Files::ReadAllText(path);
    return Reply({{"text", text ? json(*text) : json(nullptr)}});
}

// Moves the fake clock by "advance" seconds and/or into the time zone "utcOffsetMinutes" (a flight
// across zones keeps the moment and changes the local time).
Outcome Clock(const RequestFields& f) {
    if (!f.Has("utcOffsetMinutes") && !f.Has("advance")) throw RequestError("\"advance\" or \"utcOffsetMinutes\" is needed");
    // Both fields are read and range-checked before the clock is touched, so a wrong offset does
    // not leave the time already advanced. Offsets run from -720 to 840 minutes.
    const double seconds = f.Number("advance", 0);
    const int offset = f.Int("utcOffsetMinutes", 0, -12 * 60, 14 * 60);
    // Only the fake clock can be moved. The cast gives null for any other clock, and the request
    // is refused.
    auto* clock = dynamic_cast<FakeWallClock*>(&WallClock::Get());
    if (clock == nullptr) throw RequestError("the wall clock is real; start with --fake-clock to move it");
    if (!clock->Advance(std::chrono::duration<double>(seconds)))
        throw RequestError("the clock cannot move outside the years " + std::to_string(WallClock::kFirstYear) + " to " +
                           std::to_string(WallClock::kLastYear));
    // Presence is tested again because the default of 0 is itself a valid offset: without the
    // test, a plain "advance" would reset the time zone.
    if (f.Has("utcOffsetMinutes")) clock->SetUtcOffset(std::chrono::minutes(offset));
    return Reply({{"now", WallClock::UnixMilliseconds()}, {"utcOffsetMinutes", WallClock::UtcOffset().count()}});
}

Outcome Events(const RequestFields& f) {
    const bool clear = f.Bool("clear", false);
    json events = json::array();
    // The events are copied into the answer before the log is cleared, so "clear" returns
    // everything up to now and the next request starts from an empty log.
    for (const auto& event : EventLog::Events()) events.push_back(event.ToJson());
    if (clear) EventLog::Clear();
    return Reply({{"events", events}});
}

// Where a file the driver writes (a screenshot, a sound's samples) may go: inside the data folder
// or the command line's screenshot folder, judged by real paths, so neither ".." nor a symbolic
// link leads out. Relative names are taken inside the screenshot folder when there is one, else
// the data folder.
std::filesystem::path OutputTarget(const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path base = ScreenshotFolder().value_or(DataFolder::Path());
    const fs::path given(file);
    // An absolute name is kept as it is. Folding ".." turns "a/../shot.png" under /shots into
    // /shots/shot.png before the checks below look at it.
    const fs::path full = (given.is_absolute() ? given : base / given).lexically_normal();
    std::error_code ec;
    // A name ending in a slash has no file name and is refused. The error code version of
    // is_symlink does not throw, so a file that does not exist yet passes.
    if (!full.has_filename() || fs::is_symlink(full, ec))
        throw RequestError("\"" + file + "\" must name a file");
    // Either folder will do, whichever one served as the base, so an absolute path into the data
    // folder works even when a screenshot folder is set.
    const bool allowed = Files::IsInside(full, DataFolder::Path()) ||
                         (ScreenshotFolder() && Files::IsInside(full, *ScreenshotFolder()));
    if (!allowed) throw RequestError("\"" + file + "\" is outside the data folder and the screenshot folder");
    return full;
}

Outcome Screenshot(const RequestFields& f) {
    const std::string file = f.String("file");
    if (file.empty()) throw RequestError("\"file\" must not be empty");
    // The target is checked before the screen is read, so a wrong name is refused without any
    // capture. The answer carries the full path, which tells the client where a relative name
    // ended up.
    const auto target = OutputTarget(file);
    const auto frame = Capture::ReadScreen();
    if (!frame) throw RequestError("there is no frame to capture");
    if (!Capture::WritePng(*frame, target)) throw RequestError("cannot write \"" + file + "\"");
    return Reply({{"file", target.string()}, {"width", frame->Width()}, {"height", frame->Height()}});
}

Outcome Sound(const RequestFields& f) {
    auto file = f.OptionalString("file");
    // A file name that is present and not empty goes through the same check as a screenshot's.
    // Without one, nothing is resolved here.
    if (file && !file->empty()) file = OutputTarget(*file).string();
    return Reply(SoundProbe::Describe(f.String("path"), file));
}

// The progress archive goes to the screenshot folder only: inside the data folder it would be
// taken for progress itself.
Outcome Export(const RequestFields& f) {
    const std::string file = f.String("file");
    if (file.empty()) throw RequestError("\"file\" must not be empty");
    if (!ScreenshotFolder()) throw RequestError("export writes into the --screenshot-dir folder; start with one");
    const auto target = OutputTarget(file);
    // OutputTarget also accepts the data folder, and the screenshot folder may itself lie inside
    // it, so the result needs this second check.
    if (Files::IsInside(target, DataFolder::Path()))
        throw RequestError("\"" + file + "\" is inside the data folder; an export goes outside it");
    const auto result = ProgressArchive::Write(DataFolder::Path(), target, Device::Version());
    // A missing manifest means the archive was not written, and the reason is passed on as the
    // refusal.
    if (!result.manifest) throw RequestError(result.error);
    return Reply({{"file", target.string()},
                  {"files", result.manifest->members.size()},
                  {"bytes", result.manifest->TotalBytes()}});
}

Outcome Quit(const RequestFields&) {
    Outcome outcome;
    // Only the flag is set here. The driver answers the request first and then asks the app to
    // stop.
    outcome.quit = true;
    return outcome;
}

// Built on first use and kept. A new command needs a handler with this signature and an entry
// here, whose key is the text clients send as "cmd".
const std::map<std::string, std::function<Outcome(const RequestFields&)>>& Table() {
    static const std::map<std::string, std::function<Outcome(const RequestFields&)>> table{
        {"step", Step},   {"scene", SceneName}, {"find", Find},   {"tree", Tree},     {"click", Click},
        {"tap", Tap},     {"drag", Drag},       {"key", Key},     {"type", Type},     {"prefs", Prefs},
        {"file", File},   {"clock", Clock},     {"events", Events}, {"screenshot", Screenshot}, {"sound", Sound},
        {"export", Export}, {"quit", Quit},
    };
    return table;
}

}  // namespace

void AutomationCommands::SetScreenshotFolder(std::optional<std::filesystem::path> folder) {
    // The path is made absolute at once, so a later change of working directory does not move the
    // folder. An empty optional removes the setting.
    if (folder) folder = std::filesystem::absolute(*folder).lexically_normal();
    ScreenshotFolder() = std::move(folder);
}

Outcome AutomationCommands::Run(const json& request) {
    if (!request.is_object()) throw RequestError("a request must be a JSON object");
    const RequestFields fields(request);
    // An unknown command is refused by name. The errors thrown here and in the handlers are left
    // to the caller, which turns them into answers.
    const std::string cmd = fields.String("cmd");
    const auto command = Table().find(cmd);
    if (command == Table().end()) throw RequestError("unknown command \"" + cmd + "\"");
    return command->second(fields);
}

}  // namespace engine
