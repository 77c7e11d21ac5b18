#pragma once

#include <cstdint>

#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

class TParametresConfiguration;

// "PCF": the configuration of the school's use of the product, written field
// by field with its lunch and default-service flags between canaries. Older
// bases hold dropped values, an old group of dates and the automatic
// disconnection (a flag and a delay) that now lives on the rights.
class TRuzParametresConfiguration : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresConfiguration, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;

  // The automatic disconnection of the last record read from a base before
  // 24.0.5: as stored before 24, off after 7200 seconds from 24 on.
  bool DeconnexionAutomatique() const { return FDeconnexionAutomatique; }
  uint32_t DelaiDeconnexion() const { return FDelaiDeconnexion; }

 private:
  void LireChamps1A8(IFormatter& AFormateur, TParametresConfiguration& AConfiguration);
  void LireChamps10A15(IFormatter& AFormateur, TParametresConfiguration& AConfiguration);
  void LireDeconnexion(IFormatter& AFormateur);
  // Fields 18 to 20; an older form's exam update is read as false.
  void LireChamps18A20(IFormatter& AFormateur, TParametresConfiguration& AConfiguration,
                       bool AAncien);

  bool FDeconnexionAutomatique = false;
  uint32_t FDelaiDeconnexion = 7200;
};

}  // namespace calvane
