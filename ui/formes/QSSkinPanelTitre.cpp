/*
 * Dresses title panels with the pictures, colours and fonts of a skin. The base class receives the
 * skin through FSkin's callback and hands it to the virtual AppliquerSkin, where each derived
 * class picks colours and a font number from its own state. Setters of that state store the value
 * and call Reappliquer, so they work before or after a skin has come.
 */
#include "ui/formes/QSSkinPanelTitre.h"

#include <QLabel>
#include <utility>

#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSSkinCustomPanelTitre::TQSSkinCustomPanelTitre(QWidget* AParent, const TModuleRessources* AModule)
    : TQSCustomPanelTitre(AParent, AModule), FSkin(this) {
  // AppliquerSkin is pure virtual in this class, so the callback must not fire until the derived
  // object is built.
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
}

void TQSSkinCustomPanelTitre::PrendrePolice(TQSbsSkinData& ASkinData, int ANumero) {
  // Fonts are numbered from 0: in a skin with 5 fonts, number 5 is missing and the title keeps
  // both its font and its text colour.
  if (ANumero >= ASkinData.NombrePolices()) return;
  const TPoliceSkin& police = ASkinData.Police(ANumero);
  // Starting from the current font keeps the attributes that are not copied below.
  QFont actuelle = font();
  if (actuelle.family() != police.Police.family()) actuelle.setFamily(police.Police.family());
  if (actuelle.pointSize() != police.Police.pointSize())
    actuelle.setPointSize(police.Police.pointSize());
  actuelle.setBold(police.Police.bold());
  actuelle.setItalic(police.Police.italic());
  actuelle.setUnderline(police.Police.underline());
  actuelle.setStrikeOut(police.Police.strikeOut());
  setFont(actuelle);
  // The text is drawn by the label, so the colour goes into the label's palette; working on a copy
  // leaves its other roles alone.
  QPalette palette = Libelle()->palette();
  palette.setColor(QPalette::WindowText, QCouleur(police.Couleur));
  Libelle()->setPalette(palette);
}

// A button not shown has a null pointer and is skipped. The maximise, restore and course switch
// buttons are not in the table and keep their pictures.
void TQSSkinCustomPanelTitre::ReprendreImagesSkin(TQSbsSkinData& ASkinData) {
  const std::pair<TQSFlatBoutonImage*, const char*> boutons[] = {
      {BoutonAideControle(), "MonsieurFiche"},
      {BoutonAssistantControle(), "AssistantSaisieAppreciation"},
      {BoutonFermerControle(), "CroixPourFermetureFenetre"},
      {BoutonConfigurationControle(), "OutilsPourBandeauTitre"},
      {BoutonPleinEcranControle(), "PleinEcranPourBandeauTitre"},
      {BoutonPhotoControle(), "PhotoPourBandeauTitre"},
      {BoutonPunaiseControle(), "PunaisePourBandeauTitre"},
      {BoutonContactControle(), "ContactPourBandeauTitre"},
  };
  for (const auto& [bouton, nom] : boutons)
    if (bouton != nullptr)
      if (const TImage32* image = ASkinData.Image(nom)) bouton->SetImage(*image, false);
}

// Before a skin is there this does nothing; the value just stored by the setter is read when the
// skin's callback runs.
void TQSSkinCustomPanelTitre::Reappliquer() {
  if (FSkin.IsInitialized() && FSkin.GetQSSkinData()) AppliquerSkin(FSkin.GetQSSkinData());
}

TQSSkinPanelTitre::TQSSkinPanelTitre(QWidget* AParent, const TModuleRessources* AModule)
    : TQSSkinCustomPanelTitre(AParent, AModule) {}

void TQSSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValeur) {
  FTypeTitre = AValeur;
  Reappliquer();
}

void TQSSkinPanelTitre::AppliquerSkin(TQSbsSkinData* ASkinData) {
  if (!ASkinData) return;
  ReprendreImagesSkin(*ASkinData);
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  if (FTypeTitre == EnumTypeTitre::TT_Principal) {
    SetCouleur(jeu.CouleurFoncee);
    SetCouleurDebutDegrade(jeu.CouleurFoncee);
    SetCouleurFinDegrade(jeu.CouleurMoyen1);
    PrendrePolice(*ASkinData, 3);
  } else {
    // The same colour in all three places makes a secondary title flat even with its gradient on.
    SetCouleur(jeu.CouleurMoyen1);
    SetCouleurDebutDegrade(jeu.CouleurMoyen1);
    SetCouleurFinDegrade(jeu.CouleurMoyen1);
    PrendrePolice(*ASkinData, 5);
  }
}

TQSSkinPanelTitre* CreerTitreDeCadre(QWidget* AParent, const QString& ACaption) {
  auto* titre = new TQSSkinPanelTitre(AParent);
  titre->SetDegrade(false);
  titre->SetCaption(ACaption);
  // Fixes the minimum and maximum height alike, so a layout cannot stretch the band. A Qt parent
  // owns the panel returned; without one the caller does.
  titre->setFixedHeight(24);
  return titre;
}

TQSSkinPanelTitreDlg::TQSSkinPanelTitreDlg(QWidget* AParent, const TModuleRessources* AModule)
    : TQSSkinCustomPanelTitre(AParent, AModule) {
  SetDegrade(false);
}

// Applies the skin even when the value is unchanged, which TQSSkinFormArrondie uses to refresh its
// title.
void TQSSkinPanelTitreDlg::SetActive(bool AValeur) {
  FActive = AValeur;
  Reappliquer();
}

void TQSSkinPanelTitreDlg::AppliquerSkin(TQSbsSkinData* ASkinData) {
  if (!ASkinData) return;
  ReprendreImagesSkin(*ASkinData);
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  if (FActive) {
    SetCouleur(jeu.CouleurFoncee);
    PrendrePolice(*ASkinData, 3);
  } else {
    SetCouleur(jeu.CouleurMoyen1);
    PrendrePolice(*ASkinData, 6);
  }
  // Both gradient ends are read back from the colour set just above, so these lines must stay
  // after the choice of state.
  SetCouleurDebutDegrade(Couleur());
  SetCouleurFinDegrade(Couleur());
}

}  // namespace calvane
