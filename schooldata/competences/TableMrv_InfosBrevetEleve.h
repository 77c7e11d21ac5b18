#pragma once

// A pupil's details for the national diploma: the level reached, the
// head's opinion, the date of the attestation.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeInfosBrevetEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t EvaluationA2LangueRegionale = 0;
  uint32_t NumeroAvisChefDEtablissement = 0;
  uint32_t NumeroNiveauDAcquisitionSocle = 0;
  TDateTime DateAttestationSocle = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfosBrevetEleve, (),
                      (Ident, NumeroEleve, NumeroPalier, NumeroRelationElevePilier,
                       EvaluationA2LangueRegionale, NumeroAvisChefDEtablissement,
                       NumeroNiveauDAcquisitionSocle, DateAttestationSocle))

class TXiInfosBrevetEleve : public TXiMrv<TypeInfosBrevetEleve> {
  CALVANE_CLASSE(TXiInfosBrevetEleve, TXiMrv<TypeInfosBrevetEleve>)

 public:
  TXiInfosBrevetEleve() { FIndexElevePalier = CreerIndex(false, {"NumeroEleve", "NumeroPalier"}); }

  // 0 when the pupil has no details for that level.
  uint32_t InfosDEleve(uint32_t AEleve, uint32_t APalier) {
    TypeInfosBrevetEleve cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroPalier = APalier;
    return FIndexElevePalier->ChercherNumero(cle, 2);
  }

 private:
  TIndex* FIndexElevePalier;
};

void EnregistrerTableMrv_InfosBrevetEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
