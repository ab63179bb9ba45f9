/*
 * Hands out effects and reuses splashes that have played out. A Splash hides and joins the free
 * list at its end, and get takes back the newest one of the kind asked for or spawns another. Past
 * the limit it spawns plain effects, which destroy themselves.
 */
#include "game/sprite/effects/EffectFactory.h"

#include "game/Level.h"
#include "platform/Runtime.h"

namespace dz {
namespace {

// Shared by all kinds, not five of each.
constexpr int kMostOwned = 5;

} // namespace

// Hides at its end and waits in the free list.
class EffectFactory::Splash final : public Effect {
public:
    Splash(Level& level, EffectKind splashKind, Vec2 centre) : Effect(level, splashKind, centre), kind(splashKind) {}

    const EffectKind kind;

    void reset(Vec2 centre) {
        placeAt(centre);
        setVisible(true);
        play("animate");
    }

    void onAnimation(const AnimationEvent& event) override {
        if (event.phase != AnimationPhase::Ended) return;
        setVisible(false);
        level.effectFactory().free_.emplace_back(*this);
    }
};

EffectFactory::EffectFactory(Level& level) : level_(level) {
    level.runtime().log.print("EffectFactory: new");
}

Effect& EffectFactory::get(EffectKind kind, Vec2 centre) {
    for (auto splash = free_.rbegin(); splash != free_.rend(); ++splash) {
        // A handle may have lost its splash while it waited, so it is tested before its kind is
        // read.
        if (!*splash || (*splash)->kind != kind) continue;
        Splash& reused = **splash;
        // A reverse iterator's base is one element further on, hence the step before erasing. The
        // splash was taken out first, as erasing ends the iterator's use.
        free_.erase(std::next(splash).base());
        reused.reset(centre);
        return reused;
    }
    level_.runtime().log.print("EffectFactory: CREATING ACID SPLASH");
    if (owned_ == kMostOwned) return level_.spawn<Effect>(kind, centre);
    ++owned_;
    return level_.spawn<Splash>(kind, centre);
}

} // namespace dz
