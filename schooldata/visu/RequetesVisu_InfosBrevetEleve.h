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

  // The label of the head's opinion on the pupil's sheet at the exam stage;
  // without row or opinion "Avis non rempli" when AAvecTexteParDefaut, else
  // empty.
  std::string AvisChefDEtablissement(uint32_t AEleve, bool AAvecTexteParDefaut);
  // The pupil's regional-language result at the exam stage, as below.
  std::string LangueRegionale(uint32_t AEleve, bool AAvecTexteParDefaut);
  // 1 "Validé", 2 "Non validé", 3 "Absent"; any other result "Non rempli" when
  // AAvecTexteParDefaut, else empty.
  static std::string LibelleLangueRegionale(uint32_t AResultat, bool AAvecTexteParDefaut);

 private:
  TXiInfosBrevetEleve& FInfos;
  [[maybe_unused]] const TRequetesVisuServiceNotation& FServices;
  TXiAvisChefDEtablissement& FAvis;
};

void EnregistrerRequetesVisu_InfosBrevetEleve();

}  // namespace calvane
