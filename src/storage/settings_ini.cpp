/*
 * Reads and writes the settings text in the INI dialect of Qt's QSettings. parseIni walks the text
 * with LineReader, which cuts out one logical line at a time and notes its first "="; a "[...]"
 * line sets the group prefix, keys pass through unescapedKey and normalizedKey, and values through
 * ValueReader, which applies C escapes, quotes and comma lists. formatIni goes the other way: it
 * groups keys by the text before their first "/" and writes them through escapedKey and
 * escapedValue. decodeUtf8 and appendUtf8 serve both directions, and on reading, bytes that are
 * not UTF-8 become U+FFFD.
 */
#include "storage/settings_ini.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdint>
#include <vector>

namespace storage {
namespace {

// Upper-case digits for the %XX and %UXXXX escapes escapedKey writes.
constexpr char hexDigits[] = "0123456789ABCDEF";

// isSpace is the C-locale whitespace set, used between lines and for trimming; isBlank, only space
// and tab, trims inside keys and values.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isHex(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Expects a byte that passed isHex; "| 0x20" lower-cases letters, so 'B' and 'b' both give 11.
int hexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Letters are compared with the ASCII case bit set on both sides; here it is only used against
    // "general" and "%general".
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  }
  return true;
}

// The result is a view into the same buffer; text of spaces alone gives an empty view.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

void appendUtf8(std::string& out, char32_t c) {
  // Such values can arrive from a "%UD800" key escape or a "\xD800" value escape.
  if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // half of a UTF-16 pair alone
  // Example: U+00E9 is below 0x800, so two bytes: 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | 0x29 =
  // 0xA9.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18 & 0x07));
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Declared ahead because appendDecoded, above its definition, calls it.
char32_t decodeUtf8(std::string_view text, size_t at, size_t& length);

// Text as QSettings decodes it: UTF-8, a byte that is none as U+FFFD.
void appendDecoded(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const char32_t c = decodeUtf8(text, i, length);
    // Length 1 with a value of 0x80 or more means decodeUtf8 handed back a stray byte, which
    // becomes U+FFFD; a value past U+10FFFF from a 0xF5 to 0xF7 lead is clamped.
    appendUtf8(out, length == 1 && c >= 0x80 ? 0xFFFD : std::min<char32_t>(c, 0x10FFFF));
    i += length;
  }
}

// One line as QSettings splits them: a "\" escapes the next byte (a line end
// too), quotes may hold line ends, ";" outside quotes ends the line and
// starts a comment. `equals` is the first "=", or npos.
struct Line {
  // A view into the reader's buffer, from the line's first non-space byte up to, not including,
  // the line end or ";" that ended it; escapes and quotes are still raw.
  std::string_view text;
  // An offset into text; an "=" inside quotes counts, but one right after "\" does not, because
  // the reader steps over escaped bytes.
  size_t equals = std::string_view::npos;
};

// A forward-only cursor: each next() consumes one logical line, and the text must outlive the
// Lines it hands out.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  bool next(Line& line);

 private:
  void skipSpaces() {
    while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
  }
  std::string_view text_;
  size_t at_ = 0;
};

bool LineReader::next(Line& line) {
  skipSpaces();
  // Comment lines, indented or several in a row, are skipped up to their line ends; a ";" that
  // ended the previous line lands here too.
  while (at_ < text_.size() && text_[at_] == ';') {  // a comment line
    while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
    skipSpaces();
  }
  // False only once nothing but spaces and comments remains, which ends parseIni's loop.
  if (at_ >= text_.size()) return false;
  const size_t start = at_;
  line.equals = std::string_view::npos;
  bool quoted = false;
  // The loop stops on an unquoted line end or ";" without consuming it; the next call's skipping
  // eats it.
  for (; at_ < text_.size(); ++at_) {
    const char c = text_[at_];
    if (c == '=' && line.equals == std::string_view::npos) {
      line.equals = at_ - start;
    } else if ((c == '\n' || c == '\r' || c == ';') && !quoted) {
      break;
    } else if (c == '\\' && at_ + 1 < text_.size()) {
      const char escaped = text_[++at_];
      // A continued line may end in CR LF or LF CR; both bytes are consumed so the pair counts as
      // one break.
      const bool pair = at_ + 1 < text_.size() && ((escaped == '\n' && text_[at_ + 1] == '\r') ||
                                                   (escaped == '\r' && text_[at_ + 1] == '\n'));
      if (pair) ++at_;
    } else if (c == '"') {
      quoted = !quoted;
    }
  }
  // The byte at start is never a space or ";", so text is never empty and parseIni may read its
  // front().
  line.text = text_.substr(start, at_ - start);
  return true;
}

// "\" is "/", %XX and %UXXXX are characters.
std::string unescapedKey(std::string_view key) {
  std::string out;
  for (size_t i = 0; i < key.size();) {
    const char c = key[i];
    if (c == '\\') {
      out += '/';
      ++i;
      continue;
    }
    // "%U" needs four hex digits after it, plain "%" two: "%20" is a space, "%U4E2D" one CJK
    // character.
    const bool wide = c == '%' && i + 1 < key.size() && key[i + 1] == 'U';
    const size_t first = i + (wide ? 2 : 1), digits = wide ? 4 : 2;
    // Too few bytes left or a non-hex digit clears escape, and the "%" is then copied as plain
    // text.
    bool escape = c == '%' && first + digits <= key.size();
    char32_t value = 0;
    for (size_t d = first; escape && d < first + digits; ++d) {
      escape = isHex(static_cast<unsigned char>(key[d]));
      value = value << 4 | static_cast<char32_t>(escape ? hexValue(key[d]) : 0);
    }
    if (!escape) {
      // The plain run starts one past i so a failed "%" still moves on, and it stops at the next
      // "%" or "\" so those get their own chance as escapes.
      size_t end = i + 1;
      while (end < key.size() && key[end] != '%' && key[end] != '\\') ++end;
      appendDecoded(out, key.substr(i, end - i));
      i = end;
      continue;
    }
    // "%E9" gives the two UTF-8 bytes of U+00E9, not the single byte 0xE9.
    appendUtf8(out, value);
    i = first + digits;
  }
  return out;
}

// The value after "=", as QSettings unescapes it.
class ValueReader {
 public:
  // One reader per value: read() moves its buffers out, and parseIni builds a fresh temporary for
  // each line.
  explicit ValueReader(std::string_view text) : text_(text) {}
  IniValue read();

 private:
  void escape();
  void number(int base, char32_t value);
  // Trailing blanks are cut only past chopLimit_, so blanks produced by a number escape such as
  // "\x20" survive.
  void chopTrailingBlanks() {
    while (current_.size() > chopLimit_ && isBlank(current_.back())) current_.pop_back();
  }
  // Drops blanks in the source, then fences off what is built so far from later trimming.
  void skipBlanks() {
    while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
    chopLimit_ = current_.size();
  }

  std::string_view text_;
  size_t at_ = 0;
  // The item being built, already unescaped UTF-8.
  std::string current_;
  // Length of current_ that chopTrailingBlanks must not cut below.
  size_t chopLimit_ = 0;
  // quoted_ flips at each unescaped '"' and decides whether ',' splits; valueQuoted_ notes that
  // the item held any quote, which turns off its trailing-blank trim.
  bool quoted_ = false, valueQuoted_ = false;
  // Items finished before the last unquoted ","; empty means the value is no list.
  std::vector<std::string> items_;
};

// Takes every following digit of the base, keeping the low 16 bits, so at most U+FFFF: "\101" goes
// 1, 8, 65 and gives 'A'.
void ValueReader::number(int base, char32_t value) {
  const auto digit = [base](char c) {
    return base == 16 ? isHex(static_cast<unsigned char>(c)) : c >= '0' && c <= '7';
  };
  while (at_ < text_.size() && digit(text_[at_])) value = (value * static_cast<char32_t>(base) + static_cast<char32_t>(hexValue(text_[at_++]))) & 0xFFFF;
  appendUtf8(current_, value);
}

void ValueReader::escape() {
  // Pairs of escape letter and the byte it stands for.
  static constexpr char simple[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  // Steps over the backslash; a "\" at the very end yields nothing.
  ++at_;
  if (at_ >= text_.size()) return;
  const char c = text_[at_++];
  for (const auto& code : simple) {
    if (c == code[0]) {
      current_ += code[1];
      return;
    }
  }
  // "\x" needs at least one hex digit; other unlisted escaped bytes, and "\x" without digits, add
  // nothing.
  if (c == 'x' && at_ < text_.size() && isHex(static_cast<unsigned char>(text_[at_]))) {
    number(16, 0);
  } else if (c >= '0' && c <= '7') {
    number(8, static_cast<char32_t>(c - '0'));
  } else if ((c == '\n' || c == '\r') && at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r') &&
             text_[at_] != c) {
    ++at_;  // a line continued
  }
  // Fences the escape's output from trimming by a later chopTrailingBlanks.
  chopLimit_ = current_.size();
}

IniValue ValueReader::read() {
  // Leading blanks are dropped: "  5" reads as "5".
  skipBlanks();
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == '\\') {
      escape();
    } else if (c == '"') {
      // A quote is never copied; after a closing one blanks are skipped, so ` "a b"  ` reads as "a
      // b".
      ++at_;
      valueQuoted_ = true;
      quoted_ = !quoted_;
      if (!quoted_) skipBlanks();
    } else if (c == ',' && !quoted_) {
      // Trace of "1 , 2": "1 " loses its blank, is pushed, the blanks after "," are skipped, and
      // "2" ends the text; the result is "1, 2" with list set.
      if (!valueQuoted_) chopTrailingBlanks();
      items_.push_back(std::move(current_));
      // clear() returns the moved-from string to a known empty state.
      current_.clear();
      valueQuoted_ = false;
      ++at_;
      skipBlanks();
    } else {
      // A plain run up to the next "\", '"' or "," is decoded in one go; its blanks stay until a
      // trim.
      size_t end = at_ + 1;
      while (end < text_.size() && text_[end] != '\\' && text_[end] != '"' && text_[end] != ',') ++end;
      appendDecoded(current_, text_.substr(at_, end - at_));
      at_ = end;
    }
  }
  if (!valueQuoted_) chopTrailingBlanks();
  // No unquoted "," was seen, so the one item is the plain value.
  if (items_.empty()) return {std::move(current_), false};
  items_.push_back(std::move(current_));
  std::string joined;
  // The items are joined with ", " into the one text IniValue holds, and list is set.
  for (const std::string& item : items_) joined += (joined.empty() ? "" : ", ") + item;
  return {std::move(joined), true};
}

// A code point of UTF-8 text and its length; a stray byte stands for itself.
char32_t decodeUtf8(std::string_view text, size_t at, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // Length from the lead byte: below 0x80 one, 0xC0 to 0xDF two, 0xE0 to 0xEF three, 0xF0 and
  // above four; 0x80 to 0xBF as a lead is a stray byte.
  length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A sequence cut off by the end of text falls back to a stray byte.
  if (length == 1 || at + length > text.size()) return length = 1, lead;
  // "0x7F >> length" keeps the lead's payload bits: for 0xC3 A9, 0xC3 & 0x1F = 3, then (3 << 6) |
  // 0x29 = 0xE9.
  char32_t value = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return length = 1, lead;
    value = value << 6 | (byte(at + i) & 0x3F);
  }
  return value;
}

std::string escapedKey(std::string_view key) {
  std::string out;
  for (size_t i = 0; i < key.size();) {
    size_t length = 1;
    // Works on code points, so a multi-byte character becomes one escape.
    const char32_t c = decodeUtf8(key, i, length);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    // The reader's unescapedKey turns "\" back into "/".
    if (c == '/') {
      out += '\\';
    } else if (plain) {
      out += static_cast<char>(c);
    } else {
      // Two digits up to U+00FF, four beyond: a space gives "%20", U+4E2D gives "%U4E2D".
      out += c <= 0xFF ? "%" : "%U";
      for (int shift = c <= 0xFF ? 4 : 12; shift >= 0; shift -= 4) out += hexDigits[c >> shift & 0xF];
    }
    i += length;
  }
  return out;
}

// Lower-case hex with no leading zeros but at least one digit: 0x1F gives "1f", 0 gives "0", 0x100
// gives "100".
std::string lowerHex(char32_t c) {
  std::string out;
  for (int shift = 28; shift >= 0; shift -= 4) {
    if ((c >> shift) != 0 || shift == 0) out += "0123456789abcdef"[c >> shift & 0xF];
  }
  return out;
}

std::string escapedValue(std::string_view text) {
  static constexpr char named[][2] = {{'\a', 'a'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'},
                                     {'\t', 't'}, {'\v', 'v'}, {'"', '"'},  {'\\', '\\'}};
  std::string out;
  // quote collects any character that forces quotes; escapeDigit says the last output was an
  // escape that a following hex digit would extend.
  bool quote = false, escapeDigit = false;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const char32_t c = decodeUtf8(text, i, length);
    // Any of these anywhere quotes the whole value, since unquoted they would end the line, split
    // a list or be taken for the first "=".
    quote = quote || c == ';' || c == ',' || c == '=';
    // A hex digit after an escape would join it: it is escaped too, and so
    // is the next one.
    const bool hexAfterEscape = escapeDigit && isHex(c);
    // Example: byte 0x01 then "a" becomes "\x1\x61", since "\x1a" would read back as the one
    // character 0x1A.
    escapeDigit = hexAfterEscape;
    const auto name = std::find_if(std::begin(named), std::end(named), [c](const auto& n) { return char32_t(n[0]) == c; });
    if (hexAfterEscape) {
      out += "\\x" + lowerHex(c);
    } else if (c == 0) {
      // After "\0" the reader keeps taking octal digits, so the next digit must be escaped as
      // well.
      out += "\\0";
      escapeDigit = true;
    } else if (name != std::end(named)) {
      out += '\\';
      out += (*name)[1];
    } else if (c <= 0x1F) {
      out += "\\x" + lowerHex(c);
      escapeDigit = true;
    } else {
      // Other characters keep their original bytes, stray ones included.
      out.append(text.substr(i, length));
    }
    i += length;
  }
  // The reader trims unquoted edge blanks, so " a" is written "\" a\""; tabs already went out as
  // "\t".
  if (quote || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

// As QSettings names keys: no "/" at either end, none twice in a row.
std::string normalizedKey(std::string_view key) {
  std::string out;
  for (const char c : key) {
    // Example: "/a//b/" keeps only the inner single slash and gives "a/b".
    if (c == '/' && (out.empty() || out.back() == '/')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace

IniValues parseIni(std::string_view text) {
  // Skips a UTF-8 byte order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  IniValues values;
  std::string section;  // "" or "group/"
  LineReader lines(text);
  for (Line line; lines.next(line);) {
    // A line starting with "[" is a header even if it holds "=".
    if (line.text.front() == '[') {
      const size_t close = line.text.find(']');
      // The name runs to the first "]", or to the line's end without one; anything after "]" is
      // ignored, and "[ Sound ]" names "Sound".
      const std::string_view name = trimmed(line.text.substr(1, close == std::string_view::npos ? close : close - 1));
      if (equalsIgnoringCase(name, "general")) {
        section.clear();
      } else {
        // "[%General]" names a group called "General", which formatIni writes that way; other
        // names are key-unescaped, so "[a%20b]" gives "a b/".
        section = (equalsIgnoringCase(name, "%general") ? std::string(name.substr(1)) : unescapedKey(name)) + "/";
      }
      continue;
    }
    if (line.equals == std::string_view::npos) continue;
    std::string_view key = line.text.substr(0, line.equals);
    while (!key.empty() && isBlank(key.back())) key.remove_suffix(1);
    IniValue value = ValueReader(line.text.substr(line.equals + 1)).read();
    // "[audio]" then "volume" gives "audio/volume"; normalizing also folds a key of "\x" under
    // [General] to "x".
    const std::string name = normalizedKey(section + unescapedKey(key));
    // Removes any earlier value of the key, so "@Invalid()" later in the file cancels it.
    if (!value.list && value.text == "@Invalid()") {
      values.erase(name);
      continue;
    }
    // formatIni doubles a leading "@", so one is dropped here; other "@..." texts stay as they
    // are.
    if (!value.list && value.text.starts_with("@@")) value.text.erase(0, 1);
    // Assignment lets the last line of a repeated key win.
    values[name] = std::move(value);
  }
  return values;
}

std::string formatIni(const IniValues& values) {
  // Section by section: "" (General) sorts first.
  std::map<std::string, std::map<std::string, std::string>> sections;
  for (const auto& [key, value] : values) {
    // Only the first "/" splits: "a/b/c" goes under [a] as "b/c", which escapedKey writes "b\c"
    // and parsing rebuilds as "a/b/c".
    const size_t slash = key.find('/');
    const std::string group = slash == std::string::npos ? "" : key.substr(0, slash);
    const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    // The doubled "@" is what parseIni strips; the list flag is not written.
    sections[group][name] = value.text.starts_with('@') ? "@" + value.text : value.text;
  }
  std::string out;
  for (const auto& [group, keys] : sections) {
    if (!out.empty()) out += '\n';
    const std::string header = escapedKey(group);
    // A group spelled "general" in any case gets "%", so reading it does not merge it into
    // [General].
    out += group.empty() ? "[General]" : equalsIgnoringCase(header, "general") ? "[%" + header + "]" : "[" + header + "]";
    out += '\n';
    for (const auto& [name, text] : keys) out += escapedKey(name) + "=" + escapedValue(text) + "\n";
  }
  return out;
}

std::optional<int> iniInt(const IniValue& value) {
  if (value.list) return std::nullopt;
  std::string_view text = trimmed(value.text);
  // from_chars takes no "+", so one is removed; "+-5" keeps it and fails instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole trimmed text must be read and fit in an int: " 42 " gives 42, while "12abc" and
  // "99999999999" give nothing.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace storage
