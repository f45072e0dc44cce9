#include "app/windows/custom_board_dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "game/board/board_kind.h"

namespace app {
namespace {

std::string limitsText(int minimum, int maximum) {
  return std::to_string(minimum) + " to " + std::to_string(maximum);
}

// Of the board that OK would start: more mines than the board takes are
// played as its limit, and the text says how many that is.
std::string densityText(int mines, int most, int cells) {
  const int played = std::min(mines, most);
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.1f %%", 100.0 * played / std::max(cells, 1));
  std::string text = std::string("Density: ") + percent;
  if (played != mines) text += " (" + std::to_string(played) + " mines)";
  return text;
}

}  // namespace

CustomBoardDialog::CustomBoardDialog(gui::Gui& gui, PlayerChoices& choices, gui::GadgetId parent, Start start)
    : gui_(gui), choices_(choices), start_(std::move(start)) {
  using game::largestSide, game::smallestSide;
  window_ = gui_.createWindow("Custom board", 40, 40, 260, 182, parent,
                             gui::TitleBar | gui::Hidden | gui::Centered | gui::Modal);
  const std::string sides = limitsText(smallestSide, largestSide);
  width_ = addRow("Width:", 8, smallestSide, largestSide, sides).field;
  height_ = addRow("Height:", 36, smallestSide, largestSide, sides).field;
  const Row mines = addRow("Mines:", 64, 1, game::mostMines(largestSide, largestSide), "");
  mines_ = mines.field;
  minesLimits_ = mines.limits;
  density_ = gui_.createLabel("", 8, 92, 244, 22, window_);
  cancel_ = gui_.createButton("Cancel", 8, 126, 90, 24, window_, gui::ButtonKind::Cancel);
  ok_ = gui_.createButton("OK", 150, 126, 90, 24, window_, gui::ButtonKind::Ok);
}

CustomBoardDialog::Row CustomBoardDialog::addRow(const char* caption, int y, int minimum, int maximum,
                                                 const std::string& limits) {
  gui_.createLabel(caption, 8, y, 60, 22, window_);
  const gui::GadgetId field = gui_.createNumberField(window_, 70, y, 70, 22, minimum, maximum);
  return {field, gui_.createLabel(limits, 150, y, 100, 22, window_)};
}

int CustomBoardDialog::mostMines() const { return game::mostMines(gui_.number(width_), gui_.number(height_)); }

void CustomBoardDialog::showLimits() {
  const int most = mostMines();
  gui_.setGadgetText(minesLimits_, limitsText(1, most));
  const int cells = gui_.number(width_) * gui_.number(height_);
  gui_.setGadgetText(density_, densityText(gui_.number(mines_), most, cells));
}

void CustomBoardDialog::open() {
  gui_.setNumber(width_, choices_.get(choice::customWidth));
  gui_.setNumber(height_, choices_.get(choice::customHeight));
  gui_.setNumber(mines_, choices_.get(choice::customMines));
  showLimits();
  gui_.showGadget(window_, true);
  gui_.activateGadget(width_);
}

void CustomBoardDialog::accept() {
  const int width = gui_.number(width_), height = gui_.number(height_);
  const int mines = std::min(gui_.number(mines_), mostMines());
  choices_.set(choice::customWidth, width);
  choices_.set(choice::customHeight, height);
  choices_.set(choice::customMines, mines);
  gui_.showGadget(window_, false);
  start_(width, height, mines);
}

void CustomBoardDialog::handleGadgetAction(gui::GadgetId source) {
  if (source == width_ || source == height_ || source == mines_) showLimits();
  if (source == ok_) accept();
  if (source == cancel_) gui_.showGadget(window_, false);
}

bool CustomBoardDialog::handleWindowClose(gui::GadgetId source) {
  if (source != window_) return false;
  gui_.showGadget(window_, false);
  return true;
}

}  // namespace app
