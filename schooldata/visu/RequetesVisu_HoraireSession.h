#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiHoraireSession;

// The session-timetable formatter of the base: it holds the session timetables and offers no text
// of its own.
class TRequetesVisuHoraireSession : public TRequetesXi {
  CALVANE_CLASSE(TRequetesVisuHoraireSession, TRequetesXi)

 public:
  explicit TRequetesVisuHoraireSession(TXiHoraireSession& AHorairesSession)
      : FHorairesSession(AHorairesSession) {}

 private:
  [[maybe_unused]] TXiHoraireSession& FHorairesSession;
};

}  // namespace calvane
