/*
 * Tests at start-up that the account can write in the data folder and offers a repair when it
 * cannot. The check reaches the outside only through the three actions it is handed: write test,
 * question, repair, then the write test once more. The real question puts a skin manager in the
 * shared registry just for the time of the message.
 */
#include "admin/programme/DroitsDossierDonnees.h"

#include <filesystem>

#include "admin/serveurs/LancementConfigAdminWindows.h"
#include "foundation/chemins/QSFile.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

bool DemanderAvecSkinOutils(const std::string& AQuestion) {
  using D = TSingletonDictionnaireExtensions;
  // The skinned messages need a skin manager; the program's own comes later in the start.
  const TRef<TGestionSkinOutils> skins = Creer<TGestionSkinOutils>(
      TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string()));
  // Both ways out below take this entry back, so none is left behind when the program registers
  // its own manager under the same interface.
  D::AjouterExtension(IGestionSkin::IID, TRef<IInterface>(skins.get()));
  try {
    const bool oui = MessageQuestion(AQuestion, {}) == KReponseOui;
    D::SupprimerExtension(IGestionSkin::IID);
    return oui;
  } catch (...) {
    D::SupprimerExtension(IGestionSkin::IID);
    throw;
  }
}

}  // namespace

TypeActionsDroitsDossierDonnees ActionsDroitsDossierDonnees() {
  return {&TFile::DroitReelDEcrireDansRepertoire, &DemanderAvecSkinOutils,
          &LancerConfigAdminWindows};
}

void VerifierDroitsDossierDonnees(const std::string& ADossier,
                                  const TypeActionsDroitsDossierDonnees& AActions) {
  if (AActions.PeutEcrire(ADossier)) return;
  const std::string question =
      "Vous devez avoir les droits en écriture sur le dossier \"" + ADossier +
      "\" pour continuer.\r\nVoulez-vous corriger les droits sur ce dossier en tant "
      "qu'administrateur Windows ?";
  // A "no" skips the repair but not the second write test.
  if (AActions.Demander(question)) {
    TypeParamConfigAdminWindows param;
    param.Titre = "Attribution des droits";
    param.DossierConfig = ADossier;
    AActions.LancerConfigAdminWindows(param);
  }
  // The repair returns no result, so only a fresh write test tells whether it worked.
  if (!AActions.PeutEcrire(ADossier)) throw Exception("Droits insuffisants");
}

}  // namespace calvane
