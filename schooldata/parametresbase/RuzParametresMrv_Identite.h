#pragma once

#include <cstdint>
#include <vector>

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "PID": the school's stamp as a JPEG, its length then its bytes. Older bases
// stored Windows bitmaps (the signatures, then also the stamp), which are
// read and turned into JPEG; the timetable product's bases before 20 stored
// nothing after the name.
class TRuzParametresIdentite : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresIdentite, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;

  // A picture of an old base as JPEG; empty for an empty or undecodable one.
  static std::vector<uint8_t> BitmapEnJpeg(const std::vector<uint8_t>& ABitmap);
};

}  // namespace calvane
