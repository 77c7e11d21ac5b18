#pragma once

#include <array>
#include <cstdint>

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "ABS": pupil absences. A base from 24 holds the block's own form; an older
// one holds, after the second field, the idents of the default letter and SMS
// models of absences and lateness, and fewer fields after them.
class TRuzParametresAbsenceEleve : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresAbsenceEleve, TRuzParametresBaseMorvex)

 public:
  // The order of the idents of an old record.
  enum TypeModeleAncien : uint8_t {
    LettreAbsence,
    LettreRetard,
    SMSAbsence,
    SMSRetard,
  };

  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;

  // The model idents of the last old record read (0 = none).
  const std::array<uint32_t, 4>& IdentsModelesAnciens() const { return FIdentsModelesAnciens; }

 private:
  std::array<uint32_t, 4> FIdentsModelesAnciens{};
};

}  // namespace calvane
