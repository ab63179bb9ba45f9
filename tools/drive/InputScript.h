#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dz::drive {

class Driver;

// Recorded input, one action a line, with `#` comments. Frames count from 1.
//
//     FRAME key NAME down|up
//     FRAME touch ID began|moved|ended X Y
//     FRAME app suspend|resume|exit
//     FRAME alert BUTTON
//     FRAME shot FILE.png
//
// A bad line is a Failure that names it.
class InputScript {
public:
    using Action = std::function<void(Driver&)>;

    InputScript() = default;
    InputScript(std::string_view text, std::string sourceName);
    static InputScript load(const std::filesystem::path& file);

    // 0 without any line.
    std::int64_t lastFrame() const { return lines_.empty() ? 0 : lines_.back().frame; }

    // Gives the script's next frame its input, steps the driver and takes that frame's shots.
    void playFrame(Driver& driver);
    // Frame after frame, up to the last line.
    void playAll(Driver& driver);

private:
    struct Line {
        int number = 0;
        std::int64_t frame = 0;
        bool isAfterStep = false;
        Action action;
    };

    void runDueLines(Driver& driver, bool isAfterStep);

    std::string sourceName_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    std::int64_t frame_ = 0;
};

} // namespace dz::drive
