#include "tools/serveurdonnees/MotDePasseDemoEssai.h"

#include <boost/json.hpp>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"

namespace calvane {

namespace {

// The write codes of the user's own password and of a parent's child's.
constexpr int64_t KSaisieMotDePasse = 9;
constexpr int64_t KSaisieMotDePasseEleve = 12;

// The account's row that the person element APersonne ({"N", "G"}) names: with the session's
// cipher ACryptage, N deciphered under the members' table of its kind, as the web server
// enciphered it; in clear, N read whole at its width (a wider number or kind cut down would name
// another account). Nothing when the element does not read.
std::optional<std::pair<uint32_t, uint8_t>> PersonneDemo(const boost::json::value* APersonne,
                                                         TCryptageXml* ACryptage) {
  if (!APersonne || !APersonne->is_object()) return std::nullopt;
  const boost::json::value* numero = APersonne->as_object().if_contains("N");
  const boost::json::value* genre = APersonne->as_object().if_contains("G");
  if (!numero || !numero->is_string() || !genre || !genre->is_int64()) return std::nullopt;
  const int64_t genreUtilisateur = genre->as_int64();
  if (genreUtilisateur < 0 || genreUtilisateur > std::numeric_limits<uint8_t>::max())
    return std::nullopt;
  const uint8_t genreOctet = static_cast<uint8_t>(genreUtilisateur);
  const std::string_view texte = numero->as_string();
  uint32_t utilisateur = 0;
  if (ACryptage) {
    const std::string_view table = NomTableGenreMembreHttp(genreOctet);
    if (table.empty()) return std::nullopt;
    try {
      utilisateur = ACryptage->DechiffrerNumero(texte, table);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  } else {
    const auto [fin, erreur] =
        std::from_chars(texte.data(), texte.data() + texte.size(), utilisateur);
    if (erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  }
  return std::pair{utilisateur, genreOctet};
}

// The command of the new password AMotDePasse for the person element APersonne.
std::optional<std::vector<uint8_t>> CommandePersonneDemo(const boost::json::value* APersonne,
                                                         const boost::json::value* AMotDePasse,
                                                         TCryptageXml* ACryptage) {
  if (!AMotDePasse || !AMotDePasse->is_string()) return std::nullopt;
  const std::optional<std::pair<uint32_t, uint8_t>> personne = PersonneDemo(APersonne, ACryptage);
  if (!personne) return std::nullopt;
  return CommandeMotDePasseDemo(personne->first, personne->second,
                                std::string(AMotDePasse->as_string()));
}

}  // namespace

std::optional<std::vector<uint8_t>> AppliquerRecuperationMotDePasseDemo(
    const boost::json::object& ARacine) {
  return CommandePersonneDemo(ARacine.if_contains("Utilisateur"), ARacine.if_contains("MotDePasse"),
                              nullptr);
}

bool EstSaisieMotDePasseDemo(int64_t AGenre) {
  return AGenre == KSaisieMotDePasse || AGenre == KSaisieMotDePasseEleve;
}

std::optional<std::vector<uint8_t>> AppliquerMotDePasseDemo(const boost::json::object& ARacine,
                                                            int64_t AGenre) {
  if (!EstSaisieMotDePasseDemo(AGenre)) return std::nullopt;
  const boost::json::value* motDePasse = nullptr;
  if (const boost::json::value* donnees = ARacine.if_contains("donnees");
      donnees && donnees->is_object())
    motDePasse = donnees->as_object().if_contains("nouveauMDP_CONTROLE");
  const boost::json::value* personne = nullptr;
  if (AGenre == KSaisieMotDePasse) {
    if (const boost::json::value* infos = ARacine.if_contains("InfosSaisie");
        infos && infos->is_object())
      personne = infos->as_object().if_contains("Utilisateur");
  } else if (const boost::json::value* signature = ARacine.if_contains("_Signature_");
             signature && signature->is_object()) {
    personne = signature->as_object().if_contains("membre");
  }
  // The entry's rows are read through the session's cipher that it carries; one that does not
  // hold together reads no one.
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  return CommandePersonneDemo(personne, motDePasse, cryptage->get());
}

}  // namespace calvane
