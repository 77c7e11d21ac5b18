#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuCivilite;
class TXiFonctionPersonnel;
class TXiPersonnelHistorique;
struct TypePersonnelHistorique;

// The names of staff members kept in the history after they left, with
// their functions. Texts of missing rows are empty.
class TRequetesVisuPersonnelHistorique : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuPersonnelHistorique, TRequetesVisu)

 public:
  TRequetesVisuPersonnelHistorique(TXiPersonnelHistorique& AHistoriques,
                                   TXiFonctionPersonnel& AFonctions,
                                   const TRequetesVisuCivilite& ACivilites)
      : FHistoriques(AHistoriques), FFonctions(AFonctions), FCivilites(ACivilites) {}

  // The layout (a TypeModeNomEtPrenom value) over the name, first name and civility.
  std::string NomSelonMode(const TypePersonnelHistorique& APersonnel, int32_t AMode) const;
  std::string Nom(uint32_t ANumero, int32_t AMode) const;
  std::string Fonction(uint32_t ANumero) const;
  // The name, then the function in brackets when both are not empty.
  std::string NomEtFonction(uint32_t ANumero, int32_t AMode) const;

 private:
  TXiPersonnelHistorique& FHistoriques;
  TXiFonctionPersonnel& FFonctions;
  const TRequetesVisuCivilite& FCivilites;
};

}  // namespace calvane
