/*
 * Draws a titled, rounded frame and keeps the contents margins in step with the title's font and
 * the border width. The font drives the layout: a change of font recomputes the margins, and
 * painting measures the title again to place the frame's top line. The skinned version takes its
 * border colour and, if asked, its font from the skin, then leaves the drawing to the base class.
 */
#include "ui/controls/QSGroupBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "shared/images/JeuxCouleurs.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSCustomGroupBox::TQSCustomGroupBox(QWidget* AParent)
    : QWidget(AParent),
      FArrondi(this),
      FTransmetteur(this),
      FCouleurTitreInactif(JeuCouleursSouris().CouleurMoyen1) {
  QFont police("Arial");
  police.setPointSize(8);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  // Comes after setFont because the top margin includes the title's height.
  SetBorderWidth(10);
  FArrondi.GetCouleurBordure()->SetCouleurActive(JeuCouleursSouris().CouleurMoyen1);
  FArrondi.GetCouleurBordure()->SetCouleurInactive(JeuCouleursSouris().CouleurMoyen1);
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                             TCoinsArrondisKind::akBasDroit});
  FArrondi.SetParentRayonCourbure(true);
  FArrondi.SetParentCoinsArrondis(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.SetMAJRegion(true);
}

void TQSCustomGroupBox::SetBorderWidth(int AValeur) {
  // With a border of 1 and a radius of 8, the least width is 1 + round(2.4) = 3. The limit is
  // applied only here, so a later change of radius or border does not move the margins.
  const int minimum = static_cast<int>(FArrondi.GetLargeurBordure()) +
                      static_cast<int>(std::nearbyint(FArrondi.GetRayonCourbure() * 0.3));
  FBorderWidth = std::max(minimum, AValeur);
  AjusterMarges();
}

void TQSCustomGroupBox::AjusterMarges() {
  // The title band lies above the client area.
  const int titre = QFontMetrics(font()).height();
  setContentsMargins(FBorderWidth, FBorderWidth + titre, FBorderWidth, FBorderWidth);
  update();
}

// A title 14 high puts the line at 14 / 2 + 3 = 10. paintEvent repeats this sum for the frame's
// rectangle, so the two must change together.
int TQSCustomGroupBox::HautCadre() const {
  return QFontMetrics(font()).height() / 2 + 3;
}

void TQSCustomGroupBox::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

void TQSCustomGroupBox::SetCouleurTitreInactif(TColor AValeur) {
  FCouleurTitreInactif = AValeur;
  // An enabled title is drawn in black, so the new colour shows only on a disabled box.
  if (!isEnabled()) update();
}

// Callers should use this rather than Qt's setEnabled, which does not call the transmitter.
void TQSCustomGroupBox::SetEnabled(bool AValeur) {
  setEnabled(AValeur);
  if (GestionActivation) FTransmetteur.MAJActivationDesDescandants(AValeur);
}

void TQSCustomGroupBox::resizeEvent(QResizeEvent* AEvenement) {
  // The region depends on the size, so it is marked for renewal before the next painting.
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(AEvenement);
}

void TQSCustomGroupBox::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::FontChange) AjusterMarges();
}

void TQSCustomGroupBox::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  const QFontMetrics mesure(font());
  const int titre = mesure.height();
  const QColor fond = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                     : palette().color(QPalette::Window);
  // Above the frame's top line the parent shows; below it, whatever the box is filled with.
  peintre.fillRect(QRect(0, 0, width(), HautCadre()), fond);
  // The top moves down and the height shrinks by the same amount, keeping the frame's bottom on
  // the widget's edge: with a title 14 high and a box of 100, it starts at 10 and is 90 high.
  FArrondi.AppliquerArrondis(false, peintre, FRegion,
                             QRect(0, titre / 2 + 3, width(), height() - titre / 2 - 3), false);
  if (FCaption.isEmpty()) return;
  QString texte = FCaption;
  const int largeur = mesure.horizontalAdvance(texte);
  const int gauche = layoutDirection() == Qt::RightToLeft ? width() - largeur : 0;
  const QRect zone(gauche, 0, largeur, titre);
  // Painted after the frame to wipe out its top line behind the text; in the other order the line
  // would cross the title.
  peintre.fillRect(zone, fond);
  peintre.setPen(isEnabled() ? QColor(Qt::black) : QCouleur(FCouleurTitreInactif));
  peintre.drawText(
      zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, texte);
}

TQSSkinGroupBox::TQSSkinGroupBox(QWidget* AParent) : TQSCustomGroupBox(AParent), FSkin(this) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TQSSkinGroupBox::AppliquerSkin(TQSbsSkinData* ASkinData) {
  Arrondi().GetCouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurMoyen1);
  if (FSkin.GetUseSkinFont()) {
    const TPoliceSkin& police = ASkinData->Police(4);
    // Setting an equal font is avoided, as a font change recomputes the margins and asks for
    // another painting.
    if (font() != police.Police) setFont(police.Police);
  }
}

bool TQSSkinGroupBox::event(QEvent* AEvenement) {
  const bool resultat = TQSCustomGroupBox::event(AEvenement);
  if (AEvenement->type() == QEvent::ParentChange) FSkin.InitSiNecessaire();
  return resultat;
}

void TQSSkinGroupBox::paintEvent(QPaintEvent* AEvenement) {
  // Done before drawing, so that a skin applied at this point already shows in this painting.
  FSkin.InitSiNecessaire();
  TQSCustomGroupBox::paintEvent(AEvenement);
}

}  // namespace calvane
