#pragma once
// The Custom board window: width, height and mines, each with its limits
// beside it, and the density of mines. The mines the player typed stay while
// the size changes; OK plays at most what the board takes. The values chosen
// last are a kept choice.
#include <cstdint>
#include <functional>
#include <string>

#include "app/choices/player_choices.h"
#include "app/windows/dialog.h"
#include "platform/gui/gui.h"

namespace app {

class CustomBoardDialog : public Dialog {
 public:
  using Start = std::function<void(int32_t width, int32_t height, int32_t mines)>;

  CustomBoardDialog(gui::Gui& gui, PlayerChoices& choices, gui::GadgetId parent, Start start);

  // Shows the window with the remembered values.
  void open();
  void handleGadgetAction(gui::GadgetId source) override;
  bool handleWindowClose(gui::GadgetId source) override;

  gui::GadgetId window() const override { return window_; }
  gui::GadgetId widthField() const { return width_; }
  gui::GadgetId heightField() const { return height_; }
  gui::GadgetId minesField() const { return mines_; }
  gui::GadgetId minesLimits() const { return minesLimits_; }
  gui::GadgetId density() const { return density_; }
  gui::GadgetId okButton() const { return ok_; }
  gui::GadgetId cancelButton() const { return cancel_; }

 private:
  struct Row {
    gui::GadgetId field, limits;
  };
  Row addRow(const char* caption, int y, int minimum, int maximum, const std::string& limits);
  // The most mines the board of the size fields takes.
  int mostMines() const;
  void showLimits();
  void accept();

  gui::Gui& gui_;
  PlayerChoices& choices_;
  Start start_;
  gui::GadgetId window_ = 0, width_ = 0, height_ = 0, mines_ = 0, minesLimits_ = 0, density_ = 0;
  gui::GadgetId ok_ = 0, cancel_ = 0;
};

}  // namespace app
