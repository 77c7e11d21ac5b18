#include "web/utilitaires/UtilitaireDivers.h"

#include <cmath>

#include "http/journaux/CustomJournal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/requetes/ParametresHttpConsultation.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

bool TUtilitaireDivers::LireSignature(TParametresHttpConsultation& AParametres) const {
  const boost::json::object* signature = AParametres.FJSONParametresSignature;
  if (!signature) return true;
  try {
    const TypeGenreEspace espace = AParametres.GenreEspace();
    if (TParametresHttpConsultation::EspaceAvecMembreSignature(espace)) {
      uint32_t numero = 0;
      uint8_t genre = 0;
      if (!LireElementRessourceHttp(AParametres.FParametresSession,
                                    TJSONUtilitaire::GetObjet(signature, "membre"), numero,
                                    genre)) {
        numero = 0;
        genre = 0;
      }
      AParametres.NumeroMembre = numero;
      AParametres.GenreMembre = genre;
    } else {
      AParametres.NumeroMembre = AParametres.FParametresSession.FNumeroUtilisateur;
      AParametres.GenreMembre = GenreUtilisateurDEspace(espace);
    }
    TypeGenreOngletInternet onglet{};
    GetOngletJSON(signature, "onglet", onglet);
    AParametres.Onglet = static_cast<int32_t>(onglet);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TUtilitaireDivers::TraiterException(const std::exception& AException,
                                         TParametresHttpConsultation& AParametres) const {
  if (dynamic_cast<const EExceptionCryptageDechiffrement*>(&AException) ||
      dynamic_cast<const EExceptionSecuriteHttpExpiration*>(&AException))
    return false;
  try {
    std::string message;
    if (dynamic_cast<const EExceptionSecuriteHttp*>(&AException))
      message = MessageDroitsInsuffisants();
    else if (const auto* avecMessage =
                 dynamic_cast<const EExceptionConsultationHttpAvecMessage*>(&AException))
      message = avecMessage->Message();
    SignalerErreur(AParametres, message);
    const auto* exception = dynamic_cast<const Exception*>(&AException);
    const std::string nomClasse =
        exception ? std::string(exception->Classe().Nom) : std::string("Exception");
    TCustomJournal::TracerDansJournal(
        "Exceptions", "[" + std::string(Classe().Nom) + "] " + nomClasse + " - " +
                          AException.what() + " " + " - " +
                          TTypeGenreEspace::ToStr(AParametres.GenreEspace()) + " - " +
                          std::to_string(AParametres.FParametresSession.FIdentUtilisateur));
  } catch (const std::exception&) {
  }
  return true;
}

void TUtilitaireDivers::SignalerErreur(TParametresHttpRequeteCP& AParametres,
                                       const std::string& AMessage) {
  TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "Erreur", true);
  if (!AMessage.empty())
    TJSONUtilitaire::SetString(&AParametres.FJSONSignatureReponse, "MessageErreur", AMessage);
}

bool TUtilitaireDivers::GetOngletJSON(const boost::json::object* AObjet, std::string_view ANom,
                                      TypeGenreOngletInternet& AOnglet) {
  AOnglet = TypeGenreOngletInternet{};
  uint32_t valeur = 0;
  if (!TJSONUtilitaire::GetCardinal(AObjet, ANom, valeur) || valeur > KDernierOngletInternet)
    return false;
  AOnglet = static_cast<TypeGenreOngletInternet>(valeur);
  return true;
}

int32_t TUtilitaireDivers::GetPlaceCourante(TDateTime ADate) const {
  const TDateTime maintenant = FHorloge.Maintenant();
  TRequetesPlaces places(
      TableDeBase<TXiJourFerie>(FBaseXi), TableDeBase<TXiLibelleHoraire>(FBaseXi),
      ParametresDeBase<TParametresGrille>(FBaseXi), ParametresDeBase<TParametresAnnee>(FBaseXi));
  // The year place is computed signed and handed back as a Cardinal: a day before the first
  // week comes back as a negative number.
  const auto place = static_cast<int32_t>(
      places.PlaceDeDateHeure(std::floor(ADate) + (maintenant - std::floor(maintenant))));
  if (place < 0) return 0;
  int32_t semaine = 0;
  bool ouvert = false;
  return static_cast<int32_t>(
      places.PlaceSemaineEtSemaine(static_cast<uint32_t>(place), semaine, ouvert));
}

}  // namespace calvane
