/*
 * Opens SVG files as VectorArt and checks which textures it makes, reuses and drops for the sizes
 * asked of it. A request may first be answered from a size already held, then from
 * PictureDiskCache, and otherwise by rasterising, either in place or on a background worker whose
 * results arrive through MainThreadQueue::Pump. The frame count decides which sizes are still in
 * use and whether a size holds still, so tests set Time::frameCount by hand. That counter, the
 * cache folder and the worker switch are shared static state and have to be put back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Time.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/io/TempResources.h"
#include "platform/render/PictureDiskCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorArt.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A red 40 x 20 picture with a blue right half, so a stretch that lost the right edge shows.
constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect width="20" height="20" fill="#ff0000"/><rect x="20" width="20" height="20" fill="#0000ff"/></svg>)";

class VectorArtTest : public iotest::TempResources {
protected:
    VectorArtTest() { Put("art/pic.svg", kPicture); }
    ~VectorArtTest() override {
        // An empty folder path and frame 0 undo what single tests set, so later tests do not
        // inherit a cache or a frame number.
        PictureDiskCache::SetFolder({});
        Time::frameCount = 0;
    }

    // Each call gives an object that holds no sizes yet, so a test can open the picture again to
    // get past the textures held in memory.
    std::shared_ptr<VectorArt> Open() { return VectorArt::Open(root / "art/pic.svg"); }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(VectorArtTest, SizeComesFromTheHeaderWithoutRasterising) {
    // A height of 95.5px rounds up to 96, and without width and height the last two viewBox
    // numbers are used, with spaces or commas between them. The stroke-width case makes sure that
    // its ending is not taken for a width.
    const struct {
        const char* svg;
        Vec2 size;
    } cases[] = {
        {R"(<svg width="600" height="1000">)", {600, 1000}},
        {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="190px" height="95.5px">)", {190, 96}},
        {R"(<svg viewBox="0 0 1080 1920">)", {1080, 1920}},
        {R"(<svg stroke-width="3" viewBox="0,0,30,40">)", {30, 40}},
    };
    for (const auto& c : cases) {
        Put("art/case.svg", std::string(c.svg) + "<rect width=\"1\" height=\"1\"/></svg>");
        auto art = VectorArt::Open(root / "art/case.svg");
        ASSERT_TRUE(art) << c.svg;
        EXPECT_EQ(art->NativeSize(), c.size) << c.svg;
        // Nothing is held after reading the size, which shows that no pixels were made for it.
        EXPECT_EQ(art->HeldSizes(), 0) << c.svg;
    }
    // Refused are a picture with no size, one with a zero width, text that is no SVG, and one too
    // large to rasterise.
    for (const char* refused : {"<svg>", "<svg width=\"0\" height=\"5\">", "not a picture", "<svg width=\"99999\" height=\"5\">"}) {
        Put("art/bad.svg", refused);
        EXPECT_EQ(VectorArt::Open(root / "art/bad.svg"), nullptr) << refused;
    }
    Put("art/pic.png", "png bytes");
    EXPECT_EQ(VectorArt::Open(root / "art/pic.png"), nullptr);
}

TEST_F(VectorArtTest, RasterisesAtTheAskedSizeAndCoversAStretchInItsOwnShape) {
    auto art = Open();
    ASSERT_TRUE(art);
    const struct {
        int width, height;  // asked
        int madeWidth, madeHeight;
    } cases[] = {{20, 10, 20, 10}, {41, 20, 41, 20}, {100, 20, 100, 50}, {40, 60, 120, 60}};
    for (const auto& c : cases) {
        // A new frame per case lets the sizes of earlier frames be dropped, which keeps the number
        // held at the limit.
        ++Time::frameCount;
        const auto texture = art->At(c.width, c.height, true);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), c.madeWidth) << c.width << "x" << c.height;
        EXPECT_EQ(texture->Height(), c.madeHeight) << c.width << "x" << c.height;
        EXPECT_EQ(texture->PixelAt(0, c.madeHeight / 2), (Color{1, 0, 0, 1}));
        EXPECT_EQ(texture->PixelAt(c.madeWidth - 1, c.madeHeight / 2), (Color{0, 0, 1, 1}));
    }
    EXPECT_EQ(art->HeldSizes(), VectorArt::kMaxSizes);
    // Asking for 40 x 60 again still gives the covering width of 120.
    EXPECT_EQ(art->At(40, 60, true)->Width(), 120);
}

TEST_F(VectorArtTest, EverySizeDrawnInOneFrameIsKeptForTheNext) {
    auto art = Open();
    std::vector<std::shared_ptr<Texture>> drawn;
    Time::frameCount = 1;
    // Five sizes are drawn within one frame, more than the usual limit; dropping one would mean
    // making it again on every frame.
    for (int width = 10; width <= 50; width += 10) drawn.push_back(art->At(width, width / 2, true));
    EXPECT_EQ(art->HeldSizes(), 5);
    Time::frameCount = 2;
    // Comparing pointers proves that the held textures are reused, not made again with equal
    // pixels.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(art->At(10 * (i + 1), 5 * (i + 1), true), drawn[static_cast<std::size_t>(i)]);
    // A later screen needs fewer: the sizes no longer drawn give way to new ones.
    Time::frameCount = 3;
    art->At(60, 30, true);
    EXPECT_EQ(art->HeldSizes(), 5);
}

TEST_F(VectorArtTest, AChangingSizeIsDrawnFromALargerRasterisationUntilItHoldsStill) {
    auto art = Open();
    Time::frameCount = 1;
    // The false argument allows an approximate texture. Nothing is held yet, so this one is made
    // at exactly 40 x 20, and the repeat below returns it as exact.
    const auto first = art->At(40, 20, false);
    bool approximate = true;
    EXPECT_EQ(art->At(40, 20, false, &approximate), first);
    EXPECT_FALSE(approximate);

    // Shrinking: the larger picture covers it.
    Time::frameCount = 2;
    EXPECT_EQ(art->At(30, 15, false, &approximate), first);
    EXPECT_TRUE(approximate);
    // Growing past every held size: one rasterisation with room to grow.
    Time::frameCount = 3;
    // The asked width is enlarged by half, 60 * 1.5 = 90, so further growth can be drawn from this
    // texture without rasterising on each frame.
    const auto grown = art->At(60, 30, false, &approximate);
    EXPECT_TRUE(approximate);
    EXPECT_EQ(grown->Width(), 90);
    // The same size on the next frame: it holds still, so it gets its own pixels.
    Time::frameCount = 4;
    // The 90-wide texture could still cover this, but a size asked for on two frames in a row gets
    // its own exact one.
    const auto still = art->At(60, 30, false, &approximate);
    EXPECT_FALSE(approximate);
    EXPECT_EQ(still->Width(), 60);
}

TEST_F(VectorArtTest, ASpriteOfVectorArtDrawsFromTheShownSizeAndKeepsItsOwnSize) {
    auto sprite = Sprite::Load("art/pic");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->IsVector());
    EXPECT_EQ(sprite->PixelSize(), (Vec2{40, 20}));
    // The shown size is rounded to whole pixels, so 19.6 x 10.2 becomes 20 x 10. The sprite's own
    // texture stays at the native width of 40.
    const Sprite::Shown shown = sprite->ForShownSize({19.6f, 10.2f}, true);
    ASSERT_NE(shown.texture, nullptr);
    EXPECT_EQ(shown.texture->Width(), 20);
    EXPECT_EQ(shown.rect.width, 20);
    EXPECT_EQ(shown.rect.height, 10);
    EXPECT_EQ(sprite->GetTexture()->Width(), 40);
}

TEST_F(VectorArtTest, TheDiskCacheAnswersBeforeRasterisingAndIsKeyedByContentAndSize) {
    PictureDiskCache::SetFolder(testsupport::MakeTempFolder("dresscat-pictures"));
    // A cached entry for this content and size wins over rasterising: it is green.
    auto green = Texture::Create(20, 10);
    // Green occurs nowhere in the picture, so a green pixel can only have come from the stored
    // entry.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) green->SetPixel(x, y, {0, 1, 0, 1});
    PictureDiskCache::Store(kPicture, 20, 10, *green);
    EXPECT_EQ(Open()->At(20, 10, true)->PixelAt(5, 5), (Color{0, 1, 0, 1}));
    // Another size or other content misses, rasterises and is stored for next time.
    EXPECT_EQ(Open()->At(22, 10, true)->PixelAt(5, 5), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(std::filesystem::exists(PictureDiskCache::EntryFile(kPicture, 22, 10)));
    // One added space changes the content but not the drawing, and must still lead to another
    // entry.
    EXPECT_NE(PictureDiskCache::EntryFile(kPicture, 22, 10), PictureDiskCache::EntryFile(std::string(kPicture) + " ", 22, 10));
    std::filesystem::remove_all(PictureDiskCache::Folder());
}

TEST_F(VectorArtTest, ADamagedCacheEntryIsDroppedAndThePictureMadeAgain) {
    PictureDiskCache::SetFolder(testsupport::MakeTempFolder("dresscat-pictures"));
    const auto entry = PictureDiskCache::EntryFile(kPicture, 40, 20);
    // This fills the cache: the entry is missing, so the picture is rasterised and stored.
    Open()->At(40, 20, true);
    const std::string good = Read(entry);
    // An entry is a 20-byte header followed by four bytes per pixel: 20 + 40 * 20 * 4 = 3220.
    ASSERT_EQ(good.size(), 20u + 40u * 20u * 4u);
    // Byte 100 lies past the header, in the pixels, so that damage leaves size and header intact
    // and only a check over the content can notice it. The others break the length or the header
    // fields.
    const struct {
        const char* what;
        std::string bytes;
    } damages[] = {
        {"a flipped pixel", [&] { std::string b = good; b[100] = static_cast<char>(b[100] ^ 0x40); return b; }()},
        {"cut short", good.substr(0, good.size() / 2)},
        {"too long", good + "x"},
        {"a wrong header", "XXXX" + good.substr(4)},
        {"a huge size", [&] { std::string b = good; b[8] = b[9] = b[10] = b[11] = '\x7f'; return b; }()},
        {"empty", ""},
    };
    for (const auto& damage : damages) {
        // The temporary stream closes at the end of this statement, so the damaged bytes are on
        // disk before Load reads them.
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << damage.bytes;
        EXPECT_EQ(PictureDiskCache::Load(kPicture, 40, 20), nullptr) << damage.what;
        // Load itself deletes the bad entry, so the next request misses and writes a new one.
        EXPECT_FALSE(std::filesystem::exists(entry)) << damage.what;
        const auto texture = Open()->At(40, 20, true);
        ASSERT_TRUE(texture) << damage.what;
        EXPECT_EQ(texture->PixelAt(39, 10), (Color{0, 0, 1, 1})) << damage.what;
        // The new entry must equal the first one byte for byte, so the same picture and size have
        // to give the same file each time.
        EXPECT_EQ(Read(entry), good) << damage.what;
    }
    std::filesystem::remove_all(PictureDiskCache::Folder());
}

TEST_F(VectorArtTest, OffTheMainThreadAFirstPictureArrivesOnALaterFrameAndExactOnesNeverWait) {
    VectorArt::SetBackgroundRasterising(true);
    auto art = Open();
    bool approximate = false;
    // With the worker on and nothing held to draw from, the first call returns null and reports
    // approximate; the caller has to ask again later.
    EXPECT_EQ(art->At(20, 10, false, &approximate), nullptr);
    EXPECT_TRUE(approximate);
    std::shared_ptr<Texture> arrived;
    // Waits at most about 2000 short sleeps. Pump has to run on this thread, because it hands over
    // the worker's result, and the frame count moves on as it would in a game.
    for (int frame = 1; frame < 2000 && !arrived; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        MainThreadQueue::Pump();
        Time::frameCount = frame;
        arrived = art->At(20, 10, false, &approximate);
    }
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(approximate);
    EXPECT_EQ(arrived->Width(), 20);
    EXPECT_EQ(arrived->PixelAt(19, 5), (Color{0, 0, 1, 1}));
    // An exact request is rasterised within the call even while the worker is on, so it never
    // returns null for lack of time.
    EXPECT_EQ(Open()->At(30, 15, true)->Width(), 30);

    // A picture about to be shown is made ahead; with the worker off, asking ahead does nothing.
    auto ahead = Open();
    ahead->Prefetch(24, 12);
    // HeldSizes turns above 0 once the prefetched texture has been handed over by Pump.
    for (int i = 0; i < 2000 && ahead->HeldSizes() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        MainThreadQueue::Pump();
    }
    EXPECT_EQ(ahead->At(24, 12, false, &approximate)->Width(), 24);
    EXPECT_FALSE(approximate);
    VectorArt::SetBackgroundRasterising(false);
    // A newly opened object is needed, since the one above already holds 24 x 12.
    auto idle = Open();
    idle->Prefetch(24, 12);
    EXPECT_EQ(idle->HeldSizes(), 0);
    // The worker is shared by the whole process, so it is stopped and switched off for the tests
    // that follow.
    VectorArt::StopBackgroundRasterising();
    VectorArt::SetBackgroundRasterising(false);
}

}  // namespace
