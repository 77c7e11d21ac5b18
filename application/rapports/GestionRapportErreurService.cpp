#include "application/rapports/GestionRapportErreurService.h"

#include "application/journaux/JournalEvenements.h"
#include "foundation/objet/ServicesApplication.h"

namespace calvane {

TGestionRapportErreurService::TGestionRapportErreurService(TComposantsRapportErreur AComposants)
    : TGestionRapportErreur(AComposants.Information, AComposants.IdClient, AComposants.Envoi),
      FComposants(std::move(AComposants)) {
  TServicesApplication::DefinirGestionErreur(
      [this](std::exception_ptr AErreur) { OnGestionExceptionApplication(AErreur); });
}

TGestionRapportErreurService::~TGestionRapportErreurService() {
  TServicesApplication::DefinirGestionErreur(nullptr);
}

void TGestionRapportErreurService::OnGestionExceptionApplication(std::exception_ptr AErreur) {
  if (FComposants.JournalException) FComposants.JournalException(AErreur, KOrigine);
  const std::string texte = TexteErreur(AErreur);
  if (FComposants.JournalAdmin) FComposants.JournalAdmin("TRACE", 2, texte);
  if (FComposants.JournauxEvenements)
    FComposants.JournauxEvenements->Ecrire("Base", kPrioriteAnomalie, 1, texte,
                                           "Application Exception");
  if (FComposants.Politique && FComposants.Politique->GetActiveAuto())
    EnvoyerRapport(AErreur, {}, std::chrono::system_clock::now());
}

}  // namespace calvane
