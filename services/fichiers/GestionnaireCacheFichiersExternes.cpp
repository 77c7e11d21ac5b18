/*
 * Keeps the local copies of external files in step with their rows, for the kinds marked for
 * synchronising. Demarrer lists the files to check, subscribes to the table and may start a timer;
 * each tick then moves the single current download one step on and checks a few files. Table
 * notifications queue, rename or delete copies as rows change, and SurReceptionFlux feeds arriving
 * chunks to the download. The file list and the download object are shared by these paths, so a
 * file that leaves the queue or changes content must also have its running download reset.
 */
#include "services/fichiers/GestionnaireCacheFichiersExternes.h"

#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "schooldata/fichiers/ResultatFichierExterne.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

// The sizes are compared first because this form of std::equal reads as many characters from the
// second path as the first one has. Folding is byte by byte, so a letter held in several bytes is
// not folded as one letter.
bool CheminsEgauxSansCasse(const std::string& APremierChemin, const std::string& ASecondChemin) {
  return APremierChemin.size() == ASecondChemin.size() &&
         std::equal(APremierChemin.begin(), APremierChemin.end(), ASecondChemin.begin(),
                    [](char a, char b) {
                      // std::tolower is undefined for negative values other than EOF, which a
                      // plain char can hold for accented characters.
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

// FFichiers is built from FDependances, so FDependances has to be declared before it in the class.
// A missing clock or sending function gets a default here; RangBase and ModeExclusif may stay
// empty and are tested where they are used.
TGestionnaireCacheFichiersExternes::TGestionnaireCacheFichiersExternes(TBaseXi& ABase,
                                                                       TDependances ADependances)
    : FBase(ABase),
      FTable(TableDeBase<TXiFichierExterne>(ABase)),
      FDependances(std::move(ADependances)),
      FFichiers(FDependances.Horloge ? FDependances.Horloge : &TUtilitaireDateTime::Maintenant) {
  if (!FDependances.Horloge) FDependances.Horloge = &TUtilitaireDateTime::Maintenant;
  if (!FDependances.Envoi)
    FDependances.Envoi = &TGestionnaireTelechargementFichierExterne::EnvoyerAuServeurDeDonnees;
}

// The subscription and the timer both call back into this object, so they must end before it does.
TGestionnaireCacheFichiersExternes::~TGestionnaireCacheFichiersExternes() {
  Arreter();
}

// Gives null when the attached object is absent or of another class.
TGestionnaireCacheFichiersExternes* TGestionnaireCacheFichiersExternes::De(TBaseXi& ABase) {
  return dynamic_cast<TGestionnaireCacheFichiersExternes*>(ABase.ObjetAttache(ClasseStatique()));
}

void TGestionnaireCacheFichiersExternes::Demarrer(const std::string&) {
  // A second start would otherwise add another subscription and another timer.
  Arreter();
  FFichiers.Vider();
  FFichiers.Attacher(FJournal.get(), &FTable);
  FTelechargement = std::make_unique<TGestionnaireTelechargementFichierExterne>(
      FTable, FDependances.RangBase ? FDependances.RangBase() : 0, FJournal.get(),
      FDependances.Envoi, FDependances.Horloge);
  const std::vector<uint32_t> genres = FTable.GenresAvecOption(OGFEX_ASynchroniser);
  // With no kind to synchronise, the list stays empty and no timer starts. The subscription below
  // is still made, but its handler returns at once while FActif is false.
  FActif = !genres.empty();
  if (FActif) {
    if (const TRef<IServiceFichierExterne> service = Service())
      service->SupprimerFichiersObsoletes();
    // By path within a kind: the checks, and the downloads after them, go in that order.
    for (uint32_t genre : genres)
      for (uint32_t numero : FTable.GetArticlesDuGenre(genre))
        FFichiers.Ajouter(numero, EFX_AAnalyser);
  }
  Journaliser("Analyse", false, 1,
              std::to_string(FFichiers.Nombre()) + " fichiers externes à analyser", "Démarrage");
  FBase.Publisher().AbonnerATable(
      &FTable, cNotifGenerique, 0,
      TypeCallbackNotification::Methode<
          &TGestionnaireCacheFichiersExternes::SurEvenementFichierExterne>(this));
  FAbonne = true;
  // Without AvecMinuterie or a main loop nothing here calls SurTimer, and queued files wait until
  // it is called some other way.
  if (FActif && FDependances.AvecMinuterie)
    if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
      FMinuterie =
          boucle->DemarrerMinuterie(std::chrono::milliseconds(1000), true, [this] { SurTimer(); });
}

// May be repeated, or called before any start: both helpers return at once when there is nothing
// to undo.
void TGestionnaireCacheFichiersExternes::Arreter() {
  ArreterMinuterie();
  Desabonner();
  FActif = false;
}

void TGestionnaireCacheFichiersExternes::Desabonner() {
  if (!FAbonne) return;
  FAbonne = false;
  // The table, notification, number and callback repeat those given in Demarrer; a change to one
  // call has to be made in the other.
  FBase.Publisher().DesabonnerDeTable(
      &FTable, cNotifGenerique, 0,
      TypeCallbackNotification::Methode<
          &TGestionnaireCacheFichiersExternes::SurEvenementFichierExterne>(this));
}

void TGestionnaireCacheFichiersExternes::ArreterMinuterie() {
  if (FMinuterie == 0) return;
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
    boucle->ArreterMinuterie(FMinuterie);
  // Zero stands for no timer, and is set even when the main loop is already gone.
  FMinuterie = 0;
}

// The result can be null, and the callers test it before use.
TRef<IServiceFichierExterne> TGestionnaireCacheFichiersExternes::Service() const {
  return ServiceDeBase<IServiceFichierExterne>(&FBase);
}

// Existence is tested first so that Donnees is not asked for a missing row.
bool TGestionnaireCacheFichiersExternes::ASynchroniser(uint32_t ANumero) const {
  return FTable.ArticleExiste(ANumero) &&
         FTable.GenreAvecOption(FTable.Donnees(ANumero).Genre, OGFEX_ASynchroniser);
}

// One tick takes one step of the download and then checks at most kFichiersAnalysesParTop files.
// As the checks come after the download step, a file found out of date on one tick starts
// downloading on the next at the earliest. Exclusive mode suspends both parts.
void TGestionnaireCacheFichiersExternes::SurTimer() {
  if (!FActif || !FTelechargement) return;
  if (FDependances.ModeExclusif && FDependances.ModeExclusif()) return;
  switch (FTelechargement->Etat()) {
    case ET_Aucun:
      LancerTelechargementSuivant();
      break;
    case ET_EnAttente:
      ControlerAttente();
      break;
    case ET_PretPourBoutSuivant:
      DemanderBoutSuivant();
      break;
    case ET_Termine:
      EnregistrerFichierRecu();
      break;
    case ET_EnErreur:
      break;
  }
  for (uint32_t numero : FFichiers.ListerParEtat(EFX_AAnalyser, kFichiersAnalysesParTop))
    AnalyserFichier(numero);
}

// The reset comes before the choice, so the download is left idle when no file is waiting, and the
// next tick looks again.
void TGestionnaireCacheFichiersExternes::LancerTelechargementSuivant() {
  FTelechargement->Reset();
  const std::optional<uint32_t> suivant = FFichiers.ProchainATransferer();
  if (!suivant) return;
  Journaliser("TacheDeFond", false, 2, FFichiers.Chemin(*suivant), "Début téléchargement");
  FTelechargement->CommencerTelechargement(*suivant, false);
}

// A wait that is too long counts as an error for the file, and the reset frees the single download
// for another one.
void TGestionnaireCacheFichiersExternes::ControlerAttente() {
  if (!FTelechargement->EnAttenteDepuisTropLongtemps()) return;
  const uint32_t numero = FTelechargement->NumeroFichierExterne();
  Journaliser("TacheDeFond", true, 1, FFichiers.Chemin(numero), "En attente depuis trop longtemps");
  FFichiers.SignalerErreur(numero, false);
  FTelechargement->Reset();
}

void TGestionnaireCacheFichiersExternes::DemanderBoutSuivant() {
  Journaliser("TacheDeFond", false, 2, FFichiers.Chemin(FTelechargement->NumeroFichierExterne()),
              "téléchargement bout suivant");
  FTelechargement->TelechargerBoutSuivant();
}

void TGestionnaireCacheFichiersExternes::EnregistrerFichierRecu() {
  // The number and path are kept outside the try because the catch needs them as well.
  const uint32_t numero = FTelechargement->NumeroFichierExterne();
  const std::string chemin = FFichiers.Chemin(numero);
  try {
    const TRef<IServiceFichierExterne> service = Service();
    if (!service) throw Exception("Service des fichiers externes absent");
    // Only a download that matches its row takes the place of the copy.
    if (!FTelechargement->FluxConforme())
      TResultatFichierExterne::LeverResultat(CRFEX_FichierDesynchroniseBase, chemin);
    service->ModifierFichier(numero, FTelechargement->Flux(), true);
    // The file leaves the list only after the service has taken the new content. An exception
    // before this point goes to the catch, which records an error for the file instead.
    FFichiers.Retirer(numero);
    FTelechargement->Reset();
    Journaliser("TacheDeFond", false, 2, chemin, "Réception ok");
  } catch (const std::exception&) {
    Journaliser("TacheDeFond", true, 2, chemin, "Réception en erreur");
    FFichiers.SignalerErreur(numero, false);
    FTelechargement->Reset();
  }
}

// There are three outcomes: a check that fails counts as an error, an identical copy leaves the
// list, and a differing one is marked for transfer. The return value says whether the check could
// be made, and identique holds its answer only in that case.
void TGestionnaireCacheFichiersExternes::AnalyserFichier(uint32_t ANumero) {
  bool identique = false;
  if (!FTable.FichierPhysiqueAJour(ANumero, identique)) {
    FFichiers.SignalerErreur(ANumero, false);
    return;
  }
  if (identique) {
    FFichiers.Retirer(ANumero);
    Journaliser("Analyse", false, 2, FFichiers.Chemin(ANumero), "Fichier ok");
    return;
  }
  FFichiers.ModifierEtat(ANumero, EFX_ATransferer);
  Journaliser("Analyse", false, 2, FFichiers.Chemin(ANumero), "Fichier à transférer");
  // The outdated copy goes at once, so it is not left in use while its replacement waits. Without
  // the service, the file is still marked for transfer.
  if (const TRef<IServiceFichierExterne> service = Service())
    service->SupprimerFichierPhysique(ANumero);
}

void TGestionnaireCacheFichiersExternes::SurEvenementFichierExterne(TPublisher&,
                                                                    const TypeSegments& AEvenement,
                                                                    std::any& AArg) {
  int32_t article = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, article);
  // The article number is signed here: -1 converted to uint32_t would become 4294967295, so zero
  // and negative numbers are turned away before the conversion.
  if (!FActif || article <= 0) return;
  const auto numero = static_cast<uint32_t>(article);
  if (!ASynchroniser(numero)) return;
  switch (operation) {
    case cNotifApresCreation:
      Journaliser("TacheDeFond", false, 2, FFichiers.Chemin(numero), "Création sur broadcast");
      // A new row skips the check and goes straight to transfer.
      FFichiers.Ajouter(numero, EFX_ATransferer);
      break;
    case cNotifAvantModification: {
      // The pointer form of any_cast gives null for an unexpected type instead of throwing;
      // TraiterModification then does nothing.
      const auto* nouveau = std::any_cast<const void*>(&AArg);
      TraiterModification(
          numero, nouveau && *nouveau ? static_cast<const TypeFichierExterne*>(*nouveau) : nullptr);
      break;
    }
    // Handled before the deletion, while the row can still be read for its Ident. A running
    // download of this file is dropped first, so that it cannot bring the copy back.
    case cNotifAvantSuppression:
      Journaliser("TacheDeFond", false, 2, FFichiers.Chemin(numero), "Suppression sur broadcast");
      if (FTelechargement && FTelechargement->IdentFichierExterne() == FTable.Donnees(numero).Ident)
        FTelechargement->Reset();
      FFichiers.Retirer(numero);
      if (const TRef<IServiceFichierExterne> service = Service())
        service->SupprimerFichierPhysique(numero);
      break;
    default:
      break;
  }
}

// Called before the change, so the table still holds the old row to compare with the new one. A
// change of content leads to a new download, and a change of path alone to a renaming on disk.
void TGestionnaireCacheFichiersExternes::TraiterModification(uint32_t ANumero,
                                                             const TypeFichierExterne* ANouveau) {
  if (!ANouveau) return;
  const TypeFichierExterne& ancien = FTable.Donnees(ANumero);
  // A new size of 0 or an empty checksum does not count as new content. Going from size 1000 to
  // 1200 with a checksum present does, and so does a new checksum at the same size; going from
  // 1000 to 0 falls through to the path test.
  const bool contenuChange =
      ANouveau->Taille > 0 && !ANouveau->Checksum.empty() &&
      (ANouveau->Taille != ancien.Taille || ANouveau->Checksum != ancien.Checksum);
  const TRef<IServiceFichierExterne> service = Service();
  if (contenuChange) {
    Journaliser("TacheDeFond", false, 2, FFichiers.Chemin(ANumero),
                "Mise en téléchargement sur broadcast");
    if (FTelechargement && FTelechargement->IdentFichierExterne() == ancien.Ident)
      FTelechargement->Reset();
    // The file may have left the list after an earlier check or transfer, so it is added if absent
    // and otherwise only changes state.
    FFichiers.AjouterOuModifierEtat(ANumero, EFX_ATransferer);
    if (service) service->SupprimerFichierPhysique(ANumero);
    // The old copy has been given up for deletion, so there is nothing left to rename even if the
    // path changed too.
    return;
  }
  // Paths that differ only in case count as the same, and a file not on disk needs no renaming.
  if (!CheminsEgauxSansCasse(ANouveau->CheminRelatif, ancien.CheminRelatif) &&
      FTable.FichierPhysiqueExiste(ANumero)) {
    Journaliser("TacheDeFond", false, 2, FFichiers.Chemin(ANumero), "Renommage sur broadcast");
    if (service)
      service->RenommerFichierPhysique(ancien.CheminRelatif, ANouveau->CheminRelatif, ancien.Genre);
  }
}

void TGestionnaireCacheFichiersExternes::SurReceptionFlux(
    uint32_t AIdent, const std::string& AGuidSession,
    TypeCompteRenduActionFichierExterne ACompteRendu, const std::vector<uint8_t>& AFlux) {
  // A chunk counts only if both the file's Ident and the session GUID match the current download,
  // so a late answer to an abandoned one is dropped. An Ident of 0 is refused even when both sides
  // are equal.
  if (!FTelechargement || FTelechargement->IdentFichierExterne() != AIdent ||
      FTelechargement->IdentFichierExterne() == 0 || FTelechargement->GuidSession() != AGuidSession)
    return;
  const uint32_t numero = FTelechargement->NumeroFichierExterne();
  const std::string chemin = FFichiers.Chemin(numero);
  if (ACompteRendu == CRFEX_OK) {
    if (FJournal)
      Journaliser("TacheDeFond", false, 2, chemin + " - " + std::to_string(AFlux.size()),
                  "Arrivée flux");
    // An accepted chunk needs nothing more here: the next timer tick reads the download's new
    // state and asks for another chunk or saves the file.
    if (FTelechargement->NotificationArriveeFlux(AFlux)) return;
    // A chunk the download cannot take counts as an error and starts the file over.
    FFichiers.SignalerErreur(numero, false);
    Journaliser("TacheDeFond", true, 1, chemin + " - " + std::to_string(AFlux.size()),
                "Arrivée flux en erreur");
    FTelechargement->Reset();
    return;
  }
  // The flag is true for the two reports that concern the file itself, absent or out of step with
  // its row, and false for other failures, as it is for timeouts and rejected chunks.
  FFichiers.SignalerErreur(numero, ACompteRendu == CRFEX_FichierInexistant ||
                                       ACompteRendu == CRFEX_FichierDesynchroniseBase);
  Journaliser("TacheDeFond", true, 1,
              chemin + " - " + boost::describe::enum_to_string(ACompteRendu, ""),
              "Arrivée flux en erreur");
  // Comes after the error is recorded, and leaves the download free for the next file.
  FTelechargement->Reset();
}

}  // namespace calvane
