#include "app/windows/please_wait.h"

namespace app {

PleaseWaitWindow::PleaseWaitWindow(gui::Gui& gui, gui::GadgetId parent)
    : gui_(gui),
      window_(gui.createWindow("Please wait...", 0, 0, 200, 78, parent,
                               gui::TitleBar | gui::StatusBar | gui::Hidden | gui::Centered)),
      progressBar_(gui.createProgressBar(window_, 0, 0, 192, 20)) {}

void PleaseWaitWindow::setStatus(const char* text) { gui_.setStatusText(window_, text ? text : ""); }

// The loop is busy inside the long operation, so the window is repainted at once.
void PleaseWaitWindow::show(double fraction) {
  gui_.showGadget(window_, true);
  gui_.setProgress(progressBar_, fraction);
  gui_.redrawGadget(window_);
}

void PleaseWaitWindow::hide() { gui_.showGadget(window_, false); }

}  // namespace app
