#pragma once
// The Best times window: a page for every board kind that holds records,
// chosen from the list on the left, its rows on the right.
#include <optional>
#include <vector>

#include "game/kept/records.h"
#include "app/windows/dialog.h"
#include "platform/gui/gui.h"

namespace app {

class BestTimesWindow : public Dialog {
 public:
  BestTimesWindow(gui::Gui& gui, gui::GadgetId parent, const game::Records& records);

  // Shows the first kind's page, or `kind`'s with `row` highlighted.
  void open(const std::optional<game::BoardKind>& kind = std::nullopt, int row = -1);
  void handleGadgetAction(gui::GadgetId source) override;
  bool handleWindowClose(gui::GadgetId source) override;

  gui::GadgetId window() const override { return window_; }
  gui::GadgetId kindList() const { return kindList_; }
  gui::GadgetId rowList() const { return rowList_; }
  gui::GadgetId closeButton() const { return close_; }

 private:
  void showPage(int page);

  gui::Gui& gui_;
  const game::Records& records_;
  std::vector<game::BoardKind> kinds_;  // the pages, as listed
  gui::GadgetId window_ = 0, kindList_ = 0, rowList_ = 0, close_ = 0;
};

}  // namespace app
