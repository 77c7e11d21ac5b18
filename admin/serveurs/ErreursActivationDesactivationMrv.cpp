#include "admin/serveurs/ErreursActivationDesactivationMrv.h"

#include "foundation/texte/Format.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

EErreurArretMiseEnServiceClientsConnectesMrv::EErreurArretMiseEnServiceClientsConnectesMrv(
    std::string ANomServeurDonnees, const TypeNbJetonsUtilises& ANbJetonsUtilises)
    : EErreurArretMiseEnServiceClientsConnectes(std::move(ANomServeurDonnees), ANbJetonsUtilises) {
  Composer();
}

std::string EErreurArretMiseEnServiceClientsConnectesMrv::ConstruireTitre(
    const std::string& /*ANomServeurDonnees*/) const {
  return {};
}

std::string EErreurArretMiseEnServiceClientsConnectesMrv::ConstruireMessage(
    const TypeNbJetonsUtilises& ANbJetonsUtilises) const {
  const auto n = [&](size_t AIndex) {
    return AIndex < ANbJetonsUtilises.size() ? ANbJetonsUtilises[AIndex] : 0;
  };
  std::string message;
  const int32_t utilisateurs = n(4) + n(5) + n(6) + n(7) + n(8) + n(9);
  if (utilisateurs == 1)
    message += "Un utilisateur est connecté.\r\n";
  else if (utilisateurs > 1)
    message += std::to_string(utilisateurs) + " utilisateurs sont connectés.\r\n";
  // The names of the programs of the product, from the program's own information.
  const TRef<IInformationApplication> information = InformationApplication();
  const std::string produit = information ? information->MotProduit() : std::string("CALVANE");
  std::string mot = produit;
  if (n(1) > 0) {
    const std::string serveurWeb = NomCompletGenre(PQS_CALVANE, GA_TRELVIX, mot);
    if (n(1) == 1)
      message += Formater("La base est publiée sur Internet avec %s.", {serveurWeb}) + "\r\n";
    else
      message += std::to_string(n(1)) + " " + Formater("%s sont connectés", {serveurWeb}) + ".\r\n";
  }
  if (n(3) > 0) {
    mot = produit;
    const std::string relais = NomCompletGenre(PQS_CALVANE, GA_RELAIS, mot);
    if (n(3) == 1)
      message += Formater("Un %s est connecté", {relais}) + ".\r\n";
    else
      message += std::to_string(n(3)) + " " + Formater("%s sont connectés", {relais}) + ".\r\n";
  }
  if (!message.empty()) message += "Confirmez-vous l'arrêt du serveur ?";
  return message;
}

void EnregistrerErreursActivationDesactivationMrv() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurArretMiseEnServiceClientsConnectesMrv>();
}

}  // namespace calvane
