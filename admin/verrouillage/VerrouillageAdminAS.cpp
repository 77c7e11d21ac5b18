#include "admin/verrouillage/VerrouillageAdminAS.h"

namespace calvane {

TVerrouillageAdminAS::TVerrouillageAdminAS(TRef<IPersistanceParametresApplicatif> AParametres,
                                           TRef<IGestionTraitementDiffere> ADifferes,
                                           TypeHorlogeAdmin AHorloge)
    : FDifferes(std::move(ADifferes)), FVivant(std::make_shared<TVerrouillageAdminAS*>(this)) {
  FControleur = Creer<TControleurActiviteUtilisateur>(
      std::move(AParametres), [this] { VerrouillageDiffere(); }, std::move(AHorloge));
}

TVerrouillageAdminAS::~TVerrouillageAdminAS() {
  *FVivant = nullptr;
}

void TVerrouillageAdminAS::VerrouillageDiffere() {
  if (!FDifferes) {
    Verrouiller();
    return;
  }
  std::weak_ptr<TVerrouillageAdminAS*> vivant = FVivant;
  FDifferes->AjouterCallback([vivant] {
    if (const auto verrou = vivant.lock(); verrou && *verrou) (*verrou)->Verrouiller();
  });
}

void TVerrouillageAdminAS::SetListe(TGestionServeursAdministres* AListe) {
  if (!AListe) {
    FServeurs = nullptr;
    return;
  }
  FServeurs = [AListe] { return AListe->GetServeurs(); };
}

bool TVerrouillageAdminAS::GetVerrouille() {
  return FCourant && FCourant->EstVerrouille();
}

void TVerrouillageAdminAS::SetVerrouille(bool AVerrou) {
  if (GetVerrouille() == AVerrou) return;
  try {
    AppliquerVerrou(AVerrou, false);
    if (TousVerrouilles())
      FControleur->Desactiver();
    else
      FControleur->Activer();
  } catch (...) {
    Notifier(AVerrou);
    throw;
  }
  Notifier(AVerrou);
}

void TVerrouillageAdminAS::Verrouiller() {
  AppliquerVerrou(true, true);
  FControleur->Desactiver();
  Notifier(true);
}

void TVerrouillageAdminAS::SetDelai(uint32_t ASecondes) {
  FControleur->SetDelai(ASecondes);
  // A new delay counts from now.
  FControleur->Desactiver();
  if (!TousVerrouilles()) FControleur->Activer();
}

void TVerrouillageAdminAS::ActiverControle(bool AActif) {
  if (AActif)
    FControleur->Activer();
  else
    FControleur->Desactiver();
}

bool TVerrouillageAdminAS::TousVerrouilles() {
  if (!FServeurs) return true;
  for (TGestionServeurAdministre* serveur : FServeurs())
    if (!serveur->EstVerrouille()) return false;
  return true;
}

std::string TVerrouillageAdminAS::TexteDelai() {
  return TexteDelaiAvantVerrouillage(TousVerrouilles(), FControleur->EstActif(),
                                     FControleur->RestantMs());
}

void TVerrouillageAdminAS::AppliquerVerrou(bool AVerrou, bool ATous) {
  if (ATous && FServeurs) {
    for (TGestionServeurAdministre* serveur : FServeurs()) serveur->SetEstVerrouille(AVerrou);
  } else if (FCourant) {
    FCourant->SetEstVerrouille(AVerrou);
  }
}

void TVerrouillageAdminAS::Notifier(bool AVerrou) {
  const std::vector<TypeSurChangementVerrouillage> abonnes = FAbonnes;
  for (const auto& abonne : abonnes) abonne(AVerrou);
}

}  // namespace calvane
