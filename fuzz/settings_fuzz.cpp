// Arbitrary bytes as settings.ini text: reading never crashes nor hangs,
// and the text written for what was read reads back to the same settings,
// so a setting the player saves is the one the next start finds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/settings_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const storage::IniValues read = storage::parseIni({reinterpret_cast<const char*>(data), size});
  const std::string written = storage::formatIni(read);
  const std::string again = storage::formatIni(storage::parseIni(written));
  if (again != written) __builtin_trap();
  for (const auto& [key, value] : read) (void)storage::iniInt(value);
  return 0;
}
