#include "people/garment_kit.h"

#include "people/body.h"

namespace tessaro::people {
namespace {

// Rims reach this far under a garment's surface, into the body, so no gap shows at its edges.
constexpr float kTuck = 0.008f;
// Sleeves that would end above this height are no sleeves at all (a tank top).
constexpr float kShoulderTop = 1.42f;

// The area upside down: a sheet that runs up the body starts at the bottom of its area.
UvRect Upwards(const UvRect& area) { return {area.u0, area.v1, area.u1, area.v0}; }

float ArmAt(const Part& arm, float height) { return arm.tube.At(kDown, -height); }
float LegAt(const Part& leg, float height) { return leg.tube.At(kDown, -height); }

Sheet Layer(Edge from, Edge to, float offset, const UvRect& uv) {
  Sheet sheet;
  sheet.from = std::move(from);
  sheet.to = std::move(to);
  sheet.offset = offset;
  sheet.thickness = offset + kTuck;
  sheet.uv = uv;
  return sheet;
}

void AddSleeves(Mesh& mesh, const TopCut& cut, const UvRect& area) {
  for (const Limbs* limbs : {&Body().left, &Body().right}) {
    const Sheet sleeve =
        Layer(Level(0.0f), Level(ArmAt(limbs->arm, cut.sleeveEnd)), cut.sleeveOffset, area);
    AddSheet(mesh, limbs->arm, sleeve);
  }
}

}  // namespace

float TorsoAt(float height) { return Body().torso.tube.At(kUp, height); }

void AddTop(Mesh& mesh, const TopCut& cut, const UvRect& torso, const UvRect& sleeve) {
  Sheet body = Layer(Level(TorsoAt(cut.hem)), cut.neckline ? cut.neckline : Level(TorsoAt(cut.neck)),
                     cut.offset, Upwards(torso));
  body.columnsPerSegment = cut.columnsPerSegment;
  if (cut.openFront > 0.0f) {
    body.phiFrom = kFront + cut.openFront;
    body.phiTo = 3.0f * kFront - cut.openFront;
    body.uv = {torso.u0 + (torso.u1 - torso.u0) * cut.openFront / kTurn, torso.v1,
               torso.u1 - (torso.u1 - torso.u0) * cut.openFront / kTurn, torso.v0};
  }
  AddSheet(mesh, Body().torso, body);
  if (cut.sleeveEnd < kShoulderTop) AddSleeves(mesh, cut, sleeve);
}

void AddLegwear(Mesh& mesh, const LegCut& cut, const UvRect& area) {
  // The belt is painted across the top of the area: only the pelvis reaches up to it.
  constexpr float kPelvisShare = 0.1f;
  AddSheet(mesh, Body().torso,
           Layer(Level(0.0f), Level(TorsoAt(cut.waist)), cut.offset,
                 Upwards(Slice(area, 0.0f, kPelvisShare))));
  for (const Limbs* limbs : {&Body().left, &Body().right}) {
    AddSheet(mesh, limbs->leg,
             Layer(Level(0.0f), Level(LegAt(limbs->leg, cut.hem)), cut.offset,
                   Slice(area, 0.06f, 1.0f)));
  }
}

void AddShoes(Mesh& mesh, ShoeCut cut, const UvRect& area) {
  const float lift = cut == ShoeCut::kFlat ? 0.011f : 0.015f;
  const float shaft = cut == ShoeCut::kTallBoot ? 0.34f
                      : cut == ShoeCut::kBoot   ? 0.2f
                      : cut == ShoeCut::kLow    ? 0.12f
                                                : 0.0f;
  for (const Limbs* limbs : {&Body().left, &Body().right}) {
    AddSheet(mesh, limbs->foot,
             Layer(Level(0.0f), Level(limbs->foot.tube.end()), lift, Slice(area, 0.2f, 1.0f)));
    if (shaft <= 0.0f) continue;
    AddSheet(mesh, limbs->leg,
             Layer(Level(LegAt(limbs->leg, shaft)), Level(limbs->leg.tube.end()), lift - 0.002f,
                   Slice(area, 0.0f, 0.2f)));
  }
}

}  // namespace tessaro::people
