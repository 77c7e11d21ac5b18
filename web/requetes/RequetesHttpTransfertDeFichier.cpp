#include "web/requetes/RequetesHttpTransfertDeFichier.h"

#include "sessions/json/JSONUtilitaire.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"

namespace calvane {

void TRequeteHttpAnnonceTransfertDeFichier::Traiter(TParametresHttpConsultation& AParametres) {
  std::string nom;
  TJSONUtilitaire::GetString(AParametres.FJSONParametres, "NomFichier", -1, nom);
  AParametres.FParametresSession.FIdentifiantTransfertAnnonce = nom;
}

}  // namespace calvane
