#pragma once
// What the tests of the whole shell on the Qt binding share: the process's
// one application, the binding, and the game's window made the active one.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/qt/qt_gui.h"

namespace shellqt {

// The real binding, except that a test never sleeps long: the shell's
// passes are driven one by one, and an idle one would wait for an event.
class BriefQtGui : public gui::QtGui {
 public:
  void waitForEvents(int timeoutMs) override { QtGui::waitForEvents(timeoutMs < 0 ? 20 : std::min(timeoutMs, 20)); }
};

// Made on first use, offscreen unless the environment names a platform.
inline void ensureApplication() {
  if (QApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "shell_qt_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// One application per process, on an offscreen screen large enough for 4x on
// a doubled desktop; ctest runs every test in a process of its own.
inline bool applicationWithDesktopScale(int desktopScale) {
  if (QApplication::instance()) return qRound(QApplication::primaryScreen()->devicePixelRatio()) == desktopScale;
  // Named by the process: ctest runs these processes side by side, and each
  // removes its file once Qt has read it.
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("mos_large_offscreen_screen_" + std::to_string(::getpid()) + ".json");
  std::ofstream(config) << R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 5120, "height": 3200,)"
                        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
  ::setenv("QT_SCALE_FACTOR", std::to_string(desktopScale).c_str(), 1);
  static int argc = 1;
  static char name[] = "shell_qt_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  std::filesystem::remove(config);
  return true;
}

// Keys and focus go to the active window only; true once `window` is it.
inline bool activate(QWidget* window) {
  window->activateWindow();
  for (int tries = 0; tries < 200 && QApplication::activeWindow() != window; ++tries) QTest::qWait(10);
  return QApplication::activeWindow() == window;
}

}  // namespace shellqt
