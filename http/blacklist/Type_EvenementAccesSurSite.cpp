#include "http/blacklist/Type_EvenementAccesSurSite.h"

#include <array>

namespace calvane {

std::string TTypeEvenementAccesSurSite::StrEAcces(TypeEvenementAccesSurSite AEvenement) {
  static constexpr std::array<const char*, 15> KTextes = {
      "",
      "Accès sur page publique",
      "Accès sur page privée refusé",
      "Accès sur page privée autorisé",
      "Identification acceptée",
      "Identification refusée",
      "Authentification Acceptée",
      "Authentification refusée",
      "Déconnexion acceptée",
      "Accès sur page alors que le client est blacklisté",
      "Accès depuis le gadget accepté",
      "Chiffrement des numéros de ressource incorrect",
      "Demande de récupération du mot de passe",
      "Email invalide pour la récupération du mot de passe",
      "Code invalide pour la récupération du mot de passe",
  };
  size_t rang = static_cast<size_t>(AEvenement);
  return rang < KTextes.size() ? KTextes[rang] : "";
}

}  // namespace calvane
