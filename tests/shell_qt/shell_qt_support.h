#pragma once
// What the tests of the whole shell on the Qt binding share: the process's
// one application, and the game's window made the active one.
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace shellqt {

// Made on first use, offscreen unless the environment names a platform.
inline void ensureApplication() {
  if (QApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "shell_qt_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// Keys and focus go to the active window only; true once `window` is it.
inline bool activate(QWidget* window) {
  window->activateWindow();
  for (int tries = 0; tries < 200 && QApplication::activeWindow() != window; ++tries) QTest::qWait(10);
  return QApplication::activeWindow() == window;
}

}  // namespace shellqt
