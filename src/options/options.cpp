#include "options/options.h"

#include <array>
#include <filesystem>

#include "storage/atomic_write.h"
#include "storage/folders.h"
#include "storage/game_folder.h"
#include "storage/read_file.h"
#include "storage/xdg_paths.h"

namespace settings {

namespace {

constexpr size_t fieldCount = 7;
constexpr size_t fullSize = fieldCount * 4;
// Only the first 28 bytes count; a file far larger is not an options file.
constexpr size_t largestFile = 1u << 20;

struct Field {
  int32_t Options::*member;
  int32_t highest;  // values run from 0 to this
};

constexpr std::array<Field, fieldCount> fields{{
    {&Options::rdfgKeys, 1},
    {&Options::scrollSpeed, 3},
    {&Options::hideTimerHud, 1},
    {&Options::noQuestionMarks, 1},
    {&Options::cacheGraphics, 1},
    {&Options::reducedColors, 1},
    {&Options::variableClassicBackground, 1},
}};

int32_t readLittleEndian(const unsigned char* bytes) {
  const uint32_t value = uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) |
                         (uint32_t{bytes[3]} << 24);
  return static_cast<int32_t>(value);
}

void writeLittleEndian(int32_t value, unsigned char* bytes) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Root may write into an installed copy's data/, but a file left there would
// outlive the package; only a copy the player unpacked keeps its options there.
bool keepsOptionsBesideTheGame() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return !error && !storage::isInstalledGameFolder(here) && storage::isWritableFolder("data");
}

}  // namespace

std::string perUserConfigPath() { return storage::appConfigFolder() + "/config.dat"; }

std::string optionsSavePath() { return keepsOptionsBesideTheGame() ? configPath : perUserConfigPath(); }

std::string optionsLoadPath() {
  const std::string kept = optionsSavePath();
  std::error_code error;
  return std::filesystem::exists(kept, error) ? kept : configPath;
}

void loadOptions(Options& record, const std::string& path) {
  const storage::ReadResult file = storage::readRegularFile(path, largestFile);
  if (!file.status.ok()) return;
  const size_t available = file.bytes.size();
  const Options defaults;
  // Only whole values are taken; values the tables cannot hold fall back to
  // the default instead of indexing past a table later.
  for (size_t i = 0; i < fieldCount && (i + 1) * 4 <= available; ++i) {
    const int32_t value = readLittleEndian(&file.bytes[i * 4]);
    const Field& field = fields[i];
    record.*field.member = (value >= 0 && value <= field.highest) ? value : defaults.*field.member;
  }
}

void loadOptions(Options& record) { loadOptions(record, optionsLoadPath()); }

storage::Status saveOptions(const Options& record, const std::string& path) {
  std::array<uint8_t, fullSize> bytes{};
  for (size_t i = 0; i < fieldCount; ++i) writeLittleEndian(record.*fields[i].member, &bytes[i * 4]);
  return storage::writeFileAtomically(path, bytes);
}

storage::Status saveOptions(const Options& record) {
  const std::string path = optionsSavePath();
  if (path != configPath) {
    if (storage::Status folder = storage::makeDirectories(storage::appConfigFolder()); !folder.ok()) return folder;
  }
  return saveOptions(record, path);
}

}  // namespace settings
