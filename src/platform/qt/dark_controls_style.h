#pragma once
// Fusion, as the dark palette shows it, with outlines a player can find: its
// unchecked check boxes and radio buttons draw their edge a shade darker than
// the dialog (1.2:1 on the dark one), where a control's edge needs 3:1.
#include <QProxyStyle>

namespace gui {

class DarkControlsStyle : public QProxyStyle {
 public:
  DarkControlsStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace gui
