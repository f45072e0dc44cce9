#pragma once
// A top-level window of the game: an optional menu bar, a client area in
// which gadgets sit at fixed positions, an optional status bar. Closing it
// only reports the wish; the game decides whether the window goes.
#include <QWidget>
#include <functional>

class QButtonGroup;
class QLabel;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace gui {

class CanvasWidget;

class WindowWidget : public QWidget {
 public:
  WindowWidget(QWidget* parent, int flags, std::function<void()> onClose);

  QWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }   // null without the MenuBar flag
  QLabel* statusLabel() const { return status_; }  // null without the StatusBar flag
  QButtonGroup* radioGroup();                      // made on first use
  bool fixedSize() const { return fixedSize_; }
  bool centred() const { return centred_; }

  // Sizes the client area; with a fixed size the outer size follows it.
  void setClientSize(int w, int h);
  // Enter clicks the default button and Escape the cancel button, as in a
  // dialog (without one, Escape asks to close the window); a canvas instead
  // receives every key that reaches the window.
  QPushButton* defaultButton() const { return defaultButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  void setDefaultButton(QPushButton* button) { defaultButton_ = button; }
  void setCancelButton(QPushButton* button) { cancelButton_ = button; }
  void setCanvas(CanvasWidget* canvas) { canvas_ = canvas; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  std::function<void()> onClose_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QLabel* status_ = nullptr;
  QButtonGroup* radios_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  CanvasWidget* canvas_ = nullptr;
  bool fixedSize_ = true;
  bool centred_ = false;
};

}  // namespace gui
