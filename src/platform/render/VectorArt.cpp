/*
 * Reads the size an SVG declares when it is opened, and rasterises it later at the sizes it is
 * drawn at. At answers from the short list sized_ or has Rasterise make a picture, which looks in
 * the disk cache first and otherwise rewrites the root tag and draws. With background rasterising
 * on, the first size goes to a worker instead, and its result returns through the main thread
 * queue to Arrived and Keep. pending_ marks art that is queued or being made, so it is not queued
 * twice.
 */
#include "platform/render/VectorArt.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <mutex>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/core/Time.h"
#include "platform/io/BackgroundTasks.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/render/PictureDiskCache.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

// Enough of the file to hold its root element.
constexpr std::size_t kHeaderBytes = 4096;

// Gives at most limit bytes, or the whole file by default. A file that cannot be opened looks the
// same as an empty one.
std::string ReadFile(const std::filesystem::path& file, std::size_t limit = std::string::npos) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    if (limit == std::string::npos) return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit would otherwise leave trailing zero bytes.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Reads a leading number and ignores what follows, so "24px" gives 24. Missing, negative and
// non-finite values all give 0, which callers take as not declared.
float Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && value > 0 && std::isfinite(value) ? value : 0;
}

// The value of `name="..."` inside a tag; empty when absent.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Asks for white space before the name, so a search for "width" does not stop at
        // "stroke-width".
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        const std::size_t eq = at + name.size();
        if (!starts || eq + 1 >= tag.size() || tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const std::size_t close = tag.find(tag[eq + 1], eq + 2);
        if (close == std::string_view::npos) return {};
        return tag.substr(eq + 2, close - eq - 2);
    }
    return {};
}

// The size the root <svg> element declares (width and height, else its view box).
Vec2 DeclaredSize(std::string_view header) {
    const std::size_t open = header.find("<svg");
    if (open == std::string_view::npos) return {};
    const std::size_t close = header.find('>', open);
    if (close == std::string_view::npos) return {};
    const std::string_view tag = header.substr(open, close - open);
    const float width = Number(Attribute(tag, "width"));
    const float height = Number(Attribute(tag, "height"));
    if (width > 0 && height > 0) return {width, height};
    std::string_view box = Attribute(tag, "viewBox");
    float parts[4] = {};
    // Reads the four view box numbers, split by spaces or commas: "0 0 24 32" gives 24x32. Fewer
    // than four means no size.
    for (float& part : parts) {
        while (!box.empty() && (box.front() == ' ' || box.front() == ',')) box.remove_prefix(1);
        const auto [end, error] = std::from_chars(box.data(), box.data() + box.size(), part);
        if (error != std::errc{}) return {};
        box.remove_prefix(static_cast<std::size_t>(end - box.data()));
    }
    return parts[2] > 0 && parts[3] > 0 ? Vec2{parts[2], parts[3]} : Vec2{};
}

// The SVG with its root element declaring width x height and stretching its view box over
// them, so the rasteriser draws it at exactly that size even where the aspect differs.
std::string SizedTo(const std::string& svg, Vec2 native, int width, int height) {
    const std::size_t open = svg.find("<svg");
    const std::size_t close = open == std::string::npos ? std::string::npos : svg.find('>', open);
    if (close == std::string::npos) return svg;
    std::string tag = svg.substr(open, close - open);
    for (std::string_view name : {"width", "height", "preserveAspectRatio"}) {
        const std::string_view value = Attribute(tag, name);
        // A null data pointer means the attribute is absent; an empty quoted value still points
        // into the tag and has to be removed.
        if (value.data() == nullptr) continue;
        // Works back from the value to the name, over the quote and the equals sign. In <svg
        // width="24" the value is at 12, so start is 12 - 5 - 2 = 5, and erasing 5 + 4 + 2 = 11
        // characters from 4 removes the space, name, equals sign, quotes and value.
        const std::size_t start = static_cast<std::size_t>(value.data() - tag.data()) - name.size() - 2;
        tag.erase(start - 1, name.size() + 4 + value.size());
    }
    std::string sized = " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                        "\" preserveAspectRatio=\"none\"";
    // Without a view box the drawing would not scale with the new width and height, so the native
    // size becomes one.
    if (Attribute(tag, "viewBox").data() == nullptr)
        sized += " viewBox=\"0 0 " + std::to_string(native.x) + " " + std::to_string(native.y) + "\"";
    // In a self-closing root the tag text ends in a slash, and the attributes must go before it.
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    tag.insert(selfClosing ? tag.size() - 1 : tag.size(), sized);
    return svg.substr(0, open) + tag + svg.substr(close);
}

}  // namespace

// One worker at a time makes the queued pictures, so a screen full of new thumbnails takes one
// core, not one thread each.
class BackgroundRasteriser {
public:
    // The shared pointer keeps the art alive while it waits, even if its last sprite goes away.
    struct Job {
        std::shared_ptr<VectorArt> art;
        int width, height;
    };

    static BackgroundRasteriser& Get() {
        static BackgroundRasteriser instance;
        return instance;
    }

    bool enabled = false;

    void Enqueue(Job job) {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (working_) return;
        // Takes the result of Start, so a false leaves the job queued and lets the next Enqueue
        // try again.
        working_ = tasks_.Start([this](const std::atomic<bool>& cancelled) { Work(cancelled); });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            // Dropped jobs never reach Arrived, so their marks are cleared here; otherwise that
            // art could not be queued again.
            for (Job& job : jobs_) job.art->pending_ = false;
            jobs_.clear();
        }
        // Called with the mutex free, because Work has to lock it before it can return; waiting
        // while holding it would deadlock.
        tasks_.CancelAndJoin();
    }

private:
    void Work(const std::atomic<bool>& cancelled) {
        for (;;) {
            Job job;
            {
                std::lock_guard lock(mutex_);
                // The queue is checked and working_ cleared under the lock Enqueue takes, so a new
                // job is either seen here or finds working_ false and starts another worker.
                if (jobs_.empty() || cancelled) {
                    working_ = false;
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // The lock is not held here, so Enqueue need not wait for a picture to finish.
            auto texture = job.art->Rasterise(job.width, job.height);
            // Posted even when the texture is null, since Arrived must still clear pending_.
            MainThreadQueue::Post([art = job.art, w = job.width, h = job.height, texture = std::move(texture)]() mutable {
                art->Arrived(w, h, std::move(texture));
            });
        }
    }

    // Guards jobs_ and working_.
    std::mutex mutex_;
    std::deque<Job> jobs_;
    bool working_ = false;
    // Declared last so that it is destroyed first, while the mutex and queue that Work uses still
    // exist.
    BackgroundTasks tasks_;
};

void VectorArt::SetBackgroundRasterising(bool background) { BackgroundRasteriser::Get().enabled = background; }

void VectorArt::StopBackgroundRasterising() { BackgroundRasteriser::Get().Stop(); }

void VectorArt::Prefetch(int width, int height) {
    // Only a first size is made ahead; once sized_ has an entry, At has something to show.
    if (!BackgroundRasteriser::Get().enabled || pending_ || !sized_.empty()) return;
    pending_ = true;
    // Clamped to the same range as in At, so the later request finds this size.
    BackgroundRasteriser::Get().Enqueue({shared_from_this(), std::clamp(width, 1, 8192), std::clamp(height, 1, 8192)});
}

void VectorArt::Arrived(int width, int height, std::shared_ptr<Texture> texture) {
    pending_ = false;
    Keep(width, height, std::move(texture));
}

std::shared_ptr<VectorArt> VectorArt::Open(const std::filesystem::path& file) {
    if (file.extension() != ".svg") return nullptr;
    // A root tag that does not close within the header gives a zero size and is refused below.
    const Vec2 size = DeclaredSize(ReadFile(file, kHeaderBytes));
    if (size.x < 1 || size.y < 1 || size.x > 16384 || size.y > 16384) return nullptr;
    // Fractions round up so the picture's edge is not cut: 23.5x40 becomes 24x40. The source stays
    // empty, which tells Rasterise to read the file.
    return std::shared_ptr<VectorArt>(new VectorArt(file, {}, file.stem().string(), {std::ceil(size.x), std::ceil(size.y)}));
}

std::shared_ptr<VectorArt> VectorArt::FromSource(std::string svg, std::string name) {
    const Vec2 size = DeclaredSize(svg);
    if (size.x < 1 || size.y < 1 || size.x > 16384 || size.y > 16384) return nullptr;
    return std::shared_ptr<VectorArt>(
        new VectorArt({}, std::move(svg), std::move(name), {std::ceil(size.x), std::ceil(size.y)}));
}

const std::shared_ptr<Texture>& VectorArt::Native() {
    if (!nativeTexture_) {
        const int width = static_cast<int>(native_.x);
        const int height = static_cast<int>(native_.y);
        // Reuses a rasterisation already made at the native size before making one.
        for (const Sized& s : sized_)
            if (s.width == width && s.height == height) nativeTexture_ = s.texture;
        if (!nativeTexture_) nativeTexture_ = Rasterise(width, height);
    }
    return nativeTexture_;
}

// Both sides must cover the request, so the picture is only ever scaled down. With 100x100 and
// 200x200 held, 120x90 gets the larger one. Null when none covers.
const VectorArt::Sized* VectorArt::SmallestCovering(int width, int height) const {
    const Sized* best = nullptr;
    for (const Sized& s : sized_)
        if (s.width >= width && s.height >= height && (best == nullptr || s.width * s.height < best->width * best->height))
            best = &s;
    return best;
}

std::shared_ptr<Texture> VectorArt::At(int width, int height, bool exact, bool* approximate) {
    // Sizes of zero or less become 1, and the upper limit keeps the area products in
    // SmallestCovering within an int.
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    if (approximate) *approximate = false;
    const int frame = Time::frameCount;
    for (Sized& s : sized_) {
        if (s.width != width || s.height != height) continue;
        s.lastUsedFrame = frame;
        return s.texture;
    }
    // Nothing is held to stand in, so the caller gets null with approximate set and should ask
    // again on a later frame.
    if (!exact && sized_.empty() && BackgroundRasteriser::Get().enabled) {
        if (!pending_) {
            pending_ = true;
            BackgroundRasteriser::Get().Enqueue({shared_from_this(), width, height});
        }
        if (approximate) *approximate = true;
        return nullptr;
    }
    // The same size asked for in a later frame means resizing has stopped and the exact picture is
    // worth making. Holding 100x100, a request for 110x110 makes 165x165; 130x130 on the next
    // frame is served from that, and 130x130 again on the frame after is made exactly.
    const bool holdsStill = lastAskedWidth_ == width && lastAskedHeight_ == height && lastAskedFrame_ != frame;
    lastAskedWidth_ = width;
    lastAskedHeight_ = height;
    lastAskedFrame_ = frame;
    if (exact || holdsStill || sized_.empty()) return Keep(width, height, Rasterise(width, height));
    if (approximate) *approximate = true;
    if (const Sized* covering = SmallestCovering(width, height)) return covering->texture;
    // Growing: a size half again as large covers the next frames of the growth too.
    const int w = std::min(8192, width + width / 2);
    const int h = std::min(8192, height + height / 2);
    return Keep(w, h, Rasterise(w, h));
}

std::shared_ptr<Texture> VectorArt::Keep(int width, int height, std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    // A size can arrive from the worker after At has made it; replacing the entry keeps one per
    // size.
    std::erase_if(sized_, [&](const Sized& s) { return s.width == width && s.height == height; });
    // When the list is full, the size unused for longest goes. If even that one was used this
    // frame nothing goes, and the list grows past kMaxSizes.
    if (static_cast<int>(sized_.size()) >= kMaxSizes) {
        const auto oldest = std::min_element(sized_.begin(), sized_.end(), [](const Sized& a, const Sized& b) {
            return a.lastUsedFrame < b.lastUsedFrame;
        });
        // One picture on many buttons of a screen would otherwise be made anew every frame.
        if (oldest->lastUsedFrame != Time::frameCount) sized_.erase(oldest);
    }
    sized_.push_back({width, height, texture, Time::frameCount});
    return texture;
}

std::shared_ptr<Texture> VectorArt::Rasterise(int width, int height) const {
    // A picture stretched out of its own shape is made in its shape, covering the asked size,
    // and the stretch left to the draw, so its outlines thicken the way the stretch implies.
    const float sx = static_cast<float>(width) / native_.x;
    const float sy = static_cast<float>(height) / native_.y;
    // Both tests must be off by more than a pixel, so rounding of the asked size does not count as
    // a stretch. Art of 100x50 asked at 200x200 has scales 2 and 4, is off by 200 and 100, and is
    // made at 400x200.
    const bool stretched = std::fabs(native_.x * sy - static_cast<float>(width)) > 1 &&
                           std::fabs(native_.y * sx - static_cast<float>(height)) > 1;
    if (stretched) {
        const float cover = std::max(sx, sy);
        // The 0.01 absorbs float error, which could otherwise push an exact 200 up to 201.
        width = std::min(8192, static_cast<int>(std::ceil(native_.x * cover - 0.01f)));
        height = std::min(8192, static_cast<int>(std::ceil(native_.y * cover - 0.01f)));
    }
    const std::string bytes = source_.empty() ? ReadFile(file_) : source_;
    if (bytes.empty()) {
        spdlog::warn("cannot read picture {}", file_.string());
        return nullptr;
    }
    const std::string& name = name_;
    // The lookup takes the source bytes, so the file is read even when the picture is already
    // cached.
    if (auto cached = PictureDiskCache::Load(bytes, width, height)) {
        cached->SetName(name);
        return cached;
    }
    const std::string sized = SizedTo(bytes, native_, width, height);
    // SDL reads straight from this memory without copying, so the string must outlive the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* surface = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    // IMG_LoadSVG_RW leaves the stream open, so it is closed here on success and failure alike.
    if (rw) SDL_RWclose(rw);
    if (surface == nullptr) {
        spdlog::warn("cannot rasterise picture {} at {}x{}: {}", name_, width, height, IMG_GetError());
        return nullptr;
    }
    // FromSurface takes the surface over and frees it, so there is nothing to release here.
    auto texture = Texture::FromSurface(surface, name);
    if (texture) PictureDiskCache::Store(bytes, width, height, *texture);
    return texture;
}

}  // namespace engine
