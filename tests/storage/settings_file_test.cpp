// settings.ini read like every other file the game keeps: whatever is at the
// path, loading never blocks nor reads past the size limit; what cannot be
// settings text is set aside with its cause; a write replaces the file whole
// and keeps the keys it did not set.
#include "storage/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/file_kinds.h"
#include "support/scratch_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using testsupport::FileKind;

const std::vector<unsigned char> zoomTwo = {'z', 'o', 'o', 'm', '=', '2', '\n'};

TEST(SettingsFile, EveryKindOfFileLoadsWithoutBlocking) {
  const struct {
    FileKind kind;
    SettingsCause cause;
    int zoom;  // as read, 0 when not
  } cases[] = {
      {FileKind::Regular, SettingsCause::None, 2},          {FileKind::Empty, SettingsCause::None, 0},
      {FileKind::SymlinkToFile, SettingsCause::None, 2},    {FileKind::DanglingSymlink, SettingsCause::None, 0},
      {FileKind::Fifo, SettingsCause::NotRegularFile, 0},   {FileKind::Folder, SettingsCause::NotRegularFile, 0},
      {FileKind::Device, SettingsCause::NotRegularFile, 0},
  };
  for (const auto& c : cases) {
    const testsupport::ScratchFolder folder;
    const std::string path = folder / "settings.ini";
    testsupport::makeFileKind(c.kind, path, zoomTwo);
    const Settings settings(path);
    EXPECT_EQ(settings.loaded().cause, c.cause) << static_cast<int>(c.kind);
    EXPECT_EQ(settings.readInt("zoom", 0), c.zoom) << static_cast<int>(c.kind);
    if (c.cause != SettingsCause::None) {
      // Set aside: the next start finds no such file in the way.
      EXPECT_TRUE(settings.loaded().status.ok());
      EXPECT_EQ(settings.loaded().asideAs, path + ".damaged.1");
      EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    }
  }
}

TEST(SettingsFile, WhatCannotBeSettingsTextIsSetAsideWithItsCause) {
  const testsupport::ScratchFolder folder;
  const std::string path = folder / "settings.ini";
  const struct {
    std::function<void()> make;
    SettingsCause cause;
  } cases[] = {
      // A gigabyte, sparse: refused by its size before a byte is read.
      {[&] { testsupport::writeBytes(path, {}), fs::resize_file(path, std::uintmax_t{1} << 30); }, SettingsCause::TooLarge},
      {[&] { testsupport::writeBytes(path, std::vector<unsigned char>(4096, 0)); }, SettingsCause::NotText},
      {[&] { testsupport::writeBytes(path, {'t', 'h', 'e', 'm', 'e', '=', 0xE9, '\n'}); }, SettingsCause::NotText},
  };
  int aside = 0;
  for (const auto& c : cases) {
    c.make();
    const SettingsLoad load = SettingsFile(path).load();
    EXPECT_EQ(load.cause, c.cause);
    EXPECT_TRUE(load.values.empty());
    EXPECT_EQ(load.asideAs, path + ".damaged." + std::to_string(++aside));
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST(SettingsFile, AnUnreadableFileStaysWhereItIs) {
  const testsupport::ScratchFolder folder;
  const std::string path = folder / "settings.ini";
  testsupport::makeFileKind(FileKind::Unreadable, path, zoomTwo);
  EXPECT_TRUE(testsupport::asUnprivilegedPlayer([&] {
    const SettingsLoad load = SettingsFile(path).load();
    return load.cause == SettingsCause::Unreadable && !load.status.ok() && load.asideAs.empty() && fs::exists(path);
  }));
}

TEST(SettingsFile, AWriteKeepsTheOtherKeysAndMakesTheFolder) {
  const testsupport::ScratchFolder folder;
  const std::string path = folder / "minesweeper-orlendis/settings.ini";
  fs::create_directory(folder / "minesweeper-orlendis");
  testsupport::writeBytes(path, std::vector<unsigned char>{'[', 'c', 'u', 's', 't', 'o', 'm', ']', '\n', 'w', 'i', 'd',
                                                         't', 'h', '=', '4', '0', '\n', 'x', '=', '"', 'a', ';', '"', '\n'});
  Settings settings(path);
  EXPECT_TRUE(settings.write("zoom", 3).ok());
  EXPECT_TRUE(settings.write("theme", "high-contrast").ok());
  const Settings again(path);
  EXPECT_EQ(again.readInt("zoom", 1), 3);
  EXPECT_EQ(again.readText("theme", ""), "high-contrast");
  EXPECT_EQ(again.readInt("custom/width", 30), 40);
  EXPECT_EQ(again.readText("custom/x", ""), "a;");
  EXPECT_EQ(again.readText("missing", "fallback"), "fallback");
  const std::vector<unsigned char> written = testsupport::readBytes(path);
  EXPECT_EQ(std::string(written.begin(), written.end()),
            "[General]\ntheme=high-contrast\nzoom=3\n\n[custom]\nwidth=40\nx=\"a;\"\n");

  const testsupport::ScratchFolder empty;
  EXPECT_TRUE(Settings(empty / "new/settings.ini").write("zoom", 2).ok());
  EXPECT_EQ(Settings(empty / "new/settings.ini").readInt("zoom", 1), 2);
}

}  // namespace
}  // namespace storage
