#include "launch/Session.h"

#include "app/App.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/files/Files.h"
#include "platform/files/StandardFolders.h"
#include "scenes/Screens.h"

namespace dz {
namespace {

namespace fs = std::filesystem;

// A link that leads nowhere stands in the way of making the folder, which the system calls "File exists".
std::string whyNotMade(const fs::path& folder, const std::error_code& error) {
    if (error != std::errc::file_exists) return error.message();
    fs::path part;
    for (const fs::path& name : folder) {
        part /= name;
        std::error_code ignored;
        if (fs::is_symlink(part, ignored) && !fs::exists(part, ignored)) {
            // Through any links after it, to the name that is missing.
            const std::optional<fs::path> missing = endOfLinks(part);
            if (!missing) return error.message();
            return fmt::format("{} is a link to {}, which is missing", part == folder ? "it" : part.string(),
                               missing->string());
        }
    }
    return error.message();
}

Files::Folders foldersFor(const LaunchOptions& options, const fs::path& scratch) {
    Files::Folders folders{.documents = options.documents.value_or(scratch / "documents"),
                           .temporary = scratch / "temporary"};
    // Better to say so now than when the first save fails.
    std::error_code error;
    fs::create_directories(folders.documents, error);
    if (error) {
        throw Failure(fmt::format("cannot use {} for documents: {}", folders.documents.string(),
                                  whyNotMade(folders.documents, error)));
    }
    // The folder is found once, so that a link on the way re-pointed in play, as to another profile, cannot lead the
    // writes of this game's progress into a folder that another game may hold.
    fs::path found = fs::canonical(folders.documents, error);
    if (error)
        throw Failure(fmt::format("cannot use {} for documents: {}", folders.documents.string(), error.message()));
    folders.documents = std::move(found);
    if (options.resources) {
        if (!fs::is_directory(*options.resources, error)) {
            throw Failure(fmt::format("there is no resource folder {}", *options.resources));
        }
        folders.resources.emplace_back(*options.resources);
    }
    folders.resources.push_back(bakedResourcesFolder());
    return folders;
}

} // namespace

Session::Session(const LaunchOptions& options)
    : device_(deviceNamed(options.device)), files_(foldersFor(options, scratch_.path())), documentsLock_(files_),
      runtime_({device_, files_, codec_, options.audio, options.host, options.seed}) {
    runtime_.display().textures().setDecodesOnLoad(options.decodesOnLoad);
    runtime_.display().textures().setChecksOnLoad(options.checksPicturesOnLoad);
}

Session::~Session() {
    try {
        if (hasStarted_) runtime_.system.emit(SystemEvent::ApplicationExit);
    } catch (const std::exception& error) {
        runtime_.log.report("{}", error.what());
    }
}

void Session::start(bool showsSplash) {
    if (const std::optional<std::string>& notice = documentsLock_.notice()) runtime_.log.report("{}", *notice);
    app_ = std::make_unique<App>(runtime_);
    registerScreens(*app_);
    if (showsSplash) {
        requireScreenFiles(*app_);
        runtime_.system.emit(SystemEvent::ApplicationStart);
    } else {
        app_->startServices();
    }
    hasStarted_ = true;
}

} // namespace dz
