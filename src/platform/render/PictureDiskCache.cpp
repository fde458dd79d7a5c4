/*
 * Turns a rasterised picture into a file and back. Store packs the pixels behind a checked header
 * and moves the finished file into place; Load reads it under the same name and hands out a
 * texture only after the header, length and checksum all hold. Both build the name with EntryFile
 * from a hash of the source bytes and the size asked for. They share one folder path, which
 * SetFolder must fill first: while it is empty, Load finds nothing and Store does nothing.
 */
#include "platform/render/PictureDiskCache.h"

#include <SDL.h>
#include <openssl/evp.h>
#include <spdlog/spdlog.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/render/Texture.h"

namespace engine {
namespace {

// The layout of an entry: this header, then width x height RGBA pixels, rows top first.
struct Header {
    // Written and read as raw memory: five fields of 4 bytes, 20 in all with no padding, numbers
    // in the machine's own byte order. A change here changes the layout on disk.
    char magic[4];
    std::uint32_t version;
    std::uint32_t width;
    std::uint32_t height;
    // Covers the pixel bytes only, not the header.
    std::uint32_t crc;
};
// Four characters without a closing zero, so compare and copy them by sizeof, not as a string.
constexpr char kMagic[4] = {'D', 'C', 'P', 'X'};
// Bumped whenever the rasteriser or the layout changes, so old entries stop matching.
constexpr std::uint32_t kVersion = 1;

// Made on the first call, so it exists however early it is asked for. An empty path means the
// cache is off.
std::filesystem::path& FolderPath() {
    static std::filesystem::path folder;
    return folder;
}

// Two digits for each byte, high half first: 0x3f becomes "3f".
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::uint32_t Checksum(const void* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(0L, static_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

void Discard(const std::filesystem::path& file, const char* why) {
    spdlog::warn("picture cache: {} is {}; dropped", file.filename().string(), why);
    // The error code keeps a failed removal from throwing; the caller reports a miss either way.
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

}  // namespace

std::optional<std::filesystem::path> PictureDiskCache::DefaultFolder() {
    // Only an absolute path counts. A relative or empty value is passed over as if the variable
    // were not set.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / "dresscat" / "pictures";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        return std::filesystem::path(home) / ".cache" / "dresscat" / "pictures";
    return std::nullopt;
}

void PictureDiskCache::SetFolder(std::filesystem::path folder) {
    if (!folder.empty()) {
        std::error_code ec;
        // A folder that already exists is no error. On a real failure the path is emptied, which
        // leaves the cache off instead of failing at each entry.
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            spdlog::warn("picture cache: cannot create {}: {}; running without it", folder.string(), ec.message());
            folder.clear();
        }
    }
    FolderPath() = std::move(folder);
}

const std::filesystem::path& PictureDiskCache::Folder() { return FolderPath(); }

std::filesystem::path PictureDiskCache::EntryFile(std::string_view source, int width, int height) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // SHA-256 fills 32 bytes of the larger buffer, and `length` says so. At 200 x 100 the name is
    // 64 hex digits followed by "-200x100.px", so each size of one source has its own entry.
    EVP_Digest(source.data(), source.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return FolderPath() / (Hex(digest.data(), length) + "-" + std::to_string(width) + "x" + std::to_string(height) + ".px");
}

std::shared_ptr<Texture> PictureDiskCache::Load(std::string_view source, int width, int height) {
    if (FolderPath().empty()) return nullptr;
    const auto file = EntryFile(source, width, height);
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is an ordinary miss, so nothing is logged.
    if (!in) return nullptr;
    Header header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // A file shorter than the header fails the stream, which is tested before the fields are
    // looked at.
    if (!in || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion) {
        Discard(file, "not a picture entry");
        return nullptr;
    }
    // Checked before the texture is made, so a damaged header cannot ask for a huge one: the
    // largest accepted takes 8192 x 8192 x 4 bytes, 256 MiB.
    if (header.width < 1 || header.height < 1 || header.width > 8192 || header.height > 8192) {
        Discard(file, "of a refused size");
        return nullptr;
    }
    auto texture = Texture::Create(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!texture) return nullptr;
    SDL_Surface* surface = texture->Surface();
    // The file holds rows without gaps, while the surface may pad its rows up to `pitch`. Each row
    // is therefore read to its own offset.
    const std::size_t row = header.width * 4u;
    for (std::uint32_t y = 0; y < header.height && in; ++y)
        in.read(static_cast<char*>(surface->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                static_cast<std::streamsize>(row));
    // The file must end exactly at the last pixel; even one byte more drops the entry.
    if (!in || in.peek() != std::char_traits<char>::eof()) {
        Discard(file, "cut short or too long");
        return nullptr;
    }
    // Carrying the checksum from row to row gives the same value as one pass over the packed
    // pixels in Store, as row padding is left out.
    std::uint32_t crc = 0;
    for (std::uint32_t y = 0; y < header.height; ++y)
        crc = static_cast<std::uint32_t>(
            crc32(crc, static_cast<const Bytef*>(surface->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                  static_cast<uInt>(row)));
    if (crc != header.crc) {
        Discard(file, "damaged");
        return nullptr;
    }
    texture->Apply();
    return texture;
}

void PictureDiskCache::Store(std::string_view source, int width, int height, const Texture& texture) {
    // Load reads four bytes for each pixel, so other formats are not kept.
    if (FolderPath().empty() || texture.GetFormat() != Texture::Format::RGBA32) return;
    SDL_Surface* surface = texture.Surface();
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4u;
    // Header and packed pixels in one block: 2 x 2 pixels take 20 + 16 = 36 bytes.
    std::string bytes(sizeof(Header) + row * static_cast<std::size_t>(surface->h), '\0');
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(bytes.data() + sizeof(Header) + row * static_cast<std::size_t>(y),
                    static_cast<const char*>(surface->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch), row);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.width = static_cast<std::uint32_t>(surface->w);
    header.height = static_cast<std::uint32_t>(surface->h);
    // Needs the pixels already copied; the header goes in last, once its checksum is known.
    header.crc = Checksum(bytes.data() + sizeof(Header), bytes.size() - sizeof(Header));
    std::memcpy(bytes.data(), &header, sizeof header);

    // A cache needs no flush to disk: a torn entry fails its check and is made again.
    const auto file = EntryFile(source, width, height);
    // Written beside the entry and then renamed over it, so a reader meets the old entry or the
    // new one, not one half written. The process id keeps two running processes off the same
    // temporary file.
    auto temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            spdlog::warn("picture cache: cannot write {}", temporary.string());
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        spdlog::warn("picture cache: cannot keep {}: {}", file.filename().string(), ec.message());
        // Reuses `ec`, so the message above has to be logged first.
        std::filesystem::remove(temporary, ec);
    }
}

}  // namespace engine
