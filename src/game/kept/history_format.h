#pragma once
// The history file: every finished or left game, appended one entry at a time.
// The same bytes, a header and one entry, are this program's own replay export
// for the boards RMV cannot hold (wrap-around and infinite ones).
//
// File, version 1:
//   header  "MOSHIST\n", u32 little-endian file version (1)
//   entries one after another, each framed so that a torn or damaged one is
//           found and passed over without losing the others:
//             u8[4] mark F0 'M' 'G' 0F, u32 LE payload size, u32 LE size XOR
//             FFFFFFFF (a stray mark is not taken for a frame), u32 LE
//             Adler-32 of the payload (as zlib computes it), payload
//           (history_format_frames.h finds them in one pass).
// "v" is an unsigned LEB128 number, "z" a signed one (zigzag, then LEB128).
//
// Entry payload, version 5, written by this copy:
//   u8 entry version (5)
//   v  summary size, then the summary, enough to show the game in a list
//      without reading further:
//        v kind length, the kind in ASCII ("expert", "infinite-10" ...)
//        z start, seconds since 1970-01-01 UTC; u8 result (0 won, 1 lost,
//        2 left); u8 flags (1 a hint was used, 2 the keyboard was used, 4
//        question marks were on); v the game's time in ms; u8 board (0
//        classic, 1 classic wrap-around, 2 infinite)
//        classic:  v width, v height, v mines, v 3BV, v 3BV solved, v left,
//                  right, chord and wasted clicks, u8 won
//        infinite: z score, z highest LEVEL, v cells opened, v moves
//        then: u8 where the board came from (0 a new board, 1 played from
//        its ID, 2 a daily board), then for a daily board z its UTC date in
//        days since 1970-01-01; v ID length, the board's ID in ASCII
//        (board_id.h; empty when none is known); v ZiNi (zini.h; 0 on an
//        infinite board); u8 play flags (1 a right click changed the board:
//        a flag or question mark came or went)
//   u8 packing: 0 the body follows as it is, 1 v body size then the body
//      deflated (zlib)
//   body:
//     classic:  the layout, one bit a cell (1 = mine), row by row, least
//               significant bit first, the last byte's spare bits 0
//     infinite: z starting level, v random state, v chunk count, then per
//               chunk in creation order: z px and z py less the previous
//               chunk's (the first less (0, 0)), v moves played by then less
//               the previous chunk's
//     the track to the end of the body: the moves and the pointer path,
//       coded by an adaptive binary range coder (history_format_coder.h:
//       LZMA's, 11-bit probabilities adapting by an eighth; a number is
//       its bit length (of the number plus one, at most 40) in unary, then
//       the bits below its top bit (modelled by length and place under 12
//       bits, by place above); a signed
//       one is zero or not, its sign, then its size less one; each kind of
//       number below has models of its own, some per context):
//       moves: the count; per move its code, action | source << 2 (action
//         0 reveal, 1 mark, 2 chord; source 0 mouse, 1 keyboard, 2 hint, 3
//         replay, 4 touch; context: the action before), then x, y and time
//         less the previous move's (the first less 0)
//       path: the count of points kept, then per anchor (the first and
//         the last sample and every button event), in order:
//         its event (0 move, 1 left down, 2 left up, 3 right down, 4 right
//         up, 5 middle down, 6 middle up; context: the anchor before's and
//         the action of the next move not yet clicked); but for the first,
//         the count of pointer moves since the anchor before (context: the
//         event); whether it belongs to the next move
//         rather than the one of the anchor before (coded only while a next
//         move remains; the first anchor takes the first move); its time
//         less its move's (with no move, less the anchor before's, the first
//         less 0); x and y less the middle of its move's cell (16 pixels to
//         a cell) when it began that move, else less the anchor before's;
//         then the n pointer moves since the anchor before (points chosen
//         by the writer, pointer_fit.h, or recorded samples): if any, the
//         last first: its time less the expected rest, the anchor before's
//         time T0 plus (T1 - T0) * share / 1024, truncated, T1 the anchor's
//         time, then its x and y less the anchor's (the pointer rests where
//         it clicks); then the others in order, point j of n (from 1): its
//         time less T0 + floor((Tn - T0) * s + 0.5), s = (u + u * u * (3 -
//         2 * u)) / 2, u = j / n, in doubles, Tn the last point's time; its
//         x and y
//         less where the curve (pointer_curve.h) from the point before (its
//         own before it bending it) to the last point (the anchor after it
//         bending it) puts it at its time (context: the stroke's first
//         point or a later one, and the larger distance along an axis
//         between the point before and the last, in buckets of bit length
//         halved). `share` starts at 512 and, after each anchor with moves
//         before it whose last lies between T0 and T1 (T1 after T0), moves a quarter of
//         the way to that last's share, (Tn - T0) * 1024 / (T1 - T0), both
//         steps truncated.
//       Every sample recorded between two buttons was, at its time, within
//       a pixel of the curve through the points kept, as a replay finds it
//       (the stretch from the last point at or before that time).
//
// Entry payload, version 4, still read: as version 5, except the summary,
// which ends with the board's own fields, and the pointer moves between two anchors, kept samples, the last first: for the last,
// the anchor's time less its time and its place less the anchor's; for each
// earlier one, the later sample's time less its time, then its place less
// where the curve from the anchor before to the later sample puts it at its
// time (context: the larger distance along an axis between these two, in
// buckets of bit length halved).
//
// Entry payload, version 3, still read: as version 4, except the body after
// the layout or the chunks, which holds in bytes:
//     moves, column by column: v count; u8 action | source << 2 (action 0
//       reveal, 1 mark, 2 chord; source 0 mouse, 1 keyboard, 2 hint, 3
//       replay, 4 touch) each; z x less the previous move's x each (the first less
//       0); the same for y; z time less the previous move's each
//     pointer path: only the samples it needs (chosen as in version 4):
//       v count n of samples kept; the buttons: v count, then per button
//       event v samples since the previous one (the first from -1) and u8
//       event (1 left down, 2 left up, 3 right down, 4 right up, 5 middle
//       down, 6 middle up), every other sample a move; then, column by
//       column, z each time less the time expected (for a button event the
//       first move's time not before the previous sample's, else and when
//       there is none the previous sample's time, the first from 0), z x
//       and z y each less the previous sample's (the first less 0). Every
//       sample recorded between two kept ones was, at its time, within a
//       pixel of the curve through them (pointer_curve.h).
//
// Entry payload, version 2, still read: as version 3, except the pointer
// path: v sample count n; the times as runs of samples the same time apart:
//   v run count, then v length and z step (the first run's first step from
//   0); the buttons as in version 3; the points kept: v count, then v
//   samples since the previous one (the first from -1), then z x and z y
//   less the previous point's, column by column. A sample not kept lies, at
//   its time, on the straight line between the points kept on either side.
//
// Entry payload, version 1, still read (its summary is worked out by playing
// the game once):
//   u8 entry version (1), v kind length, the kind, z start, u8 result, u8
//   flags, v time, u8 board, then the classic layout (v width, v height, v
//   mines, the layout bits) or the infinite board (z starting level, v random
//   state, z score, z highest LEVEL, v cells opened, v chunk count, the
//   chunks), then v move count and per move u8 code, z x, z y, z time (each
//   less the previous move's), then v sample count and per sample u8 event,
//   z x, z y, z time (each less the previous sample's).
// A reader passes over an entry of a later version, reporting it, and so
// does one of a copy older than touch play over an entry with a touch move.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/kept/game_record.h"
#include "game/kept/history_format_frames.h"
#include "game/kept/statistics_summary.h"

namespace game {

inline constexpr uint32_t historyFileVersion = 1;
inline constexpr uint8_t historyEntryVersion = 5;
// Entries from version 2 on carry their game's summary.
constexpr bool carriesSummary(uint8_t entryVersion) { return entryVersion >= 2 && entryVersion <= historyEntryVersion; }
// No real game comes near: an expert game takes under a kilobyte or two.
inline constexpr size_t largestHistoryEntry = 16u << 20;

// The bytes a new history file starts with.
std::vector<uint8_t> historyHeader();
// One game, framed, with its summary, to append to the file.
std::vector<uint8_t> encodeHistoryEntry(const GameRecord& game);
std::vector<uint8_t> encodeHistoryEntry(const GameRecord& game, const GameSummary& summary);

struct HistoryLoad {
  std::vector<GameRecord> games;  // every whole entry, in file order
  // Each stretch passed over, once: damaged bytes, an entry refused (of a
  // later version, or no game), or the torn last one.
  std::vector<HistoryProblem> problems;
  bool tornTail = false;  // the last entry was incomplete and is dropped
  HistoryFileFault fault = HistoryFileFault::None;  // not a history file at all: no game is read
  uint32_t fileVersion = 0;                         // of a file of an unknown version
};
// An empty file is an empty history.
HistoryLoad decodeHistory(std::span<const uint8_t> file);
HistoryLoad readHistory(HistorySource& source);

// One entry's payload (no frame); the cause when it cannot be a game.
struct EntryDecode {
  std::optional<GameRecord> game;
  EntryFault fault = EntryFault::None;
  uint32_t version = 0;  // the entry's, when it is not known
};
EntryDecode decodeHistoryPayload(std::span<const uint8_t> payload);

// One entry's summary: read from the entry (version 2), or worked out by
// playing its game once (version 1: `workedOut`).
struct SummaryDecode {
  std::optional<GameSummary> summary;
  EntryFault fault = EntryFault::None;
  uint32_t version = 0;
  bool workedOut = false;
};
SummaryDecode decodeHistorySummary(std::span<const uint8_t> payload);

// What makes a record impossible to keep or play: a board too large, a
// layout of the wrong size, a move off a classic board. None when sound.
EntryFault recordCheck(const GameRecord& game);

// The summary alone, in the form an entry carries it, and back: the history
// keeps the worked-out summaries of version-1 entries beside the file.
std::vector<uint8_t> encodeSummary(const GameSummary& summary);
std::optional<GameSummary> decodeSummary(std::span<const uint8_t> bytes);

}  // namespace game
