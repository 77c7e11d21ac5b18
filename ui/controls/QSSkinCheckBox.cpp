/*
 * Puts the skin's colours and font on the check box: the callback set in the constructor copies
 * them in, and a change of parent or a paint asks FSkin to initialise if needed.
 */
#include "ui/controls/QSSkinCheckBox.h"

#include <QEvent>

#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSSkinCheckBox::TQSSkinCheckBox(QWidget* AParent) : TQSCustomCheckBox(AParent), FSkin(this) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TQSSkinCheckBox::AppliquerSkin(TQSbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  // With ParentColor the background is left alone; the mark and pressed colours still follow the
  // skin.
  if (!ParentColor) FCouleur = jeu.CouleurLight;
  FCouleurCoche = jeu.CouleurFoncee;
  FCouleurEnfonce = jeu.CouleurMoyen1;
  if (FSkin.GetUseSkinFont()) {
    const TPoliceSkin& police = ASkinData->Police(1);
    if (font() != police.Police) setFont(police.Police);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QCouleur(police.Couleur));
    setPalette(palette);
  }
  update();
}

bool TQSSkinCheckBox::event(QEvent* AEvenement) {
  const bool resultat = TQSCustomCheckBox::event(AEvenement);
  if (AEvenement->type() == QEvent::ParentChange) FSkin.InitSiNecessaire();
  return resultat;
}

void TQSSkinCheckBox::paintEvent(QPaintEvent* AEvenement) {
  // Runs before the base paints, so that the drawing uses the skin's colours at once.
  FSkin.InitSiNecessaire();
  TQSCustomCheckBox::paintEvent(AEvenement);
}

}  // namespace calvane
