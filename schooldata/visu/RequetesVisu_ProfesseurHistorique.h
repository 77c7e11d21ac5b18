#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuCivilite;
class TXiProfesseurHistorique;
struct TypeProfesseurHistorique;

// The names of teachers kept in the history after they left.
class TRequetesVisuProfesseurHistorique : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuProfesseurHistorique, TRequetesVisu)

 public:
  TRequetesVisuProfesseurHistorique(TXiProfesseurHistorique& AHistoriques,
                                    const TRequetesVisuCivilite& ACivilites)
      : FHistoriques(AHistoriques), FCivilites(ACivilites) {}

  // The layout (a TypeModeNomEtPrenom value) over the name, first name and civility.
  std::string NomSelonMode(const TypeProfesseurHistorique& AProfesseur, int32_t AMode) const;
  // Empty for a missing row.
  std::string Nom(uint32_t ANumero, int32_t AMode) const;

 private:
  TXiProfesseurHistorique& FHistoriques;
  const TRequetesVisuCivilite& FCivilites;
};

}  // namespace calvane
