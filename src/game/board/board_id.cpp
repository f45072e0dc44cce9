/*
 * Writes a board ID as text and reads one back. boardIdText joins the kind letters, the size, a
 * body and a check. The body is the seed as a base-32 number, or the start cell and mine bits
 * packed into bytes and then into base-32 digits. parseBoardId cleans the text and splits it on
 * '-'. It then checks the kind, the check digits and the size, and finally reads the seed or the
 * layout. It returns the first problem found as a BoardIdFault.
 */
#include "game/board/board_id.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

#include "game/board/board_kind.h"

namespace game {
namespace {

// A digit's value is its index in this alphabet, from '0' = 0 up to 'Z' = 31; 'U' is not in it.
constexpr std::string_view digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr uint32_t lastState = 2147483646;  // 2^31 - 2
constexpr int checkDigits = 3;

// Input is already upper-cased by upperCleaned, so only capital look-alikes need mapping here. Any
// other character gives -1.
int digitValue(char c) {
  if (c == 'I' || c == 'L') return 1;
  if (c == 'O') return 0;
  const std::size_t at = digits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The 32-bit FNV-1a hash: each byte is XORed in and then multiplied. The product wraps modulo
// 2^32.
uint32_t fnv1a(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

std::string checkOf(std::string_view text) {
  // 15 bits fill exactly three 5-bit digits, with the lowest bits in the last digit; for example,
  // 0x7fff gives "ZZZ".
  uint32_t check = fnv1a(text) & 0x7fff;
  std::string out(checkDigits, '0');
  for (int i = checkDigits - 1; i >= 0; --i, check >>= 5) out[static_cast<std::size_t>(i)] = digits[check & 31];
  return out;
}

// Writes the most significant digit first, and 0 still yields "0". For example, 33 = 1 × 32 + 1
// gives "11".
std::string numberText(uint32_t value) {
  std::string out;
  do {
    out.insert(out.begin(), digits[value & 31]);
    value >>= 5;
  } while (value != 0);
  return out;
}

// Seven digits hold up to 35 bits. They are gathered in 64 bits so the sum cannot overflow, and
// anything above 32 bits is refused.
std::optional<uint32_t> numberOf(std::string_view text) {
  if (text.empty() || text.size() > 7) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    const int digit = digitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 32 + static_cast<uint64_t>(digit);
  }
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(value);
}

// Packs bits from the top of each byte first; only the buffer's low bits are ever read, so its
// high bits may overflow. The tail is padded with zeros on the right. For example, the single byte
// 0xFF gives 'Z' (31), and its 3 leftover bits padded to 11100 (28) give 'W', so "ZW".
std::string bytesText(const std::vector<uint8_t>& bytes) {
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (const uint8_t byte : bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      out += digits[(buffer >> bits) & 31];
    }
  }
  if (bits > 0) out += digits[(buffer << (5 - bits)) & 31];
  return out;
}

// Exactly `count` bytes, or none when the text holds fewer, more, or a
// non-zero spare bit.
std::optional<std::vector<uint8_t>> textBytes(std::string_view text, std::size_t count, BoardIdFault& fault) {
  // The digit count is count × 8 / 5 rounded up. For example, 4 bytes are 32 bits, so (32 + 4) / 5
  // = 7 digits.
  const std::size_t needed = (count * 8 + 4) / 5;
  if (text.size() < needed) {
    fault = BoardIdFault::Truncated;
    return std::nullopt;
  }
  // Set before the remaining checks, so every later early return reports Junk.
  fault = BoardIdFault::Junk;
  if (text.size() > needed) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(count);
  uint32_t buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const int digit = digitValue(c);
    if (digit < 0) return std::nullopt;
    buffer = (buffer << 5) | static_cast<uint32_t>(digit);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>(buffer >> bits));
    }
  }
  // Fewer than 5 bits are left over and must all be zero; 7 digits for 4 bytes leave 3 such bits.
  // This keeps each byte sequence to exactly one spelling.
  if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
  fault = BoardIdFault::None;
  return bytes;
}

// Two big-endian bytes hold the start cell's index, followed by one bit per cell, top bit first,
// with the unused tail bits left at zero.
std::vector<uint8_t> layoutBytes(const BoardId& id) {
  const auto start = static_cast<uint32_t>(id.shape.index(id.startX, id.startY));
  std::vector<uint8_t> bytes{static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xff)};
  bytes.resize(2 + (id.layout.size() + 7) / 8, 0);
  for (std::size_t cell = 0; cell < id.layout.size(); ++cell) {
    if (id.layout[cell] != 0) bytes[2 + cell / 8] = static_cast<uint8_t>(bytes[2 + cell / 8] | 0x80 >> (cell % 8));
  }
  return bytes;
}

std::string kindText(const BoardId& id) {
  return std::string(id.seeded() ? "S" : "L") + (id.shape.wrap ? "W" : "") + (id.noGuess ? "N" : "");
}

// The digits as written, look-alikes read as what they stand for; none
// when a character is no digit.
std::optional<std::string> canonicalDigits(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const int digit = digitValue(c);
    if (digit < 0) return std::nullopt;
    out += digits[static_cast<std::size_t>(digit)];
  }
  return out;
}

// Whitespace is dropped and ASCII letters are upper-cased; all other characters pass through for
// later checks to refuse.
std::string upperCleaned(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

// Empty parts are kept, so "A--B" gives three parts and an empty text gives one empty part.
std::vector<std::string_view> partsOf(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// At most six characters, all of which from_chars must consume. A leading '-' is accepted here and
// left for validBoard to refuse.
std::optional<int32_t> decimalOf(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.size() > 6 || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct Kind {
  bool seeded = false, wrap = false, noGuess = false;
};

// Only these six kinds are accepted. Each one is matched by writing a probe through kindText, so
// reading and writing use the same letters.
std::optional<Kind> kindOf(std::string_view text) {
  for (const Kind kind : {Kind{true, false, false}, Kind{true, true, false}, Kind{false, false, false},
                          Kind{false, true, false}, Kind{false, false, true}, Kind{false, true, true}}) {
    BoardId probe;
    probe.shape.wrap = kind.wrap;
    probe.noGuess = kind.noGuess;
    if (kind.seeded) probe.seed = 1;
    if (kindText(probe) == text) return kind;
  }
  return std::nullopt;
}

BoardIdRead refused(BoardIdFault fault) { return {std::nullopt, fault}; }

// Expects 2 + ceil(cells / 8) bytes. For example, 9 × 9 has 81 cells, which needs 11 bytes plus 2,
// so 13 bytes and (104 + 4) / 5 = 21 digits.
BoardIdRead readLayout(BoardId id, std::string_view body) {
  const std::size_t cells = static_cast<std::size_t>(id.shape.cells());
  BoardIdFault fault = BoardIdFault::None;
  const auto bytes = textBytes(body, 2 + (cells + 7) / 8, fault);
  if (!bytes) return refused(fault);
  id.layout.resize(cells);
  for (std::size_t cell = 0; cell < cells; ++cell) id.layout[cell] = ((*bytes)[2 + cell / 8] >> (7 - cell % 8)) & 1;
  // The last layout byte's unused bits must be zero. For 81 cells, 81 % 8 = 1, so the mask 0xff >>
  // 1 checks the low 7 bits.
  if (cells % 8 != 0 && (bytes->back() & (0xff >> (cells % 8))) != 0) return refused(BoardIdFault::Junk);
  if (std::accumulate(id.layout.begin(), id.layout.end(), 0) != id.mines) return refused(BoardIdFault::MinesDoNotMatch);
  const std::size_t start = std::size_t{(*bytes)[0]} << 8 | (*bytes)[1];
  // The start must lie on the board and must not be a mine.
  if (start >= cells || id.layout[start] != 0) return refused(BoardIdFault::StartOnMine);
  id.startX = static_cast<int32_t>(start % static_cast<std::size_t>(id.shape.width));
  id.startY = static_cast<int32_t>(start / static_cast<std::size_t>(id.shape.width));
  return {std::move(id), BoardIdFault::None};
}

}  // namespace

BoardId seededBoardId(const BoardShape& shape, int32_t mines, uint32_t seed) {
  BoardId id;
  id.shape = shape;
  id.mines = mines;
  id.seed = seed;
  return id;
}

BoardId laidOutBoardId(const MineField& field, int32_t startX, int32_t startY, bool noGuess) {
  BoardId id;
  id.shape = field.shape;
  id.mines = field.mineCount();
  id.noGuess = noGuess;
  id.layout = field.mines;
  id.startX = startX;
  id.startY = startY;
  return id;
}

// The check is taken over the text as written, before "-<check>", so parseBoardId can recompute it
// from the first three parts.
std::string boardIdText(const BoardId& id) {
  std::string text = kindText(id) + "-" + std::to_string(id.shape.width) + "x" + std::to_string(id.shape.height) +
                     "x" + std::to_string(id.mines) + "-" +
                     (id.seeded() ? numberText(*id.seed) : bytesText(layoutBytes(id)));
  const std::string check = checkOf(upperCleaned(text));
  return text + "-" + check;
}

BoardIdRead parseBoardId(std::string_view typed) {
  const std::string text = upperCleaned(typed);
  if (text.empty()) return refused(BoardIdFault::Empty);
  const std::vector<std::string_view> parts = partsOf(text, '-');
  // An ID has exactly four dash-separated parts; too few count as Truncated, too many as Junk.
  if (parts.size() < 4) return refused(BoardIdFault::Truncated);
  if (parts.size() > 4) return refused(BoardIdFault::Junk);
  const std::optional<Kind> kind = kindOf(parts[0]);
  if (!kind) return refused(BoardIdFault::UnknownKind);
  // A check shorter than three digits counts as cut off; a longer one cannot equal checkOf's three
  // digits, so it is refused as BadChecksum.
  if (parts[3].size() < checkDigits) return refused(BoardIdFault::Truncated);
  const std::optional<std::string> body = canonicalDigits(parts[2]), check = canonicalDigits(parts[3]);
  if (!body || !check) return refused(BoardIdFault::Junk);
  const std::string signedPart = std::string(parts[0]) + "-" + std::string(parts[1]) + "-" + *body;
  if (*check != checkOf(signedPart)) return refused(BoardIdFault::BadChecksum);
  const std::vector<std::string_view> size = partsOf(parts[1], 'X');
  if (size.size() != 3) return refused(BoardIdFault::Junk);
  const auto width = decimalOf(size[0]), height = decimalOf(size[1]), mines = decimalOf(size[2]);
  if (!width || !height || !mines) return refused(BoardIdFault::Junk);
  // Checking the sides with 0 mines first means a bad side is reported as BadSize rather than
  // TooManyMines.
  if (!validBoard(*width, *height, 0)) return refused(BoardIdFault::BadSize);
  if (!validBoard(*width, *height, *mines)) return refused(BoardIdFault::TooManyMines);
  BoardId id;
  id.shape = {*width, *height, kind->wrap};
  id.mines = *mines;
  id.noGuess = kind->noGuess;
  if (!kind->seeded) return readLayout(std::move(id), *body);
  const std::optional<uint32_t> seed = numberOf(*body);
  // An empty body means the seed is missing; a body that is too long or has a bad digit counts as
  // Junk.
  if (!seed) return refused(body->empty() ? BoardIdFault::Truncated : BoardIdFault::Junk);
  if (*seed == 0 || *seed > lastState) return refused(BoardIdFault::BadSeed);
  id.seed = *seed;
  return {std::move(id), BoardIdFault::None};
}

}  // namespace game
