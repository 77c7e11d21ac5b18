#pragma once

#include "sessions/horloge/HorlogeSessions.h"
#include "web/requetes/RequeteHttpConsultationWeb.h"

namespace calvane {

struct IRequetesEspacesBase;

// "PageAccueil": the home page of a space, a set of widgets each shown when the school
// publishes its tab for the space (families) or the user's rights give it (teachers, staff),
// each ending with the page that opens the whole tab. The parameter "Date" (now by default)
// moves the grades, agenda and homework widgets; the quizzes to do always start today. No state
// between calls; main thread only.
class TRequeteHttpAccueil : public TRequeteHttpConsultationWeb {
  CALVANE_CLASSE(TRequeteHttpAccueil, TRequeteHttpConsultationWeb)

 public:
  TRequeteHttpAccueil(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                      IRequetesEspacesBase& ARequetes,
                      const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TRequeteHttpConsultationWeb(ABase, AUtilitaires),
        FRequetes(ARequetes),
        FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  struct TAppelAccueil;

  void AjouterNotes(TAppelAccueil& AAppel, int32_t ANombre);
  void AjouterVieScolaire(TAppelAccueil& AAppel);
  void AjouterMenuDeLaCantine(TAppelAccueil& AAppel);
  void AjouterActualites(TAppelAccueil& AAppel);
  void AjouterAgenda(TAppelAccueil& AAppel);
  void AjouterEmploiDuTemps(TAppelAccueil& AAppel);
  void AjouterTravailAFaire(TAppelAccueil& AAppel, int32_t ANombreJours);
  void AjouterQCMAFaire(TAppelAccueil& AAppel);
  // "absencesDeClasses": the classes, then the groups, of the teacher's teams whose absences
  // make him miss lessons this week or the next, with the time missed each week.
  void AjouterAbsencesDeClasses(TAppelAccueil& AAppel);

  IRequetesEspacesBase& FRequetes;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
