#include "platform/qt/key_field.h"

#include <QKeyEvent>
#include <utility>

#include "platform/gui/gui.h"
#include "platform/qt/key_codes.h"

namespace gui {
namespace {

// Keys that keep their meaning in a window: moving the focus and closing it,
// and the modifiers, which wait for the key they go with.
bool passedOn(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr: return true;
    default: return false;
  }
}

}  // namespace

KeyField::KeyField(QWidget* parent, Sink sink) : QLineEdit(parent), sink_(std::move(sink)) {
  setReadOnly(true);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void KeyField::keyPressEvent(QKeyEvent* event) {
  if (passedOn(event->key())) {
    event->ignore();
    return;
  }
  event->accept();
  if (event->isAutoRepeat()) return;
  if (const int code = virtualKeyFromQt(event->key())) {
    sink_((event->modifiers() & Qt::ControlModifier) ? withCtrl(code) : code);
  }
}

}  // namespace gui
