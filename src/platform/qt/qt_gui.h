#pragma once
// The Qt 6 Widgets binding of gui::Gui. Needs a QApplication made by the
// caller before construction; takes no ownership of it.
#include <QMargins>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/gui/gui.h"
#include "storage/settings_file.h"

class QAction;
class QWidget;

namespace gui {

class CanvasWidget;
class WindowWidget;

class QtGui : public Gui {
 public:
  QtGui();
  ~QtGui() override;
  QtGui(const QtGui&) = delete;
  QtGui& operator=(const QtGui&) = delete;

  EventQueue& events() override { return events_; }
  void pumpEvents() override;
  void waitForEvents(int timeoutMs) override;

  GadgetId createWindow(const std::string& title, int x, int y, int w, int h, GadgetId parent,
                        int flags) override;
  GadgetId createCanvas(GadgetId window, int x, int y, int w, int h) override;
  GadgetId createButton(const std::string& text, int x, int y, int w, int h, GadgetId window,
                        ButtonKind kind) override;
  GadgetId createProgressBar(GadgetId window, int x, int y, int w, int h) override;
  GadgetId createMenu(const std::string& text, int tag, GadgetId parent, int hotKey = 0,
                      int secondHotKey = 0) override;
  GadgetId createLabel(const std::string& text, int x, int y, int w, int h, GadgetId window) override;
  GadgetId createPicture(GadgetId window, int x, int y, int w, int h) override;
  void setPicture(GadgetId picture, const uint32_t* pixels, int w, int h, int scale,
                  const std::string& description) override;
  void setGadgetText(GadgetId gadget, const std::string& text) override;
  GadgetId createNumberField(GadgetId window, int x, int y, int w, int h, int minimum, int maximum) override;
  void setNumberRange(GadgetId field, int minimum, int maximum) override;
  void setNumber(GadgetId field, int value) override;
  int number(GadgetId field) const override;
  GadgetId createList(GadgetId window, int x, int y, int w, int h,
                      const std::vector<std::string>& columnTitles) override;
  void setListRows(GadgetId list, const std::vector<std::vector<std::string>>& rows) override;
  void selectListRow(GadgetId list, int row) override;
  int selectedListRow(GadgetId list) const override;
  void setListSortIndicator(GadgetId list, int column, bool descending) override;
  GadgetId createSourcedList(GadgetId window, int x, int y, int w, int h, const std::vector<std::string>& columnTitles,
                             const ListSource& source) override;
  void refreshList(GadgetId list) override;
  void releaseList(GadgetId list) override;
  void updateWindowMenu(GadgetId window) override;
  void setMenuItemChecked(GadgetId item, bool checked) override;
  GadgetId createSubmenu(const std::string& text, GadgetId menu) override;
  void groupMenuItems(const std::vector<GadgetId>& items) override;

  void setTooltip(GadgetId gadget, const std::string& text) override;
  void setStatusText(GadgetId window, const std::string& text) override;
  std::string statusText(GadgetId window) const override;
  void showStatusLine(GadgetId window, bool shown) override;
  void setButtonState(GadgetId button, int state) override;
  void groupRadioButtons(const std::vector<GadgetId>& buttons) override;
  int buttonState(GadgetId button) const override;
  void enableGadget(GadgetId gadget, bool enabled) override;
  bool gadgetEnabled(GadgetId gadget) const override;
  void showGadget(GadgetId gadget, bool visible) override;
  bool gadgetVisible(GadgetId gadget) const override;
  void activateGadget(GadgetId gadget) override;
  GadgetId activeGadget() const override;
  bool windowMinimised(GadgetId window) const override;
  int clientWidth(GadgetId gadget) const override;
  int clientHeight(GadgetId gadget) const override;
  void setCanvasScale(GadgetId canvas, int scale) override;
  int largestCanvasScale(GadgetId canvas) const override;
  void setProgress(GadgetId bar, double fraction) override;
  void redrawGadget(GadgetId gadget) override;
  void notify(const std::string& text) override;
  bool ask(const std::string& text) override;
  std::optional<std::string> askText(const std::string& prompt) override;
  void copyText(const std::string& text) override;
  double pixelsPerMillimetre(GadgetId gadget) const override;

  void present(GadgetId canvas, const uint32_t* pixels, int w, int h) override;

  uint32_t millisecs() override;
  void delay(int ms) override;

  int readSetting(const std::string& key, int fallback) override;
  void writeSetting(const std::string& key, int value) override;
  std::string readTextSetting(const std::string& key, const std::string& fallback) override;
  void writeTextSetting(const std::string& key, const std::string& value) override;
  bool desktopPaletteDark() const override;
  void useDarkPalette(bool dark) override;
  void setBoardReader(GadgetId canvas, const BoardReader* reader) override;
  void boardChanged(GadgetId canvas) override;
  void setBoardFocus(GadgetId canvas, int row, int column) override;
  std::string openFileName(const std::string& title, const std::vector<std::string>& filters) override;
  SavedAs saveFileAs(const std::string& title, const std::vector<std::string>& filters,
                     const std::string& suggestedName) override;
  std::string saveFileName(const std::string& title, const std::vector<std::string>& filters,
                           const std::string& suggestedName) override;
  GadgetId createKeyField(GadgetId window, int x, int y, int w, int h) override;
  void setMenuHotKeys(GadgetId item, int hotKey, int secondHotKey) override;
  void keepOnDisplayLoss(std::function<void()> keep) override;

  // The session ends without the player: every modal dialog is cancelled and
  // the main window is closed as by its close box; dialogs asked for from now
  // on are answered at once, as cancelled.
  void endSession();

  // The widget behind a gadget (a window's own widget for a window), or null
  // for menus, items and unknown ids.
  QWidget* widget(GadgetId gadget) const;
  // The action behind a menu or menu item, or null.
  QAction* action(GadgetId gadget) const;

 private:
  enum class Kind { Window, Canvas, Button, ProgressBar, Menu, MenuItem, Label, NumberField, List, KeyField, Picture };
  struct Gadget {
    Kind kind;
    QPointer<QWidget> widget;  // the window itself for a window, the QMenu for a menu
    QPointer<QAction> action;  // menus and items
    GadgetId window = 0;       // the window it belongs to
  };

  GadgetId add(Gadget gadget);
  const Gadget* find(GadgetId id) const;
  WindowWidget* window(GadgetId id) const;
  CanvasWidget* canvas(GadgetId id) const;
  QWidget* clientOf(GadgetId window) const;
  void post(const Event& event);
  QMargins knownFrame() const;
  void placeWindow(WindowWidget& window, int x, int y, int w, int h, WindowWidget* parent, int flags);
  void centreOverParent(WindowWidget& window) const;
  void paceFrames(const QWidget& canvas);
  static void keepOnScreen(QWidget& window);
  void watchApplicationState();
  // Session end: qt_gui_session_end.cpp.
  void watchSessionEnd();
  void stopKeepingOnDisplayLoss();
  static void keepBeforeDisplayLossExit();

  EventQueue events_;
  std::unordered_map<GadgetId, Gadget> gadgets_;
  std::unordered_map<const QObject*, GadgetId> idsByObject_;
  GadgetId nextId_ = 1;
  std::vector<QPointer<QWidget>> ownedWindows_;  // windows without a parent, in creation order
  std::unique_ptr<QObject> connections_;        // context of every signal connection
  bool redrawing_ = false;
  bool appActive_ = true;
  std::chrono::steady_clock::time_point lastPresent_{};
  // The desktop's look, as the program found it: read when first needed,
  // since the application may be made after this binding.
  const QPalette& desktopPalette() const;
  mutable std::optional<QPalette> desktopPalette_;
  mutable QString desktopStyle_;
  bool darkPaletteShown_ = false;
  bool ending_ = false;
  bool closeOwed_ = false;  // the session ended before the main window was made
  std::function<void()> displayLossKeeper_;
  storage::Settings& playerSettings();
  std::optional<storage::Settings> settings_;
};

}  // namespace gui
