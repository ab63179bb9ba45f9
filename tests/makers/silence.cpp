// Writes an Ogg Vorbis file of silence, for tests of what a long sound costs: quiet.ogg SECONDS [DECLARED_SECONDS].
// With DECLARED_SECONDS the last page says that the sound ends there, however long it plays. It is mono at 8 kHz so
// that it is made in moments; the game decodes it at the rate of its sound card all the same.
#include "support/OggPages.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Samples per second, used both to encode and to turn the seconds of the command line into
// samples.
constexpr long kRate = 8000;

void append(std::string& bytes, const ogg_page& page) {
    // A page only points into memory that its stream reuses, so header and body are copied here
    // before the next call on the stream.
    bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

std::string silence(long seconds) {
    vorbis_info info;
    vorbis_info_init(&info);
    // One channel at quality -0.1, the lowest that Vorbis offers, which keeps the file small.
    if (vorbis_encode_init_vbr(&info, 1, kRate, -0.1F) != 0)
        throw std::runtime_error("the encoder refused its setting");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string bytes;
    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&state, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing here puts out the three headers even though they don't fill a page, and so the
    // sound starts on a page of its own, as Vorbis in Ogg demands.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(bytes, page);

    constexpr int kChunk = 4096;
    // One second is 8000 samples: rounds of 4096 and 3904, then left is -192 and a last round of 0
    // samples ends the sound. Zero seconds go straight to that last round.
    for (long left = seconds * kRate;; left -= kChunk) {
        const int samples = left > 0 ? static_cast<int>(std::min<long>(left, kChunk)) : 0;
        if (samples > 0) {
            float** buffer = vorbis_analysis_buffer(&state, samples);
            std::fill(buffer[0], buffer[0] + samples, 0.0F);
        }
        // A count of 0 tells the encoder that the sound is over. It must still be drained below
        // before the loop is left, or the tail and the end mark of the stream would be lost.
        vorbis_analysis_wrote(&state, samples);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                // This gives only pages that are full; what remains after the last round is
                // flushed below the loop.
                while (ogg_stream_pageout(&stream, &page) != 0)
                    append(bytes, page);
            }
        }
        if (samples == 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        append(bytes, page);

    // The block and the state refer to the info, so the info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: make-silence OUTPUT SECONDS [DECLARED_SECONDS]\n";
        return EXIT_FAILURE;
    }
    std::string bytes = silence(std::stol(argv[2]));
    // The declared end is passed in samples: 2 seconds become 16000.
    if (argc == 4) bytes = dz::understated(std::move(bytes), static_cast<std::uint64_t>(std::stol(argv[3])) * kRate);
    std::ofstream(argv[1], std::ios::binary) << bytes;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "make-silence: " << error.what() << '\n';
    return EXIT_FAILURE;
}
