/*
 * Draws a label's text inside four margins and can resize the label to its text. The margins act
 * only at paint time, through RectangleTexte; the automatic size comes from QLabel's own size
 * hint, so changing a margin repaints without resizing.
 */
#include "ui/controls/QSLabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace calvane {

void TQSMarges::SetValeur(int APosition, int AValeur) {
  // A position outside 0 to 3 throws std::out_of_range.
  int& valeur = FValeurs.at(APosition);
  if (valeur == AValeur) return;
  valeur = AValeur;
  FControle.update();
}

TQSCustomLabel::TQSCustomLabel(QWidget* AParent) : QLabel(AParent), FMarges(*this) {}

void TQSCustomLabel::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  // QLabel measures the text: its size hint is the label's automatic size.
  setText(ACaption);
  // Must follow setText, as the size hint is read from the new text.
  AjusterTaille();
  update();
}

void TQSCustomLabel::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  AjusterTaille();
}

void TQSCustomLabel::AjusterTaille() {
  if (FAutoSize) resize(sizeHint());
}

// Margins count from the widget's edges and are not added to the contents rectangle: the tighter
// limit wins. A frameless label 100 wide with left 5 and right 10 draws from x = 5 to 89.
QRect TQSCustomLabel::RectangleTexte() const {
  const QRect r = contentsRect();
  return QRect(QPoint(std::max(r.left(), FMarges.Left()), std::max(r.top(), FMarges.Top())),
               QPoint(std::min(r.right(), width() - FMarges.Right() - 1),
                      std::min(r.bottom(), height() - FMarges.Bottom() - 1)));
}

void TQSCustomLabel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  int drapeaux = static_cast<int>(alignment());
  if (wordWrap()) drapeaux |= Qt::TextWordWrap;
  drapeaux |= ShowAccelChar ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
  const QRect zone = RectangleTexte();
  // Margins that meet or cross leave no room, and nothing is drawn.
  if (!zone.isValid()) return;
  peintre.setClipRect(zone);
  style()->drawItemText(&peintre, zone, drapeaux, palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace calvane
