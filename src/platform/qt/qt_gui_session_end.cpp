// How the binding ends the game when the session ends without the player.
#include "platform/qt/qt_gui.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/session_end.h"

namespace gui {
namespace {

// The binding whose game is kept if the display goes; exit handlers take no argument.
QtGui* keeperOfTheGame = nullptr;

// Qt's X11 platform, finding its connection broken, prints "The X11
// connection broke" and calls exit(1) from inside its event handling.
bool displayConnectionBroken() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

}  // namespace

void QtGui::watchSessionEnd() {
  if (sessionEndSignals() < 0) return;
  auto* notifier = new QSocketNotifier(sessionEndSignals(), QSocketNotifier::Read, connections_.get());
  QObject::connect(notifier, &QSocketNotifier::activated, connections_.get(), [this] {
    if (takeSessionEndSignals()) endSession();
  });
}

void QtGui::endSession() {
  ending_ = true;
  for (QWidget* shown : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(shown); dialog && dialog->isVisible()) dialog->reject();
  }
  if (!ownedWindows_.empty() && ownedWindows_.front())
    ownedWindows_.front()->close();
  else
    closeOwed_ = true;  // during start-up: the main window is closed as it comes
}

void QtGui::keepOnDisplayLoss(std::function<void()> keep) {
  static const bool registered = std::atexit(&QtGui::keepBeforeDisplayLossExit) == 0;
  keeperOfTheGame = registered && keep ? this : nullptr;
  displayLossKeeper_ = std::move(keep);
}

void QtGui::stopKeepingOnDisplayLoss() {
  if (keeperOfTheGame == this) keeperOfTheGame = nullptr;
  displayLossKeeper_ = nullptr;
}

// Registered after the toolkit started, so it runs before the toolkit's own
// clean-up; the exit it stands in was asked from a broken connection only.
void QtGui::keepBeforeDisplayLossExit() {
  QtGui* gui = keeperOfTheGame;
  if (!gui || !gui->displayLossKeeper_ || !displayConnectionBroken()) return;
  keeperOfTheGame = nullptr;
  gui->ending_ = true;
  const std::function<void()> keep = std::move(gui->displayLossKeeper_);
  keep();
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace gui
