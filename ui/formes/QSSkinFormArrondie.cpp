/*
 * Builds a rounded form around a dialog title band and keeps the two in step with the skin and
 * with the window's activation. Skin data arrives through the callback set on FSkin and goes
 * through AppliquerSkin to the band, then to the form's background and border. Activation changes
 * come in by changeEvent and SetTitreActif, and both paths end in ColorerTitre. The caption and
 * button settings are kept in the band itself, which the accessors here read and write.
 */
#include "ui/formes/QSSkinFormArrondie.h"

#include <QEvent>

#include "shared/images/JeuxCouleurs.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSSkinFormArrondie::TQSSkinFormArrondie(QWidget* AOwner)
    : TQSCustomFormArrondie(AOwner,
                            [](QWidget* AParent) -> TQSCustomPanelTitre* {
                              // A dialog box's title: the skin's fonts and pictures, active or not;
                              // the plain band's look until a skin comes.
                              auto* titre = new TQSSkinPanelTitreDlg(AParent);
                              DonnerAspectBarreDeTitre(*titre);
                              return titre;
                            }),
      FSkin(this) {
  // The base's set-up runs before this class exists; the skin part follows here.
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
  setMinimumSize(100, 100);
}

// The cast is unchecked: it holds because the constructor's factory builds a TQSSkinPanelTitreDlg.
// Changing the type made there means changing this too.
TQSSkinPanelTitreDlg& TQSSkinFormArrondie::TitreDialogue() const {
  return static_cast<TQSSkinPanelTitreDlg&>(*BarreDeTitre());
}

// Null data leaves the colours as they are, but OnPostInitSkinData is still called, so its handler
// must accept null.
void TQSSkinFormArrondie::AppliquerSkin(TQSbsSkinData* ASkinData) {
  if (ASkinData) {
    // A title already skinned is not reached again by the form's propagation.
    TitreDialogue().SetQSSkinData(ASkinData);
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    GetCouleurBordure()->SetCouleurActive(jeu.CouleurFoncee);
    ColorerTitre();
  }
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

// With a skin, the title chooses its own colour and font from the active state; SetActive applies
// the skin again even when the state is unchanged. Without one, only the band's colour is set
// here, from the JeuCouleursSouris set: dark when active, medium when not.
void TQSSkinFormArrondie::ColorerTitre() {
  if (FSkin.GetQSSkinData()) {
    TitreDialogue().SetActive(FTitreActif);
    return;
  }
  const TJeuxCouleurs& jeu = JeuCouleursSouris();
  BarreDeTitre()->SetCouleur(FTitreActif ? jeu.CouleurFoncee : jeu.CouleurMoyen1);
}

// The early return spares the title a full skin application when the state has not changed.
void TQSSkinFormArrondie::SetTitreActif(bool AValeur) {
  if (AValeur == FTitreActif) return;
  FTitreActif = AValeur;
  ColorerTitre();
}

void TQSSkinFormArrondie::changeEvent(QEvent* AEvenement) {
  TQSCustomFormArrondie::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::ActivationChange) SetTitreActif(isActiveWindow());
}

QString TQSSkinFormArrondie::Caption() const {
  return BarreDeTitre()->Caption();
}

// The caption goes both to the drawn band and to the window's own title; Caption() reads back the
// band's.
void TQSSkinFormArrondie::SetCaption(const QString& ACaption) {
  BarreDeTitre()->SetCaption(ACaption);
  setWindowTitle(ACaption);
  update();
}

bool TQSSkinFormArrondie::Aide() const {
  return BarreDeTitre()->BoutonAide();
}

void TQSSkinFormArrondie::SetAide(bool AValeur) {
  BarreDeTitre()->SetBoutonAide(AValeur);
  update();
}

bool TQSSkinFormArrondie::Configuration() const {
  return BarreDeTitre()->BoutonConfiguration();
}

void TQSSkinFormArrondie::SetConfiguration(bool AValeur) {
  BarreDeTitre()->SetBoutonConfiguration(AValeur);
  update();
}

bool TQSSkinFormArrondie::Maximiser() const {
  return BarreDeTitre()->BoutonMaximiser();
}

void TQSSkinFormArrondie::SetMaximiser(bool AValeur) {
  BarreDeTitre()->SetBoutonMaximiser(AValeur);
  update();
}

bool TQSSkinFormArrondie::Fermer() const {
  return BarreDeTitre()->BoutonFermer();
}

void TQSSkinFormArrondie::SetFermer(bool AValeur) {
  BarreDeTitre()->SetBoutonFermer(AValeur);
  update();
}

// No flag is stored: any handler present in the title's OnDblClick reads as true, and setting
// false removes whichever handler is there.
bool TQSSkinFormArrondie::DblClickTitreMaximiser() const {
  return static_cast<bool>(BarreDeTitre()->OnDblClick);
}

void TQSSkinFormArrondie::SetDblClickTitreMaximiser(bool AValeur) {
  if (AValeur)
    BarreDeTitre()->OnDblClick = [this](QObject*) { BasculerMaximiser(); };
  else
    BarreDeTitre()->OnDblClick = nullptr;
}

}  // namespace calvane
