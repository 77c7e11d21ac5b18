#pragma once

// Pupils' medical files and the medical information they list. No operation
// of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiDossierMedical;
class TXiEleve;
class TXiInfoMedicale;
class TXiRelationDossierInfoMedical;

class TRequetesDossierMedicalEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesDossierMedicalEleve, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesDossierMedicalEleve(TXiEleve& AEleves, TXiRelationDossierInfoMedical& ARelations,
                               TXiInfoMedicale& AInfosMedicales, TXiDossierMedical& ADossiers)
      : FEleves(AEleves),
        FRelations(ARelations),
        FInfosMedicales(AInfosMedicales),
        FDossiers(ADossiers) {}

  TXiEleve& Eleves() const { return FEleves; }
  TXiRelationDossierInfoMedical& Relations() const { return FRelations; }
  TXiInfoMedicale& InfosMedicales() const { return FInfosMedicales; }
  TXiDossierMedical& Dossiers() const { return FDossiers; }

 private:
  TXiEleve& FEleves;
  TXiRelationDossierInfoMedical& FRelations;
  TXiInfoMedicale& FInfosMedicales;
  TXiDossierMedical& FDossiers;
};

}  // namespace calvane
