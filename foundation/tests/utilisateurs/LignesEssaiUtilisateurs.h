#pragma once

#include <cstdint>
#include <string>

#include "foundation/utilisateurs/XiUtilisateurs.h"

namespace calvane {

// Creates ALigne in ATable under the identifier AIdent.
template <typename T>
uint32_t AvecIdent(TXiClientServeur<T>& ATable, uint32_t AIdent, T ALigne) {
  ATable.SetDernierIdent(AIdent - 1);
  return ATable.Creer(ALigne);
}

inline TypeLiveEdu Compte(const std::string& AEmail) {
  TypeLiveEdu compte;
  compte.Email = AEmail;
  return compte;
}

}  // namespace calvane
