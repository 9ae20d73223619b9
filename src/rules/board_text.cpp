/*
 * Renders a position as plain text. The stones and lines are first drawn into a fixed grid of
 * characters, which is then written out row by row with its labels, followed by the banks and a
 * closing line on the turn or the result. The board is only read.
 */
#include "rules/board_text.h"

#include <array>
#include <string>

#include "rules/notation.h"

namespace tessaro {

namespace {

// Points sit on every second row and every fourth column of the picture.
constexpr int kRowStep = 2;
constexpr int kColumnStep = 4;
// Seven ranks leave six gaps, so the picture has 6 * 2 + 1 = 13 rows and, likewise, 6 * 4 + 1 = 25
// columns.
constexpr int kPictureRows = 6 * kRowStep + 1;
constexpr int kPictureColumns = 6 * kColumnStep + 1;

using Picture = std::array<std::string, kPictureRows>;

// Draws the line from a point to its right or down neighbour.
void DrawLink(Picture& picture, Coord from, Coord to) {
  // Both loops count upwards and skip the end points: (0, 0) to (0, 3) fills columns 1 to 11. With
  // the ends swapped nothing would be drawn.
  if (from.x == to.x) {
    for (int col = from.y * kColumnStep + 1; col < to.y * kColumnStep; ++col) {
      picture[from.x * kRowStep][col] = '-';
    }
  } else {
    for (int row = from.x * kRowStep + 1; row < to.x * kRowStep; ++row) {
      picture[row][from.y * kColumnStep] = '|';
    }
  }
}

Picture DrawBoard(const MillsField& field) {
  Picture picture;
  picture.fill(std::string(kPictureColumns, ' '));
  for (const auto& row : MillsField::spotConnections) {
    const Coord point = row[0];
    // Left and up links are skipped, as each is the right or down link of the neighbour.
    for (int d : {static_cast<int>(NeighDirs::right), static_cast<int>(NeighDirs::down)}) {
      if (row[d + 1].x != -1) DrawLink(picture, point, row[d + 1]);
    }
    picture[point.x * kRowStep][point.y * kColumnStep] = StoneChar(*field.GetSpot(point));
  }
  return picture;
}

// "black has won: white cannot move" or "...: white has fewer than three stones".
std::string GameOverText(const MillsField& field) {
  const bool loser = !field.blackWins;
  // Few stones on the points decide the game only once the bank is empty.
  const bool outOfStones = field.GetStonesLeft(loser) < 3 && field.GetBankStonesLeft(loser) == 0;
  return std::string(SideName(field.blackWins)) + " has won: " + std::string(SideName(loser)) +
         (outOfStones ? " has fewer than three stones" : " cannot move");
}

}  // namespace

char StoneChar(const Spot& spot) {
  switch (spot.state) {
    case SpotStates::white:
      return 'W';
    case SpotStates::black:
      return 'B';
    default:
      return '.';
  }
}

std::string BankText(const MillsField& field, bool black) {
  std::string text;
  for (const Spot& slot : field.spots[MillsField::GetBankCoordinate(black)]) {
    text += StoneChar(slot);
  }
  return text;
}

std::string BoardText(const MillsField& field) {
  const Picture picture = DrawBoard(field);
  std::string text;
  for (int row = 0; row < kPictureRows; ++row) {
    const bool rank = row % kRowStep == 0;
    // Picture row 0 is rank 7 and row 12 is rank 1; the odd rows between get two blanks so that
    // the columns stay aligned.
    text += rank ? std::to_string(7 - row / kRowStep) + " " : std::string("  ");
    text += picture[row];
    text += '\n';
  }
  text += "  ";
  for (int file = 0; file < 7; ++file) {
    text += static_cast<char>('a' + file);
    if (file < 6) text += std::string(kColumnStep - 1, ' ');
  }
  text +=
      "\n\nwhite bank " + BankText(field, false) + "\nblack bank " + BankText(field, true) + "\n";
  if (field.currState == MillsState::gameover) {
    text += GameOverText(field) + "\n";
  } else {
    text += TurnText(field) + "\n";
  }
  return text;
}

}  // namespace tessaro
