/*
 * Draws a check box by hand and turns mouse, key and accelerator input into state changes. The
 * base class leads the input to Cliquer, which calls the derived Basculer; this picks the next
 * state and stores it with SetState, which asks for a repaint and reaches OnClick through Modifie.
 * Caption, font, wrapping and auto-size changes lead to Redimensionner, which measures the text
 * with the same method as the painting. FEnCreation holds that resizing back while a constructor
 * sets the font.
 */
#include "ui/controls/QSCheckBox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {
namespace {

QFont PoliceCase() {
  QFont police("Arial");
  police.setPointSize(8);
  return police;
}

}  // namespace

TQSCustomCBRB::TQSCustomCBRB(QWidget* AParent)
    : QWidget(AParent),
      FCouleurCoche(JeuCouleursSouris().CouleurFoncee),
      FCouleurCadre(JeuCouleursSouris().CouleurMoyen1),
      FCouleurInactif(JeuCouleursSouris().CouleurMoyen1),
      FCouleurEnfonce(JeuCouleursSouris().CouleurMoyen1),
      FCouleur(JeuCouleursSouris().CouleurLight) {
  resize(93, 17);
  setFocusPolicy(Qt::StrongFocus);
  setFont(PoliceCase());
  FEnCreation = false;
}

void TQSCustomCBRB::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  if (!FEnCreation) Redimensionner();
  update();
}

void TQSCustomCBRB::SetState(TCheckBoxState AValeur) {
  FState = AValeur;
  // Grayed leaves FChecked false, so Checked() does not tell it from unchecked; State() does.
  FChecked = AValeur == TCheckBoxState::cbChecked;
  update();
  Modifie();
}

void TQSCustomCBRB::SetChecked(bool AValeur) {
  // On a grayed box FChecked is already false, so without the second test SetChecked(false) would
  // pass for no change and leave it grayed.
  if (AValeur == FChecked && FState != TCheckBoxState::cbGrayed) return;
  FChecked = AValeur;
  FState = AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
  update();
  Modifie();
}

void TQSCustomCBRB::SetCheckedSilencieux(bool AValeur) {
  if (AValeur == FChecked && FState != TCheckBoxState::cbGrayed) return;
  FChecked = AValeur;
  FState = AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
  update();
}

void TQSCustomCBRB::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  // Switching it off keeps the current size, as the check box's Redimensionner then returns at
  // once.
  Redimensionner();
}

void TQSCustomCBRB::SetWordWrap(bool AValeur) {
  if (AValeur == FWordWrap) return;
  FWordWrap = AValeur;
  Redimensionner();
}

void TQSCustomCBRB::SetCouleurCoche(TColor ACouleur) {
  FCouleurCoche = ACouleur;
  update();
}

void TQSCustomCBRB::SetCouleurEnfonce(TColor ACouleur) {
  FCouleurEnfonce = ACouleur;
  update();
}

void TQSCustomCBRB::SetCouleur(TColor ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TQSCustomCBRB::keyReleaseEvent(QKeyEvent* AEvenement) {
  QWidget::keyReleaseEvent(AEvenement);
  const int touche = AEvenement->key();
  // Acts on the release and drops auto-repeated ones, so holding Space down toggles once.
  if (ToucheBascule() && !AEvenement->isAutoRepeat() &&
      (touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter) &&
      hasFocus() && isEnabled()) {
    update();
    Cliquer();
  }
}

void TQSCustomCBRB::mousePressEvent(QMouseEvent* AEvenement) {
  QWidget::mousePressEvent(AEvenement);
  if (AEvenement->button() != Qt::LeftButton) return;
  FSourisEnfoncee = true;
  if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::MouseFocusReason);
  update();
}

void TQSCustomCBRB::mouseReleaseEvent(QMouseEvent* AEvenement) {
  // Copied before it is cleared: a click needs a left press begun here and a left release inside
  // the control, so dragging off before letting go cancels it.
  const bool etaitEnfoncee = FSourisEnfoncee;
  FSourisEnfoncee = false;
  update();
  QWidget::mouseReleaseEvent(AEvenement);
  if (etaitEnfoncee && AEvenement->button() == Qt::LeftButton &&
      rect().contains(AEvenement->position().toPoint()))
    Cliquer();
}

void TQSCustomCBRB::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::FontChange && !FEnCreation) Redimensionner();
  if (AEvenement->type() == QEvent::EnabledChange) update();
}

void TQSCustomCBRB::focusInEvent(QFocusEvent* AEvenement) {
  QWidget::focusInEvent(AEvenement);
  update();
}

void TQSCustomCBRB::focusOutEvent(QFocusEvent* AEvenement) {
  QWidget::focusOutEvent(AEvenement);
  update();
}

bool TQSCustomCBRB::event(QEvent* AEvenement) {
  // The caption's accelerator, with Alt, clicks it.
  if (AEvenement->type() == QEvent::ShortcutOverride || AEvenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    // The accelerator is the character after the first '&': with "&Muet", Alt+M matches in either
    // case. A '&' that ends the caption gives none, hence the size test.
    const int esperluette = FCaption.indexOf('&');
    if (AEvenement->type() == QEvent::KeyPress && touche->modifiers() == Qt::AltModifier &&
        esperluette >= 0 && esperluette + 1 < FCaption.size() && isEnabled() &&
        touche->text().compare(FCaption.mid(esperluette + 1, 1), Qt::CaseInsensitive) == 0) {
      // Focus moves first, so OnClick runs with the box already focused when its policy allows it.
      if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus(Qt::ShortcutFocusReason);
      Cliquer();
      return true;
    }
  }
  return QWidget::event(AEvenement);
}

TQSCustomCheckBox::TQSCustomCheckBox(QWidget* AParent) : TQSCustomCBRB(AParent) {
  // The base constructor has lowered the flag, and a font change would now reach this class's
  // Redimensionner. Raising it again keeps the initial 93 × 17.
  FEnCreation = true;
  setFont(PoliceCase());
  FEnCreation = false;
}

void TQSCustomCheckBox::Modifie() {
  if (OnClick) OnClick(this);
}

void TQSCustomCheckBox::Basculer() {
  // Stops user toggling only: SetState and SetChecked still work on a disabled box.
  if (!isEnabled()) return;
  switch (State()) {
    case TCheckBoxState::cbUnchecked:
      // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it, a grayed
      // state set by code still moves on to checked.
      SetState(AllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
      break;
    case TCheckBoxState::cbChecked:
      SetState(TCheckBoxState::cbUnchecked);
      break;
    case TCheckBoxState::cbGrayed:
      SetState(TCheckBoxState::cbChecked);
      break;
  }
  update();
}

QSize TQSCustomCheckBox::Etendue(int ALargeurRetour) const {
  const QFontMetrics mesure(font());
  const int hauteurW = mesure.height();
  if (WordWrap()) {
    // The wrap width is kept at 1 or more for the measure, as a narrow control can make it
    // negative. The width returned is the one received, even when the text is narrower.
    const QRect texte = mesure.boundingRect(QRect(0, 0, std::max(1, ALargeurRetour), 10000),
                                            Qt::TextWordWrap, FCaption);
    return {ALargeurRetour, std::max(hauteurW, texte.height())};
  }
  return {mesure.horizontalAdvance(FCaption), hauteurW};
}

void TQSCustomCheckBox::Redimensionner() {
  if (!AutoSize() || FEnCreation) return;
  const int vide = FCaption.isEmpty() ? 12 : 0;
  // When wrapping, what is taken off here is added back below, so the width stays and the height
  // follows the text: 93 gives 68, then 93 again. Without wrapping, an empty caption and a
  // 14-pixel line give 0 + 11 + 14 - 12 = 13 by max(16, 11) + 4 = 20.
  const QSize etendue = Etendue(width() - FLargeurCase - 14 + vide);
  resize(etendue.width() + FLargeurCase + 14 - vide,
         std::max(etendue.height() + 2, FHauteurCase) + 4);
  update();
}

void TQSCustomCheckBox::paintEvent(QPaintEvent*) {
  if (FEnPeinture) return;
  FEnPeinture = true;
  // Drawn off screen, then copied in one go; the inner block ends its painter before the pixmap is
  // used.
  QPixmap tampon(size());
  tampon.fill(QCouleur(FCouleur));
  {
    QPainter peintre(&tampon);
    peintre.setFont(font());
    const QFontMetrics mesure(font());
    const int hauteurW = mesure.height();
    // Centres the square on the first text line, not on the control: a 14-pixel line gives (14 + 6
    // - 11) / 2 = 4.
    const int y0 = (hauteurW + 6 - FHauteurCase) / 2;
    const int vide = FCaption.isEmpty() ? 12 : 0;
    // This is the width of the text rectangle below, so the measured wrapping matches the drawn
    // one: at width 93 it spans columns 17 to 86, which is 70 = 93 - 11 - 12.
    const QSize etendue = Etendue(width() - FLargeurCase - 12);
    const int hauteurNaturelle = std::max(etendue.height() + 2, FHauteurCase) + 4;
    const int largeurNaturelle = etendue.width() + FLargeurCase + 14 - vide;
    if (Transparent) TQSDessinerObjet::DoTrans(peintre, this, true);
    const bool actif = isEnabled();
    const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
    const int largeur = width();
    // The frame and the inside of the box.
    const QRect cadre = droiteAGauche
                            ? QRect(QPoint(largeur - FLargeurCase - 1, y0),
                                    QPoint(largeur - 2, y0 + FHauteurCase - 1))
                            : QRect(QPoint(1, y0), QPoint(FLargeurCase, y0 + FHauteurCase - 1));
    peintre.setPen(QCouleur(actif ? FCouleurCadre : FCouleurInactif));
    // A one-pixel pen draws one pixel beyond the rectangle at the right and bottom, hence the -1.
    peintre.drawRect(cadre.adjusted(0, 0, -1, -1));
    const QRect dedans = cadre.adjusted(1, 1, -1, -1);
    // Pressed takes precedence; a disabled box that is not pressed gets no fill and shows the
    // background.
    if (FSourisEnfoncee)
      peintre.fillRect(dedans, QCouleur(FCouleurEnfonce));
    else if (actif)
      peintre.fillRect(dedans, QCouleur(FCouleurFond));
    if (State() != TCheckBoxState::cbUnchecked) {
      // Mirrored, the mark keeps the same gaps to the frame as read left to right.
      const int xGauche = (FLargeurCase - FLargeurCoche) / 2 + 1;
      // At width 93, xGauche is (11 - 7) / 2 + 1 = 3, in a frame from 1 to 11. Mirrored, the mark
      // starts at 93 - 3 - 7 = 83 in a frame from 81 to 91: 2 pixels of gap on both sides each
      // time.
      const int xMarque = droiteAGauche ? largeur - xGauche - FLargeurCoche : xGauche;
      const QRect marque(xMarque, y0 + (FHauteurCase - FHauteurCoche) / 2, FLargeurCoche,
                         FHauteurCoche);
      const TColor couleur = actif ? FCouleurCoche : FCouleurInactif;
      if (State() == TCheckBoxState::cbChecked) {
        peintre.fillRect(marque, QCouleur(couleur));
      } else {
        // The hatches get an image of their own in which colour 0 is then made transparent, so the
        // fill of the square stays visible between them.
        TImage32 hachures(marque.width(), marque.height(), 0);
        TQSDessinerObjet::DessinerHachures(hachures, QRect(0, 0, marque.width(), marque.height()),
                                           3, 1, couleur);
        hachures.SetTransparent(true, 0);
        peintre.drawImage(marque.topLeft(), QImageDe(hachures));
      }
    }
    peintre.setPen(actif ? palette().color(QPalette::WindowText) : QCouleur(FCouleurInactif));
    // Text as high as the control or higher starts at row 1, so that its first line stays visible.
    const int y1 = etendue.height() < height() ? (height() - etendue.height()) / 2 : 1;
    const QRect texte =
        droiteAGauche ? QRect(QPoint(6, y1), QPoint(largeur - FLargeurCase - 7, height() - 2))
                      : QRect(QPoint(FLargeurCase + 6, y1), QPoint(largeur - 7, height() - 2));
    const int drapeaux = (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
                         Qt::TextShowMnemonic | (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft) |
                         Qt::AlignTop;
    peintre.drawText(texte, drapeaux, FCaption);
    if (AfficherFocus()) {
      // The dotted frame follows the natural height, not the control's: 40 high with a natural 20
      // gives 12 and 28, so rows 12 to 27.
      const int haut = height() >= hauteurNaturelle ? (height() - hauteurNaturelle) / 2 + 2 : 1;
      const int bas =
          height() >= hauteurNaturelle ? (height() + hauteurNaturelle) / 2 - 2 : height() - 1;
      const int droite = std::min(largeurNaturelle, largeur) - 5 + (FCaption.isEmpty() ? 6 : 0);
      const QRect focus =
          droiteAGauche ? QRect(QPoint(largeur - std::min(largeur, largeurNaturelle) + 5, haut),
                                QPoint(largeur - 1, bas - 1))
                        : QRect(QPoint(0, haut), QPoint(droite - 1, bas - 1));
      peintre.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
      peintre.drawRect(focus.adjusted(0, 0, -1, -1));
    }
  }
  QPainter(this).drawPixmap(0, 0, tampon);
  FEnPeinture = false;
}

}  // namespace calvane
