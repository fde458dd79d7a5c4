#pragma once

#include <optional>
#include <string>

namespace engine {

// An asynchronous text-asset load: done on a later frame, on the main thread.
class TextRequest {
public:
    explicit TextRequest(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    bool IsDone() const { return done_; }
    // The text once done; null while loading and for a missing or unreadable asset.
    const std::optional<std::string>& Text() const { return text_; }

    // Called on the main thread by the loader.
    void Complete(std::optional<std::string> text) {
        text_ = std::move(text);
        done_ = true;
    }

private:
    std::string path_;
    std::optional<std::string> text_;
    bool done_ = false;
};

}  // namespace engine
