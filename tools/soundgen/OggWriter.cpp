/*
 * Encodes interleaved float samples as Ogg Vorbis with libvorbis and libogg. Samples go in by
 * chunks, come back as analysis blocks and then as packets, and the Ogg stream gathers the packets
 * into pages for the file. One Encoder holds the library state for the whole call and frees it on
 * a normal return and on a throw alike. The file takes its final name only after the last write
 * and the close have succeeded.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <stdexcept>

namespace soundgen {
namespace {

// libvorbis state, cleared in reverse order of setup.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are initialised. A refused encoder setup throws before that,
    // and the destructor then leaves those three alone.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The libvorbis structs point at one another and own heap memory, so a copy would free the
    // same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

void WriteOgg(const Pcm& pcm, const std::filesystem::path& file, float quality) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, pcm.channels, pcm.rate, quality) != 0)
        throw std::runtime_error("the encoder refuses " + std::to_string(pcm.channels) + " channels at " +
                                 std::to_string(pcm.rate) + " Hz");
    vorbis_comment_add_tag(&e.comment, "ENCODER", "dresscat soundgen");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, 1);
    e.analysing = true;

    const auto temporary = std::filesystem::path(file).concat(".part");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + temporary.string());

    ogg_packet header, commentPacket, codebooks;
    // The three header packets must lead the stream. Flushing them, rather than waiting for a full
    // page, makes the audio start on a fresh page, as Vorbis requires.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentPacket);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);

    const std::size_t frames = pcm.Frames();
    const auto channels = static_cast<std::size_t>(pcm.channels);
    constexpr std::size_t kChunk = 4096;
    // Runs one round past the samples to signal the end: 10000 frames go in as 4096, 4096, 1808
    // and then 0.
    for (std::size_t at = 0;; at += kChunk) {
        const std::size_t n = at < frames ? std::min(kChunk, frames - at) : 0;
        if (n > 0) {
            // libvorbis wants one array per channel, so the interleaved samples are pulled apart
            // here.
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
            for (std::size_t f = 0; f < n; ++f)
                for (std::size_t c = 0; c < channels; ++c) buffer[c][f] = pcm.samples[(at + f) * channels + c];
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));  // 0 marks the end
        // Blocks overlap, so a round may yield none or several.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) WritePage(out, page);
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);
    out.close();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
    std::filesystem::rename(temporary, file);
}

}  // namespace soundgen
