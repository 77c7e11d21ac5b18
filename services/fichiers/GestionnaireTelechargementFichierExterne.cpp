/*
 * Fetches one external file by repeated requests, each asking for the bytes that follow those
 * already in FStream. CommencerTelechargement sends the first request; an answer goes to
 * NotificationArriveeFlux, and the state it leaves tells the caller to ask for the next chunk or
 * to check the whole with FluxConforme. Nothing here loops or retries by itself: the caller drives
 * the steps and reads Etat() between them.
 */
#include "services/fichiers/GestionnaireTelechargementFichierExterne.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "services/fichiers/OrdreTelechargementFichierExterne.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/client/InterlocuteurReseau.h"

namespace calvane {

namespace {

constexpr int32_t kInterlocuteurServeurDonnees = 1;
// TDateTime counts in days, so one minute is 1/1440 (24 x 60).
constexpr TDateTime kUneMinute = 1.0 / 1440.0;

}  // namespace

TGestionnaireTelechargementFichierExterne::TGestionnaireTelechargementFichierExterne(
    const TXiFichierExterne& ATableFichiersExternes, uint32_t ARangBase,
    IJournauxEvenements* AJournal, TypeEnvoi AEnvoi, TypeHorloge AHorloge)
    : FTableFichiersExternes(ATableFichiersExternes),
      FRangBase(ARangBase),
      FJournalEvenements(AJournal),
      FEnvoi(std::move(AEnvoi)),
      FHorloge(std::move(AHorloge)) {}

void TGestionnaireTelechargementFichierExterne::Reset() {
  FNumeroFichierExterne = 0;
  FFichierExterne = TypeFichierExterne{};
  FStream.clear();
  FEtat = ET_Aucun;
  FTailleATelecharger = 0;
  FGuidSession.clear();
}

// FStream is not emptied here, so Reset comes first: leftover bytes would shift the first position
// asked for.
void TGestionnaireTelechargementFichierExterne::CommencerTelechargement(
    uint32_t ANumeroFichierExterne, bool AFichierEntier) {
  if (!FTableFichiersExternes.ArticleExiste(ANumeroFichierExterne)) return;
  // A copy of the row: size and checksum stay those of the start, even if the table's row changes
  // during the download.
  FFichierExterne = FTableFichiersExternes.Donnees(ANumeroFichierExterne);
  FGuidSession = TQSFactoryGUID::CreateGUID();
  FNumeroFichierExterne = ANumeroFichierExterne;
  FTailleATelecharger = AFichierEntier ? FFichierExterne.Taille : kTailleBout;
  EnvoyerRequete();
}

void TGestionnaireTelechargementFichierExterne::EnvoyerRequete() {
  // Set before the send, so that an answer handled inside FEnvoi does not have its state
  // overwritten.
  FEtat = ET_EnAttente;
  // Dated before the send, so that a send that fails is counted after the same minute.
  FDateDerniereRequete = FHorloge();
  try {
    TRef<TOrdreTelechargementFichierExterne> ordre = Creer<TOrdreTelechargementFichierExterne>();
    ordre->FIdentFichier = FFichierExterne.Ident;
    ordre->FRangBase = FRangBase;
    ordre->FTailleATelecharger = FTailleATelecharger;
    // The bytes held give the next offset: after one full chunk it is 65,536. A request sent again
    // after a failure asks for the same position.
    ordre->FPosition = static_cast<int64_t>(FStream.size());
    ordre->FGuidSession = FGuidSession;
    FEnvoi(*ordre);
  } catch (const std::exception& e) {
    // Still waiting: the one-minute check counts the error against the file.
    if (FJournalEvenements)
      FJournalEvenements->Ecrire("TacheDeFond", "Avertissement", 1, e.what(),
                                 "Exception sur Ordre");
  }
}

bool TGestionnaireTelechargementFichierExterne::NotificationArriveeFlux(
    const std::vector<uint8_t>& AFlux) {
  const auto recu = static_cast<int64_t>(FStream.size());
  const auto taille = static_cast<int64_t>(AFlux.size());
  // An empty answer while bytes are missing would have the same chunk asked for ever.
  if ((taille == 0 && recu < FFichierExterne.Taille) || taille > FTailleATelecharger ||
      taille > FFichierExterne.Taille - recu)
    return false;
  FStream.append(reinterpret_cast<const char*>(AFlux.data()), AFlux.size());
  // A file of 150,000 bytes arrives as 65,536, 65,536 and 18,928: the first two leave it ready for
  // the next chunk, the third ends it. An empty file ends with one empty answer.
  FEtat = static_cast<int64_t>(FStream.size()) == FFichierExterne.Taille ? ET_Termine
                                                                         : ET_PretPourBoutSuivant;
  return true;
}

bool TGestionnaireTelechargementFichierExterne::FluxConforme() const {
  const std::string calcule = TXiFichierExterne::ChecksumOctets(FStream);
  const std::string& attendu = FFichierExterne.Checksum;
  // The checksum's hexadecimal digits compare without case; a different length, such as an empty
  // checksum in the row, never matches.
  return static_cast<int64_t>(FStream.size()) == FFichierExterne.Taille &&
         std::equal(calcule.begin(), calcule.end(), attendu.begin(), attendu.end(),
                    [](char AGauche, char ADroite) {
                      return std::toupper(static_cast<unsigned char>(AGauche)) ==
                             std::toupper(static_cast<unsigned char>(ADroite));
                    });
}

bool TGestionnaireTelechargementFichierExterne::EnAttenteDepuisTropLongtemps() const {
  return FEtat == ET_EnAttente && FHorloge() - FDateDerniereRequete > kUneMinute;
}

void TGestionnaireTelechargementFichierExterne::EnvoyerAuServeurDeDonnees(
    TOrdreTelechargementFichierExterne& AOrdre) {
  const TRef<IGestionnaireInterlocuteurs> gestionnaire =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
  TRef<IInterlocuteur> interlocuteur =
      gestionnaire ? gestionnaire->GetInterlocuteur(kInterlocuteurServeurDonnees) : nullptr;
  // The cast gives null both for no interlocutor and for one of another kind, so one error covers
  // the two.
  auto* reseau = dynamic_cast<TInterlocuteurReseau*>(interlocuteur.get());
  if (!reseau) throw Exception("Aucun serveur de données connecté");
  AOrdre.FInterlocuteur = interlocuteur;
  TRef<IErreur> erreur;
  reseau->EnvoyerAsynchrone(AOrdre, 0, erreur);
  // A failure reported through the reference becomes an exception, the form in which
  // EnvoyerRequete expects it.
  if (erreur) throw Exception(erreur->GetMessage());
}

}  // namespace calvane
