#pragma once

#include <cstdint>

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

struct TypeParametresExportAuto;

// "PTA": automatic tasks, written field by field: the two exports of each
// kind, the automatic reading of timetable data, the identifier export and
// the five calendar exports, in groups closed by canaries. Older bases lack
// later groups, hold dropped groups of retired tasks, and a byte that the
// establishment rows now carry.
class TRuzParametresTachesAuto : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresTachesAuto, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;

  // The low byte stored after an export of the second kind by bases from
  // 16.0.2 to before 23 (0 when none).
  uint8_t SocleEntPartenaire() const { return FSocleEntPartenaire; }

 private:
  void LireLectureZav(IFormatter& AFormateur);
  void LireExportsICal(IFormatter& AFormateur);

  uint8_t FSocleEntPartenaire = 0;
};

}  // namespace calvane
