#pragma once

#include <string>

#include "sessions/securite/ControleSecurite.h"

namespace calvane {

class TBaseXi;
class THorlogeSessions;

// A teacher (desktop or phone) calls the roll of his lessons on the days his profile lets him:
// today, when it is a working day, and as many working days back as it says. The write names
// the day ("Date") and the lesson ("Cours") given that day; a write without them, with a day
// out of his reach or a lesson of another day, is refused before anything is forwarded. The
// lesson being his is the content check's. The other spaces call the roll as their write
// right lets them. The repeat of a waiting write carries no entry and is not looked at.
class TControleSecuriteJourAppel : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteJourAppel, TControleSecurite)

 public:
  // ABaseXi and AHorloge outlive the control.
  TControleSecuriteJourAppel(IBaseScolaireEspaces* ABase, TBaseXi& ABaseXi,
                             const THorlogeSessions& AHorloge);
  void Controler(TParametresHttpConsultation& AParametres) override;

 private:
  TBaseXi& FBaseXi;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
