#pragma once
// What the main loop asks of every window it opens over the game (the
// options, the custom board, the best times): each builds its own toolkit
// window hidden, shows it when the player asks for it, and answers the events
// of its own gadgets. The loop hands every gadget action and window close to
// each of them in turn; a dialog ignores what is not its own.
#include "platform/gui/gui.h"

namespace app {

class Dialog {
 public:
  virtual ~Dialog() = default;

  virtual void handleGadgetAction(gui::GadgetId source) = 0;
  // True when `source` is this dialog's window, which is then closed (hidden).
  virtual bool handleWindowClose(gui::GadgetId source) = 0;
  // A column title clicked or a row activated in a list; most dialogs have none to sort or open.
  virtual void handleListEvent(const gui::Event&) {}
  virtual gui::GadgetId window() const = 0;
};

}  // namespace app
