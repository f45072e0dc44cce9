#pragma once
// A QtGui on the offscreen platform, with every event the hook saw.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/qt/qt_gui.h"

namespace gui::testing {

// The suite's one application, made on first use and kept to the end.
inline void ensureApplication() {
  if (QApplication::instance()) {
    return;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  static int argc = 1;
  static char name[] = "qt_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class QtGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }

  void SetUp() override {
    gui_ = std::make_unique<QtGui>();
    gui_->events().setHook([this](const Event& event) { hooked_.push_back(event); });
  }

  void TearDown() override {
    gui_.reset();
    QCoreApplication::processEvents();
  }

  // The queued events of one kind, oldest first; the others stay for later.
  std::vector<Event> take(int id) {
    Event event;
    while (gui_->events().poll(event)) {
      polled_.push_back(event);
    }
    std::vector<Event> found;
    std::erase_if(polled_, [&](const Event& e) {
      if (e.id != id) {
        return false;
      }
      found.push_back(e);
      return true;
    });
    return found;
  }

  // A shown and active window of the main window's shape with its canvas.
  void makeMainWindow() {
    main_ = gui_->createWindow("Main", 40, 80, 500, 375, 0, TitleBar | MenuBar);
    canvas_ = gui_->createCanvas(main_, 0, 0, 494, 323);
    QWidget* window = gui_->widget(main_);
    window->activateWindow();
    ASSERT_TRUE(waitUntilActive(window));
    gui_->activateGadget(canvas_);
    gui_->pumpEvents();
    gui_->events().clear();
    hooked_.clear();
    polled_.clear();
  }

  // Activation reaches QApplication a little after the window system.
  static bool waitUntilActive(QWidget* window) {
    for (int tries = 0; tries < 200 && QApplication::activeWindow() != window; ++tries) {
      QTest::qWait(10);
    }
    return QApplication::activeWindow() == window;
  }

  QWidget* canvasWidget() const { return gui_->widget(canvas_); }

  std::unique_ptr<QtGui> gui_;
  std::vector<Event> hooked_;
  std::vector<Event> polled_;
  GadgetId main_ = 0;
  GadgetId canvas_ = 0;
};

}  // namespace gui::testing
