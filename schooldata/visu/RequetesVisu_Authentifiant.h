#pragma once

#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

struct TypeAuthentifiant;

// The login of an account record, in clear or masked.
class TRequetesVisuAuthentifiant : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuAuthentifiant, TRequetesVisu)

 public:
  // The clear login when AVisible, else "*****" whatever the record holds.
  static std::string Login(const TypeAuthentifiant& AAuthentifiant, bool AVisible);
  // Raises "Erreur de déchiffrement." when the login does not decipher.
  static std::string LoginEnClair(const TypeAuthentifiant& AAuthentifiant);
};

}  // namespace calvane
