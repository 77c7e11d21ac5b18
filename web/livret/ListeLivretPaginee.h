#pragma once

// The booklet pages of a course of study, general or vocational: the reserve under each list
// carries the page's number inside the pupil's booklet.

#include <cstdint>
#include <string>

#include "web/livret/ImpCVL_LivretScolaire.h"

namespace calvane {

class TListeLivretPaginee : public TListeLivretScolaireMrv {
 public:
  using TListeLivretScolaireMrv::TListeLivretScolaireMrv;

  // One row of an 8-point font.
  int32_t TailleReserveSousListe(TBlocImpression& ABloc) override;
  // ALaPage centred in that row; a cover overrides it to print nothing and keeps the height.
  bool ImprimerReserveSousListe(TBlocImpression& ABloc, const std::string& ALaPage) override;
};

}  // namespace calvane
