#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuHoraireSession;
class TXiHoraireSession;
class TXiPeriodeNotation;
class TXiSessionConseil;

// The council-session formatter of the base: it holds the council sessions, their timetables and
// formatter and the grading periods and offers no text of its own.
class TRequetesVisuSessionConseil : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuSessionConseil, TRequetesVisu)

 public:
  TRequetesVisuSessionConseil(TXiSessionConseil& ASessions,
                              const TRequetesVisuHoraireSession& AVisuHoraires,
                              TXiPeriodeNotation& APeriodes, TXiHoraireSession& AHoraires)
      : FSessions(ASessions),
        FVisuHoraires(AVisuHoraires),
        FPeriodes(APeriodes),
        FHoraires(AHoraires) {}

 private:
  [[maybe_unused]] TXiSessionConseil& FSessions;
  [[maybe_unused]] const TRequetesVisuHoraireSession& FVisuHoraires;
  [[maybe_unused]] TXiPeriodeNotation& FPeriodes;
  [[maybe_unused]] TXiHoraireSession& FHoraires;
};

}  // namespace calvane
