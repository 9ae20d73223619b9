#pragma once

#include "people/body.h"
#include "people/sheet.h"

namespace tessaro::people {

// An edge round the head through `back`, `side` and `front` (head stations), smooth in between:
// where a hair cut or a hat ends.
Edge AroundHead(float back, float side, float front);

// A solid layer over the head from `edge` up to the crown, `offset` off the head (a hair cut, a
// cap's crown, a helmet). The picture runs round it; v goes from the edge (1) to the crown (0).
Sheet OverHead(Edge edge, float offset, UvRect uv = {});

// A patch of the face from `from` to `to` (head stations) across the front, `halfWidth` to
// either side of it (radians), `offset` off the head: beards, masks.
Sheet OnFace(float from, float to, float halfWidth, float offset, UvRect uv = {});

// A robber's mask: from below the eyes to above them, its front kMaskFront to either side of
// the middle of the face (radians).
inline constexpr float kMaskBottom = kEyeS - 0.35f;
inline constexpr float kMaskTop = kEyeS + 0.5f;
inline constexpr float kMaskFront = 0.9f;

// The head as a Part: hair and hats are sheets over it.
inline const Part& HeadPart() { return Body().head; }

}  // namespace tessaro::people
