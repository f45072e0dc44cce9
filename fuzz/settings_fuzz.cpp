// Arbitrary bytes as settings.ini text: reading never crashes nor hangs, and
// settings of the kind the game writes (printable keys and values without
// surrounding spaces) read back as written, so a setting the player saves is
// the one the next start finds. Control bytes and edge spaces in a hand-edited
// file may come back normalised when the game rewrites it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/settings_ini.h"

namespace {

bool plain(std::string_view text) {
  const auto printable = [](char c) { return c >= 0x20 && c <= 0x7E; };
  return std::all_of(text.begin(), text.end(), printable) &&
         (text.empty() || (text.front() != ' ' && text.back() != ' '));
}

bool writtenByTheGame(const storage::IniValues& values) {
  return std::all_of(values.begin(), values.end(),
                     [](const auto& entry) { return plain(entry.first) && plain(entry.second.text); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const storage::IniValues read = storage::parseIni({reinterpret_cast<const char*>(data), size});
  const std::string written = storage::formatIni(read);
  const storage::IniValues again = storage::parseIni(written);
  // The game reads texts and numbers, never lists: only the texts must agree.
  const auto sameText = [](const auto& a, const auto& b) { return a.first == b.first && a.second.text == b.second.text; };
  const bool same = again.size() == read.size() && std::equal(read.begin(), read.end(), again.begin(), sameText);
  if (writtenByTheGame(read) && !same) __builtin_trap();
  for (const auto& [key, value] : read) (void)storage::iniInt(value);
  return 0;
}
