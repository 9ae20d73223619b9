#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rules/mills_field.h"

namespace tessaro::app {

// Tells every move of the match as the board applies it ("3. white d6-d5") and every move taken
// back ("undo: white d6-d5"), following the match from board to board as restarts replace it.
class MoveTeller {
 public:
  using Tell = std::function<void(const std::string& line)>;

  explicit MoveTeller(Tell tell);

  // Listens to the board from now on, unless it is the one already followed. A board followed
  // after a first one starts a new match ("new match").
  void Follow(const std::shared_ptr<MillsField>& board);

 private:
  // Alive as long as this teller: the boards' listeners hold it weakly and fall silent after.
  std::shared_ptr<Tell> tell_;
  std::weak_ptr<MillsField> followed_;
  bool followedAny_ = false;
};

// The moves of the board's history in notation, oldest first, separated by spaces.
std::string RecordText(const MillsField& board);

// "white wins", "black wins", "draw" (when the draw rules have ended the game), or "not over:
// white to move (placing)".
std::string ResultText(const MillsField& board, bool drawn);

// The 24 points in the rules' order, one of W, B or . each.
std::string PointsText(const MillsField& board);

}  // namespace tessaro::app
