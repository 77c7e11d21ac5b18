#include "admin/impression/ApercuRapportAdmin.h"

#include "shared/images/CreerGraphique.h"
#include "ui/impression/QSDialogueImprimante.h"
#include "ui/impression/QSFicheApercuImp.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

TApercuRapportAdmin::TImageBouton TApercuRapportAdmin::ImagesDuProgramme(
    IGestionSkin* ASkins, const TModuleRessources& AModule) {
  return [ASkins, AModule](const std::string& ANom) {
    if (ASkins != nullptr)
      if (TImage32* image = ASkins->GetImageSkin(ANom, 1)) return QImageDe(*image, true);
    const std::unique_ptr<TGraphique> graphique =
        CreerGraphique(AModule, TypeClasseGraphique::Png, ANom);
    // A missing picture comes back as its 2 x 2 stand-in.
    if (graphique->Image.Largeur() <= 2 && graphique->Image.Hauteur() <= 2) return QImage();
    return QImageDe(graphique->Image, true);
  };
}

std::unique_ptr<TFicheApercuImp> TApercuRapportAdmin::CreerApercu(bool AAvecDialogueImprimante,
                                                                  QWidget* AParent) {
  auto fiche =
      std::make_unique<TFicheApercuImp>(FImpression.Apercu(AAvecDialogueImprimante), AParent);
  if (AAvecDialogueImprimante)
    fiche->SetDialogueImprimante(
        [this, parent = fiche.get()] { return ConfigurerParDialogue(parent); });
  fiche->SetTraitementErreur(&TImpressionRapportAdmin::TraiterErreur);
  if (FImages) fiche->SetImagesBoutons(FImages);
  return fiche;
}

int TApercuRapportAdmin::AfficherApercu(bool AAvecDialogueImprimante, QWidget* AParent) {
  const std::unique_ptr<TFicheApercuImp> fiche = CreerApercu(AAvecDialogueImprimante, AParent);
  return fiche->exec();
}

bool TApercuRapportAdmin::ConfigurerParDialogue(QWidget* AParent) {
  FImpression.ConfigurerCible();
  TDialogueImprimante dialogue(FImpression.Destinations(), FImpression.Copies(),
                               FImpression.CopiesTriees(), AParent);
  if (!ExecuterDialogue(dialogue)) return false;
  FImpression.AppliquerChoixDialogue(dialogue.Destination(), dialogue.Copies(), dialogue.Triees());
  return true;
}

bool TApercuRapportAdmin::ExecuterDialogue(TDialogueImprimante& ADialogue) {
  return ADialogue.exec() == QDialog::Accepted;
}

}  // namespace calvane
