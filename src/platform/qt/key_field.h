#pragma once
// A line that takes one key press at a time and hands on its game key code,
// for the player choosing the keys of the game.
#include <QLineEdit>
#include <functional>

namespace gui {

class KeyField : public QLineEdit {
 public:
  // Receives the key code, withCtrl() when Ctrl is held.
  using Sink = std::function<void(int)>;

  KeyField(QWidget* parent, Sink sink);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Sink sink_;
};

}  // namespace gui
