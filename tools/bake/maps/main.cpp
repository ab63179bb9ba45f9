/*
 * Picks one of three jobs from the command line: baking a level, drawing its preview, or cutting a
 * tile sheet. The first word and the exact number of words select the job, and anything else
 * throws the usage text from inside the function given to runBaker.
 */
#include "maps/MapBaker.h"
#include "maps/OpenLevel.h"
#include "maps/drawing/LevelPreview.h"
#include "maps/drawing/TileSheet.h"
#include "pictures/Png.h"

namespace {

constexpr const char* kUsage = "usage: bake-maps bake LEVEL OUT.json\n"
                               "       bake-maps preview LEVEL OUT.png\n"
                               "       bake-maps tiles TILESET DRAWING OUT.png";

} // namespace

int main(int argc, char** argv) {
    using namespace dz::bake;
    // argv[0] is skipped, so words[0] is the job and the counts below include it.
    const std::vector<std::string> words(argv + 1, argv + argc);
    return runBaker([&] {
        if (words.size() == 3 && words[0] == "bake") {
            writeBaked(words[2], bakeLevelFile(words[1]));
        } else if (words.size() == 3 && words[0] == "preview") {
            const OpenLevel level(readLevelLines(words[1]));
            writePng(words[2], drawLevelPreview(level.plan, DZ_RESOURCES_DIR "/map"));
        } else if (words.size() == 4 && words[0] == "tiles") {
            writePng(words[3], drawTileSheet(Tileset::read(words[1]), drawArtwork(words[2])));
        } else {
            throw std::runtime_error(kUsage);
        }
    });
}
