#include "platform/audio/Audio.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "support/TestRuntime.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace dz {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// A file that is swapped for a pipe while it is being looked at and read is found out as a pipe, however the two fall,
// and nothing waits on the pipe for a writer that never comes.
TEST(SwappedForAPipe, NoReaderWaitsForAWriter) {
    TestRuntime test;
    std::string sound = "OggS"s + std::string(24, '\0') + "\1vorbis\0\0\0\0\1\xE8\x03\0\0"s;
    sound.resize(58);
    test.files.write(Folder::Resource, "real.ogg", sound + "OggS\0\4\xD0\x07\0\0\0\0\0\0"s);
    test.codec.savePng({2, 2, {0xFF0000FFU, 0xFF00FF00U, 0xFFFF0000U, 0}}, test.files.locate(Folder::Resource, "a"));
    const std::filesystem::path folder = test.files.locate(Folder::Resource, "real.ogg").parent_path();
    std::filesystem::rename(folder / "a", folder / "real.png");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);

    struct Reader {
        const char* name;
        const char* file;
        std::function<void()> read;
    };
    const Reader readers[] = {
        {"the picture decoder", "swapped.png", [&] { test.codec.load(folder / "swapped.png"); }},
        {"the picture header", "swapped.png",
         [&] {
             test.runtime.display().textures().load("swapped.png");
             test.runtime.display().textures().releaseUnused();
         }},
        {"the sound loader", "swapped.ogg", [&] { test.runtime.audio().loadSound("swapped.ogg"); }},
    };
    const std::filesystem::path pipe = folder / "pipe";
    // Lets go of a reader that waits on the pipe: a writer opens only while a reader has it open.
    const auto letGo = [&] {
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
        return writer >= 0;
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        const std::filesystem::path swapped = folder / reader.file;
        const std::filesystem::path real = folder / ("real" + swapped.extension().string());
        std::filesystem::create_symlink(real, swapped);

        constexpr int kReads = 2000;
        std::atomic<int> reads = 0;
        std::atomic<bool> isSwapping = true;
        std::atomic<bool> isReading = true;
        std::thread swapper([&] {
            const std::filesystem::path next = folder / "next";
            while (isSwapping) {
                for (const std::filesystem::path& target : {real, pipe}) {
                    ::symlink(target.c_str(), next.c_str());
                    ::rename(next.c_str(), swapped.c_str());
                }
            }
        });
        std::thread reading([&] {
            for (; reads < kReads; ++reads) {
                try {
                    reader.read();
                } catch (const Failure&) {
                }
            }
            isReading = false;
        });
        // A second without a read done is a reader that waits.
        bool hasWaited = false;
        auto lastRead = std::chrono::steady_clock::now();
        for (int seen = 0; isReading && !hasWaited; std::this_thread::sleep_for(10ms)) {
            const auto now = std::chrono::steady_clock::now();
            if (reads != seen) {
                seen = reads;
                lastRead = now;
            }
            hasWaited = now - lastRead > 1s && letGo();
        }
        reads = kReads;
        isSwapping = false;
        swapper.join();
        while (isReading)
            letGo();
        reading.join();
        EXPECT_FALSE(hasWaited);
        std::filesystem::remove(swapped);
    }
}

} // namespace
} // namespace dz
