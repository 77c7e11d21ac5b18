#pragma once

// Punishments and their sessions: when sessions fall and how long they last,
// and the courses a pupil is excluded from.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiLibelleHoraire;
class TXiMatiere;
class TXiNaturePunition;
class TXiProfesseur;
class TXiProgrammationPunition;
class TXiPunition;
class TXiReportPunition;
struct IParametresGrille;

class TRequetesPunition : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPunition, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesPunition(TXiPunition& APunitions, TRequetesSubstituts& ASubstituts,
                    TRequetesPlaces& APlaces, TRequetesCoursDEleve& ACoursDEleve,
                    const IParametresGrille& AGrille, TXiLibelleHoraire& ALibellesHoraires,
                    TXiProfesseur& AProfesseurs, TXiMatiere& AMatieres, TXiNaturePunition& ANatures,
                    TXiCours& ACours, TXiReportPunition& AReports,
                    TXiProgrammationPunition& AProgrammations)
      : FPunitions(APunitions),
        FSubstituts(ASubstituts),
        FPlaces(APlaces),
        FCoursDEleve(ACoursDEleve),
        FGrille(AGrille),
        FLibellesHoraires(ALibellesHoraires),
        FProfesseurs(AProfesseurs),
        FMatieres(AMatieres),
        FNatures(ANatures),
        FCours(ACours),
        FReports(AReports),
        FProgrammations(AProgrammations) {}

 private:
  TXiPunition& FPunitions;
  TRequetesSubstituts& FSubstituts;
  TRequetesPlaces& FPlaces;
  TRequetesCoursDEleve& FCoursDEleve;
  const IParametresGrille& FGrille;
  TXiLibelleHoraire& FLibellesHoraires;
  TXiProfesseur& FProfesseurs;
  TXiMatiere& FMatieres;
  TXiNaturePunition& FNatures;
  TXiCours& FCours;
  TXiReportPunition& FReports;
  TXiProgrammationPunition& FProgrammations;
};

}  // namespace calvane
