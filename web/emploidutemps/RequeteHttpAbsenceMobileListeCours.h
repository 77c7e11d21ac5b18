#pragma once

#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageMobileListeCours": on a working day that is no bank holiday, the lessons of the mobile
// teacher from as many working days back as his profile lets him take a roll call, to today;
// nothing on another day. No state between calls; main thread only.
class TRequeteHttpAbsenceMobileListeCours : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpAbsenceMobileListeCours, TRequeteHttpConsultation)

 public:
  TRequeteHttpAbsenceMobileListeCours(
      IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
      const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires), FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
