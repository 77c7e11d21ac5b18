#include "admin/programme/DroitsDossierDonnees.h"

#include <chrono>
#include <filesystem>

#include "foundation/chemins/QSFile.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"
#include "platform/processus/ProgrammeLance.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

// The Windows-settings mode asks nothing of the user here: a few minutes are plenty.
constexpr std::chrono::minutes KDelaiConfigAdminWindows{5};

bool DemanderAvecSkinOutils(const std::string& AQuestion) {
  using D = TSingletonDictionnaireExtensions;
  // The skinned messages need a skin manager; the program's own comes later in the start.
  const TRef<TGestionSkinOutils> skins = Creer<TGestionSkinOutils>(
      TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string()));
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

void LancerEtAttendreConfigAdminWindows(const TypeParamConfigAdminWindows& AParam) {
  TProgrammeLance programme({CheminExecutable(), std::string(KMotConfigAdminWindows),
                             TypeParamConfigAdminWindowsH::EnTexte(AParam)},
                            {});
  programme.AttendreFin(KDelaiConfigAdminWindows);
}

}  // namespace

TypeActionsDroitsDossierDonnees ActionsDroitsDossierDonnees() {
  return {&TFile::DroitReelDEcrireDansRepertoire, &DemanderAvecSkinOutils,
          &LancerEtAttendreConfigAdminWindows};
}

void VerifierDroitsDossierDonnees(const std::string& ADossier,
                                  const TypeActionsDroitsDossierDonnees& AActions) {
  if (AActions.PeutEcrire(ADossier)) return;
  const std::string question =
      "Vous devez avoir les droits en écriture sur le dossier \"" + ADossier +
      "\" pour continuer.\r\nVoulez-vous corriger les droits sur ce dossier en tant "
      "qu'administrateur Windows ?";
  if (AActions.Demander(question)) {
    TypeParamConfigAdminWindows param;
    param.Titre = "Attribution des droits";
    param.DossierConfig = ADossier;
    AActions.LancerConfigAdminWindows(param);
  }
  if (!AActions.PeutEcrire(ADossier)) throw Exception("Droits insuffisants");
}

}  // namespace calvane
