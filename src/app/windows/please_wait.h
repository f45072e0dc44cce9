#pragma once
// The please-wait window: how long operations of the model and the renderer
// show their progress.
#include "game/board/services.h"
#include "platform/gui/gui.h"

namespace app {

class PleaseWaitWindow : public game::ProgressDisplay {
 public:
  // Builds the window hidden, centred over its parent.
  PleaseWaitWindow(gui::Gui& gui, gui::GadgetId parent);

  void setStatus(const char* text) override;
  void show(double fraction) override;
  void hide() override;

  gui::GadgetId window() const { return window_; }
  gui::GadgetId progressBar() const { return progressBar_; }

 private:
  gui::Gui& gui_;
  gui::GadgetId window_;
  gui::GadgetId progressBar_;
};

}  // namespace app
