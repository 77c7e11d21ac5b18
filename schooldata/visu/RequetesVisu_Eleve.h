#pragma once

// The texts about a pupil: the name in every layout, with the second and
// third first names and the formatted first name.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuCivilite;
class TXiEleve;
struct TypeEleve;

class TRequetesVisuEleve : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuEleve, TRequetesVisu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuEleve(TXiEleve& AEleves, const TRequetesVisuCivilite& ACivilites)
      : FEleves(AEleves), FCivilites(ACivilites) {}

  // Each text is empty for a number that designates no pupil.
  std::string Civilite(uint32_t ANumero) const;
  // The name in the layout (a TypeModeNomEtPrenom value).
  std::string Nom(uint32_t ANumero, int32_t AMode) const;
  std::string NomSelonMode(const TypeEleve& AEleve, int32_t AMode) const;
  // The first name as a first name is written ("Jean-Pierre"); empty without one.
  static std::string PremierPrenomFormatte(const TypeEleve& AEleve);

 private:
  const TypeEleve* Ligne(uint32_t ANumero) const;

  TXiEleve& FEleves;
  const TRequetesVisuCivilite& FCivilites;
};

}  // namespace calvane
