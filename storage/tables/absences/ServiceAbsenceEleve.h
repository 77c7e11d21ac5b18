#pragma once

// What the loading code asks of the pupil-absence service of the school base,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"

namespace calvane {

struct IServiceAbsenceEleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{07F6BFCB-877F-4DA2-BD31-F50AD23E1709}");
  // Creates the absence from the record; AAffecterStatutMotif: the absence
  // takes the status flags of its motive. Raises on a refusal.
  virtual void Creer(TypeAbsenceEleve& AAbsence, bool AAffecterStatutMotif,
                     uint32_t& ANumeroCree) = 0;
  // Ends the absence at the place APlaceFin (included).
  virtual void ModifierPlaceFin(uint32_t ANumeroAbsenceEleve, uint32_t APlaceFin) = 0;
  // ADJBulletin: half-days × 100.
  virtual void ModifierDJBulletin(uint32_t ANumeroAbsenceEleve, uint32_t ADJBulletin,
                                  TypeModeCalculDJBulletin AModeCalculDJBulletin) = 0;
  // Refreshes the report-card half-days after the worked days or the public
  // holidays changed.
  virtual void ConvertirSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) = 0;
};

}  // namespace calvane
