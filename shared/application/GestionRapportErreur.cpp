/*
 * Turns a caught exception into an error report, or into one line of text for display. The
 * exception is rethrown to find its class and message, the data of the program and the machine is
 * gathered around them, and the filled structure goes to the report service held by the manager. A
 * failure while gathering or sending ends the report silently, so callers can use it inside their
 * own error handling.
 */
#include "shared/application/GestionRapportErreur.h"

#include "foundation/objet/ProduitsQuelm.h"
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

// Rethrowing is how the type behind an exception_ptr is recovered. AErreur must hold an exception,
// since rethrowing a null pointer is undefined. Errors other than Exception get the general class
// name "Exception", and a thrown value of unknown type leaves the message empty.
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

TGestionRapportErreur::TGestionRapportErreur(TRef<IInformationApplication> AInformation,
                                             std::string AIdClient, TypeEnvoiRapportErreur AEnvoi)
    : FInformation(std::move(AInformation)),
      FIdClient(std::move(AIdClient)),
      FService(std::move(AEnvoi)) {}

std::string TGestionRapportErreur::TexteErreur(std::exception_ptr AErreur) {
  std::string classe, message;
  NatureErreurRapport(AErreur, classe, message);
  return classe + " - " + message + " - " + KAdresseErreurRapport;
}

void TGestionRapportErreur::EnvoyerRapport(std::exception_ptr AErreur,
                                           const std::string& ACommentaire,
                                           std::chrono::system_clock::time_point ADate) {
  try {
    TypeDonneesRapportErreur donnees;
    // Without application information the product, component and version keep their initial values
    // and the report still goes out.
    if (FInformation) {
      donnees.NomProduit = FInformation->MotProduit();
      donnees.NomComposant = FInformation->CodeGenre();
      donnees.Version = FInformation->Version();
    }
    donnees.PaysDistrib = CodePays(PaysDistribution());
    donnees.AdresseErreur = KAdresseErreurRapport;
    donnees.IdClient = FIdClient;
    // The inner try limits the loss to the machine's name; in the outer one, the same failure
    // would drop the whole report.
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
    // A failing report never disturbs the program.
  }
}

}  // namespace calvane
