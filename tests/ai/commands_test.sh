#!/usr/bin/env bash
# The think and selfplay commands, run as the built binary: outputs, exit statuses and errors.
# Usage: commands_test.sh path/to/tessaro scratch-directory
set -u
tessaro="$1"
scratch="$2"
mkdir -p "$scratch"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect_run STATUS PATTERN ARGS...: the exit status is STATUS and the output matches PATTERN.
expect_run() {
  local status="$1" pattern="$2"
  shift 2
  local output actual
  output="$("$tessaro" "$@" 2>&1)"
  actual=$?
  [ "$actual" -eq "$status" ] || fail "tessaro $*: exit status $actual, not $status: $output"
  [[ "$output" =~ $pattern ]] || fail "tessaro $*: output does not match /$pattern/: $output"
}

zeros="$(printf '0%.0s' $(seq 107))"
bit2="${zeros:0:2}1${zeros:3}"  # only bit 2 is 1

# One exact search: the same move, score, nodes and counter on every run.
pinned='^\{"move":\{"from":\[7,0\],"to":\[1,3\],"text":"d6"\},"score":6,"nodes":5380,"counter":37,"ms":[0-9]+\.[0-9]\}$'
expect_run 0 "$pinned" think --json --bits "$zeros"
expect_run 0 "$pinned" think --json --bits "$zeros"
# Depth 1 from the start: every placement scores 5; the first wins, or the last after a reversal.
# The root reads the bit after the counter's position.
expect_run 0 '"text":"a7"\},"score":5,"nodes":24,"counter":1,' think --json --depth 1 --bits "$bit2"
expect_run 0 '"text":"g1"\},"score":5,"nodes":24,"counter":2,' \
  think --json --depth 1 --counter 1 --bits "$bit2"
expect_run 0 '"counter":0,' think --json --depth 1 --counter 106 --bits "$zeros"
# The record is the position: a mill closed by white's g7 is followed by its take at depth 1.
expect_run 0 '^g7  score 14, ' think --depth 1 --bits "$zeros" a7 b6 d7 f6
# Without bits the table comes from the seeded shared generator: the same seed, the same search.
seeded="$("$tessaro" think --json --seed 5 d6 | sed 's/"ms":.*//')"
again="$("$tessaro" think --json --seed 5 d6 | sed 's/"ms":.*//')"
[ "$seeded" = "$again" ] || fail "think --seed 5 differs between runs: $seeded / $again"

finished="d6 d2 d7 d5 d1 c4 a7 f4 g7 xd5 f2 d5 xf2 f2 b2 e4 a1 f6 xb2 a4 xd2 g4 xd1 d5-c5 c4-b4"
finished+=" a1-d1 e4-e3 c5-d5 xg4 b4-c4 g7-g4 c4-b4 d1-a1 xe3 f2-d2 g4-g7 xf4 f6-b6 g7-g4 d2-g7"
finished+=" a1-d1 b4-a1 a4-b4 a1-g1 a7-a4 g7-a7 d5-c5 g1-a1 d7-g7 a1-g1 c5-c4 xa7"
# shellcheck disable=SC2086
expect_run 2 '^error: game is over$' think $finished
expect_run 2 '^error: --bits must be exactly 107 characters long, not 4$' think --bits 0101
expect_run 2 '^error: --bits may hold only the characters 0 and 1$' think --bits "${zeros:1}x"
expect_run 2 '^error: --counter must be from 0 to 106$' think --counter 107
expect_run 2 '^error: --counter must be from 0 to 106$' think --counter -1
expect_run 2 '^error: --depth must be from 1 to 20, not 0$' think --depth 0
# A depth too deep to finish would run off the end of the stack; numbers are plain decimals.
expect_run 2 '^error: --depth must be from 1 to 20, not 100000$' think --depth 100000
expect_run 2 '^error: --depth: expected a whole number in decimal digits, not "0x3"$' think --depth 0x3
expect_run 2 '^error: --seed: expected a whole number in decimal digits, not ""$' think --seed ''
expect_run 0 '"counter":9,' think --json --depth 1 --counter 08 --bits "$zeros"
expect_run 2 '^error: move 2 "a7": not legal here' think a7 a7
expect_run 2 '^error: ' think --depth many

# Self-play: a summary, one record per game that replays as a legal record, the same games for
# the same seed.
records="$scratch/records.txt"
expect_run 0 'white wins +[0-9]+.*black wins +[0-9]+.*stopped +[0-9]+.*mean length.*nodes per second' \
  selfplay --games 3 --depth 2 --max-moves 60 --seed 9 --records "$records"
[ "$(wc -l < "$records")" -eq 3 ] || fail "selfplay wrote $(wc -l < "$records") records, not 3"
while read -r record; do
  # shellcheck disable=SC2086
  "$tessaro" moves $record > /dev/null || fail "a selfplay record does not replay: $record"
done < "$records"
cp "$records" "$scratch/first.txt"
"$tessaro" selfplay --games 3 --depth 2 --max-moves 60 --seed 9 --records "$records" > /dev/null
cmp -s "$records" "$scratch/first.txt" || fail "selfplay with the same seed played other games"
expect_run 2 '^error: --games must be at least 1$' selfplay --games 0
expect_run 2 '^error: --depth must be from 1 to 20, not 100000$' selfplay --games 1 --depth 100000
expect_run 2 '^error: --games: expected a whole number in decimal digits, not "0x2"$' \
  selfplay --games 0x2
expect_run 2 '^error: --max-moves must be at least 1$' selfplay --max-moves 0
expect_run 2 '^error: cannot write records file' selfplay --games 1 --records "$scratch/none/x"

# The easy and strong levels: the move, its score and nodes and the depth reached (a short budget).
expect_run 0 '^\{"move":\{"from":\[7,[0-8]\],"to":\[[0-6],[0-6]\],"text":"[a-g][1-7]"\},"score":-?[0-9]+,"nodes":[0-9]+,"depth":[0-9]+,"ms":[0-9]+\.[0-9]\}$' \
  think --json --level strong --budget 50
# One turn before the end of the finished game: c5-c4 closes a mill and its take wins at once.
# shellcheck disable=SC2086
expect_run 0 '^c5-c4  score 29999, [0-9]+ nodes, depth 1, ' \
  think --level strong --budget 50 ${finished% c5-c4 xa7}
expect_run 0 '"depth":[12],' think --json --level easy a7 a4 d7 b4
expect_run 2 '^error: --bits and --counter belong to the classic level, not strong$' \
  think --level strong --bits "$zeros"
expect_run 2 '^error: --budget must be from 1 to 60000 milliseconds, not 0$' think --level strong --budget 0
expect_run 2 '^error: --level: hard not in \{easy,classic,strong\}$' think --level hard
expect_run 0 'games at level easy, seed 0, stopped at 300 moves, with the draw rules.*draws +[0-9]+' \
  selfplay --games 2 --level easy --draw-rules --max-moves 300

# A match: the first level's wins are the second's losses, every game is counted, and the JSON
# object has exactly the issue's shape.
match="$("$tessaro" match easy classic --games 2 --jobs 2 --json)" || fail "match easy classic failed"
shape='^\{"games": 2, "a": \{"level": "easy", "wins": ([0-9]+), "draws": ([0-9]+), "losses": ([0-9]+)\}, "b": \{"level": "classic", "wins": ([0-9]+), "draws": ([0-9]+), "losses": ([0-9]+)\}, "elo": (null|-?[0-9]+\.[0-9]), "margin": (null|[0-9]+\.[0-9])\}$'
if [[ "$match" =~ $shape ]]; then
  [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[6]}" ] && [ "${BASH_REMATCH[3]}" = "${BASH_REMATCH[4]}" ] &&
    [ "${BASH_REMATCH[2]}" = "${BASH_REMATCH[5]}" ] ||
    fail "match sides disagree: $match"
  [ $((BASH_REMATCH[1] + BASH_REMATCH[2] + BASH_REMATCH[3])) -eq 2 ] || fail "match lost games: $match"
else
  fail "match JSON has another shape: $match"
fi
expect_run 0 '^classic against easy: 2 games, colours alternated, with the draw rules
level +wins +draws +losses +points
classic +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+%
easy +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+%
Elo difference of classic: ' match classic easy --games 2
expect_run 2 '^error: --games must be at least 1$' match easy classic --games 0
expect_run 2 '^error: --jobs must not be negative$' match easy classic --jobs -1
expect_run 2 '^error: --budget must be from 1 to 60000 milliseconds, not 70000$' \
  match strong classic --budget 70000
expect_run 2 '^error: b: hard not in \{easy,classic,strong\}$' match easy hard
expect_run 2 '^error: b is required$' match easy

# The endgame tables need a data folder; they are not built here (that takes a minute or more).
nowhere="$(env -u HOME XDG_DATA_HOME=relative "$tessaro" tables build 2>&1)"
status=$?
[ "$status" -eq 2 ] &&
  [ "$nowhere" = "error: no data folder: neither XDG_DATA_HOME nor HOME names an absolute path" ] ||
  fail "tables build without a data folder: status $status: $nowhere"
expect_run 2 '^error: ' tables

[ "$failures" -eq 0 ] && echo "all command checks passed"
exit $((failures > 0))
