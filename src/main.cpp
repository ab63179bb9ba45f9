/*
 * Starts the game from the command line: main has the options filled in, then play adds what the
 * desktop provides and runs a session in a window.
 */
#include "launch/CommandLine.h"
#include "launch/Session.h"
#include "platform/files/StandardFolders.h"
#include "platform/sdl/MessageBox.h"
#include "platform/sdl/MixerOutput.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/services/SystemHost.h"

#include <ctime>

namespace dz {
namespace {

void play(LaunchOptions options) {
    // Audio and host are lent to the session as plain pointers. Declared before it, they are
    // destroyed after it.
    const std::unique_ptr<AudioOutput> audio = openMixerOutput();
    SystemHost host;
    // A folder given in the options wins over the user's own.
    if (!options.documents) options.documents = userDocumentsFolder();
    // The seed is replaced by the clock on every start.
    options.seed = static_cast<std::uint64_t>(std::time(nullptr));
    options.audio = audio.get();
    options.host = &host;
    options.decodesOnLoad = true;

    Session session(options);
    session.start();
    runInWindow(session.runtime(), kGameTitle, [&](double now) { session.runtime().step(now); });
}

} // namespace
} // namespace dz

int main(int argc, char** argv) {
    dz::LaunchOptions options;
    dz::CommandLine commandLine("duzizoza", "An action platformer about a small robot with a long arm.", options);
    // Started from a menu, the game would end without a word that anyone sees.
    commandLine.alsoTell([](const std::string& sentence) { dz::showWhereNoTerminal(dz::kGameTitle, sentence); });
    return commandLine.run(argc, argv, [&] { dz::play(options); });
}
