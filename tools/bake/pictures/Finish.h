#pragma once

#include "pictures/Arguments.h"

namespace dz::bake {

// A canvas that is being drawn on. What leaves a wrapping side comes back in at the other.
struct Surface {
    Canvas canvas;
    Area box;
    bool wrapsX = false, wrapsY = false;
};

// Shapes turn about their middle; parts and layers turn about their origin.
enum class Pivot { Middle, Origin };

// Applies the options that any drawing command may carry: turning, recolouring, lighting, outlining and so on.
Canvas finished(Canvas drawing, Pivot pivot, Arguments& arguments);

// Lays a drawing on the surface, in the manner that the options ask for.
void compose(Surface& surface, const Canvas& drawing, Arguments& arguments);

} // namespace dz::bake
