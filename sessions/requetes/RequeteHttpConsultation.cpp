/*
 * Runs a read request from the call's parameters to the marks on its reply. Executer reads the
 * member and tab, applies the security controls, then hands over to the derived class's handler,
 * all within one try block. An exception goes through the request's exception helper to
 * TraiterExceptionDeRequete, which either turns it into an error in the reply or has it thrown
 * again.
 */
#include "sessions/requetes/RequeteHttpConsultation.h"

#include "foundation/texte/ChaineRessource.h"
#include "http/commun/CustomJournal.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSDroitsInsuffisantsRequete{
    "RequeteHttpConsultation_SDroitsInsuffisants", 73500,
    "Vos droits sont insuffisants pour effectuer cette opération."};

}  // namespace

std::string MessageDroitsInsuffisants() {
  return ChaineRessource(kSDroitsInsuffisantsRequete);
}

// The type of the exception decides the outcome. An exception of a type not tested here still sets
// "Erreur", but without "MessageErreur".
bool TraiterExceptionDeRequete(const std::exception& AException,
                               TParametresHttpConsultation& AParametres,
                               const std::string& AUtilitaire) {
  // Tested before anything is written, so these two leave neither an error in the reply nor a line
  // in the journal.
  if (dynamic_cast<const EExceptionCryptageDechiffrement*>(&AException) ||
      dynamic_cast<const EExceptionSecuriteHttpExpiration*>(&AException))
    return false;
  // A failure while answering is swallowed: the reply keeps what was set.
  try {
    std::string message;
    if (dynamic_cast<const EExceptionSecuriteHttp*>(&AException))
      message = MessageDroitsInsuffisants();
    else if (const auto* avecMessage =
                 dynamic_cast<const EExceptionConsultationHttpAvecMessage*>(&AException))
      message = avecMessage->Message();
    TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "Erreur", true);
    if (!message.empty())
      TJSONUtilitaire::SetString(&AParametres.FJSONSignatureReponse, "MessageErreur", message);
    // Only the project's own Exception carries a class name; a standard one is journalled as
    // "Exception".
    const auto* exception = dynamic_cast<const Exception*>(&AException);
    const std::string nomClasse =
        exception ? std::string(exception->Classe().Nom) : std::string("Exception");
    TCustomJournal::TracerDansJournal(
        "Exceptions", "[" + AUtilitaire + "] " + nomClasse + " - " + AException.what() + " " +
                          " - " + TTypeGenreEspace::ToStr(AParametres.GenreEspace()) + " - " +
                          std::to_string(AParametres.FParametresSession.FIdentUtilisateur));
  } catch (const std::exception&) {
  }
  return true;
}

bool TUtilitaireHttpExceptionRequete::Traiter(const std::exception& AException,
                                              TParametresHttpConsultation& AParametres) {
  return TraiterExceptionDeRequete(AException, AParametres, std::string(Classe().Nom));
}

// Adds the mark only outside the normal state, so a reply without "ModeExclusif" means normal
// mode.
void SignalerModeExclusif(TParametresHttpConsultation& AParametres) {
  if (AParametres.FParametresSession.FEtatModeExclusif != TypeEtatModeExclusifHttp::emeh_Normal)
    TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "ModeExclusif", true);
}

TRequeteHttpConsultation::TRequeteHttpConsultation(IBaseScolaireEspaces* ABase)
    : TConteneurHttpSecurite(ABase),
      FUtilitaireException(Creer<TUtilitaireHttpExceptionRequete>()) {}

// Executer does not call this, so a handler that receives a pupil number has to. With NumeroMembre
// 12, pupil 15 throws and pupil 12 passes; in spaces without a signed member no comparison is
// made.
void TRequeteHttpConsultation::RefuserAutreEleveQueLeMembre(
    const TParametresHttpConsultation& AParametres, uint32_t AEleve) const {
  if (TParametresHttpConsultation::EspaceAvecMembreSignature(AParametres.GenreEspace()) &&
      AEleve != AParametres.NumeroMembre)
    throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Eleve");
}

void TRequeteHttpConsultation::Executer(TParametresHttpConsultation& AParametres) {
  try {
    // The order is part of the control: a throw from either of these two steps keeps the handler
    // from running.
    AParametres.LireMembreEtOnglet();
    ListeControleSecurite().Controler(AParametres);
    if (AParametres.FEstUneAttente)
      TraiterAttente(AParametres);
    else
      Traiter(AParametres);
  } catch (const std::exception& exception) {
    // The bare throw passes on the original exception with its own type, and the two steps after
    // the block are then skipped.
    if (!FUtilitaireException->Traiter(exception, AParametres)) throw;
  }
  // Reached after a handled failure too, so an error reply also carries the mode and the
  // notifications.
  SignalerModeExclusif(AParametres);
  AjouterNotifications(AParametres);
}

}  // namespace calvane
