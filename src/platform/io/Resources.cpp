/*
 * Resolves resource paths against an ordered list of root folders and reads text from the file
 * found. LoadTextAsync finds the file on the calling thread, reads it on a worker, then posts the
 * result to the main thread queue, which completes the request and calls back. The root list and
 * the background switch are shared without a lock, and the worker uses neither: it gets the
 * resolved file.
 */
#include "platform/io/Resources.h"

#include "platform/core/App.h"
#include "platform/core/Time.h"
#include "platform/io/BackgroundTasks.h"
#include "platform/io/Files.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/io/TextRequest.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

// The link names the running program whatever folder it was started from; the current folder is
// the fallback.
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::vector<std::filesystem::path>& RootList() {
    // Hand-written data first, then the art and sound the build generates.
    static std::vector<std::filesystem::path> roots{ExecutableFolder() / "Resources",
                                                    ExecutableFolder() / "GeneratedResources"};
    return roots;
}

// The error code overload turns a failed lookup into false instead of an exception.
bool IsRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Tables are a few hundred kilobytes; a text asset past the read limit is refused, not parsed.
std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::string_view path) {
    FileRead read = Files::ReadWhole(file);
    if (read.status == ReadStatus::Ok) return std::move(read.text);
    spdlog::error("cannot read text asset '{}': {}", path, read.error.empty() ? "it is missing" : read.error);
    return std::nullopt;
}

// One shared set of workers, so the shutdown handler can join what LoadTextAsync started.
BackgroundTasks& Loaders() {
    static BackgroundTasks loaders;
    return loaders;
}

bool& LoadInBackground() {
    static bool background = true;
    return background;
}

}  // namespace

const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }

// An added root is searched last, so FindFile prefers a match in an earlier one.
void Resources::AddRoot(std::filesystem::path root) { RootList().push_back(std::move(root)); }

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: "a/" leaves start at 2, the
    // size, and the empty last part is refused. "a//b" fails on its empty middle part.
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) {
    if (!IsSafeRelativePath(path)) return std::nullopt;
    // A root is tried in full before the next. For "Table/x" with ".txt" and ".json" that is
    // x.txt, x.json, then plain x, so a plain file in the first root wins over x.txt in the
    // second.
    for (const auto& root : RootList()) {
        const auto base = root / std::filesystem::path(std::string(path));
        for (auto ext : extensions) {
            auto candidate = base;
            // Appended rather than replaced, so a dot in the name survives: "a.b" becomes
            // "a.b.txt".
            candidate += std::string(ext);
            if (IsRegularFile(candidate)) return candidate;
        }
        if (IsRegularFile(base)) return base;
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> Resources::ListFolder(std::string_view folder,
                                                         std::initializer_list<std::string_view> extensions) {
    std::vector<std::filesystem::path> out;
    if (!IsSafeRelativePath(folder)) return out;
    // A root without this folder sets the error code and adds nothing. Unlike FindFile, a name
    // present in two roots is listed twice.
    for (const auto& root : RootList()) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(root / std::string(folder), ec), end; !ec && it != end;
             it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const auto ext = it->path().extension().string();
            // Extensions are compared exactly, dot and letter case included.
            if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) out.push_back(it->path());
        }
    }
    // Compares file names alone, so the roots' entries are interleaved.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return out;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FindFile(path, {".txt", ".json"});
    if (!file) return std::nullopt;
    return ReadWhole(*file, path);
}

std::shared_ptr<const TextRequest> Resources::LoadTextAsync(std::string_view path,
                                                            std::function<void(const std::optional<std::string>&)> done) {
    auto request = std::make_shared<TextRequest>(std::string(path));
    const int requestFrame = Time::frameCount;
    // Every path below ends in this one step. It moves the callback out, so it may run only once.
    auto finish = [request, done = std::move(done), requestFrame](std::optional<std::string> text) mutable {
        MainThreadQueue::Post(
            [request, done = std::move(done), text = std::move(text)]() mutable {
                // Completed before the callback, which may therefore look at the request and find
                // it done.
                request->Complete(std::move(text));
                if (done) done(request->Text());
            },
            requestFrame);
    };
    // The roots are looked up here, on the main thread; only the read happens elsewhere.
    const auto file = FindFile(path, {".txt", ".json"});
    if (!file) {
        spdlog::warn("no text asset '{}'", path);
        // A missing file is answered through the queue too, so the callback does not run inside
        // this call.
        finish(std::nullopt);
        return request;
    }
    if (!LoadInBackground()) {
        finish(ReadWhole(*file, request->Path()));
        return request;
    }
    // Held by shared pointer so that it is still here to call if Start refuses the task. The task
    // owns copies of the file and name, as the caller's view may be gone when it runs.
    auto shared = std::make_shared<decltype(finish)>(std::move(finish));
    const bool started = Loaders().Start([shared, file = *file, name = request->Path()](const std::atomic<bool>&) {
        (*shared)(ReadWhole(file, name));
    });
    if (!started) (*shared)(ReadWhole(*file, request->Path()));
    return request;
}

void Resources::SetLoadInBackground(bool background) { LoadInBackground() = background; }

void Resources::Install(App& app) {
    MainThreadQueue::Install(app);
    app.AddPhaseHandler(App::Phase::Shutdown, [] {
        // Workers are joined before the queue is cleared; otherwise one still reading could post
        // after the clear.
        Loaders().CancelAndJoin();
        MainThreadQueue::Clear();
    });
}

}  // namespace engine
