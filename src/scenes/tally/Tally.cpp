/*
 * Plays a timed sequence in which each stage sets up the next: the parts count, the time, the
 * gears, then the callback. Timers and fades mostly do no work themselves but leave a value in
 * step_, which update() picks up on its next call. The timers advance only in update(), so it has
 * to be called every frame.
 */
#include "scenes/tally/Tally.h"

#include "app/App.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"
#include "util/Sfx.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kOpeningWait = 1250;
constexpr double kLineWait = 1000;
constexpr double kRowWait = 875;
constexpr double kGearWait = 500;
constexpr double kFadeTime = 300;
constexpr double kCountSoundGap = 100;
constexpr int kPartsPerFrame = 5;

// Keeps a long count near the middle.
double shiftFor(int parts) {
    // 7 parts give 0, 42 give -20 and 250 give -35; a fourth digit shifts no further.
    if (parts >= 100) return -35;
    return parts >= 10 ? -20 : 0;
}

} // namespace

Tally::Tally(Runtime& runtime, App& app, LevelResult result, Callback onDone)
    : Group(runtime), app_(app), result_(std::move(result)), onDone_(std::move(onDone)), gearRow_(add<Group>()),
      partsLine_(add<Group>()), timeLine_(add<Group>()) {
    setPosition(app.edges().center());
    addLines();
    // Needs the outlines from addLines(). Afterwards there is one status for each outline: a
    // shorter list is filled up with NotFound, a longer one is cut, and revealGear() can index
    // both by the same slot.
    result_.gearStatus.resize(gears_.size(), GearStatus::NotFound);
    if (result_.scrapFound == 0) {
        // With nothing to count, the line comes in without holding up the rest.
        fadeIn(partsLine_, {});
        step_ = Step::Count;
        return;
    }
    // One timer slot serves the whole sequence, because each wait starts only after the one before
    // has run out.
    timeline_.start(kOpeningWait, [this] {
        fadeIn(partsLine_, [this] { timeline_.start(kLineWait, [this] { step_ = Step::Count; }); });
    });
}

void Tally::addLines() {
    const Atlas& atlas = app_.atlas(AtlasId::MenuTitle);
    addPicture(*this, atlas.frame("StageCompleteButton"), {0, -105}).toBack();
    for (const double across : {-40, 0, 40})
        gears_.push_back(
            &addPicture(gearRow_, app_.atlas(AtlasId::ItemSheet).frame("EndLevelGearOutline"), {across, 38}));

    addPicture(partsLine_, atlas.frame("LevelEndJunk"), {-15, -45});
    partsText_ = &addText(app_, partsLine_, {.text = "0", .x = 15, .y = -45, .font = Font::Px24, .anchorX = 0});
    // Otherwise the group stays empty, but showTime() fades it in all the same, since that fade's
    // end moves the sequence on. Seconds are rounded up: 61.2 shows as 62.
    if (result_.completionTime && !result_.isBossLevel) {
        const std::string seconds = std::to_string(static_cast<int>(std::ceil(*result_.completionTime)));
        addPicture(timeLine_, atlas.frame("Clock"), {-12, -15});
        addText(app_, timeLine_, {.text = seconds, .x = 15, .y = -15, .font = Font::Px24, .anchorX = 0});
    }
    // Both lines shift by the parts count, which keeps the clock under the parts icon.
    partsLine_.x = timeLine_.x = shiftFor(result_.scrapFound);
    for (Group* line : {&gearRow_, &partsLine_, &timeLine_})
        line->setAlpha(0);
}

void Tally::update() {
    timeline_.update();
    soundLimiter_.update();
    // The step is reset before it runs, so that count() can ask for another round by setting it
    // again.
    switch (std::exchange(step_, Step::Wait)) {
    case Step::Wait: break;
    case Step::Count: return count();
    case Step::ShowGears:
        return timeline_.start(kRowWait, [this] { fadeIn(gearRow_, [this] { step_ = Step::RevealGears; }); });
    case Step::RevealGears: return revealGear(0);
    case Step::Finish: return timeline_.start(kRowWait, onDone_);
    }
}

// Twelve parts show as 5, 10 and 12 on successive frames; the fourth call finds the count complete
// and starts the wait.
void Tally::count() {
    if (shownParts_ >= result_.scrapFound) return timeline_.start(kLineWait, [this] { showTime(); });
    step_ = Step::Count;
    shownParts_ = std::min(shownParts_ + kPartsPerFrame, result_.scrapFound);
    partsText_->setText(shownParts_);
    if (soundLimiter_.isRunning()) return;
    app_.sfx().play(Sound::ScoreCount);
    soundLimiter_.start(kCountSoundGap);
}

void Tally::showTime() {
    fadeIn(timeLine_, [this] { step_ = result_.isBossLevel ? Step::Finish : Step::ShowGears; });
}

// A gear found in an earlier run gets its moment, but stays an outline.
void Tally::revealGear(std::size_t slot) {
    // Each slot's timer calls the next slot, and the one past the last ends the row. A gear that
    // was not found waits 0, so only the others hold up the sequence.
    if (slot == gears_.size()) return timeline_.start(kGearWait, [this] { step_ = Step::Finish; });
    const GearStatus status = result_.gearStatus[slot];
    timeline_.start(status == GearStatus::NotFound ? 0 : kGearWait, [this, slot, status] {
        if (status == GearStatus::Found) {
            gears_[slot]->setPicture(app_.atlas(AtlasId::ItemSheet).frame("GearItem01"));
            app_.sfx().play(Sound::GearClear, {.isUiFx = true});
        }
        revealGear(slot + 1);
    });
}

void Tally::fadeIn(Group& line, Callback onComplete) {
    tween(line, {.time = kFadeTime, .alpha = 1, .onComplete = std::move(onComplete)});
}

} // namespace dz
