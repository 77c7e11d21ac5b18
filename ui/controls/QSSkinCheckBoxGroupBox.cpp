/*
 * Fills the group box and colours its title, mark and border from the skin. AppliquerSkin stores
 * the fill colour and passes the others to the base class, and paintEvent lays the fill down
 * before the base draws the rest over it.
 */
#include "ui/controls/QSSkinCheckBoxGroupBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/CopiePoliceSkin.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

// FCouleur starts from a default palette, so the fill has a defined colour before a skin is
// applied.
TQSSkinCheckBoxGroupBox::TQSSkinCheckBoxGroupBox(QWidget* AParent)
    : TQSCustomCheckBoxGroupBox(AParent), FSkin(this), FCouleur(JeuCouleursSouris().CouleurLight) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TQSSkinCheckBoxGroupBox::AppliquerSkin(TQSbsSkinData* ASkinData) {
  const TJeuxCouleurs& couleurs = ASkinData->SkinJeuxCouleurs();
  FCouleur = couleurs.CouleurLight;
  // The title's check box in the same shade.
  CaseACocher()->SetCouleur(FCouleur);
  SetCouleurCoche(couleurs.CouleurFoncee);
  SetCouleurEnfonce(couleurs.CouleurMoyen1);
  Arrondi().GetCouleurBordure()->SetCouleurActive(couleurs.CouleurMoyen1);
  // Font 1 whatever UseSkinFont says.
  CopierPoliceSkin(*this, ASkinData->Police(1));
  update();
}

bool TQSSkinCheckBoxGroupBox::event(QEvent* AEvenement) {
  const bool resultat = TQSCustomCheckBoxGroupBox::event(AEvenement);
  if (AEvenement->type() == QEvent::ParentChange) FSkin.InitSiNecessaire();
  return resultat;
}

void TQSSkinCheckBoxGroupBox::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  {
    // From the frame's top line down; above it the base shows the parent's colour.
    QPainter peintre(this);
    // This painter must end with its block, because the base opens its own and a widget takes one
    // active painter at a time. With HautCadre at 8 and a height of 100, rows 8 to 99 are filled.
    peintre.fillRect(QRect(0, HautCadre(), width(), height() - HautCadre()), QCouleur(FCouleur));
  }
  TQSCustomCheckBoxGroupBox::paintEvent(AEvenement);
}

}  // namespace calvane
