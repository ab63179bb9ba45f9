/*
 * Binds named flags on a CLI11 parser to variables that the caller owns, so that parsing fills
 * them in directly, then runs the program's body behind one set of handlers that turns every
 * standard exception into an exit status. Flags must be added before run, and the bound variables
 * must still exist when it parses, because the parser keeps references to them.
 */
#include "launch/CommandLine.h"

#include "launch/Session.h"
#include "platform/core/Failure.h"
#include "platform/core/ParseExactly.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <new>

namespace dz {

CommandLine::CommandLine(const std::string& program, const std::string& summary, LaunchOptions& launch)
    : parser_(std::make_unique<CLI::App>(summary, program)) {
    parser_->set_version_flag("--version", fmt::format("{} {}", kGameTitle, DZ_VERSION));
    parser_->add_option("--device", launch.device, "The device to pose as: " + listDeviceNames())->type_name("NAME");
    addText("--documents", "DIR", launch.documents, "The folder for the save");
    addText("--resources", "DIR", launch.resources, "A folder that is searched before the baked resources");
}

// Defined here because unique_ptr needs the complete CLI::App to delete it, and the header only
// declares that class.
CommandLine::~CommandLine() = default;

void CommandLine::addSwitch(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::addText(const std::string& name, const std::string& valueName, std::optional<std::string>& value,
                          const std::string& help) {
    // The name is copied, since this runs later, during the parse; the value is held by reference.
    // An empty text throws through the parser into the handlers of run.
    const auto store = [name, &value](const std::string& text) {
        if (text.empty()) throw Failure(name + " needs a value");
        value = text;
    };
    parser_->add_option_function<std::string>(name, store, help)->type_name(valueName);
}

void CommandLine::addCount(const std::string& name, std::optional<std::uint64_t>& value, const std::string& help) {
    const auto store = [name, &value](const std::string& text) {
        value = parseExactly<std::uint64_t>(text);
        if (!value) throw Failure(fmt::format("{} needs a whole number, 0 or more, not \"{}\"", name, text));
    };
    parser_->add_option_function<std::string>(name, store, help)->type_name("N");
}

int CommandLine::run(int argc, const char* const* argv, const std::function<void()>& program) try {
    parser_->parse(argc, argv);
    program();
    return EXIT_SUCCESS;
} catch (const CLI::Success& request) {
    // Asking for help or the version arrives as an exception too. This handler must come first, as
    // CLI::Success also derives from std::exception and would otherwise be reported as a failure.
    return parser_->exit(request);
} catch (const std::exception& error) {
    const std::string reason = dynamic_cast<const std::bad_alloc*>(&error) != nullptr
                                   ? "there is not enough memory to start; close other programs and try again"
                                   : error.what();
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), reason);
    if (tell_) tell_(reason);
    return EXIT_FAILURE;
}

} // namespace dz
