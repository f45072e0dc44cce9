// Arbitrary contents of data/config.dat: loading never crashes and never
// leaves a value outside its range.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "options/options.h"

namespace {

std::string scratchPath;

void removeScratchFile() { std::remove(scratchPath.c_str()); }

const std::string& scratchFile() {
  if (scratchPath.empty()) {
    std::string name = "/tmp/options_fuzzXXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) std::abort();
    ::close(fd);
    scratchPath = name;
    std::atexit(removeScratchFile);
  }
  return scratchPath;
}

bool within(int32_t value, int32_t highest) { return value >= 0 && value <= highest; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(scratchFile().c_str(), "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);

  settings::options = settings::Options{};
  settings::loadOptions(scratchFile());
  const settings::Options& o = settings::options;
  if (!within(o.rdfgKeys, 1) || !within(o.scrollSpeed, 3) || !within(o.hideTimerHud, 1) ||
      !within(o.noQuestionMarks, 1) || !within(o.cacheGraphics, 1) || !within(o.reducedColors, 1) ||
      !within(o.variableClassicBackground, 1)) {
    std::abort();
  }
  return 0;
}
