#include "tools/serveurdonnees/MotDePasseDemoEssai.h"

#include <boost/json.hpp>
#include <exception>
#include <string>

#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ListesServicesEssai.h"

namespace calvane {

std::optional<std::vector<uint8_t>> AppliquerMotDePasseDemo(const std::vector<uint8_t>& ARequete,
                                                            int64_t AGenre) {
  if (AGenre != 9 && AGenre != 12) return std::nullopt;
  const std::optional<std::string> json = JSONSaisieEssai(ARequete);
  if (!json) return std::nullopt;
  boost::system::error_code erreur;
  const boost::json::value racine = boost::json::parse(*json, erreur);
  if (erreur || !racine.is_object()) return std::nullopt;
  const boost::json::object& objet = racine.as_object();
  const boost::json::value* motDePasse = nullptr;
  if (const boost::json::value* donnees = objet.if_contains("donnees");
      donnees && donnees->is_object())
    motDePasse = donnees->as_object().if_contains("nouveauMDP_CONTROLE");
  const boost::json::value* personne = nullptr;
  if (AGenre == 9) {
    if (const boost::json::value* infos = objet.if_contains("InfosSaisie");
        infos && infos->is_object())
      personne = infos->as_object().if_contains("Utilisateur");
  } else if (const boost::json::value* signature = objet.if_contains("_Signature_");
             signature && signature->is_object()) {
    personne = signature->as_object().if_contains("membre");
  }
  if (!motDePasse || !motDePasse->is_string() || !personne || !personne->is_object())
    return std::nullopt;
  const boost::json::value* numero = personne->as_object().if_contains("N");
  const boost::json::value* genre = personne->as_object().if_contains("G");
  if (!numero || !numero->is_string() || !genre || !genre->is_int64()) return std::nullopt;
  uint32_t utilisateur = 0;
  try {
    utilisateur = static_cast<uint32_t>(std::stoul(std::string(numero->as_string())));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return CommandeMotDePasseDemo(utilisateur, static_cast<uint8_t>(genre->as_int64()),
                                std::string(motDePasse->as_string()));
}

}  // namespace calvane
