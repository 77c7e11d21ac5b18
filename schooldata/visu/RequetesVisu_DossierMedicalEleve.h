#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesDossierMedical;
class TXiDossierMedical;
class TXiEleve;
class TXiInfoMedicale;

// The doctor and the guardians' comment of the pupils' medical files.
class TRequetesVisuDossierMedicalEleve : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuDossierMedicalEleve, TRequetesVisu)

 public:
  // The medical-file query may be absent; no text reads it.
  TRequetesVisuDossierMedicalEleve(TXiDossierMedical& ADossiers, TXiEleve& AEleves,
                                   TRequetesDossierMedical* ARequetes,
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

 private:
  TXiDossierMedical& FDossiers;
  TXiEleve& FEleves;
  TRequetesDossierMedical* FRequetes;
  TXiInfoMedicale& FInformations;
};

}  // namespace calvane
