#include "app/windows/keys_window.h"

#include <string>
#include <utility>

namespace app {
namespace {

constexpr const char* chooseFirstText = "Choose an action in the list, then press its new key in the field below it.";

}  // namespace

KeysWindow::KeysWindow(gui::Gui& gui, gui::GadgetId parent, KeyBindings& keys, FixedKeys fixed, Changed changed)
    : gui_(gui), keys_(keys), fixed_(std::move(fixed)), changed_(std::move(changed)) {
  window_ = gui_.createWindow("Keys", 40, 40, 400, 330, parent,
                              gui::TitleBar | gui::StatusBar | gui::Hidden | gui::Centered);
  list_ = gui_.createList(window_, 8, 8, 384, 220, {"Action", "Key"});
  field_ = gui_.createKeyField(window_, 8, 236, 384, 24);
  gui_.setTooltip(field_, "Press the new key of the action chosen above.");
  defaults_ = gui_.createButton("Defaults", 8, 270, 90, 24, window_, gui::ButtonKind::Push);
  close_ = gui_.createButton("Close", 302, 270, 90, 24, window_, gui::ButtonKind::Ok);
  showKeys();
}

void KeysWindow::open() {
  gui_.setStatusText(window_, chooseFirstText);
  gui_.showGadget(window_, true);
}

void KeysWindow::showKeys() {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < keyActionCount; ++i) {
    const KeyAction action = static_cast<KeyAction>(i);
    rows.push_back({keyActionInfo(action).name, keyName(keys_.key(action))});
  }
  const int selected = gui_.selectedListRow(list_);
  gui_.setListRows(list_, rows);
  gui_.selectListRow(list_, selected);
  gui_.setGadgetText(field_, selected >= 0 ? keyName(keys_.key(static_cast<KeyAction>(selected))) : "");
}

void KeysWindow::keyPressed(int key) {
  const int row = gui_.selectedListRow(list_);
  if (row < 0 || static_cast<std::size_t>(row) >= keyActionCount) {
    gui_.setStatusText(window_, chooseFirstText);
    return;
  }
  const KeyAction action = static_cast<KeyAction>(row);
  if (const std::optional<std::string> refused = keys_.assign(action, key, fixed_())) {
    gui_.setStatusText(window_, *refused);
    gui_.setGadgetText(field_, keyName(keys_.key(action)));
    return;
  }
  gui_.setStatusText(window_, std::string(keyActionInfo(action).name) + ": " + keyName(key));
  keysChanged();
}

void KeysWindow::keysChanged() {
  showKeys();
  if (changed_) changed_();
}

void KeysWindow::handleGadgetAction(gui::GadgetId source) {
  if (source == list_) {
    showKeys();
    gui_.setStatusText(window_, "Press the new key.");
  } else if (source == defaults_) {
    keys_.restoreDefaults();
    gui_.setStatusText(window_, "Every key is back to its default.");
    keysChanged();
  } else if (source == close_) {
    gui_.showGadget(window_, false);
  }
}

bool KeysWindow::handleWindowClose(gui::GadgetId source) {
  if (source != window_) return false;
  gui_.showGadget(window_, false);
  return true;
}

}  // namespace app
