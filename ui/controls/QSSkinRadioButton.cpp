/*
 * Gives a radio button its skin's colours and font, asked for just before the base class paints.
 */
#include "ui/controls/QSSkinRadioButton.h"

#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSSkinRadioButton::TQSSkinRadioButton(QWidget* AParent)
    : TQSCustomRadioButton(AParent), FSkin(this) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TQSSkinRadioButton::AppliquerSkin(TQSbsSkinData* ASkinData) {
  if (!ASkinData) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  // With ParentColor set, FCouleur is left alone; FCouleurCoche follows the skin either way.
  if (!ParentColor) FCouleur = jeu.CouleurLight;
  FCouleurCoche = jeu.CouleurFoncee;
  // Index 1 is the second font, so a skin with fewer than two leaves the current one.
  if (FSkin.GetUseSkinFont() && ASkinData->NombrePolices() > 1) {
    const TPoliceSkin& police = ASkinData->Police(1);
    if (font() != police.Police) setFont(police.Police);
  }
  update();
}

void TQSSkinRadioButton::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  TQSCustomRadioButton::paintEvent(AEvenement);
}

}  // namespace calvane
