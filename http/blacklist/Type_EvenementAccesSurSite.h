#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// What a web client did, as the sessions and the handlers of the spaces report it to the
// blacklist.
enum class TypeEvenementAccesSurSite : uint8_t {
  E_A_Aucun,
  E_A_AccesSurPagePublique,
  E_A_AccesSurPagePriveRefuse,
  E_A_AccesSurPagePriveAutorise,
  E_A_IdentificationAccepte,
  E_A_IdentificationRefuse,
  E_A_AuthentificationAccepte,
  E_A_AuthentificationRefuse,
  E_A_DeConnexionAccepte,
  E_A_AccesSurPageBlackList,
  E_A_AccesSurGadgetAccepte,
  E_A_ChiffrementRessourceIncorrect,
  E_A_RecuperationMotDePasse,
  E_A_RecuperationMotDePasseMailInvalide,
  E_A_RecuperationMotDePasseCodeInvalide,
};

class TTypeEvenementAccesSurSite {
 public:
  TTypeEvenementAccesSurSite() = delete;
  // The journal text of the event; empty for E_A_Aucun.
  static std::string StrEAcces(TypeEvenementAccesSurSite AEvenement);
};

}  // namespace calvane
