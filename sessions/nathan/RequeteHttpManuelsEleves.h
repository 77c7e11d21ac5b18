#pragma once

#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/nathan/RequetesHttpIManuelNathan.h"

namespace calvane {

class TBaseXiMrv;
class TXmlDonnee;

// "ManuelsEleves": the teacher's digital textbooks of the publisher, with their licence keys,
// classes, groups and pupils, and (once he has a publisher identifier) his own classes and
// groups with their pupils of the day. While a sending to the publisher is recent the page
// keeps the browser polling. No state of its own; main thread only.
class TRequeteHttpManuelsEleves : public TRequeteHttpIManuelNathan {
  CALVANE_CLASSE(TRequeteHttpManuelsEleves, TRequeteHttpIManuelNathan)

 public:
  // A sending younger than this still waits for the publisher's answer; older, it failed.
  static constexpr double KDelaiEnvoiS = 180;

  TRequeteHttpManuelsEleves(IBaseScolaireEspaces* ABase, TRef<IEchangesIManuelNathan> AEchanges,
                            TBaseXiMrv& ABaseXi, const TXmlDonnee& AXmlDonnee,
                            const THorlogeSessions& AHorloge);

  void Traiter(TParametresHttpConsultation& AParametres) override;
  void TraiterAttente(TParametresHttpConsultation& AParametres) override;

 private:
  // Some textbook of the teacher is being sent (status 1) since less than the delay.
  bool EnvoiEnCours(uint32_t AProfesseur) const;
  void Page(TParametresHttpConsultation& AParametres);

  TBaseXiMrv& FBaseXi;
  const TXmlDonnee& FXmlDonnee;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
