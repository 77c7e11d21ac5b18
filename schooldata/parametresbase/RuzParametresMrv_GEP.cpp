/*
 * Lets the base class read the fields, then consumes an older base's trailing Cardinal to keep the
 * stream aligned.
 */
#include "schooldata/parametresbase/RuzParametresMrv_GEP.h"

#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

void TRuzParametresGEP::Lire(IFormatter& AFormateur) {
  TRuzParametresBaseMorvex::Lire(AFormateur);
  if (GetParametres() && VersionBase() < TypeVersion{22}) LireCardinalRuzParametres(AFormateur);
}

}  // namespace calvane
