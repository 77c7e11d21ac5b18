#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesDossierMedicalEleve;
class TXiDossierMedical;
class TXiEleve;
class TXiInfoMedicale;

// The doctor and the guardians' comment of the pupils' medical files.
class TRequetesVisuDossierMedicalEleve : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuDossierMedicalEleve, TRequetesVisu)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesVisuDossierMedicalEleve(TXiDossierMedical& ADossiers, TXiEleve& AEleves,
                                   TRequetesDossierMedicalEleve& ARequetes,
                                   TXiInfoMedicale& AInformations)
      : FDossiers(ADossiers),
        FEleves(AEleves),
        FRequetes(ARequetes),
        FInformations(AInformations) {}

  // Each text is empty for 0 or a missing file; the fields as stored.
  std::string NomMedecin(uint32_t ANumero) const;
  std::string TelephoneMedecin(uint32_t ANumero) const;
  // Line breaks become spaces when ASurUneLigne.
  std::string CommentaireParentMedical(uint32_t ANumero, bool ASurUneLigne) const;

  TRequetesDossierMedicalEleve& RequetesDossierMedical() const { return FRequetes; }

 private:
  TXiDossierMedical& FDossiers;
  TXiEleve& FEleves;
  TRequetesDossierMedicalEleve& FRequetes;
  TXiInfoMedicale& FInformations;
};

}  // namespace calvane
