#pragma once

#include "platform/audio/AudioOutput.h"

#include <string>
#include <vector>

namespace dz {

// An output that makes no noise, and notes what it was asked to play.
class SoundLog final : public AudioOutput {
public:
    // The stems of the files, in order: "jump", "theme".
    std::vector<std::string> played;

    std::unique_ptr<Samples> load(const Clip&, std::string) override { return nullptr; }
    void play(int, const Clip& clip, int) override { played.push_back(clip.file.stem()); }
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setGain(int, double) override {}
};

} // namespace dz
