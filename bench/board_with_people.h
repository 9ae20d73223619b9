// The board scene with people round the board, for the benchmarks that measure a frame of the
// board scene with its characters.
#pragma once

#include <memory>
#include <string>

namespace tessaro::app {
class SceneSession;
}  // namespace tessaro::app

namespace tessaro::engine {
class Scene;
struct Time;
}  // namespace tessaro::engine

namespace tessaro::bench {

// The text of scenes/Tessaro.json with `people` people standing round the board (the plain person
// of scenes/people_demo, every other one in a jacket and a cap: about 3,600 and 4,500 triangles),
// each with an Animator on the people's controller. Read it with the scenes folder as root and the
// label "Tessaro.json".
std::string BoardWithPeopleText(int people);

// Reads that scene with the game's components on `clock` (the session's), makes it `session`'s
// active scene (its setup steps run) and sets the people moving. Throws SceneFileError when it
// cannot be read.
void ActivateBoardWithPeople(app::SceneSession& session, const engine::Time& clock, int people);

// Sets each person's "legs" and "arms" codes so that they walk, run, sit, stand, smoke, phone,
// wave and hold their hands up in turn, as a stand of guests and cops would.
void SetPeopleMoving(engine::Scene& scene);

}  // namespace tessaro::bench
