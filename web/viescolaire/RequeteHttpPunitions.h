#pragma once

#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PagePunitions": for a staff member who may consult detentions and community service, the
// sessions of the period ("DateDebut", "DateFin") of the punishments he supervises (or that no
// one supervises) of the classes he follows: one line per session of such a punishment, at its
// postponed date and place when it was postponed. Reads "now" from the clock for the overdue
// sessions; no state between calls; main thread only.
class TRequeteHttpPunitions : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpPunitions, TRequeteHttpConsultation)

 public:
  TRequeteHttpPunitions(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                        const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires), FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
