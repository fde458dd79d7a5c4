/*
 * Turns image bytes and files into SDL surfaces, and surfaces back into PNG bytes, with SDL2_image
 * doing the conversion. Encoding goes through an SDL_RWops whose callbacks write into a vector, so
 * no file is involved.
 */
#include "platform/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <cstring>

namespace engine {
namespace {

// SDL2 has no growable memory stream, so PNG encoding writes through this one.
struct VectorStream {
    std::vector<std::uint8_t>* bytes;
    // A seek may put this past the end of the vector; the next Write then grows it and the gap is
    // filled with zeros.
    std::size_t position = 0;

    static VectorStream& Of(SDL_RWops* rw) { return *static_cast<VectorStream*>(rw->hidden.unknown.data1); }
    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes->size()); }
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        auto& stream = Of(rw);
        Sint64 base = 0;
        if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(stream.position);
        if (whence == RW_SEEK_END) base = Size(rw);
        const Sint64 target = base + offset;
        if (target < 0) return -1;
        stream.position = static_cast<std::size_t>(target);
        return target;
    }
    // The stream only takes output, so a read reports zero objects.
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        auto& stream = Of(rw);
        const size_t total = size * count;
        // Grows only by what runs past the end: with 10 bytes held and the position at 8, writing
        // 4 overwrites two and leaves 12.
        if (stream.bytes->size() < stream.position + total) stream.bytes->resize(stream.position + total);
        std::memcpy(stream.bytes->data() + stream.position, data, total);
        stream.position += total;
        return count;
    }
    // Frees only the SDL_RWops; the vector and the VectorStream are locals of EncodePng.
    static int Close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

SDL_Surface* ImageCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        spdlog::warn("image decode: no data");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (surface == nullptr) spdlog::warn("image decode failed: {}", IMG_GetError());
    return surface;
}

SDL_Surface* ImageCodec::DecodeFile(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) spdlog::warn("cannot load image {}: {}", file.string(), IMG_GetError());
    return surface;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(SDL_Surface* surface) {
    std::vector<std::uint8_t> bytes;
    if (surface == nullptr) return bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return bytes;
    rw->size = VectorStream::Size;
    rw->seek = VectorStream::Seek;
    rw->read = VectorStream::Read;
    rw->write = VectorStream::Write;
    rw->close = VectorStream::Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    VectorStream stream{&bytes};
    rw->hidden.unknown.data1 = &stream;
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        spdlog::warn("PNG encode failed: {}", IMG_GetError());
        // A failed save can leave part of a PNG behind, and callers tell failure by an empty
        // result.
        bytes.clear();
    }
    return bytes;
}

}  // namespace engine
