#pragma once

// Downloads the published base from the data server: the base's name, the
// image of the base and the user parameters.

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

struct ITelechargeurRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5C7A1E93-2B4D-4F60-8A1C-E3D95B07F246}");
  virtual void Telecharger(uint32_t ANumeroUtilisateur, int32_t AIdentServeurDonnees,
                           int32_t AIdentConnexion, int32_t AMode, std::string& ANomBase,
                           TMemoryStream& AFluxBase, TMemoryStream& AFluxParametres) = 0;
};

}  // namespace calvane
