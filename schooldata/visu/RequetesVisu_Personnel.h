#pragma once

// The texts about a staff member: the name in every layout and the function.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuCivilite;
class TXiFonctionPersonnel;
class TXiPersonnel;
struct TypePersonnel;

class TRequetesVisuPersonnel : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuPersonnel, TRequetesVisu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuPersonnel(TXiPersonnel& APersonnels, TXiFonctionPersonnel& AFonctions,
                         const TRequetesVisuCivilite& ACivilites)
      : FPersonnels(APersonnels), FFonctions(AFonctions), FCivilites(ACivilites) {}

  // Each text is empty for a number that designates no member.
  std::string Civilite(uint32_t ANumero) const;
  std::string Nom(uint32_t ANumero, int32_t AMode) const;
  std::string NomSelonMode(const TypePersonnel& APersonnel, int32_t AMode) const;
  std::string NomSimple(uint32_t ANumero) const;
  // The name of the member's function; empty without one.
  std::string Fonction(uint32_t ANumero) const;
  // The name, then " (" function ")" when the member has a function number,
  // even one that designates no row.
  std::string NomAvecFonction(uint32_t ANumero, int32_t AMode) const;

 private:
  const TypePersonnel* Ligne(uint32_t ANumero) const;

  TXiPersonnel& FPersonnels;
  TXiFonctionPersonnel& FFonctions;
  const TRequetesVisuCivilite& FCivilites;
};

}  // namespace calvane
