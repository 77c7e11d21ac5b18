/*
 * Measures and paints a radio button and keeps a single one checked in its group. When a button
 * becomes checked, Modifie clears its siblings and moves the tab stop before telling the owner.
 * Etendue gives the text's size to both Redimensionner and paintEvent, so the automatic size and
 * the drawing agree.
 */
#include "ui/controls/QSRadioButton.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include "ui/controls/UtilitairesAffichage.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {

TQSCustomRadioButton::TQSCustomRadioButton(QWidget* AParent) : TQSCustomCBRB(AParent) {
  // Redimensionner returns at once while this is set, so the font and palette set below cannot
  // resize the button.
  FEnCreation = true;
  QFont police("Arial");
  police.setPointSize(8);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  FEnCreation = false;
}

void TQSCustomRadioButton::Modifie() {
  if (!Checked()) return;
  setFocusPolicy(Qt::StrongFocus);
  // A group is made of direct children of one parent sharing a GroupeIndex; the same index under
  // another parent is a separate group.
  if (QWidget* parent = parentWidget())
    for (QObject* enfant : parent->children()) {
      auto* autre = dynamic_cast<TQSCustomRadioButton*>(enfant);
      if (!autre || autre == this || autre->GroupeIndex() != FGroupeIndex) continue;
      autre->SetCheckedSilencieux(false);
      // Only the checked button of a group is reached by Tab.
      autre->setFocusPolicy(Qt::ClickFocus);
    }
  // Comes last, so the handler finds the siblings already unchecked.
  if (OnClick) OnClick(this);
}

void TQSCustomRadioButton::Basculer() {
  // Toggling a checked button leaves it checked: a user changes the choice by picking another
  // button.
  if (!Checked()) SetChecked(true);
  update();
}

void TQSCustomRadioButton::focusInEvent(QFocusEvent* AEvenement) {
  TQSCustomCBRB::focusInEvent(AEvenement);
  // Reached by the keyboard: it checks itself (a click does so anyway).
  if (AEvenement->reason() == Qt::TabFocusReason || AEvenement->reason() == Qt::BacktabFocusReason)
    Cliquer();
}

QSize TQSCustomRadioButton::Etendue() const {
  const QFontMetrics mesure(font());
  const int hauteurW = mesure.height();
  if (WordWrap()) {
    const int largeur = std::max(1, width() - KCercle - 12);
    const QRect texte =
        mesure.boundingRect(QRect(0, 0, largeur, 10000), Qt::TextWordWrap, FCaption);
    // Returns the width offered, not the text's own. Redimensionner adds the same 23 pixels back,
    // so a wrapped button 120 wide measures 97, stays 120 wide and changes only in height.
    return {largeur, std::max(hauteurW, texte.height())};
  }
  return {mesure.horizontalAdvance(FCaption), hauteurW};
}

void TQSCustomRadioButton::Redimensionner() {
  if (!AutoSize() || FEnCreation) return;
  const QSize etendue = Etendue();
  // A text of 50 by 14 gives 50 + 11 + 12 = 73 wide and max(16, 11) + 4 = 20 high.
  resize(etendue.width() + KCercle + 12, std::max(etendue.height() + 2, KCercle) + 4);
  update();
}

void TQSCustomRadioButton::paintEvent(QPaintEvent*) {
  QPixmap tampon(size());
  tampon.fill(QCouleur(FCouleur));
  {
    // The enclosing block ends this painter before the finished pixmap is copied to the widget in
    // one go.
    QPainter peintre(&tampon);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setFont(font());
    if (Transparent) TQSDessinerObjet::DoTrans(peintre, this, true);
    const int y0 = (QFontMetrics(font()).height() - KPoint) / 2;
    const bool actif = isEnabled();
    const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
    const int largeur = width();
    const QColor marque = QCouleur(actif ? FCouleurCoche : FCouleurInactif);
    peintre.setPen(marque);
    const QRect cercle =
        droiteAGauche ? QRect(largeur - 12, y0, KCercle, KCercle) : QRect(1, y0, KCercle, KCercle);
    // A one-pixel outline reaches one pixel past its rectangle, so shrinking it by 1 keeps the
    // circle at 11 pixels.
    peintre.drawEllipse(cercle.adjusted(0, 0, -1, -1));
    // A grayed state draws the circle alone.
    if (State() == TCheckBoxState::cbChecked) {
      peintre.setBrush(marque);
      peintre.drawEllipse(cercle.left() + 3, y0 + 3, KPoint, KPoint);
    }
    peintre.setPen(actif ? palette().color(QPalette::WindowText) : QCouleur(FCouleurInactif));
    const QSize etendue = Etendue();
    // A text that fits is centred, 14 in a height of 20 starting at 3; a taller one starts at 1
    // and loses its bottom.
    const int ty = etendue.height() < height() ? (height() - etendue.height()) / 2 : 1;
    // Right to left mirrors x into width - 1 - x: the text's start at 17 becomes its end at width
    // - 18, and width - 7 becomes 6.
    const QRect texte = droiteAGauche ? QRect(QPoint(6, ty), QPoint(largeur - 18, height() - 2))
                                      : QRect(QPoint(17, ty), QPoint(largeur - 7, height() - 2));
    peintre.drawText(texte,
                     (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::TextShowMnemonic |
                         (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft),
                     FCaption);
    if (AfficherFocus()) {
      peintre.setBrush(Qt::NoBrush);
      // The focus frame stops near the text in a button wider than it needs, and at the widget's
      // edge in a narrower one.
      const int ideale = etendue.width() + KCercle + 12;
      peintre.drawRect(QRect(QPoint(0, 1), QPoint(std::min(ideale, largeur) - 5, height() - 2)));
    }
  }
  QPainter(this).drawPixmap(0, 0, tampon);
}

}  // namespace calvane
