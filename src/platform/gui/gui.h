#pragma once
// Toolkit-neutral windows and gadgets. The game's shell talks only to this
// interface; the Qt binding implements it and tests use a fake.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"

namespace gui {

enum WindowFlag : int {
  TitleBar = 1,
  Resizable = 2,
  MenuBar = 4,
  StatusBar = 8,
  StatusLine = 16,  // a status bar that starts hidden; shown, it adds to the window's height
  Hidden = 128,
  Centered = 256,
  Modal = 512,  // while shown, the window it belongs to takes no input
};

// Added to a menu hot key's code when Ctrl is part of it.
inline constexpr int hotKeyCtrl = 0x10000;
constexpr int withCtrl(int keyCode) { return keyCode | hotKeyCtrl; }

enum class ButtonKind { Push, CheckBox, Radio, Ok, Cancel };

// The cells a canvas shows, in the rows and columns of the board's plane
// (as moves name them; they may be negative or lie in a copy of a
// wrap-around board), and where the first of them sits on the canvas.
struct BoardArea {
  int firstRow = 0, firstColumn = 0;
  int rows = 0, columns = 0;
  int left = 0, top = 0;  // canvas pixels of the first cell's corner; may lie outside the canvas
  int cellSize = 16;      // canvas pixels

  bool contains(int row, int column) const {
    return row >= firstRow && row - firstRow < rows && column >= firstColumn && column - firstColumn < columns;
  }
  friend bool operator==(const BoardArea&, const BoardArea&) = default;
};

// What a screen reader reads of a canvas that shows a board. The shell
// provides it; the toolkit asks only while a screen reader listens.
class BoardReader {
 public:
  virtual ~BoardReader() = default;
  virtual BoardArea area() const = 0;
  // A cell of the area as a screen reader says it: its state, then its place.
  virtual std::string cellName(int row, int column) const = 0;
  // The figures shown around the board, each with its label.
  virtual std::vector<std::string> figures() const = 0;
  // How the game stands; it tells the end of a game.
  virtual std::string status() const = 0;
};

// The rows of a sourced list, asked for as they are shown.
class ListSource {
 public:
  virtual ~ListSource() = default;
  virtual std::size_t rowCount() const = 0;
  virtual std::string cellText(std::size_t row, int column) const = 0;
};

class Gui {
 public:
  virtual ~Gui() = default;

  virtual EventQueue& events() = 0;
  // Lets the toolkit deliver what is pending (into events()), without waiting.
  virtual void pumpEvents() = 0;
  // Delivers what is pending, then sleeps until an event is queued or
  // timeoutMs have passed (timeoutMs < 0: no limit). Paints the window system
  // asks for meanwhile still reach the emission hook.
  virtual void waitForEvents(int timeoutMs) = 0;

  // Windows are placed by their outer frame; a centred window ignores x, y and
  // is centred over its parent's frame as it is at creation, and again each
  // time it is shown, so it opens over the game whatever the zoom.
  virtual GadgetId createWindow(const std::string& title, int x, int y, int w, int h, GadgetId parent,
                                int flags) = 0;
  virtual GadgetId createCanvas(GadgetId window, int x, int y, int w, int h) = 0;
  virtual GadgetId createButton(const std::string& text, int x, int y, int w, int h, GadgetId window,
                                ButtonKind kind) = 0;
  virtual GadgetId createProgressBar(GadgetId window, int x, int y, int w, int h) = 0;
  // A picture the player only looks at (a graph): it takes no input. It
  // shows the pixels last given to setPicture.
  virtual GadgetId createPicture(GadgetId window, int x, int y, int w, int h) = 0;
  // w x h pixels (0xAARRGGBB) shown at a whole-number scale, as far as the
  // screen holds it (the window grows to hold it), and what a screen reader
  // reads of them.
  virtual void setPicture(GadgetId picture, const uint32_t* pixels, int w, int h, int scale,
                          const std::string& description) = 0;
  // A line of text the player reads; setGadgetText changes it.
  virtual GadgetId createLabel(const std::string& text, int x, int y, int w, int h, GadgetId window) = 0;
  virtual void setGadgetText(GadgetId gadget, const std::string& text) = 0;
  // A whole number from minimum to maximum; no other value can be entered.
  // Every change the player makes raises a gadget action carrying the value.
  virtual GadgetId createNumberField(GadgetId window, int x, int y, int w, int h, int minimum, int maximum) = 0;
  // A value outside a new range is moved to its nearest end.
  virtual void setNumberRange(GadgetId field, int minimum, int maximum) = 0;
  virtual void setNumber(GadgetId field, int value) = 0;
  virtual int number(GadgetId field) const = 0;
  // Rows of one or more columns, one of which may be selected (highlighted);
  // without column titles there is no header. The player's selection raises
  // a gadget action carrying the row; the game's own changes raise none.
  virtual GadgetId createList(GadgetId window, int x, int y, int w, int h,
                              const std::vector<std::string>& columnTitles) = 0;
  virtual void setListRows(GadgetId list, const std::vector<std::vector<std::string>>& rows) = 0;
  virtual void selectListRow(GadgetId list, int row) = 0;  // -1: none
  virtual int selectedListRow(GadgetId list) const = 0;    // -1: none
  // A click on a column title raises ListHeaderClicked and a double click (or
  // Enter) on a row ListRowActivated; the rows keep the order the game gives
  // them, and this only shows which column it sorted by (-1: none).
  virtual void setListSortIndicator(GadgetId list, int column, bool descending) = 0;
  // A list whose rows `source` hands on demand, only those shown, so a list
  // of a hundred thousand rows costs what a screenful does. `source` must be
  // let go (releaseList) before it ends, since the list's widget may outlive
  // its owner. Selection, sorting and events as for any list.
  virtual GadgetId createSourcedList(GadgetId window, int x, int y, int w, int h,
                                     const std::vector<std::string>& columnTitles, const ListSource& source) = 0;
  // The source's rows changed (their number or their order): shown afresh.
  virtual void refreshList(GadgetId list) = 0;
  // The list asks its source nothing more and shows no row.
  virtual void releaseList(GadgetId list) = 0;
  // A menu of the window's menu bar (parent = the window) or an item of a
  // menu; empty text is a separator. A hot key is a key code, withCtrl() when
  // Ctrl is held with it; an item may answer to a second one.
  virtual GadgetId createMenu(const std::string& text, int tag, GadgetId parent, int hotKey = 0,
                              int secondHotKey = 0) = 0;
  virtual void updateWindowMenu(GadgetId window) = 0;
  // Gives a menu item a check mark (or clears it). From then on choosing the
  // item also toggles the mark, before its menu action is raised.
  virtual void setMenuItemChecked(GadgetId item, bool checked) = 0;
  // A menu inside a menu; items are added to it as to any menu.
  virtual GadgetId createSubmenu(const std::string& text, GadgetId menu) = 0;
  // Makes menu items one set of radio items: setMenuItemChecked on one of
  // them clears the others, and choosing one marks it (never clears it)
  // before its menu action is raised.
  virtual void groupMenuItems(const std::vector<GadgetId>& items) = 0;

  virtual void setTooltip(GadgetId gadget, const std::string& text) = 0;
  // A window made without a status bar shows one while the text is not empty.
  virtual void setStatusText(GadgetId window, const std::string& text) = 0;
  virtual std::string statusText(GadgetId window) const = 0;
  // Shows or hides the status bar of a window made with StatusLine.
  virtual void showStatusLine(GadgetId window, bool shown) = 0;
  virtual void setButtonState(GadgetId button, int state) = 0;
  // The radio buttons of a window are one set; these become a set of their
  // own, one of them on whatever the others are.
  virtual void groupRadioButtons(const std::vector<GadgetId>& buttons) = 0;
  virtual int buttonState(GadgetId button) const = 0;
  virtual void enableGadget(GadgetId gadget, bool enabled) = 0;
  virtual bool gadgetEnabled(GadgetId gadget) const = 0;
  virtual void showGadget(GadgetId gadget, bool visible) = 0;
  virtual bool gadgetVisible(GadgetId gadget) const = 0;
  virtual void activateGadget(GadgetId gadget) = 0;
  virtual GadgetId activeGadget() const = 0;  // keyboard focus; 0 when the program has none
  virtual bool windowMinimised(GadgetId window) const = 0;
  // For a canvas, in canvas pixels whatever its scale.
  virtual int clientWidth(GadgetId gadget) const = 0;
  virtual int clientHeight(GadgetId gadget) const = 0;
  // Shows a canvas at a whole multiple of its size, pixels crisp; its window
  // takes the new size and mouse positions stay in canvas pixels.
  virtual void setCanvasScale(GadgetId canvas, int scale) = 0;
  // The largest scale at which the canvas's window still fits its screen (at least 1).
  virtual int largestCanvasScale(GadgetId canvas) const = 0;
  virtual void setProgress(GadgetId bar, double fraction) = 0;  // fraction < 0: unknown
  virtual void redrawGadget(GadgetId gadget) = 0;  // repaint now, handling no input
  // Modal information box captioned with the application title.
  virtual void notify(const std::string& text) = 0;
  // Modal question captioned with the application title: true for Yes.
  virtual bool ask(const std::string& text) = 0;
  // Modal one-line text input captioned with the application title: the text
  // typed, or none when the player cancelled.
  virtual std::optional<std::string> askText(const std::string& prompt) = 0;
  // The text goes to the desktop's clipboard.
  virtual void copyText(const std::string& text) = 0;
  // The desktop's pixels (a canvas pixel at scale 1) to a millimetre on the
  // screen that shows the gadget; 0 when the screen does not tell its size.
  virtual double pixelsPerMillimetre(GadgetId gadget) const = 0;

  // Hands a finished frame to the canvas, paced to the display.
  virtual void present(GadgetId canvas, const uint32_t* pixels, int w, int h) = 0;

  virtual uint32_t millisecs() = 0;
  virtual void delay(int ms) = 0;

  // Small per-user settings beside the options file (zoom, remembered
  // choices), kept by the toolkit; a missing or unreadable value is `fallback`.
  // The shell reads and writes them only through its declared kept choices.
  virtual int readSetting(const std::string& key, int fallback) = 0;
  virtual void writeSetting(const std::string& key, int value) = 0;
  virtual std::string readTextSetting(const std::string& key, const std::string& fallback) = 0;
  virtual void writeTextSetting(const std::string& key, const std::string& value) = 0;

  // Whether the desktop's own palette gives windows a dark background.
  virtual bool desktopPaletteDark() const = 0;
  // Every window, menu and dialog of the program in a dark palette, or back
  // in the desktop's own look.
  virtual void useDarkPalette(bool dark) = 0;

  // Screen readers read the canvas as a board through `reader` (null: as a
  // plain picture). The reader stays the caller's and must outlive its use.
  virtual void setBoardReader(GadgetId canvas, const BoardReader* reader) = 0;
  // Cells, figures or status may read differently now: a screen reader
  // hears of each that does. Costs nothing while none listens.
  virtual void boardChanged(GadgetId canvas) = 0;
  // The cell a screen reader follows, in the board's plane (row, column).
  virtual void setBoardFocus(GadgetId canvas, int row, int column) = 0;

  // The desktop's file dialogs, modal. A filter is written as the toolkit
  // shows it: "RMV replays (*.rmv)". The path chosen; empty when cancelled.
  virtual std::string openFileName(const std::string& title, const std::vector<std::string>& filters) = 0;
  virtual std::string saveFileName(const std::string& title, const std::vector<std::string>& filters,
                                   const std::string& suggestedName) = 0;
  // A save dialog that offers several file types: the path chosen (empty
  // when cancelled) and the index of the type chosen. While the dialog is
  // open, the name's extension follows the type.
  struct SavedAs {
    std::string path;
    size_t type = 0;
  };
  virtual SavedAs saveFileAs(const std::string& title, const std::vector<std::string>& filters,
                             const std::string& suggestedName) = 0;

  // A field that takes one key press at a time: each press raises a gadget
  // action carrying its key code, withCtrl() when Ctrl is held. Modifiers
  // alone, Tab and Escape keep their usual meaning; setGadgetText sets what it shows.
  virtual GadgetId createKeyField(GadgetId window, int x, int y, int w, int h) = 0;
  // Replaces a menu item's hot keys (0: none).
  virtual void setMenuHotKeys(GadgetId item, int hotKey, int secondHotKey) = 0;

  // When the display goes away under the program (a logout, a server that
  // ended), the toolkit ends the program from inside its own event handling,
  // where no event can reach the loop any more: `keep` then runs at once and
  // the program ends with success. An empty function keeps nothing.
  virtual void keepOnDisplayLoss(std::function<void()> keep) = 0;
};

inline constexpr const char* applicationTitle = "Minesweeper Orlendis Demo";

}  // namespace gui
