/*
 * Encodes stereo samples as an Ogg Vorbis stream held in memory. encodeOgg feeds an Encoder in
 * chunks; each chunk passes from the analysis buffer through blocks and packets into pages, whose
 * bytes pile up in one string. The constructor writes the headers ahead of the sound, and finish
 * must come last, and once, since it ends the stream.
 */
#include "synth/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <span>
#include <stdexcept>

namespace dz::bake {
namespace {

// Owns the library's state for one stereo stream.
class Encoder {
public:
    explicit Encoder(float quality) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        // The serial number is usually random; a fixed one keeps the bytes the same from bake to bake.
        ogg_stream_init(&stream_, 1);
        writeHeaders();
    }
    // The library's structs point at one another and own memory, so a copy would share that memory
    // and free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // `samples` must not be empty, since a count of 0 tells the library that the stream has ended.
    void write(std::span<const Sample> samples) {
        float** channels = vorbis_analysis_buffer(&state_, static_cast<int>(samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            channels[0][i] = samples[i].left;
            channels[1][i] = samples[i].right;
        }
        encode(static_cast<int>(samples.size()));
    }

    std::string finish() {
        // Ending the stream lets out the blocks still held back; the flush then forces out a last
        // page that is not full.
        encode(0);
        takePages(ogg_stream_flush);
        return bytes_;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        // Flushing here makes the sound start on a fresh page, as the format asks.
        takePages(ogg_stream_flush);
    }

    void encode(int newSamples) {
        vorbis_analysis_wrote(&state_, newSamples);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
        takePages(ogg_stream_pageout);
    }

    void takePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own memory, so its bytes are copied before the next
        // call.
        for (ogg_page page; nextPage(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

} // namespace

std::string encodeOgg(const Audio& audio, float quality) {
    constexpr std::size_t kChunkSamples = 4096;
    Encoder encoder(quality);
    // 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < audio.size(); at += kChunkSamples) {
        encoder.write(std::span(audio).subspan(at, std::min(kChunkSamples, audio.size() - at)));
    }
    return encoder.finish();
}

} // namespace dz::bake
