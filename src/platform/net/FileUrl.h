#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpResponse.h"

namespace engine {

// "file://" addresses of local files ("file://" + an absolute path, as the look pictures use).
class FileUrl {
public:
    static bool Is(std::string_view url);
    // The local path: "localhost" host allowed, %XX escapes decoded. Null when not a file URL
    // of an absolute path.
    static std::optional<std::string> ToPath(std::string_view url);
    // Reads the whole file as the body; a missing or unreadable file is a failed response.
    static HttpResponse Read(std::string_view url);
};

}  // namespace engine
