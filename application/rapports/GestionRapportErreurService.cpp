#include "application/rapports/GestionRapportErreurService.h"

#include "application/journaux/JournalEvenements.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"
#include "platform/processus/SystemeExploitation.h"
#include "shared/application/LigneDeCommande.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/reseau/QSIPAddress.h"

namespace calvane {

namespace {

// Errors carry no code address here: every report gives zero.
constexpr const char* KAdresseErreurRapport = "00000000";

void NatureErreurRapport(std::exception_ptr AErreur, std::string& AClasse, std::string& AMessage) {
  try {
    std::rethrow_exception(AErreur);
  } catch (const Exception& erreur) {
    AClasse = erreur.Classe().Nom;
    AMessage = erreur.Message();
  } catch (const std::exception& erreur) {
    AClasse = "Exception";
    AMessage = erreur.what();
  } catch (...) {
    AClasse = "Exception";
    AMessage.clear();
  }
}

}  // namespace

TGestionRapportErreurService::TGestionRapportErreurService(TComposantsRapportErreur AComposants)
    : FComposants(std::move(AComposants)), FService(FComposants.Envoi) {
  TServicesApplication::DefinirGestionErreur(
      [this](std::exception_ptr AErreur) { OnGestionExceptionApplication(AErreur); });
}

TGestionRapportErreurService::~TGestionRapportErreurService() {
  TServicesApplication::DefinirGestionErreur(nullptr);
}

std::string TGestionRapportErreurService::TexteErreur(std::exception_ptr AErreur) {
  std::string classe, message;
  NatureErreurRapport(AErreur, classe, message);
  return classe + " - " + message + " - " + KAdresseErreurRapport;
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

void TGestionRapportErreurService::EnvoyerRapport(std::exception_ptr AErreur,
                                                  const std::string& ACommentaire,
                                                  std::chrono::system_clock::time_point ADate) {
  try {
    TypeDonneesRapportErreur donnees;
    if (const TRef<IInformationApplication>& information = FComposants.Information) {
      donnees.NomProduit = information->MotProduit();
      donnees.NomComposant = information->CodeGenre();
      donnees.Version = information->Version();
    }
    donnees.PaysDistrib = CodePays(PaysDistribution());
    donnees.AdresseErreur = KAdresseErreurRapport;
    donnees.IdClient = FComposants.IdClient;
    try {
      donnees.IdMachine = NomCompletMachine();
    } catch (const std::exception&) {
    }
    donnees.Os = DescriptionSystemeExploitation();
    NatureErreurRapport(AErreur, donnees.ClassName, donnees.CauseTechnique);
    donnees.Commentaire = ACommentaire;
    donnees.FormatDecimal = std::string(TParametresFormat{}.SeparateurDecimal);
    donnees.DateMachine = DateMachineRapportErreur(ADate);
    donnees.AffichageCourant = AffichageCourant();
    donnees.Debug = OptionsCommunProduits().debug;
    donnees.DisqueDistant = TSingletonLancementADistance::EstLanceSurDisqueDistant();
    donnees.Admin = EstAdministrateurSysteme();
    FService.Envoyer(donnees);
  } catch (...) {
    // A failing report never disturbs the server.
  }
}

}  // namespace calvane
