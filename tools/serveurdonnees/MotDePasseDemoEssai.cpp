#include "tools/serveurdonnees/MotDePasseDemoEssai.h"

#include <boost/json.hpp>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/serveurdonnees/BaseDemoEssai.h"

namespace calvane {

namespace {

// The command of the new password AMotDePasse for the person element APersonne ({"N", "G"}).
std::optional<std::vector<uint8_t>> CommandePersonneDemo(const boost::json::value* APersonne,
                                                         const boost::json::value* AMotDePasse) {
  if (!AMotDePasse || !AMotDePasse->is_string() || !APersonne || !APersonne->is_object())
    return std::nullopt;
  const boost::json::value* numero = APersonne->as_object().if_contains("N");
  const boost::json::value* genre = APersonne->as_object().if_contains("G");
  if (!numero || !numero->is_string() || !genre || !genre->is_int64()) return std::nullopt;
  // Read whole, at its width: a wider number or kind cut down would name another account.
  const std::string_view texte = numero->as_string();
  uint32_t utilisateur = 0;
  const auto [fin, erreur] =
      std::from_chars(texte.data(), texte.data() + texte.size(), utilisateur);
  const int64_t genreUtilisateur = genre->as_int64();
  if (erreur != std::errc() || fin != texte.data() + texte.size() || genreUtilisateur < 0 ||
      genreUtilisateur > std::numeric_limits<uint8_t>::max())
    return std::nullopt;
  return CommandeMotDePasseDemo(utilisateur, static_cast<uint8_t>(genreUtilisateur),
                                std::string(AMotDePasse->as_string()));
}

}  // namespace

std::optional<std::vector<uint8_t>> AppliquerRecuperationMotDePasseDemo(
    const boost::json::object& ARacine) {
  return CommandePersonneDemo(ARacine.if_contains("Utilisateur"),
                              ARacine.if_contains("MotDePasse"));
}

std::optional<std::vector<uint8_t>> AppliquerMotDePasseDemo(const boost::json::object& ARacine,
                                                            int64_t AGenre) {
  if (AGenre != 9 && AGenre != 12) return std::nullopt;
  const boost::json::value* motDePasse = nullptr;
  if (const boost::json::value* donnees = ARacine.if_contains("donnees");
      donnees && donnees->is_object())
    motDePasse = donnees->as_object().if_contains("nouveauMDP_CONTROLE");
  const boost::json::value* personne = nullptr;
  if (AGenre == 9) {
    if (const boost::json::value* infos = ARacine.if_contains("InfosSaisie");
        infos && infos->is_object())
      personne = infos->as_object().if_contains("Utilisateur");
  } else if (const boost::json::value* signature = ARacine.if_contains("_Signature_");
             signature && signature->is_object()) {
    personne = signature->as_object().if_contains("membre");
  }
  return CommandePersonneDemo(personne, motDePasse);
}

}  // namespace calvane
