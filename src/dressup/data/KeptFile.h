#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/core/Component.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace dressup {

// Keeps one piece of live state in a data-folder file: once keeping has started, it is written
// within half a second of a change and on pause and quit, so it survives a scene change or a kill.
class KeptFile : public engine::Component {
public:
    static constexpr float kKeepEverySeconds = 0.5f;

    // From now on the state is written whenever it changed (called once the kept state is back,
    // so the state built at start-up never overwrites it).
    void StartKeeping();
    // Writes the state when it differs from what was written last.
    void Keep();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    explicit KeptFile(const char* file) : file_(file) {}

    // The state as the file's text; none while there is nothing to keep.
    virtual std::optional<std::string> KeptText() const = 0;

    // The state kept in `file`; none when nothing was kept or the file cannot be read, which is
    // logged with what the player sees instead (`fallback`).
    template <class T>
    static std::optional<T> ReadKept(const char* file, std::string_view what, std::string_view fallback) {
        const engine::FileRead read = engine::Files::Read(file);
        if (read.status == engine::ReadStatus::Missing) return std::nullopt;
        T value;
        if (read.status != engine::ReadStatus::Ok || !engine::Json::Read(read.text, value)) {
            spdlog::warn("the kept {} {} cannot be read ({}); {}", what, file, read.error, fallback);
            return std::nullopt;
        }
        return value;
    }

private:
    const char* file_;
    bool keeping_ = false;
    std::string written_;
};

}  // namespace dressup
