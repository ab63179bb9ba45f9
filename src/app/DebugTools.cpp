/*
 * Two aids for debugging, a screenshot key and a regular memory line in the log. Each is hooked to
 * the caller's scope and keeps a reference to the runtime, which must outlive that scope.
 */
#include "app/DebugTools.h"

#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"

#include <malloc.h>

namespace dz {
namespace {

constexpr double kMemoryLogPeriod = 10000;

// Scales by picking the nearest source pixel up or left, without blending.
Bitmap resized(const Bitmap& source, Size size) {
    Bitmap result{static_cast<int>(size.width), static_cast<int>(size.height)};
    for (int y = 0; y < result.height; ++y) {
        // The division must come before the multiplication by the width, so that `row` is the
        // start of a whole row. From 100 rows to 200, y = 51 gives 25, then 25 * width.
        const int row = y * source.height / result.height * source.width;
        for (int x = 0; x < result.width; ++x)
            result.pixels.push_back(source.pixels[row + x * source.width / result.width]);
    }
    return result;
}

// A failure to draw, encode or write ends up in the log and does not reach the key handler.
void saveScreenshot(Runtime& runtime) {
    Display& display = runtime.display();
    const std::string name = fmt::format("{}x{}_{}.png", runtime.device().pixelWidth, runtime.device().pixelHeight,
                                         static_cast<std::int64_t>(runtime.now()));
    try {
        display.codec().savePng(resized(display.draw(), display.screen().pixels),
                                runtime.files().locate(Folder::Documents, name));
    } catch (const Failure& failure) {
        runtime.log.report("{}", failure.what());
    }
}

} // namespace

void attachScreenshotKey(Runtime& runtime, const Scope& scope) {
    runtime.input().keyed.connect(scope, [&runtime](KeyEvent& event) {
        if (event.key != Key::X || event.phase != KeyPhase::Down || !runtime.scenes().current()) return;
        saveScreenshot(runtime);
        event.isHandled = true;
    });
}

void startMemoryLog(Runtime& runtime, const Scope& scope) {
    runtime.timers().every(scope, kMemoryLogPeriod, [&runtime] {
        Textures& textures = runtime.display().textures();
        // Done before measuring, so the texture figure leaves out what was just released. The log
        // therefore also frees textures as it runs.
        textures.releaseUnused();
        // The units differ: heap bytes are divided down to KB, texture bytes to MB.
        runtime.log.print("Main: \tMEMORY = {:.3f} KB\tTEXTURE = {}", mallinfo2().uordblks / 1024.0,
                          textures.decodedBytes() / 1048576.0);
    });
}

} // namespace dz
