#pragma once

// Whether a pupil is exempted from a given lesson, how many grid places of
// lessons an exemption frees the pupil from over a span (the half-day count of
// an absence takes them off), and which exemptions matter over a span. Only a
// course placed in the timetable counts. Holds no state; main thread only.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"

namespace calvane {

// The exempted places over a span: the span's bounds, how many places, how
// many of them in the morning.
struct TypePlacesDispensees {
  TDateTime DateHeureDebut = 0;
  TDateTime DateHeureFin = 0;
  int32_t NombrePlaces = 0;
  int32_t NombrePlacesMatin = 0;
};

class TRequetesDispense : public TRequetesXi {
  CALVANE_CLASSE(TRequetesDispense, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesDispense(TXiDispense& ADispenses, TXiCours& ACours, TRequetesCoursDEleve& ACoursDEleve,
                    TRequetesPlaces& APlaces, const TParametresAnnee& AAnnee,
                    const TParametresGrille& AGrille, TRequetesSubstituts& ASubstituts);

  // The first of the pupil's exemptions from the subject the course teaches
  // him that week which covers the date (a date or an instant; a last day
  // without a time of day is covered whole); 0 when none or when the course is
  // missing or not placed.
  uint32_t DispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate);
  bool EstDispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
    return DispenseDuCours(AEleve, ACours, ADate) != 0;
  }
  // The same for the course's date in week ASemaine; 0 for a week below 1.
  uint32_t DispenseDuCoursEnSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine);
  bool EstDispenseDuCoursEnSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) {
    return FDispenses.ArticleExiste(DispenseDuCoursEnSemaine(AEleve, ACours, ASemaine));
  }

  // The places of the pupil's lessons of the exemption's subject that the
  // exemption frees from ADebut to AFin. A bound given with a time of day is
  // taken as that instant; a whole date as its whole day. The result holds
  // ADebut and AFin; a missing exemption counts nothing.
  TypePlacesDispensees PlacesDispensees(uint32_t ADispense, TDateTime ADebut, TDateTime AFin);
  // The sums over all the pupil's exemptions.
  TypePlacesDispensees PlacesDispenseesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);

  // The pupil's exemptions over the dates of the year places APremiere to
  // ADerniere whose subject is the subject of one of his courses there.
  std::vector<uint32_t> DispensesDEleveAvecCours(uint32_t AEleve, uint32_t APremiere,
                                                 uint32_t ADerniere);
  int32_t NombreDispensesDEleveAvecCours(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere) {
    return static_cast<int32_t>(DispensesDEleveAvecCours(AEleve, APremiere, ADerniere).size());
  }
  int32_t NombreDispensesDEleveAvecCoursEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                   TDateTime AFin) {
    return NombreDispensesDEleveAvecCours(AEleve, FPlaces.PlaceDeDateHeure(ADebut),
                                          FPlaces.PlaceDeDateHeure(AFin));
  }

 private:
  static bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }
  // The subject the course teaches the pupil in the weeks; 0 when the course
  // is missing, not placed or not his.
  uint32_t MatiereComptee(uint32_t AEleve, uint32_t ACours, const TypeDomaine& ASemaines);
  uint32_t PremiereDispenseCouvrant(uint32_t AEleve, uint32_t AMatiere, TDateTime ADate);
  // The first year place at or after the instant; for a whole date, its first place.
  uint32_t PlaceDeDebut(TDateTime ADateHeure);
  // The first year place after the span ending at the instant; for a whole
  // date, the first place of the next day.
  uint32_t PlaceApresFin(TDateTime ADateHeure);

  TXiDispense& FDispenses;
  TXiCours& FCours;
  TRequetesCoursDEleve& FCoursDEleve;
  TRequetesPlaces& FPlaces;
  const TParametresAnnee& FAnnee;
  const TParametresGrille& FGrille;
  TRequetesSubstituts& FSubstituts;
};

}  // namespace calvane
