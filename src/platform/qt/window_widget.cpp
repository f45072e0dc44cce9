/*
 * Builds a game window as a vertical layout of an optional menu bar, a stretching client widget
 * and an optional status bar. The flags choose each part and the frame hints. Closing and Escape
 * are turned into the onClose callback instead of closing the window. Key events go first to an
 * attached canvas; without one, Enter and Escape drive the default and cancel buttons.
 */
#include "platform/qt/window_widget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/gui/gui.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/status_line_label.h"

namespace gui {
namespace {

Qt::WindowFlags windowHints(int flags) {
  // Without TitleBar the window is frameless. With it, CustomizeWindowHint limits the frame
  // buttons to close, and adds minimise and maximise only for Resizable windows.
  if (!(flags & TitleBar)) {
    return Qt::Window | Qt::FramelessWindowHint;
  }
  Qt::WindowFlags hints = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (flags & Resizable) {
    hints |= Qt::WindowMinMaxButtonsHint;
  }
  return hints;
}

}  // namespace

WindowWidget::WindowWidget(QWidget* parent, int flags, std::function<void()> onClose)
    : QWidget(parent, windowHints(flags)),
      onClose_(std::move(onClose)),
      fixedSize_(!(flags & Resizable)),
      centred_((flags & Centered) != 0) {
  if (flags & Modal) {
    setWindowModality(Qt::WindowModal);
  }
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  if (flags & MenuBar) {
    menuBar_ = new QMenuBar(this);
    layout_->setMenuBar(menuBar_);
  }
  client_ = new QWidget(this);
  layout_->addWidget(client_, 1);
  if (flags & (StatusBar | StatusLine)) {
    auto* bar = new QStatusBar(this);
    // The size grip appears only on resizable windows.
    bar->setSizeGripEnabled(!fixedSize_);
    const bool statusLine = (flags & StatusLine) != 0;
    // StatusLine puts a StatusLineLabel in a status bar that starts hidden; StatusBar alone puts a
    // plain QLabel in a visible bar.
    status_ = statusLine ? new StatusLineLabel(bar) : new QLabel(bar);
    bar->addWidget(status_, 1);
    layout_->addWidget(bar);
    bar->setVisible(!statusLine);
  }
  // A fixed window is exactly its parts: a menu bar that grows as menus are
  // added makes the window taller instead of taking rows from the client.
  if (fixedSize_) {
    layout_->setSizeConstraint(QLayout::SetFixedSize);
  }
}

QButtonGroup* WindowWidget::radioGroup() {
  if (!radios_) {
    radios_ = new QButtonGroup(this);
    radios_->setExclusive(true);
  }
  return radios_;
}

void WindowWidget::setClientSize(int w, int h) {
  if (fixedSize_) {
    // Negative sizes become zero; a fixed window pins the client, while a resizable one only sets
    // its least size.
    client_->setFixedSize(std::max(w, 0), std::max(h, 0));
  } else {
    client_->setMinimumSize(std::max(w, 0), std::max(h, 0));
  }
  // activate() recalculates the layout at once, so a SetFixedSize window takes its new outer size
  // here.
  layout_->activate();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open; only the game, reached through onClose_, decides
  // whether it goes.
  event->ignore();
  onClose_();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  if (canvas_) {
    canvas_->handleKey(event, true);
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && defaultButton_ && defaultButton_->isEnabled()) {
    defaultButton_->click();
  } else if (event->key() == Qt::Key_Escape && cancelButton_) {
    // A disabled cancel button still takes Escape, so the window is not asked to close.
    if (cancelButton_->isEnabled()) {
      cancelButton_->click();
    }
  } else if (event->key() == Qt::Key_Escape) {
    onClose_();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event) {
  if (canvas_) {
    canvas_->handleKey(event, false);
    return;
  }
  QWidget::keyReleaseEvent(event);
}

}  // namespace gui
