/*
 * Bakes a score into an Ogg file, as a track or as an effect. The instruments are parsed before
 * the score, whose parts take their patches from them, and the chosen kind decides both the mix
 * and the encoder's quality.
 */
#include "common/SourceFile.h"
#include "score/Mixdown.h"
#include "score/ScoreReader.h"
#include "synth/OggEncoder.h"

int main(int argc, char** argv) {
    using namespace dz::bake;
    return runBaker([&] {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.size() != 4 || (arguments[0] != "track" && arguments[0] != "effect")) {
            throw std::runtime_error("usage: bake-sound track|effect INSTRUMENTS SOURCE OUTPUT");
        }
        constexpr float kTrackQuality = 0.25F;
        constexpr float kEffectQuality = 0.4F;
        const Score score = readScore(readSource(arguments[2]), readPatches(readSource(arguments[1])));
        // No single line is to blame, so the message points at the first.
        if (score.parts.empty()) throw SourceError(arguments[2] + ":1: there is nothing to play");
        writeBaked(arguments[3], arguments[0] == "track" ? encodeOgg(mixTrack(score), kTrackQuality)
                                                         : encodeOgg(mixEffect(score), kEffectQuality));
    });
}
