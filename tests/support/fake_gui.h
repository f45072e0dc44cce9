#pragma once
// An in-memory toolkit for driving the shell without a display: gadgets keep
// their text, state and geometry, the clock moves only when told (or by
// delay), and message boxes and presented frames are recorded.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

namespace fake {

enum class GadgetKind { Window, Canvas, Button, ProgressBar, Menu, Label, NumberField, List, KeyField, Picture };

struct Gadget {
  GadgetKind kind = GadgetKind::Window;
  gui::ButtonKind buttonKind = gui::ButtonKind::Push;
  std::string text{};
  int x = 0, y = 0, w = 0, h = 0;
  gui::GadgetId parent = 0;
  int flags = 0;
  int tag = 0, hotKey = 0, secondHotKey = 0;  // menus
  bool checkable = false;                     // a menu item with a check mark; state holds the mark
  int radioGroup = 0;                         // menu items marked one at a time share a group
  int scale = 1;                              // canvases and pictures
  std::vector<uint32_t> pixels{};             // pictures: what was shown last, `text` its description
  int state = 0;
  bool enabled = true;
  bool visible = true;
  bool minimised = false;
  std::string status{}, tooltip{};
  bool statusShown = false;  // a window made with StatusLine
  double progress = 0;
  int redraws = 0;
  int minimum = 0, maximum = 0;  // number fields; `state` holds the value
  std::vector<std::string> columns{};
  std::vector<std::vector<std::string>> rows{};  // lists; `state` holds the selected row
  const gui::ListSource* source = nullptr;       // a sourced list: `rows` are its rows as last refreshed
  int sortColumn = -1;                           // lists: the sort indicator
  bool sortDescending = false;
};

class FakeGui : public gui::Gui {
 public:
  gui::EventQueue& events() override { return queue_; }
  void pumpEvents() override { ++pumps; }
  // Records the wait; with nothing queued, the time passes.
  void waitForEvents(int timeoutMs) override;

  gui::GadgetId createWindow(const std::string& title, int x, int y, int w, int h, gui::GadgetId parent,
                             int flags) override;
  gui::GadgetId createCanvas(gui::GadgetId window, int x, int y, int w, int h) override;
  gui::GadgetId createButton(const std::string& text, int x, int y, int w, int h, gui::GadgetId window,
                             gui::ButtonKind kind) override;
  gui::GadgetId createProgressBar(gui::GadgetId window, int x, int y, int w, int h) override;
  gui::GadgetId createMenu(const std::string& text, int tag, gui::GadgetId parent, int hotKey = 0,
                           int secondHotKey = 0) override;
  gui::GadgetId createLabel(const std::string& text, int x, int y, int w, int h, gui::GadgetId window) override;
  gui::GadgetId createPicture(gui::GadgetId window, int x, int y, int w, int h) override;
  void setPicture(gui::GadgetId picture, const uint32_t* pixels, int w, int h, int scale,
                  const std::string& description) override;
  void setGadgetText(gui::GadgetId gadget, const std::string& text) override { at(gadget).text = text; }
  gui::GadgetId createNumberField(gui::GadgetId window, int x, int y, int w, int h, int minimum,
                                  int maximum) override;
  void setNumberRange(gui::GadgetId field, int minimum, int maximum) override;
  void setNumber(gui::GadgetId field, int value) override;
  int number(gui::GadgetId field) const override { return at(field).state; }
  gui::GadgetId createList(gui::GadgetId window, int x, int y, int w, int h,
                           const std::vector<std::string>& columnTitles) override;
  void setListRows(gui::GadgetId list, const std::vector<std::vector<std::string>>& rows) override;
  void selectListRow(gui::GadgetId list, int row) override;
  int selectedListRow(gui::GadgetId list) const override { return at(list).state; }
  void setListSortIndicator(gui::GadgetId list, int column, bool descending) override;
  gui::GadgetId createSourcedList(gui::GadgetId window, int x, int y, int w, int h,
                                  const std::vector<std::string>& columnTitles, const gui::ListSource& source) override;
  void refreshList(gui::GadgetId list) override;
  void releaseList(gui::GadgetId list) override;
  void updateWindowMenu(gui::GadgetId window) override;
  void setMenuItemChecked(gui::GadgetId item, bool checked) override;
  gui::GadgetId createSubmenu(const std::string& text, gui::GadgetId menu) override;
  void groupMenuItems(const std::vector<gui::GadgetId>& items) override;

  void setTooltip(gui::GadgetId gadget, const std::string& text) override { at(gadget).tooltip = text; }
  void setStatusText(gui::GadgetId window, const std::string& text) override { at(window).status = text; }
  std::string statusText(gui::GadgetId window) const override { return at(window).status; }
  void showStatusLine(gui::GadgetId window, bool shown) override { at(window).statusShown = shown; }
  void setButtonState(gui::GadgetId button, int state) override;
  void groupRadioButtons(const std::vector<gui::GadgetId>& buttons) override;
  int buttonState(gui::GadgetId button) const override { return at(button).state; }
  void enableGadget(gui::GadgetId gadget, bool enabled) override { at(gadget).enabled = enabled; }
  bool gadgetEnabled(gui::GadgetId gadget) const override { return at(gadget).enabled; }
  // A centred window is centred again over its parent as it opens.
  void showGadget(gui::GadgetId gadget, bool visible) override;
  bool gadgetVisible(gui::GadgetId gadget) const override { return at(gadget).visible; }
  void activateGadget(gui::GadgetId gadget) override { focus_ = gadget; }
  gui::GadgetId activeGadget() const override { return focus_; }
  bool windowMinimised(gui::GadgetId window) const override { return at(window).minimised; }
  int clientWidth(gui::GadgetId gadget) const override { return at(gadget).w; }
  int clientHeight(gui::GadgetId gadget) const override { return at(gadget).h; }
  void setCanvasScale(gui::GadgetId canvas, int scale) override { at(canvas).scale = scale; }
  int largestCanvasScale(gui::GadgetId) const override { return screenScaleLimit; }
  void setProgress(gui::GadgetId bar, double fraction) override { at(bar).progress = fraction; }
  void redrawGadget(gui::GadgetId gadget) override { ++at(gadget).redraws; }
  void notify(const std::string& text) override;
  bool ask(const std::string& text) override;
  std::optional<std::string> askText(const std::string& prompt) override;
  void copyText(const std::string& text) override { clipboard = text; }
  double pixelsPerMillimetre(gui::GadgetId) const override { return screenPixelsPerMillimetre; }
  void present(gui::GadgetId canvas, const uint32_t* pixels, int w, int h) override;
  uint32_t millisecs() override { return now += tickPerRead; }
  void delay(int ms) override { now += static_cast<uint32_t>(ms); }
  int readSetting(const std::string& key, int fallback) override;
  void writeSetting(const std::string& key, int value) override { settings[key] = value; }
  std::string readTextSetting(const std::string& key, const std::string& fallback) override;
  void writeTextSetting(const std::string& key, const std::string& value) override { textSettings[key] = value; }
  bool desktopPaletteDark() const override { return desktopDark; }
  void useDarkPalette(bool dark) override { darkPalette = dark; }
  void setBoardReader(gui::GadgetId canvas, const gui::BoardReader* reader) override;
  void boardChanged(gui::GadgetId canvas) override;
  void setBoardFocus(gui::GadgetId canvas, int row, int column) override;
  // The player's answer is fileAnswer; each dialog is kept as it was asked.
  std::string openFileName(const std::string& title, const std::vector<std::string>& filters) override;
  std::string saveFileName(const std::string& title, const std::vector<std::string>& filters,
                           const std::string& suggestedName) override;
  // Answers fileAnswer, in the type fileType.
  SavedAs saveFileAs(const std::string& title, const std::vector<std::string>& filters,
                     const std::string& suggestedName) override;
  gui::GadgetId createKeyField(gui::GadgetId window, int x, int y, int w, int h) override;
  void setMenuHotKeys(gui::GadgetId item, int hotKey, int secondHotKey) override;
  void keepOnDisplayLoss(std::function<void()> keep) override { displayLossKeeper = std::move(keep); }

  // Reading and acting, as a test would.
  const Gadget& gadget(gui::GadgetId id) const { return at(id); }
  std::size_t gadgetCount() const { return gadgets_.size(); }
  gui::GadgetId find(const std::string& text, GadgetKind kind) const;  // the first; 0 if none
  gui::GadgetId menuItem(int tag) const;
  std::vector<gui::GadgetId> children(gui::GadgetId parent) const;  // in creation order
  // A click as the toolkit does it: a check box toggles, a radio is selected, then the action is emitted.
  void click(gui::GadgetId button);
  // Likewise a checkable item's mark toggles before its menu action.
  void chooseMenu(int tag);
  // Typing into a number field: the toolkit keeps the value within its range.
  void enterNumber(gui::GadgetId field, int value);
  void chooseListRow(gui::GadgetId list, int row);
  void clickListHeader(gui::GadgetId list, int column) { queue_.emit({gui::ListHeaderClicked, list, column, 0, 0, 0}); }
  // A double click: the row is selected, then activated.
  void activateListRow(gui::GadgetId list, int row);
  // A key pressed in a key field (withCtrl() with Ctrl).
  void pressKeyIn(gui::GadgetId field, int key);
  void closeWindow(gui::GadgetId window);
  void setMinimised(gui::GadgetId window, bool minimised) { at(window).minimised = minimised; }
  void emit(const gui::Event& event) { queue_.emit(event); }

  std::function<void()> displayLossKeeper;
  uint32_t now = 100000;
  uint32_t tickPerRead = 0;  // lets time pass inside a long operation
  int pumps = 0;
  int presents = 0;
  std::vector<uint32_t> presentTimes;  // the clock at each present
  std::vector<uint32_t> lastFrame;
  std::vector<int> waits;              // the timeout of each wait for events
  int screenScaleLimit = 4;
  std::vector<std::string> notices;
  // Text input: each prompt as asked, and the player's answer (none: cancelled).
  std::vector<std::string> textPrompts;
  std::optional<std::string> textAnswer;
  std::string clipboard;
  std::vector<std::string> questions;
  bool answer = false;  // to every question
  double screenPixelsPerMillimetre = 96 / 25.4;
  // Runs while a message box or a file dialog is open, as the player reading
  // it (the clock may move).
  std::function<void()> duringNotice;
  std::map<std::string, int> settings;
  std::map<std::string, std::string> textSettings;
  bool desktopDark = false;
  bool darkPalette = false;  // what the program asked for last
  // What a screen reader would read of the board canvas, and what it was told.
  const gui::BoardReader* boardReader = nullptr;
  int boardChanges = 0;
  struct CellPlace {
    int row = 0, column = 0;
    friend bool operator==(const CellPlace&, const CellPlace&) = default;
  };
  std::vector<CellPlace> boardFocus;  // every cell focused, in order
  struct FileDialog {
    std::string title;
    std::vector<std::string> filters;
    std::string suggestedName;  // save dialogs
  };
  std::vector<FileDialog> fileDialogs;
  std::string fileAnswer;  // empty: the player cancels
  size_t fileType = 0;     // the type chosen in a dialog that offers several

 private:
  Gadget& at(gui::GadgetId id);
  const Gadget& at(gui::GadgetId id) const;
  gui::GadgetId add(Gadget gadget);
  void centreOverParent(Gadget& window) const;

  gui::EventQueue queue_;
  std::vector<Gadget> gadgets_;  // id - 1
  gui::GadgetId focus_ = 0;
  int radioGroups_ = 0;
};

}  // namespace fake
