#pragma once
// The Keys window (Options > Keys...): every key of keyboard play and of the
// keys at the pointer, each of which the player may set to another key. A
// key already doing something at the same time is refused, and the status
// bar names the key and what uses it.
#include <functional>
#include <vector>

#include "app/windows/dialog.h"
#include "app/play/key_bindings.h"
#include "platform/gui/gui.h"

namespace app {

class KeysWindow : public Dialog {
 public:
  // The keys the player may not take (menus, scrolling, quitting), asked for
  // each time, as they may change.
  using FixedKeys = std::function<std::vector<FixedKey>()>;
  // Told after every change, once the keys are saved.
  using Changed = std::function<void()>;

  KeysWindow(gui::Gui& gui, gui::GadgetId parent, KeyBindings& keys, FixedKeys fixed, Changed changed);

  void open();
  // A key pressed in the key field (the field's gadget action carries it).
  void keyPressed(int key);
  void handleGadgetAction(gui::GadgetId source) override;
  bool handleWindowClose(gui::GadgetId source) override;
  gui::GadgetId window() const override { return window_; }
  gui::GadgetId list() const { return list_; }
  gui::GadgetId keyField() const { return field_; }
  gui::GadgetId defaultsButton() const { return defaults_; }
  gui::GadgetId closeButton() const { return close_; }

 private:
  void showKeys();
  void keysChanged();

  gui::Gui& gui_;
  KeyBindings& keys_;
  FixedKeys fixed_;
  Changed changed_;
  gui::GadgetId window_ = 0, list_ = 0, field_ = 0, defaults_ = 0, close_ = 0;
};

}  // namespace app
