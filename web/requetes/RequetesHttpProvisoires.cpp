#include "web/requetes/RequetesHttpProvisoires.h"

#include "http/commun/CustomJournal.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

void SignalerRequeteIndisponible(TParametresHttpConsultation& AParametres,
                                 const std::string& AClasse) {
  TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "Erreur", true);
  TCustomJournal::TracerDansJournal(
      "Exceptions", "[" + AClasse + "] requête non disponible : " + AParametres.FNomRequete);
}

void TRequeteHttpConsultationProvisoire::Traiter(TParametresHttpConsultation& AParametres) {
  SignalerRequeteIndisponible(AParametres, FClasseAttendue);
}

void TRequeteHttpSaisieProvisoire::Envoyer(TParametresHttpConsultation& AParametres,
                                           const std::string&, int64_t) {
  SignalerRequeteIndisponible(AParametres, FClasseAttendue);
}

}  // namespace calvane
