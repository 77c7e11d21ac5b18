/*
 * Sends a browser's entry to the data server and follows it until its report can be returned. A
 * first call goes through Envoyer, which completes the request root and gives it to the dialogue;
 * if an answer is awaited, the reply carries "_SignatureAttente_" with the entry's number. A
 * repeated call brings that number back and goes through TraiterRepetition, which returns the
 * report, asks for another wait or reports an error. The dialogue is held by reference and must
 * outlive the request.
 */
#include "sessions/requetes/RequeteHttpSaisie.h"

#include <boost/json.hpp>

#include "sessions/json/JSONUtilitaire.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"

namespace calvane {

namespace {

// {"Parametres": {"date": start of the wait}, "Donnees": {"TraitementId": entry}}
boost::json::object SignatureAttenteSaisie(TDateTime ADebut, uint32_t AIdentifiant) {
  // Envoyer and TraiterRepetition share this shape, and TraiterRepetition finds the entry again
  // through the "TraitementId" written here.
  boost::json::object parametres;
  TJSONUtilitaire::SetDateTime(&parametres, "date", true, ADebut);
  boost::json::object donnees;
  TJSONUtilitaire::SetCardinal(&donnees, "TraitementId", AIdentifiant);
  boost::json::object attente;
  attente["Parametres"] = std::move(parametres);
  attente["Donnees"] = std::move(donnees);
  return attente;
}

}  // namespace

TRequeteHttpSaisie::TRequeteHttpSaisie(IBaseScolaireEspaces* ABase,
                                       TUtilitaireHttpDialogueServeur& ADialogue,
                                       bool AAttendreReponse, bool AAvecTrace, int32_t AGenreSaisie)
    : TConteneurHttpSecurite(ABase),
      FDialogue(ADialogue),
      FUtilitaireException(Creer<TUtilitaireHttpExceptionRequete>()),
      FGenreSaisie(AGenreSaisie),
      FAvecTrace(AAvecTrace),
      FAttendreReponse(AAttendreReponse) {}

void TRequeteHttpSaisie::Executer(TParametresHttpConsultation& AParametres,
                                  const std::string& AIdSaisie, int64_t ATailleMaxPieceJointe) {
  try {
    SignalerModeExclusif(AParametres);
    // Only the first call of a request that does not wait adds notifications, and it does so ahead
    // of the controls.
    if (!FAttendreReponse && !AParametres.FEstUneAttente) AjouterNotifications(AParametres);
    // The repeat of a waiting call is checked as a new call is: it names its own member.
    AParametres.LireMembreEtOnglet();
    ListeControleSecurite().Controler(AParametres);
    // A repeat is served even in exclusive mode, since its entry has already left. A new entry is
    // not sent in that mode: the reply just keeps the "ModeExclusif" mark set above.
    if (AParametres.FEstUneAttente)
      TraiterRepetition(AParametres);
    else if (AParametres.FParametresSession.FEtatModeExclusif ==
             TypeEtatModeExclusifHttp::emeh_Normal)
      Envoyer(AParametres, AIdSaisie, ATailleMaxPieceJointe);
  } catch (const std::exception& exception) {
    if (!FUtilitaireException->Traiter(exception, AParametres)) throw;
  }
}

// Three outcomes: the answer is there, the wait goes on, or the entry can no longer be followed.
void TRequeteHttpSaisie::TraiterRepetition(TParametresHttpConsultation& AParametres) {
  uint32_t identifiant = 0;
  // Starts at true for the case where "TraitementId" cannot be read: the && then skips the
  // dialogue, and the call ends in the error branch instead of waiting for ever.
  bool attenteFin = true;
  std::string parametresSaisie;
  std::optional<boost::json::object> reponse;
  bool recue =
      TJSONUtilitaire::GetCardinal(AParametres.FJSONDonneesAttente, "TraitementId", identifiant) &&
      FDialogue.DemandeClientReponseServeur(identifiant,
                                            AParametres.FParametresSession.FNumeroSession,
                                            attenteFin, parametresSaisie, reponse);
  if (recue) {
    // An answer without content becomes an empty object, from which no "RapportSaisie" is made.
    TraiterReponse(AParametres, reponse ? *reponse : boost::json::object(), parametresSaisie);
  } else if (!attenteFin) {
    // The same entry number goes back to the browser, so its next repeat asks for the same answer.
    AParametres.FJSONRacineReponse["_SignatureAttente_"] =
        SignatureAttenteSaisie(AParametres.FDateDebutAttente, identifiant);
  } else {
    TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "Erreur", true);
  }
}

// Must run before the dialogue is called, because SaisieTrelvix turns the whole request root into
// the text it sends.
void TRequeteHttpSaisie::PreparerInfosSaisie(TParametresHttpConsultation& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  boost::json::object infos;
  TJSONUtilitaire::SetInteger(&infos, "Saisie", FGenreSaisie);
  TJSONUtilitaire::SetInteger(&infos, "Espace", static_cast<int64_t>(AParametres.GenreEspace()));
  TJSONUtilitaire::SetDateTime(&infos, "DateServeurHttp", true, AParametres.FDateDebutAttente);
  if (session.FCryptageXml) infos["Cryptage"] = session.FCryptageXml->GetJSONParametres();
  if (session.FNumeroUtilisateur != 0) {
    uint8_t genre = GenreUtilisateurDEspace(AParametres.GenreEspace());
    boost::json::object utilisateur;
    // "N" is a string in both cases: user 42 gives "42" without a cipher, and the cipher's result
    // for the user's table otherwise.
    utilisateur["N"] = session.FCryptageXml
                           ? session.FCryptageXml->ChiffrerNumero(session.FNumeroUtilisateur,
                                                                  NomTableGenreMembreHttp(genre))
                           : std::to_string(session.FNumeroUtilisateur);
    utilisateur["G"] = genre;
    infos["Utilisateur"] = std::move(utilisateur);
  }
  boost::json::object& racine = AParametres.FJSONRacineParametres;
  // What the browser may have put under this name is dropped, so the data server reads values set
  // here.
  racine.erase("InfosSaisie");
  racine["InfosSaisie"] = std::move(infos);
  if (AParametres.FJSONParametresData)
    if (const boost::json::value* fichiers =
            AParametres.FJSONParametresData->if_contains("fichiers"))
      racine["fichiers"] = *fichiers;
}

void TRequeteHttpSaisie::Envoyer(TParametresHttpConsultation& AParametres,
                                 const std::string& AIdSaisie, int64_t ATailleMaxPieceJointe) {
  PreparerInfosSaisie(AParametres);
  uint32_t identifiant = 0;
  // identifiant is filled in by the dialogue and names the entry in later repeats.
  bool envoye =
      FDialogue.SaisieTrelvix(AParametres, FAttendreReponse, ATailleMaxPieceJointe,
                              std::to_string(FGenreSaisie), AIdSaisie, FAvecTrace, identifiant);
  // Sent and awaited, the entry gives a waiting signature, provided it has a number and the call
  // has a node. Awaited but not sent, it gives "Erreur". A request that does not wait leaves the
  // reply as it is.
  if (envoye && FAttendreReponse && identifiant != 0 && AParametres.FNoeud) {
    AParametres.FJSONRacineReponse["_SignatureAttente_"] =
        SignatureAttenteSaisie(AParametres.FDateDebutAttente, identifiant);
  } else if (!envoye && FAttendreReponse) {
    TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "Erreur", true);
  }
}

void TRequeteHttpSaisie::TraiterReponse(TParametresHttpConsultation& AParametres,
                                        const boost::json::object& AReponse, const std::string&) {
  // Without a report the reply gets no "RapportSaisie" member at all, rather than an empty one.
  if (std::optional<boost::json::object> rapport = FDialogue.GetJSONReponseSaisie(AReponse))
    AParametres.FJSONRacineReponse["RapportSaisie"] = std::move(*rapport);
}

}  // namespace calvane
