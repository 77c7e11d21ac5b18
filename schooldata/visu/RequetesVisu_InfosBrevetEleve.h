#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuServiceNotation;
class TXiAvisChefDEtablissement;
class TXiInfosBrevetEleve;

// The texts of the pupils' exam sheets.
class TRequetesVisuInfosBrevetEleve : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuInfosBrevetEleve, TRequetesVisu)

 public:
  TRequetesVisuInfosBrevetEleve(TXiInfosBrevetEleve& AInfos,
                                const TRequetesVisuServiceNotation& AServices,
                                TXiAvisChefDEtablissement& AAvis)
      : FInfos(AInfos), FServices(AServices), FAvis(AAvis) {}

  // 1 "Validé", 2 "Non validé", 3 "Absent"; any other result "Non rempli" when
  // AAvecTexteParDefaut, else empty.
  static std::string LibelleLangueRegionale(uint32_t AResultat, bool AAvecTexteParDefaut);

 private:
  [[maybe_unused]] TXiInfosBrevetEleve& FInfos;
  [[maybe_unused]] const TRequetesVisuServiceNotation& FServices;
  [[maybe_unused]] TXiAvisChefDEtablissement& FAvis;
};

void EnregistrerRequetesVisu_InfosBrevetEleve();

}  // namespace calvane
