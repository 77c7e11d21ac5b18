/*
 * Fills a rounded panel with its colour, draws the caption, then lets the base class paint over
 * it. The colour is kept twice, in FCouleur for painting and in the palette for the child
 * controls, and SetCouleur keeps the two in step. The skin arrives through the callback set in the
 * constructor, and is asked for after a change of parent and before each paint.
 */
#include "ui/controls/QSSkinPanelArrondi.h"

#include <QEvent>
#include <QPainter>

#include "shared/images/JeuxCouleurs.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSSkinPanelArrondi::TQSSkinPanelArrondi(QWidget* AParent)
    : TQSPanelArrondi(AParent), FSkin(this), FCouleur(JeuCouleursSouris().CouleurLight) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
  // SetCouleur would return at once here, FCouleur already holding the value, so the palette is
  // filled directly.
  TransmettreCouleur();
}

void TQSSkinPanelArrondi::SetCouleur(TColor ACouleur) {
  if (ACouleur == FCouleur) return;
  FCouleur = ACouleur;
  TransmettreCouleur();
  update();
}

void TQSSkinPanelArrondi::TransmettreCouleur() {
  // The controls on the panel that take their parent's colour (a group box's title band) take
  // the one it is painted in, not the colour of what lies behind the panel.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QCouleur(FCouleur));
  setPalette(palette);
}

void TQSSkinPanelArrondi::SetCaption(const QString& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  update();
}

void TQSSkinPanelArrondi::AppliquerSkin(TQSbsSkinData* ASkinData) {
  const TJeuxCouleurs& couleurs = ASkinData->SkinJeuxCouleurs();
  SetCouleur(couleurs.CouleurLight);
  Arrondi().GetCouleurBordure()->SetCouleurActive(couleurs.CouleurFoncee);
  Arrondi().GetCouleurBordure()->SetCouleurInactive(couleurs.CouleurFoncee);
  Arrondi().SetCouleurBordure(Arrondi().GetCouleurBordure());
}

bool TQSSkinPanelArrondi::event(QEvent* AEvenement) {
  const bool resultat = TQSPanelArrondi::event(AEvenement);
  if (AEvenement->type() == QEvent::ParentChange) FSkin.InitSiNecessaire();
  return resultat;
}

void TQSSkinPanelArrondi::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  {
    // This painter must be gone before the base class paints on the same widget, hence the braces.
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FCouleur));
    if (!FCaption.isEmpty()) {
      peintre.setPen(palette().color(QPalette::WindowText));
      // 4 pixels stay free on each side: a 100 x 40 panel gives the text 92 x 32.
      peintre.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, FCaption);
    }
  }
  TQSPanelArrondi::paintEvent(AEvenement);
}

}  // namespace calvane
