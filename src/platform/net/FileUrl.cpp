#include "platform/net/FileUrl.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kScheme = "file://";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes %XX; a '%' without two hex digits after it stays as it is.
std::string PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. Decoded characters are not looked at again,
        // so "%2541" ends as "%41".
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Only `text` is lowered, so `prefix` must already be lower case. The cast keeps bytes above 127
// within the range tolower accepts.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool FileUrl::Is(std::string_view url) { return StartsWithNoCase(url, kScheme); }

std::optional<std::string> FileUrl::ToPath(std::string_view url) {
    if (!Is(url)) return std::nullopt;
    std::string_view rest = url.substr(kScheme.size());
    // The match includes the slash but the removal does not: "localhost/tmp/a" leaves "/tmp/a".
    // Another host, as in "server/tmp/a", fails the next test.
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(std::string_view("localhost").size());
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    return PercentDecode(rest);
}

HttpResponse FileUrl::Read(std::string_view url) {
    HttpResponse response;
    const auto path = ToPath(url);
    if (!path) {
        response.error = "not a file address of an absolute path";
        return response;
    }
    std::error_code ec;
    // The error_code overload returns false where the other would throw. Directories are refused
    // here too.
    if (!std::filesystem::is_regular_file(*path, ec)) {
        response.error = "no such file";
        return response;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream body;
    // For an empty file the insertion marks `body` as failed, not `in`, so the read still succeeds
    // with an empty body.
    if (in) body << in.rdbuf();
    if (!in || in.bad()) {
        response.error = "cannot read the file";
        return response;
    }
    response.ok = true;
    response.status = 200;
    response.body = body.str();
    return response;
}

}  // namespace engine
