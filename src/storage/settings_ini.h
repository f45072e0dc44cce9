#pragma once
// The INI text of the player's settings.ini, as Qt's QSettings (IniFormat)
// writes and reads it, so that a file written by either loads in the other:
// - keys outside any group live under [General] (any case); a group named
//   "General" is written [%General];
// - a key "group/name" lives under [group] as "name"; a deeper "/" is
//   written "\"; other characters than letters, digits, "_", "-" and "." are
//   written %XX (or %UXXXX past U+00FF);
// - a value is UTF-8 text with C escapes (\n, \t, \", \\, \xHH...); one
//   holding ";", "," or "=" or starting or ending with a space is quoted; a
//   leading "@" is doubled, since "@Name(...)" marks Qt's typed values;
// - ";" outside quotes starts a comment; "\" at a line's end continues it;
//   lines end in LF, CR or both; a UTF-8 byte order mark is passed over;
// - an unquoted "," makes a list, which no setting of this game is;
// - keys lose a "/" at either end and doubled ones, as QSettings names them;
// - of a key given twice the last counts.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

struct IniValue {
  std::string text;   // the value, unescaped; a list's items joined by ", "
  bool list = false;  // an unquoted "," made it a list
  friend bool operator==(const IniValue&, const IniValue&) = default;
};

// Keys as the game names them: "zoom", "custom/width".
using IniValues = std::map<std::string, IniValue>;

// Every key and value the text holds; lines that are not "key = value" (or
// a section) are passed over, as QSettings does. Values Qt marks as
// "@Invalid()" are left out.
IniValues parseIni(std::string_view text);

// The text QSettings writes for these values: [General] first, then the
// groups in order of their names, keys in order, a blank line between
// sections. Lists are written as the one text they hold.
std::string formatIni(const IniValues& values);

// A value as QSettings' toInt() reads it: decimal, an optional sign,
// spaces around; nothing for a list or any other text.
std::optional<int> iniInt(const IniValue& value);

}  // namespace storage
