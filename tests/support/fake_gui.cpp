/*
 * An in-memory gui::Gui for tests that stores gadgets in a vector, where each id is its position
 * plus one, so 0 never names a gadget. Create calls append a Gadget, and setters change it through
 * at(). Test-side actions (click, chooseMenu, enterNumber, the list choices, pressKeyIn,
 * closeWindow) first change gadget state as the toolkit would, then emit the event on queue_, so a
 * handler reading the gadget sees the new value. Dialog calls record what was asked, run
 * duringNotice, and return the preset answer. The clock `now` moves only through millisecs, delay
 * and an idle waitForEvents.
 */
#include "support/fake_gui.h"

#include <algorithm>
#include <stdexcept>

namespace fake {

// Valid ids run from 1 to the gadget count; 0 and negatives throw. A returned reference can dangle
// once add() grows the vector, so look the gadget up again after any create call.
Gadget& FakeGui::at(gui::GadgetId id) {
  if (id < 1 || static_cast<std::size_t>(id) > gadgets_.size()) throw std::out_of_range("no such gadget");
  return gadgets_[static_cast<std::size_t>(id - 1)];
}

// The const overload reuses the other one so both keep one range check.
const Gadget& FakeGui::at(gui::GadgetId id) const { return const_cast<FakeGui*>(this)->at(id); }

gui::GadgetId FakeGui::add(Gadget gadget) {
  gadgets_.push_back(std::move(gadget));
  // The new size equals the new index plus one, which is the id scheme at() decodes.
  return static_cast<gui::GadgetId>(gadgets_.size());
}

// Centres on the parent's current geometry. For example, a parent at x=100 with w=400 and a window
// with w=200 give x=100+(400-200)/2=200. A window wider than its parent gets a position left of
// the parent.
void FakeGui::centreOverParent(Gadget& window) const {
  if (!(window.flags & gui::Centered) || !window.parent) return;
  const Gadget& owner = at(window.parent);
  window.x = owner.x + (owner.w - window.w) / 2;
  window.y = owner.y + (owner.h - window.h) / 2;
}

gui::GadgetId FakeGui::createWindow(const std::string& title, int x, int y, int w, int h, gui::GadgetId parent,
                                    int flags) {
  // A window is visible unless the Hidden flag is set, and it is centred before it is stored.
  Gadget window{.text = title, .x = x, .y = y, .w = w, .h = h, .parent = parent, .flags = flags,
                .visible = (flags & gui::Hidden) == 0};
  centreOverParent(window);
  return add(window);
}

void FakeGui::showGadget(gui::GadgetId gadget, bool visible) {
  Gadget& target = at(gadget);
  // Re-centres only when a hidden window is shown, so it follows a parent that moved while it was
  // hidden; showing a window that is already visible leaves it in place.
  if (target.kind == GadgetKind::Window && visible && !target.visible) centreOverParent(target);
  target.visible = visible;
}

void FakeGui::notify(const std::string& text) {
  // The notice is recorded before duringNotice runs, so the callback can already see it.
  notices.push_back(text);
  if (duringNotice) duringNotice();
}

bool FakeGui::ask(const std::string& text) {
  questions.push_back(text);
  if (duringNotice) duringNotice();
  return answer;
}

std::optional<std::string> FakeGui::askText(const std::string& prompt) {
  textPrompts.push_back(prompt);
  if (duringNotice) duringNotice();
  return textAnswer;
}

std::string FakeGui::openFileName(const std::string& title, const std::vector<std::string>& filters) {
  // Open dialogs record an empty suggested name.
  fileDialogs.push_back({title, filters, {}});
  if (duringNotice) duringNotice();
  return fileAnswer;
}

std::string FakeGui::saveFileName(const std::string& title, const std::vector<std::string>& filters,
                                  const std::string& suggestedName) {
  fileDialogs.push_back({title, filters, suggestedName});
  if (duringNotice) duringNotice();
  return fileAnswer;
}

gui::Gui::SavedAs FakeGui::saveFileAs(const std::string& title, const std::vector<std::string>& filters,
                                      const std::string& suggestedName) {
  // Delegating means the dialog is recorded once and duringNotice runs once.
  return {saveFileName(title, filters, suggestedName), fileType};
}

gui::GadgetId FakeGui::createCanvas(gui::GadgetId window, int x, int y, int w, int h) {
  return add(Gadget{.kind = GadgetKind::Canvas, .x = x, .y = y, .w = w, .h = h, .parent = window});
}

gui::GadgetId FakeGui::createButton(const std::string& text, int x, int y, int w, int h, gui::GadgetId window,
                                    gui::ButtonKind kind) {
  return add(Gadget{.kind = GadgetKind::Button, .buttonKind = kind, .text = text, .x = x, .y = y, .w = w,
                    .h = h, .parent = window});
}

gui::GadgetId FakeGui::createProgressBar(gui::GadgetId window, int x, int y, int w, int h) {
  return add(Gadget{.kind = GadgetKind::ProgressBar, .x = x, .y = y, .w = w, .h = h, .parent = window});
}

gui::GadgetId FakeGui::createMenu(const std::string& text, int tag, gui::GadgetId parent, int hotKey,
                                  int secondHotKey) {
  return add(Gadget{.kind = GadgetKind::Menu,
                    .text = text,
                    .parent = parent,
                    .tag = tag,
                    .hotKey = hotKey,
                    .secondHotKey = secondHotKey});
}

void FakeGui::waitForEvents(int timeoutMs) {
  waits.push_back(timeoutMs);
  // Time passes only when nothing is queued and the timeout is positive, so pending events or a
  // zero timeout leave `now` unchanged.
  if (queue_.size() == 0 && timeoutMs > 0) now += static_cast<uint32_t>(timeoutMs);
}

gui::GadgetId FakeGui::createLabel(const std::string& text, int x, int y, int w, int h, gui::GadgetId window) {
  return add(Gadget{.kind = GadgetKind::Label, .text = text, .x = x, .y = y, .w = w, .h = h, .parent = window});
}

gui::GadgetId FakeGui::createPicture(gui::GadgetId window, int x, int y, int w, int h) {
  return add(Gadget{.kind = GadgetKind::Picture, .x = x, .y = y, .w = w, .h = h, .parent = window});
}

void FakeGui::setPicture(gui::GadgetId picture, const uint32_t* pixels, int w, int h, int scale,
                         const std::string& description) {
  Gadget& shown = at(picture);
  // Copies w*h pixels, widened to ptrdiff_t before multiplying; `pixels` must hold that many
  // values.
  shown.pixels.assign(pixels, pixels + static_cast<std::ptrdiff_t>(w) * h);
  shown.w = w;
  shown.h = h;
  shown.scale = scale;
  shown.text = description;
}

gui::GadgetId FakeGui::createNumberField(gui::GadgetId window, int x, int y, int w, int h, int minimum,
                                         int maximum) {
  // A new field's value starts at its minimum.
  return add(Gadget{.kind = GadgetKind::NumberField, .x = x, .y = y, .w = w, .h = h, .parent = window,
                    .state = minimum, .minimum = minimum, .maximum = maximum});
}

void FakeGui::setNumberRange(gui::GadgetId field, int minimum, int maximum) {
  Gadget& target = at(field);
  target.minimum = minimum;
  target.maximum = maximum;
  // The current value is pulled into the new range. std::clamp requires minimum not to exceed
  // maximum.
  target.state = std::clamp(target.state, minimum, maximum);
}

void FakeGui::setNumber(gui::GadgetId field, int value) {
  Gadget& target = at(field);
  target.state = std::clamp(value, target.minimum, target.maximum);
}

gui::GadgetId FakeGui::createList(gui::GadgetId window, int x, int y, int w, int h,
                                  const std::vector<std::string>& columnTitles) {
  // A state of -1 means no row is selected.
  return add(Gadget{.kind = GadgetKind::List, .x = x, .y = y, .w = w, .h = h, .parent = window, .state = -1,
                    .columns = columnTitles});
}

void FakeGui::setListRows(gui::GadgetId list, const std::vector<std::vector<std::string>>& rows) {
  at(list).rows = rows;
  // Replacing the rows always drops the selection.
  at(list).state = -1;
}

gui::GadgetId FakeGui::createSourcedList(gui::GadgetId window, int x, int y, int w, int h,
                                         const std::vector<std::string>& columnTitles, const gui::ListSource& source) {
  const gui::GadgetId list = createList(window, x, y, w, h, columnTitles);
  // Only the pointer is kept, so the source must outlive the list until releaseList.
  at(list).source = &source;
  refreshList(list);
  return list;
}

// The fake asks for every row at once, so tests read them as plain rows.
void FakeGui::refreshList(gui::GadgetId list) {
  Gadget& target = at(list);
  if (!target.source) return;
  // The row count is read once, and one cell is asked for each column title. setListRows then
  // clears the selection, so a refresh also deselects.
  std::vector<std::vector<std::string>> rows(target.source->rowCount());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < static_cast<int>(target.columns.size()); ++column) {
      rows[row].push_back(target.source->cellText(row, column));
    }
  }
  setListRows(list, rows);
}

void FakeGui::releaseList(gui::GadgetId list) {
  at(list).source = nullptr;
  setListRows(list, {});
}

void FakeGui::selectListRow(gui::GadgetId list, int row) {
  Gadget& target = at(list);
  // Any row outside the current rows, negatives included, leaves nothing selected (-1).
  target.state = row >= 0 && static_cast<std::size_t>(row) < target.rows.size() ? row : -1;
}

void FakeGui::setListSortIndicator(gui::GadgetId list, int column, bool descending) {
  at(list).sortColumn = column;
  at(list).sortDescending = descending;
}

// A window-menu update is counted as a redraw of that window.
void FakeGui::updateWindowMenu(gui::GadgetId window) { ++at(window).redraws; }

void FakeGui::setMenuItemChecked(gui::GadgetId item, bool checked) {
  Gadget& target = at(item);
  // Checking an item in a group clears every gadget sharing that group number first; unchecking
  // touches only the item itself.
  if (checked && target.radioGroup != 0)
    for (Gadget& other : gadgets_)
      if (other.radioGroup == target.radioGroup) other.state = 0;
  // Any item given a check mark becomes checkable.
  target.checkable = true;
  target.state = checked ? 1 : 0;
}

gui::GadgetId FakeGui::createSubmenu(const std::string& text, gui::GadgetId menu) {
  return createMenu(text, 0, menu);
}

void FakeGui::groupMenuItems(const std::vector<gui::GadgetId>& items) {
  // Menu groups and radio groups take numbers from one counter starting at 1, so no two calls
  // share a group; 0 means ungrouped.
  ++radioGroups_;
  for (gui::GadgetId item : items) {
    at(item).radioGroup = radioGroups_;
    at(item).checkable = true;
  }
}

void FakeGui::groupRadioButtons(const std::vector<gui::GadgetId>& buttons) {
  ++radioGroups_;
  for (gui::GadgetId button : buttons) at(button).radioGroup = radioGroups_;
}

// Radio buttons of one window form one group, as in the toolkit, unless grouped apart.
void FakeGui::setButtonState(gui::GadgetId button, int state) {
  Gadget& target = at(button);
  // Selecting a radio clears every radio with the same parent and group, the target included,
  // before setting it. Ungrouped radios all share group 0, so they form one group per window.
  if (target.buttonKind == gui::ButtonKind::Radio && state > 0) {
    for (Gadget& other : gadgets_) {
      if (other.buttonKind == gui::ButtonKind::Radio && other.parent == target.parent &&
          other.radioGroup == target.radioGroup) {
        other.state = 0;
      }
    }
  }
  target.state = state;
}

void FakeGui::present(gui::GadgetId canvas, const uint32_t* pixels, int w, int h) {
  // Requires a canvas, non-null pixels and a positive size; otherwise it throws before anything is
  // counted.
  if (at(canvas).kind != GadgetKind::Canvas || !pixels || w <= 0 || h <= 0) {
    throw std::invalid_argument("present needs a canvas and a whole frame");
  }
  ++presents;
  // Keeping the clock value at each present lets tests measure the spacing between frames.
  presentTimes.push_back(now);
  lastFrame.assign(pixels, pixels + static_cast<std::ptrdiff_t>(w) * h);
}

gui::GadgetId FakeGui::find(const std::string& text, GadgetKind kind) const {
  for (std::size_t i = 0; i < gadgets_.size(); ++i) {
    // Returns the earliest match in creation order; the 0 returned when none is found is never a
    // valid id.
    if (gadgets_[i].kind == kind && gadgets_[i].text == text) return static_cast<gui::GadgetId>(i + 1);
  }
  return 0;
}

gui::GadgetId FakeGui::menuItem(int tag) const {
  for (std::size_t i = 0; i < gadgets_.size(); ++i) {
    const Gadget& item = gadgets_[i];
    // Items with empty text are skipped, so a match needs both the tag and some text.
    if (item.kind == GadgetKind::Menu && item.tag == tag && !item.text.empty()) {
      return static_cast<gui::GadgetId>(i + 1);
    }
  }
  return 0;
}

std::vector<gui::GadgetId> FakeGui::children(gui::GadgetId parent) const {
  std::vector<gui::GadgetId> found;
  for (std::size_t i = 0; i < gadgets_.size(); ++i) {
    // A parent of 0 lists every gadget made without a parent.
    if (gadgets_[i].parent == parent) found.push_back(static_cast<gui::GadgetId>(i + 1));
  }
  return found;
}

void FakeGui::click(gui::GadgetId button) {
  const Gadget& target = at(button);
  // A disabled gadget neither changes state nor emits an event.
  if (!target.enabled) return;
  // A check box toggles and a radio is set to 1, while a push button keeps its state. The event
  // carries the state read again after that change.
  if (target.buttonKind == gui::ButtonKind::CheckBox) setButtonState(button, target.state > 0 ? 0 : 1);
  if (target.buttonKind == gui::ButtonKind::Radio) setButtonState(button, 1);
  queue_.emit({gui::GadgetAction, button, at(button).state, 0, 0, 0});
}

void FakeGui::chooseMenu(int tag) {
  const gui::GadgetId item = menuItem(tag);
  // A missing tag still emits a MenuAction with gadget 0. Radio items are checked rather than
  // toggled, and other checkable items flip between 0 and 1.
  if (item != 0 && at(item).radioGroup != 0)
    setMenuItemChecked(item, true);
  else if (item != 0 && at(item).checkable)
    at(item).state ^= 1;
  queue_.emit({gui::MenuAction, item, tag, 0, 0, 0});
}

void FakeGui::enterNumber(gui::GadgetId field, int value) {
  setNumber(field, value);
  // The event carries the clamped value: with a range of 1..10, entering 15 stores 10 and emits
  // 10.
  queue_.emit({gui::GadgetAction, field, at(field).state, 0, 0, 0});
}

void FakeGui::chooseListRow(gui::GadgetId list, int row) {
  selectListRow(list, row);
  // An invalid row emits -1 as the selection.
  queue_.emit({gui::GadgetAction, list, at(list).state, 0, 0, 0});
}

void FakeGui::activateListRow(gui::GadgetId list, int row) {
  chooseListRow(list, row);
  // Two events result, in order: the selection's GadgetAction, then ListRowActivated.
  queue_.emit({gui::ListRowActivated, list, at(list).state, 0, 0, 0});
}

// Only the event is emitted; the window stays visible and stored.
void FakeGui::closeWindow(gui::GadgetId window) { queue_.emit({gui::WindowClose, window, 0, 0, 0, 0}); }

int FakeGui::readSetting(const std::string& key, int fallback) {
  const auto found = settings.find(key);
  // A missing key yields the fallback.
  return found == settings.end() ? fallback : found->second;
}

std::string FakeGui::readTextSetting(const std::string& key, const std::string& fallback) {
  const auto found = textSettings.find(key);
  return found == textSettings.end() ? fallback : found->second;
}

void FakeGui::setBoardReader(gui::GadgetId canvas, const gui::BoardReader* reader) {
  if (at(canvas).kind != GadgetKind::Canvas) throw std::invalid_argument("a board reader needs a canvas");
  // One reader is kept for the whole fake, so a later call replaces the earlier one.
  boardReader = reader;
}

void FakeGui::boardChanged(gui::GadgetId canvas) {
  if (at(canvas).kind != GadgetKind::Canvas) throw std::invalid_argument("only a canvas shows a board");
  // Changes are only counted, so tests can check how often the board was reported.
  ++boardChanges;
}

void FakeGui::setBoardFocus(gui::GadgetId canvas, int row, int column) {
  if (at(canvas).kind != GadgetKind::Canvas) throw std::invalid_argument("only a canvas shows a board");
  // Every focus is appended, in call order.
  boardFocus.push_back({row, column});
}

gui::GadgetId FakeGui::createKeyField(gui::GadgetId window, int x, int y, int w, int h) {
  return add(Gadget{.kind = GadgetKind::KeyField, .x = x, .y = y, .w = w, .h = h, .parent = window});
}

void FakeGui::setMenuHotKeys(gui::GadgetId item, int hotKey, int secondHotKey) {
  at(item).hotKey = hotKey;
  at(item).secondHotKey = secondHotKey;
}

// The key is carried as the event's third value, the one other actions use for state.
void FakeGui::pressKeyIn(gui::GadgetId field, int key) { emit(gui::Event{gui::GadgetAction, field, key}); }

}  // namespace fake
