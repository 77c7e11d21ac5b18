/*
 * Dresses a dialog box in its skin and keeps its title in step with the window's activation. The
 * constructor hands the base class a factory for the skinned title, then AppliquerSkin colours
 * window, border and title: at once for a skin given there, and through a callback for later ones.
 */
#include "ui/dialogues/QSSkinBoiteDeDialogue.h"

#include <QEvent>

#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSCustomSkinBoiteDeDialogue::TQSCustomSkinBoiteDeDialogue(QWidget* AOwner, TQSBDBoutons ABoutons,
                                                           const QString& ACaption,
                                                           TClasseCadre AClasseCadre,
                                                           TQSbsSkinData* ASkinData)
    : TQSCustomBoiteDeDialogue(AOwner, ABoutons, ACaption, std::move(AClasseCadre), ASkinData,
                               [](QWidget* AParent) { return new TQSSkinPanelTitreDlg(AParent); }) {
  // The skin's title fonts replace the house's bold white one; until a skin comes, only the
  // size is kept.
  QFont police;
  police.setPointSize(9);
  TitreDialogue().setFont(police);
  FQSSkinInformations.SetOnInitialiseSkinData(
      [this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
  if (ASkinData) AppliquerSkin(ASkinData);
}

TQSSkinPanelTitreDlg& TQSCustomSkinBoiteDeDialogue::TitreDialogue() const {
  // The unchecked cast holds because the factory given to the base constructor builds exactly this
  // type of title.
  return static_cast<TQSSkinPanelTitreDlg&>(*PanelTitre());
}

void TQSCustomSkinBoiteDeDialogue::AppliquerSkin(TQSbsSkinData* ASkinData) {
  if (ASkinData) {
    // A title that already holds this skin is not applied again by the propagation.
    TitreDialogue().SetQSSkinData(ASkinData);
    TitreDialogue().SetActive(TitreDialogue().Active());
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    GetCouleurBordure()->SetCouleurActive(jeu.CouleurFoncee);
  }
  // Reached without a skin too: a null pointer skips the colours, but the buttons are still
  // placed.
  PlacerBoutons();
}

void TQSCustomSkinBoiteDeDialogue::changeEvent(QEvent* AEvenement) {
  TQSCustomBoiteDeDialogue::changeEvent(AEvenement);
  if (AEvenement->type() != QEvent::ActivationChange) return;
  const bool active = isActiveWindow();
  // Stops when the title already shows the window's state, which spares a repaint.
  if (active == TitreDialogue().Active()) return;
  TitreDialogue().SetActive(active);
  update();
}

}  // namespace calvane
