/*
 * Turns a record from the command line, a file or standard input into moves played on a field.
 * LoadRecord reports problems on standard error itself, while ReadRecordMoves hands them back in
 * its result.
 */
#include "app/record_source.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/input_file.h"
#include "core/quoted.h"
#include "rules/notation.h"

namespace tessaro::app {

namespace {

// The reason left in `problem` by the read is wrapped in a message that names the source.
std::optional<std::string> ReadRecordFile(const std::string& file, std::string& problem) {
  std::optional<std::string> text = ReadInputFile(file, problem);
  if (text) return text;
  problem = (file == "-" ? std::string("cannot read the record from standard input")
                         : "cannot read record file " + Quoted(file, kShownPathLength)) +
            ": " + problem;
  return std::nullopt;
}

// One argument may hold several tokens ("d6 d5"), so the arguments are split again.
std::string JoinArguments(const std::vector<std::string>& moves) {
  // The space after each argument keeps neighbours apart: "d6" and "d5" become "d6 d5 ".
  std::string text;
  for (const std::string& move : moves) text += move + " ";
  return text;
}

}  // namespace

bool LoadRecord(const RecordSource& source, MillsField& field) {
  // Calls itself once with "-" as the file and no moves; the file is then set, so this branch is
  // not taken again.
  if (source.file.empty() && source.moves == std::vector<std::string>{"-"}) {
    return LoadRecord(RecordSource{{}, "-"}, field);
  }
  RecordResult result;
  if (source.file.empty()) {
    result = ApplyRecord(field, JoinArguments(source.moves));
  } else if (!source.moves.empty()) {
    std::cerr << "error: give the moves on the command line or with --file, not both\n";
    return false;
  } else if (std::optional<std::string> text = ReadRecordFile(source.file, result.error)) {
    // A failed read skips this and leaves its message in result.error for the report below.
    result = ApplyRecord(field, *text);
  }
  if (!result.ok()) std::cerr << "error: " << result.error << "\n";
  return result.ok();
}

RecordMoves ReadRecordMoves(const std::string& file) {
  RecordMoves record;
  const std::optional<std::string> text = ReadRecordFile(file, record.problem);
  if (!text) return record;
  MillsField field;
  const RecordResult result = ApplyRecord(field, *text);
  if (!result.ok()) {
    record.problem = "record file " + Quoted(file, kShownPathLength) + ": " + result.error;
    return record;
  }
  // The moves come from the field's history, in the order played, and only after the whole record
  // was accepted; on a problem the list stays empty.
  for (const MillsField::LastState& state : field.history) record.moves.push_back(state.lastMove);
  return record;
}

}  // namespace tessaro::app
