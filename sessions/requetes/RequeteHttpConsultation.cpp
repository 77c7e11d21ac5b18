#include "sessions/requetes/RequeteHttpConsultation.h"

#include "foundation/texte/ChaineRessource.h"
#include "http/journaux/CustomJournal.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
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

bool TUtilitaireHttpExceptionRequete::Traiter(const std::exception& AException,
                                              TParametresHttpConsultation& AParametres) {
  // A refusal that carries a text for the user is answered with it; the session goes on.
  const auto* avecMessage = dynamic_cast<const EExceptionConsultationHttpAvecMessage*>(&AException);
  const auto* securite = dynamic_cast<const EExceptionSecuriteHttp*>(&AException);
  if (dynamic_cast<const EExceptionSecuriteHttpExpiration*>(&AException)) return false;
  const Exception* traitee = avecMessage;
  if (traitee == nullptr) traitee = securite;
  if (traitee == nullptr) return false;
  TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "Erreur", true);
  TJSONUtilitaire::SetString(&AParametres.FJSONSignatureReponse, "MessageErreur",
                             avecMessage ? avecMessage->Message() : MessageDroitsInsuffisants());
  TCustomJournal::TracerDansJournal(
      "Exceptions", "[" + std::string(Classe().Nom) + "] " + std::string(traitee->Classe().Nom) +
                        " - " + traitee->Message() + " " + " - " +
                        NomGenreEspace(AParametres.GenreEspace()) + " - " +
                        std::to_string(AParametres.FParametresSession.FNumeroUtilisateur));
  return true;
}

void SignalerModeExclusif(TParametresHttpConsultation& AParametres) {
  if (AParametres.FParametresSession.FEtatModeExclusif != TypeEtatModeExclusifHttp::emeh_Normal)
    TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "ModeExclusif", true);
}

TRequeteHttpConsultation::TRequeteHttpConsultation(IBaseScolaireEspaces* ABase)
    : TConteneurHttpSecurite(ABase),
      FUtilitaireException(Creer<TUtilitaireHttpExceptionRequete>()) {}

void TRequeteHttpConsultation::RefuserAutreEleveQueLeMembre(
    const TParametresHttpConsultation& AParametres, uint32_t AEleve) const {
  if (TParametresHttpConsultation::EspaceAvecMembreSignature(AParametres.GenreEspace()) &&
      AEleve != AParametres.NumeroMembre)
    throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Eleve");
}

void TRequeteHttpConsultation::Executer(TParametresHttpConsultation& AParametres) {
  try {
    AParametres.LireMembreEtOnglet();
    ListeControleSecurite().Controler(AParametres);
    if (AParametres.FEstUneAttente)
      TraiterAttente(AParametres);
    else
      Traiter(AParametres);
  } catch (const std::exception& exception) {
    if (!FUtilitaireException->Traiter(exception, AParametres)) throw;
  }
  SignalerModeExclusif(AParametres);
  AjouterNotifications(AParametres);
}

}  // namespace calvane
