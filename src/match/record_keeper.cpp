/*
 * Turns the current board into record text and hands it to a file or the clipboard. Both paths do
 * nothing without a game and board, and otherwise end in one notice to the player. File results
 * also go to the log.
 */
#include "match/record_keeper.h"

#include <ctime>
#include <optional>

#include "core/quoted.h"
#include "core/user_folders.h"
#include "engine/platform/application.h"
#include "engine/runtime/log.h"
#include "match/record_file.h"
#include "rules/notation.h"

namespace tessaro {

void RecordKeeper::Save() {
  if (!game || !game->millsField) return;
  const std::optional<std::filesystem::path> folder = RecordsFolder();
  // Without a folder nothing is written, and the notice is the only trace.
  if (!folder) {
    game->Notify("Not saved: no folder for records (HOME is not set)");
    return;
  }
  const SavedRecord saved =
      SaveRecordFile(*folder, RecordText(*game->millsField), std::time(nullptr));
  if (!saved.ok()) {
    // The log gets the escaped problem text, while the notice shows it as it came.
    engine::Log::Shared().Warning("the record was not saved: " + Escaped(saved.problem, kShownPathLength));
    game->Notify("Not saved: " + saved.problem);
    return;
  }
  engine::Log::Shared().Info("record saved to " + Quoted(saved.file.string(), kShownPathLength));
  game->Notify("Saved to " + saved.file.string());
}

void RecordKeeper::Copy() {
  if (!game || !game->millsField) return;
  const bool copied =
      engine::Application::Shared().CopyToClipboard(RecordText(*game->millsField));
  game->Notify(copied ? "Record copied to the clipboard" : "No clipboard here");
}

}  // namespace tessaro
