#pragma once

#include "people/garment_atlas.h"
#include "people/mesh.h"
#include "people/sheet.h"

namespace tessaro::people {

// How a top is cut: from its hem up to its neckline (heights), `offset` off the body, with
// sleeves down to `sleeveEnd` (none when it is above the shoulder). A neckline can rise and
// fall round the body (straps), and the front can stay open (a jacket). Below the hips the
// torso narrows between the thighs, so a hem lower than that would let the thighs through.
struct TopCut {
  float hem = 0.95f;
  float neck = 1.505f;
  float offset = 0.016f;
  float sleeveEnd = 1.24f;
  float sleeveOffset = 0.016f;
  Edge neckline;        // in torso stations; when set, it replaces `neck`
  float openFront = 0.0f;  // half the width of the opening in front (radians)
  int columnsPerSegment = 1;
};

// Trousers from the waist down to `hem` (a height), `offset` off the body.
struct LegCut {
  float waist = 1.0f;
  float hem = 0.1f;
  float offset = 0.01f;
};

enum class ShoeCut { kLow, kFlat, kBoot, kTallBoot };

// The parts of a garment, mapped into `area`s of the shared garment layout (the torso, sleeve,
// leg and shoe areas unless said otherwise).
void AddTop(Mesh& mesh, const TopCut& cut, const UvRect& torso = kTorsoArea,
            const UvRect& sleeve = kSleeveArea);
void AddLegwear(Mesh& mesh, const LegCut& cut, const UvRect& area = kLegArea);
void AddShoes(Mesh& mesh, ShoeCut cut, const UvRect& area = kShoeArea);

// Torso stations at a height, for necklines and bands.
float TorsoAt(float height);

}  // namespace tessaro::people
