#include "platform/display/PictureDecoder.h"

#include "platform/core/Failure.h"
#include "platform/display/Bitmap.h"

#include <gmock/gmock.h>

#include <atomic>

namespace dz {
namespace {

// Each picture is one pixel whose colour is the length of its name; "damaged.png" cannot be read.
class CountingCodec final : public ImageCodec {
public:
    Bitmap load(const std::filesystem::path& file) override {
        ++loads;
        if (file == "damaged.png") throw Failure("cannot read the picture damaged.png");
        return {1, 1, {0xFF000000U | static_cast<std::uint32_t>(file.native().size())}};
    }
    void savePng(const Bitmap&, const std::filesystem::path&) override {}
    void leaveThread() override { ++threadsLeft; }

    std::atomic<int> loads = 0;
    std::atomic<int> threadsLeft = 0;
};

TEST(PictureDecoder, EachPictureIsDecodedOnceAndAFailureReachesWhoeverTakesIt) {
    CountingCodec codec;
    {
        PictureDecoder decoder(codec, 2);
        std::vector<std::pair<std::string, std::shared_ptr<PictureDecoder::Job>>> jobs;
        for (const char* name : {"a.png", "bb.png", "ccc.png", "dddd.png", "eeeee.png", "ffffff.png"})
            jobs.emplace_back(name, decoder.decode(name, {}));
        const auto damaged = decoder.decode("damaged.png", {});

        for (const auto& [name, job] : jobs)
            EXPECT_EQ(PictureDecoder::take(*job).at(0, 0) & 0xFFU, name.size());
        EXPECT_THAT([&] { PictureDecoder::take(*damaged); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr("damaged.png")));
        EXPECT_EQ(codec.loads, 7);
    }
    EXPECT_EQ(codec.threadsLeft, 2);
    // Pictures let go before their turn, and those still queued when the decoder goes, are not decoded.
    CountingCodec idle;
    std::shared_ptr<PictureDecoder::Job> kept;
    {
        PictureDecoder decoder(idle, 0);
        decoder.decode("dropped.png", {});
        kept = decoder.decode("kept.png", {});
    }
    EXPECT_EQ(idle.loads, 0);
    EXPECT_EQ(PictureDecoder::take(*kept).at(0, 0) & 0xFFU, 8U);
}

} // namespace
} // namespace dz
