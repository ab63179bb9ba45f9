#pragma once

#include "platform/display/Group.h"

#include <optional>
#include <vector>

namespace dz {

class App;

// The first four cover the screen. The others are black from the moment they are made, and uncover it.
enum class TransitionKind {
    BlackFillFromSides,
    BlackFillFromTop,
    BlackFillToCenter,
    FadeToBlack,
    UnfadeBlack,
    UnfillBlackFromCenter,
    UnfillBlackFromSides,
};

// Black over everything shown when it is made, to hide a change of screen. It never removes itself: hold it in an Owned
// and reset that, which may be done from its own callback.
//
//     sceneTransition_.emplace(app, TransitionKind::FadeToBlack, [this] { leave(); }).start();
class Transition final : public Mortal {
public:
    // Without a time, in milliseconds, it takes its kind's own.
    Transition(App& app, TransitionKind kind, Callback onComplete = {}, std::optional<double> time = {});

    void start();

protected:
    void onDestroy() override;

private:
    struct Move {
        Node* shape;
        TweenOptions to;
    };

    TransitionKind kind_;
    Callback onComplete_;
    double time_;
    ScopedNode<Group> group_;
    std::vector<Move> moves_;
};

} // namespace dz
