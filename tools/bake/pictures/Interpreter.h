/*
 * Declares the interpreter that turns art sources into frames and pictures. runFile is the way in;
 * from there run, dispatch and the command methods call one another for nested bodies, passing a
 * Step along. Variables live in scopes, while macros, palette and parsed scripts are shared by all
 * files that one Interpreter runs.
 */
#pragma once

#include "pictures/Artwork.h"
#include "pictures/Finish.h"
#include "pictures/Script.h"

#include <list>

namespace dz::bake {

// Runs the statements of art sources, adding the frames and pictures that they draw to an Artwork.
class Interpreter {
public:
    Interpreter(std::filesystem::path root, Artwork& artwork) : root_(std::move(root)), artwork_(artwork) {}

    // A file runs once, however often it is included.
    void runFile(const std::filesystem::path& path);

private:
    // A statement while it runs.
    struct Step {
        const Statement& statement;
        // Shared by everything that handles the statement, so words taken by one method are gone
        // for the next.
        Arguments& arguments;
        Scope& scope;
        Surface* surface; // null outside frames and pictures
    };

    void run(const std::vector<Statement>& statements, Scope& scope, Surface* surface);
    void dispatch(const Step& step);

    void include(const Step& step);
    void atlas(const Step& step);
    void ramp(const Step& step);
    void key(const Step& step);
    void set(const Step& step);
    void pose(const Step& step);
    void define(const Step& step);
    void loop(const Step& step);
    void each(const Step& step);
    void branch(const Step& step);

    void frame(const Step& step);
    void frames(const Step& step);
    void picture(const Step& step);
    void tile(const Step& step);
    void layer(const Step& step);
    void copy(const Step& step);
    void panel(const Step& step);
    void apply(const Step& step);
    void outline(const Step& step);

    Frame drawBox(const Step& step, Arguments& arguments, Scope& scope);
    Canvas drawLayer(const std::vector<Statement>& body, Scope& scope);
    const Statement& macro(const std::string& name) const;
    Scope bind(const Statement& macro, const Step& step);
    void call(const Statement& macro, const Step& step);
    void place(const Step& step, Canvas drawing, Pivot pivot, int x = 0, int y = 0);
    static Surface& surfaceOf(const Step& step);

    std::filesystem::path root_;
    // Held by reference, so it must outlive the interpreter.
    Artwork& artwork_;
    Palette palette_;
    Scope globals_;
    std::set<std::filesystem::path> included_;
    // A list, because macros_ and running statements point into it: an include adds a script while
    // another is still running, and a vector would move its elements as it grew.
    std::list<std::vector<Statement>> scripts_;
    std::map<std::string, const Statement*> macros_;
    // Names of finished frames, the only ones that copy accepts; pictures are not entered.
    std::set<std::string> drawnHere_;
    int callDepth_ = 0;
};

} // namespace dz::bake
