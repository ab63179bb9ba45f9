#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/obstacles/TilePatch.h"

namespace dz {

class GrappleTrigger;

// Terrain that comes and goes a tile at a time, each with a puff. The tiles are its picture; one box follows them.
class RetractableTerrain : public Sprite {
public:
    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}

protected:
    RetractableTerrain(Level& level, const ObjectRecord& object, int defaultLayer, ostrel::Gid tile);

    const ostrel::CellRect& cells() const { return patch_.cells(); }
    void setCell(ostrel::Cell cell, bool isPresent);

private:
    TilePatch patch_;
    ostrel::Gid tile_;
};

// A row that draws back towards one end, waits, runs out again and waits, for ever.
class RetractableStrip : public RetractableTerrain {
public:
    void offCollision() override;

protected:
    struct Waits {
        double retracted;
        double extended;
    };

    RetractableStrip(Level& level, const ObjectRecord& object, int defaultLayer, ostrel::Gid tile, Waits waits);

    void startAfter(double delay);
    void advance();
    bool isExtending() const { return steps_.isRunning() && !isRetraction_; }
    virtual void onRetractionComplete(bool /*isRetracted*/) {}

private:
    void startRetract();
    void onRetract();
    void fitBoxTo(int columns);

    Waits waits_;
    bool isAnchoredLeft_;
    bool isRetraction_ = false;
    int step_ = 0;
    TimerSlot steps_;
    TimerSlot wait_;
};

// A floor that is gone for three seconds at a time.
class RetractableGround final : public RetractableStrip {
public:
    RetractableGround(Level& level, const ObjectRecord& object);

    void update() override { advance(); }
};

// A ceiling that hides a grapple anchor, and shakes the hero loose as it closes.
class RetractableRoof final : public RetractableStrip {
public:
    RetractableRoof(Level& level, const ObjectRecord& object);

    void update() override;

private:
    void closeTriggers();
    void onRetractionComplete(bool isRetracted) override;
    bool holdsHero() const;
    void dropHero();

    Handle<GrappleTrigger> trigger_;
    TimerSlot release_;
    bool isOpen_ = false;
    bool hasBeenUpdated_ = false;
};

// The door of a boss's arena. It closes once, from the top down.
class RetractableWall final : public RetractableTerrain {
public:
    RetractableWall(Level& level, const ObjectRecord& object);

    // Only the first call counts.
    void startClose();

    void update() override { steps_.update(); }
    void offCollision() override {}

private:
    void close();

    TimerSlot steps_;
    int step_ = 0;
    bool hasStarted_ = false;
};

} // namespace dz
