/*
 * Carries an update from the search to the installation, asking for consent on the way. Both
 * proposal methods record the version found, compare it with the program's own, find out whether
 * it is already available, and hand over to Installer, which downloads if needed and installs. An
 * automatic call drops some messages and questions that a manual one shows. EAbort ends an
 * operation without a message wherever it is caught, while other standard exceptions are shown
 * unless the call must stay silent.
 */
#include "admin/maj/ClientSvcMajGraphique.h"

#include <QString>

#include "admin/dialogues/FrameAfficHtml.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Format.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/administration/I_ErreurTypeMimeNonValide.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

const char* const KDejaDerniereVersion = "Vous disposez déjà de la dernière version.";

// With no main loop the program counts as still running, so messages are shown.
bool ApplicationTerminee() {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  return boucle != nullptr && boucle->Termine();
}

bool Confirmer(const std::string& AQuestion) {
  if (ApplicationTerminee()) return false;
  const int32_t reponse = MessageQuestion(AQuestion, "");
  // The program may end while the question is open, so its state is read again: a yes given during
  // shutdown counts as a no and starts no installation.
  return reponse == KReponseOui && !ApplicationTerminee();
}

void Signaler(const std::string& AMessage) {
  if (!ApplicationTerminee()) MessageInformation(AMessage);
}

}  // namespace

TClientSvcMajGraphique::TClientSvcMajGraphique(TRef<IClientBasNiveauSvcMaj> AClient,
                                               bool AAvertissementMotDePasseSPR)
    : FClient(std::move(AClient)),
      FAvertissementMotDePasseSPR(AAvertissementMotDePasseSPR),
      FAfficherMessageHtml([](const std::string& ATitre, const std::string& AExplication,
                              const std::string& AMessageErreur, const std::string& AHtml) {
        TFrameAfficHtml::AfficherMessageHtml(
            QString::fromStdString(ATitre), QString::fromStdString(AExplication),
            QString::fromStdString(AMessageErreur), QString::fromStdString(AHtml));
      }) {}

TypeVersion TClientSvcMajGraphique::VersionPropre() {
  const TRef<IInformationApplication> information = FClient->GetInformationApplication();
  // Without application information a default-constructed version stands in for the program's own
  // in the comparisons.
  return information ? information->Version() : TypeVersion{};
}

void TClientSvcMajGraphique::RechercherMiseAJour() {
  // Both branches pass false for AAutomatique, so a search started here also reports that nothing
  // newer exists. The best known version is passed as compatible, which leaves out the connection
  // warning.
  if (FClient->GetParam().OptionsMaj.Contient(osmDerniereVersion))
    ProposerDerniereVersion(false);
  else
    ProposerVersion(FClient->GetMeilleureVersion(), true, false);
}

std::string TClientSvcMajGraphique::QuestionInstallation(bool ADisponible) const {
  std::string question = ADisponible
                             ? "Une version plus récente est disponible. Voulez-vous l'installer ?"
                             : "Voulez-vous télécharger et installer une version plus récente ?";
  if (FAvertissementMotDePasseSPR)
    question += "\nAttention, vous pourrez être amené à saisir votre mot de passe SPR.";
  return question;
}

void TClientSvcMajGraphique::Installer(const TypeVersion& AVersion, bool ADisponible,
                                       const std::string& APrefixe) {
  if (!Confirmer(APrefixe + QuestionInstallation(ADisponible))) return;
  try {
    // The download comes before the question about other copies, so refusing that question gives
    // up the installation after the version has already been fetched.
    if (!ADisponible) FClient->TelechargerVersion(AVersion);
    // Other running copies of the same executable need a second consent, as installing stops them;
    // with a count of 0 the installation follows directly.
    if (FClient->NombreAutresClientsDeMemeExecutable() != 0) {
      const TRef<IInformationApplication> information = FClient->GetInformationApplication();
      const std::string nom = information ? information->NomComplet() : std::string();
      if (!Confirmer(Formater("%s est lancé plusieurs fois. Acceptez-vous l'arrêt des autres "
                              "processus pour mise à jour ?",
                              {nom})))
        return;
    }
    FClient->InstallerVersion(AVersion);
  } catch (const EAbort&) {
  } catch (EResultat& erreur) {
    // The result carried by the exception is queried for the MIME-type error. Null means some
    // other failure, shown as a plain message; otherwise the page received goes to the HTML dialog
    // along with the error text.
    const TRef<IErreurTypeMimeNonValide> mime =
        Interroger<IErreurTypeMimeNonValide>(erreur.GetResultat());
    if (mime == nullptr) {
      Signaler(erreur.Message());
      return;
    }
    // Calling an empty std::function would throw out of this handler, hence the test beside the
    // shutdown check.
    if (ApplicationTerminee() || !FAfficherMessageHtml) return;
    FAfficherMessageHtml("Mise à jour impossible",
                         "Un proxy empêche la mise à jour automatique d'quelm sorbalint de "
                         "fonctionner correctement.",
                         erreur.Message(), mime->GetContenuReponse());
  } catch (const std::exception& erreur) {
    Signaler(erreur.what());
  }
}

void TClientSvcMajGraphique::ProposerDerniereVersion(bool AAutomatique) {
  const TypeVersion propre = VersionPropre();
  TypeVersion trouvee;
  try {
    trouvee = FClient->ChercherDerniereVersion(!AAutomatique);
    // Recorded before the settings are looked at, so an automatic search with MajDemarrage off
    // still updates the best known version although it asks nothing.
    FClient->SetMeilleureVersion(trouvee);
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& erreur) {
    if (!AAutomatique) Signaler(erreur.what());
    return;
  }
  if (AAutomatique && !FClient->GetParam().MajDemarrage) return;
  // An equal version is not newer: with 4.2 installed and 4.2 found, a manual search says so and
  // an automatic one just returns.
  if (!(trouvee > propre)) {
    if (!AAutomatique) Signaler(KDejaDerniereVersion);
    return;
  }
  bool disponible = false;
  try {
    disponible = FClient->VersionDisponible(trouvee);
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& erreur) {
    // After the message, disponible is still false, so the user is next offered a download instead
    // of a direct installation.
    Signaler(erreur.what());
  }
  Installer(trouvee, disponible, "");
}

// ACompatible false means the program cannot connect with its present version, and that outweighs
// the silent mode: the question is asked even for an automatic call with MajDemarrage off,
// provided the availability check did not fail.
void TClientSvcMajGraphique::ProposerVersion(const TypeVersion& AVersion, bool ACompatible,
                                             bool AAutomatique) {
  FClient->SetMeilleureVersion(AVersion);
  if (!(AVersion > VersionPropre())) {
    if (!AAutomatique) Signaler(KDejaDerniereVersion);
    return;
  }
  const bool silencieux = AAutomatique && !FClient->GetParam().MajDemarrage;
  bool disponible = false;
  try {
    disponible = FClient->VersionDisponible(AVersion);
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& erreur) {
    // A silent call stops at a failed check, even for an incompatible version; otherwise the error
    // is shown and the version is treated as not yet downloaded.
    if (silencieux) return;
    Signaler(erreur.what());
  }
  if (!ACompatible) {
    Installer(AVersion, disponible, "Cette version ne vous permet pas de vous connecter.\n");
    return;
  }
  // For a compatible version, an automatic call with MajDemarrage on asks only when the version is
  // already available, whereas a manual call also offers to download it.
  if (silencieux || (AAutomatique && !disponible)) return;
  Installer(AVersion, disponible, "");
}

}  // namespace calvane
