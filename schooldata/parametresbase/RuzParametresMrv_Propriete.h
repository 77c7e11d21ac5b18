#pragma once

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

// "PROP": the properties of the base file, first record of the block, written
// field by field. Writing it refreshes the date of the last change (0 when
// the base is written without identifier, so that two writes give the same
// bytes) and the drive and file system that hold the base file. A base
// before 24 holds three groups of values that nothing takes any more; each
// is passed over up to the canary that closes it.
class TRuzParametresPropriete : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresPropriete, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;

  // Reads up to and including the next canary; none before the end raises
  // "Canary non vérifié (décalage ?)".
  static void PasserJusquAuCanary(IFormatter& AFormateur);
};

}  // namespace calvane
