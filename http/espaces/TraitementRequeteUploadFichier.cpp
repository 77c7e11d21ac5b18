/*
 * Collects the uploaded file and its accompanying parameters, hands them to the analyser as
 * received, and returns the text it produces as the response.
 */
#include "http/espaces/TraitementRequeteUploadFichier.h"

namespace calvane {

void TTraitementRequeteUploadFichier::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string nomFichier = AConnexion.GetParametre("NomFichier");
  std::string nomPartie;
  // The stream is owned here only until it is moved into UploadFichier; do not use it after that
  // call.
  std::unique_ptr<TFluxSerialisable> fichier = AConnexion.GetFichier("fichier", nomPartie);
  uint32_t numeroSession = ParametreNumerique(AConnexion, "NumeroDeSession");
  std::string numeroOrdre = AConnexion.GetParametre("NumeroOrdreCommunication");
  std::string idFichier = AConnexion.GetParametre("IDFichier");
  std::string idSaisie = AConnexion.GetParametre("IDSaisie");
  AConnexion.SetTexteReponse(FAnalyseRequeteXML->UploadFichier(
      AConnexion, numeroSession, std::move(fichier), idFichier, nomFichier, idSaisie, numeroOrdre));
}

}  // namespace calvane
