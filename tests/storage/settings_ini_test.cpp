// settings.ini as QSettings (IniFormat) writes it and as players have edited
// it: a table of real-looking files read key by key, the text written for
// the game's keys, and values that survive a write and a read.
#include "storage/settings_ini.h"

#include <gtest/gtest.h>

#include <string>

namespace storage {
namespace {

// `name` becomes the instance's test name through the lambda closing the suite, and `values` must
// equal the whole parse result, not just contain it.
struct IniCase {
  const char* name;
  std::string text;
  IniValues values;
};

// Every plain value in these cases has the second field false; only the unquoted "c=1, 2" case
// expects true, while its quoted twin "d" stays false.
IniValue text(const std::string& value) { return {value, false}; }

class IniFiles : public ::testing::TestWithParam<IniCase> {};

// Whole collections are compared, so an extra key, such as one from a dropped "@Invalid()" line,
// fails just as a wrong value does.
TEST_P(IniFiles, ReadAsQSettingsReadsThem) { EXPECT_EQ(parseIni(GetParam().text), GetParam().values); }

// Keys are sorted within each section, [General] comes first, and a blank line separates the
// sections; the writing test requires formatIni to produce these exact bytes.
const std::string gameFile =
    "[General]\n"
    "keyOpen=90\n"
    "keyboardPlay=1\n"
    "noGuess=0\n"
    "showFigures=1\n"
    "theme=dark\n"
    "zoom=2\n"
    "\n"
    "[custom]\n"
    "height=16\n"
    "mines=99\n"
    "width=30\n";

// General keys carry no prefix, while keys of any other section are named "section/key".
const IniValues gameValues = {{"keyOpen", text("90")},      {"keyboardPlay", text("1")}, {"noGuess", text("0")},
                              {"showFigures", text("1")},   {"theme", text("dark")},     {"zoom", text("2")},
                              {"custom/height", text("16")}, {"custom/mines", text("99")}, {"custom/width", text("30")}};

// Cases worth noting: "[%General]" is a section literally named General, so its key becomes
// "General/x"; "[unclosed" still opens a section; "garbage line" yields nothing; "=nameless" gives
// an empty key.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFiles,
    ::testing::Values(
        IniCase{"WrittenByTheGame", gameFile, gameValues},
        IniCase{"WindowsLineEndsAndAByteOrderMark", "\xEF\xBB\xBF[General]\r\nzoom=3\r\n\r\n[custom]\r\nwidth=9\r\n",
                {{"zoom", text("3")}, {"custom/width", text("9")}}},
        IniCase{"CommentsSpacesAndAnySpellingOfGeneral",
                "; made by hand\n[custom]\nwidth=8\n  [ general ]  \n  zoom = 2   ; two\ntheme =  high-contrast \n",
                {{"custom/width", text("8")}, {"zoom", text("2")}, {"theme", text("high-contrast")}}},
        IniCase{"QuotedAndEscapedValues",
                "a=\"dark\"\nb=\"x;y=z\"\nc=tab\\there\nd=\\x41\\102C\ne=\"  spaced  \"\nf=say \\\"hi\\\"\n"
                "g=back\\\\slash\nh=caf\xC3\xA9\ni=\\xe9t\\xe9\n",
                {{"a", text("dark")}, {"b", text("x;y=z")}, {"c", text("tab\there")}, {"d", text("ABC")},
                 {"e", text("  spaced  ")}, {"f", text("say \"hi\"")}, {"g", text("back\\slash")},
                 {"h", text("caf\xC3\xA9")}, {"i", text("\xC3\xA9t\xC3\xA9")}}},
        IniCase{"EscapedKeysAndSections",
                "[%General]\nx=1\n[my%20group]\nsub\\key=2\n[General]\nkey%2Fslash=3\n%U00E9t%E9=4\n50%=5\n",
                {{"General/x", text("1")}, {"my group/sub/key", text("2")}, {"key/slash", text("3")},
                 {"\xC3\xA9t\xC3\xA9", text("4")}, {"50%", text("5")}}},
        IniCase{"QtsTypedValues", "a=@Invalid()\nb=@@at\nc=1, 2\nd=\"1, 2\"\n",
                {{"b", text("@at")}, {"c", IniValue{"1, 2", true}}, {"d", text("1, 2")}}},
        IniCase{"SlashesAsQSettingsNamesKeys", "[\\group\\]\n\\x\\\\y=1\n", {{"group/x/y", text("1")}}},
        IniCase{"TheLastOfAKeyGivenTwice", "zoom=1\n[General]\nzoom=4\n", {{"zoom", text("4")}}},
        IniCase{"LinesThatAreNoSettings", "garbage line\n=nameless\n[unclosed\nzoom=2\n",
                {{"", text("nameless")}, {"unclosed/zoom", text("2")}}},
        IniCase{"AContinuedLine", "theme=da\\\nrk\nzoom=\"1\n2\"\n", {{"theme", text("dark")}, {"zoom", text("1\n2")}}},
        IniCase{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<IniCase>& each) { return std::string(each.param.name); });

// Writing must reproduce gameFile byte for byte, so key order and the blank line between sections
// are part of what formatIni promises.
TEST(IniWriting, TheGamesKeysAreWrittenAsQSettingsWritesThem) { EXPECT_EQ(formatIni(gameValues), gameFile); }

// Each case is checked both ways: the values must format to the text, and the text must parse back
// to the same values.
TEST(IniWriting, ValuesAndKeysAreEscapedAsQSettingsEscapesThem) {
  const struct {
    IniValues values;
    std::string text;
  } cases[] = {
      {{{"General/x", text("1")}}, "[%General]\nx=1\n"},
      {{{"a b/c/d", text(" lead")}}, "[a%20b]\nc\\d=\" lead\"\n"},
      {{{"t", text("x;y")}, {"u", text("caf\xC3\xA9")}}, "[General]\nt=\"x;y\"\nu=caf\xC3\xA9\n"},
      {{{"n", text("line\nbreak\t\"q\" \\")}}, "[General]\nn=line\\nbreak\\t\\\"q\\\" \\\\\n"},
      {{{"at", text("@x")}}, "[General]\nat=@@x\n"},
      {{{"c", text(std::string("\x01" "7\0a", 4))}}, "[General]\nc=\\x1\\x37\\0\\x61\n"},
      {{{"d", text(std::string("\0" "16x", 4))}}, "[General]\nd=\\0\\x31\\x36x\n"},
      {{{"\xC3\xA9", text("1")}, {"\xE2\x82\xAC", text("2")}}, "[General]\n%E9=1\n%U20AC=2\n"},
  };
  // After a \x escape, a following hex digit is escaped as well, so it cannot extend the escape:
  // "\x01" then "7" is written as \x1\x37 rather than \x17. After \0, digits are escaped too, so
  // "16" does not read as \016, while "x" stays plain.
  for (const auto& c : cases) {
    EXPECT_EQ(formatIni(c.values), c.text);
    // Streaming the text names the failing case, since the struct has no printer.
    EXPECT_EQ(parseIni(c.text), c.values) << c.text;
  }
}

// Surrounding spaces and a leading + are accepted; trailing junk, an empty value, a double sign, a
// value beyond int, and a value flagged as a list give no number.
TEST(IniNumbers, ReadAsQSettingsToIntReadsThem) {
  const struct {
    IniValue value;
    std::optional<int> number;
  } cases[] = {{text("42"), 42},          {text(" 42 "), 42},         {text("+3"), 3},
               {text("-7"), -7},          {text("2x"), std::nullopt}, {text(""), std::nullopt},
               {text("+-1"), std::nullopt}, {text("99999999999"), std::nullopt}, {IniValue{"1, 2", true}, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(iniInt(c.value), c.number) << c.value.text;
}

}  // namespace
}  // namespace storage
