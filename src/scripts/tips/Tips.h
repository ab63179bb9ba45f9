#pragma once

#include "game/LevelScript.h"
#include "modals/ProTipPanel.h"

namespace dz {

// Those of the tips that levels show.
LabelPlaces tipLabelPlaces();

// A script that stops the level to show a pro tip. The panel moves by itself, whether or not the level is paused.
class LevelTip : public LevelScript {
protected:
    LevelTip(Level& owner, ScriptArgs arguments, std::string_view name);

    ProTipPanel& open(const TipOptions& options);
    // The panel has slid out after OK.
    virtual void onClosed();
    void onDestroy() override;

    Owned<ProTipPanel> tip_;

private:
    std::string_view name_;
};

// Abilities are bought in the pause menu. A copy of the pause button leads there.
class ItemTutorial final : public LevelTip {
public:
    ItemTutorial(Level& owner, ScriptArgs arguments);
    void execute() override;
};

// The water meter switches abilities. A copy of it can be tried out.
class WaterTutorial final : public LevelTip {
public:
    WaterTutorial(Level& owner, ScriptArgs arguments);
    void execute() override;
};

// Grants the grapple, and points at the item button. On a narrow screen the panel covers that button, so the arrow
// blinks over the running level afterwards.
class EnableGrapple final : public LevelTip {
public:
    EnableGrapple(Level& owner, ScriptArgs arguments);
    void execute() override;

private:
    void onClosed() override;
    void onDestroy() override;
    void blinkArrow();
    bool isScreenWide() const;

    ScopedNode<Node> arrow_;
    std::optional<Blink> blink_;
    TimerSlot end_;
};

} // namespace dz
