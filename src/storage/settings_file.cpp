#include "storage/settings_file.h"

#include <cerrno>
#include <span>
#include <string_view>

#include "storage/atomic_write.h"
#include "storage/folders.h"
#include "storage/read_file.h"
#include "storage/set_aside.h"

namespace storage {
namespace {

// NUL bytes (a file zeroed by a crash) or bytes that are not UTF-8.
bool isText(std::span<const uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const uint8_t lead = bytes[i];
    if (lead == 0) return false;
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || (length == 2 && lead < 0xC2) || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

SettingsCause causeOf(const Status& status) {
  switch (status.error) {
    case EFBIG: return SettingsCause::TooLarge;
    case EISDIR:
    case EINVAL:  // Status::notRegularFile
    case ENXIO:   // a socket
      return SettingsCause::NotRegularFile;
    default: return SettingsCause::Unreadable;
  }
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

SettingsLoad SettingsFile::load() const {
  SettingsLoad load;
  const ReadResult read = readRegularFile(path_, largestSettingsFile);
  if (read.status.error == ENOENT) return load;
  if (read.status.ok() && isText(read.bytes)) {
    load.values = parseIni({reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()});
    return load;
  }
  load.cause = read.status.ok() ? SettingsCause::NotText : causeOf(read.status);
  if (load.cause == SettingsCause::Unreadable) {
    load.status = read.status;
  } else {
    load.status = setAside(path_, load.asideAs);
  }
  return load;
}

Status SettingsFile::save(const IniValues& values) const {
  if (Status folder = makeDirectories(folderOf(path_)); !folder.ok()) return folder;
  const std::string text = formatIni(values);
  return writeFileAtomically(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

Settings::Settings(std::string path) : file_(std::move(path)), loaded_(file_.load()) {}

int Settings::readInt(const std::string& key, int fallback) const {
  const auto found = loaded_.values.find(key);
  if (found == loaded_.values.end()) return fallback;
  return iniInt(found->second).value_or(fallback);
}

std::string Settings::readText(const std::string& key, const std::string& fallback) const {
  const auto found = loaded_.values.find(key);
  return found == loaded_.values.end() ? fallback : found->second.text;
}

Status Settings::write(const std::string& key, int value) { return write(key, std::to_string(value)); }

Status Settings::write(const std::string& key, const std::string& value) {
  loaded_.values[key] = IniValue{value, false};
  return file_.save(loaded_.values);
}

}  // namespace storage
