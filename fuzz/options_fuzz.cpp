// Arbitrary contents of config.dat, and the kinds of file a byte string cannot
// express: loading never crashes, never blocks and never leaves a value
// outside its range. The first byte picks the kind, the rest is the contents.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "options/options.h"

namespace {

namespace fs = std::filesystem;

enum Kind { Fifo, Folder, Link, DanglingLink, Device, Unreadable, KindCount };

const fs::path& scratchFolder() {
  static fs::path folder;
  if (folder.empty()) {
    std::string name = (fs::temp_directory_path() / "options_fuzzXXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    folder = name;
    std::atexit([] { fs::remove_all(folder); });
  }
  return folder;
}

void writeContents(const fs::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();
}

// Most inputs are plain files; one value in four of the first byte makes a special one.
void makeFile(const fs::path& path, const uint8_t* data, size_t size) {
  const fs::path target = path.parent_path() / "target.dat";
  fs::remove_all(path);
  fs::remove_all(target);
  const int choice = size > 0 ? data[0] : 0;
  if (size > 0) {
    ++data;
    --size;
  }
  if (choice < 192) return writeContents(path, data, size);
  switch (choice % KindCount) {
    case Fifo:
      if (::mkfifo(path.c_str(), 0600) != 0) std::abort();
      break;
    case Folder: fs::create_directory(path); break;
    case Link:
      writeContents(target, data, size);
      fs::create_symlink(target, path);
      break;
    case DanglingLink: fs::create_symlink(target, path); break;
    case Device: fs::create_symlink("/dev/zero", path); break;
    case Unreadable:
      writeContents(path, data, size);
      fs::permissions(path, fs::perms::none);
      break;
  }
}

bool within(int32_t value, int32_t highest) { return value >= 0 && value <= highest; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path path = scratchFolder() / "config.dat";
  makeFile(path, data, size);

  settings::Options o;
  settings::loadOptions(o, path.string());
  if (!within(o.rdfgKeys, 1) || !within(o.scrollSpeed, 3) || !within(o.hideTimerHud, 1) ||
      !within(o.noQuestionMarks, 1) || !within(o.cacheGraphics, 1) || !within(o.reducedColors, 1) ||
      !within(o.variableClassicBackground, 1)) {
    std::abort();
  }
  return 0;
}
