#pragma once

#include <cstdint>

#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

// What a level allows at each step of the orientation: how many choices and which details
// (speciality, options, receiving school, comments...). Main thread only.
class TUtilitaireHttpOrientations : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpOrientations, TConteneurHttp)

 public:
  using TConteneurHttp::TConteneurHttp;

  // False when the level does not exist. The family requests read the level's own options,
  // one bit per option; the council's and the final decisions allow one choice and carry the
  // speciality, options, receiving school and council comment on bits 0 to 3 and the parents'
  // answer on bit 6; any other step allows nothing.
  bool GetOptionsOrientation(uint32_t ANiveau, TypeGenreOrientation AEtape,
                             int32_t& ANombreMaxChoix, uint32_t& AOptions) const;
};

}  // namespace calvane
