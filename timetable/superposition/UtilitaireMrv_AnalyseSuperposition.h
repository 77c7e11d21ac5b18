#pragma once

// Which other courses would be in the way of a course at a place, on some
// weeks, and of what kind the obstacles are: courses sharing a resource and
// overlapping it in time, collective rooms holding too many courses at once,
// with cancellations and substitutions taken into account. It scores nothing.
// One analyser serves one base and one date range; each search resets what
// the previous one found but the courses in the way, kept until the next.
// Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/Type_ObstaclesSuperposition.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "storage/verificateurs/AnalyseSuperpositionCours.h"
#include "timetable/domaines/VecteurSemaineInteger.h"

namespace calvane {

class TBaseXiMrv;

// What one course adds to a collective room: per place of the studied
// emplacement, its count on each week.
class TInfoOccurrences : public TListeVecteursSemaineInteger {
 public:
  explicit TInfoOccurrences(const TypePlaceEtDuree& AEmplacement)
      : TListeVecteursSemaineInteger(AEmplacement.Duree), FEmplacement(AEmplacement) {}

  TypeObstaclesSuperposition FObstacles;
  TypePlaceEtDuree FEmplacement;
};

struct TInfoGroupe {
  int32_t FNbOccurrencesAutorisees = 1;
  // Course → what it adds.
  std::map<uint32_t, TInfoOccurrences> FOccurrences;
};

class TAnalyseurSuperposition {
 public:
  // Keeps the base for its whole life.
  TAnalyseurSuperposition(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                          TypeModeAnalyseSuperposition AModeAnalyse,
                          TypePriseEnCompteAnnulations AModeCompteAnnulations);

  // A parent whose children are being rearranged; 0 for none.
  void SetPereEnPersonnalisation(uint32_t ANumeroPere) { FPereEnPersonnalisation = ANumeroPere; }
  // A course never counted as in the way; 0 for none.
  void SetCousinAIgnorer(uint32_t ANumeroCours) { FCousinAIgnorer = ANumeroCours; }

  // The obstacles found; the search stops at the first one of AConditionsArret.
  // Raises EExceptionArticleInexistant for a missing course.
  TypeObstaclesSuperposition ChercherGenants(uint32_t ANumeroCours,
                                             const TypePlaceEtDuree& AEmplacement,
                                             TypeObstaclesSuperposition AConditionsArret);
  bool GenantsExistent(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
                       TypeObstaclesSuperposition AConditionsArret) {
    return !(ChercherGenants(ANumeroCours, AEmplacement, AConditionsArret) * AConditionsArret)
                .Vide();
  }

  TypeEnsembleCardinal GetGenantsSimples() const { return FGenantsSimples; }
  // The normal or history courses that met the place but were not held on some of its weeks
  // (cancelled, replaced or closed there), with those weeks; reset by each search.
  const std::map<uint32_t, TypeDomaine>& GetCousinsDejaAnnules() const {
    return FCousinsDejaAnnules;
  }
  // Sorted.
  std::vector<uint32_t> GetListeGenantsSimples() const { return FGenantsSimples.Items(); }
  // The courses in the way by status; a class council goes nowhere, and the
  // siblings of the studied course leave the normal ones.
  void GetDetailGenantsSimples(TypeEnsembleCardinal& ANormaux, TypeEnsembleCardinal& ASubstituts,
                               TypeEnsembleCardinal& AHisto,
                               TypeEnsembleCardinal& AFreresNormaux) const;

 private:
  TypeDomaine RestreindreDomaine(const TypeCours& ACours, TypeGenrePeriode APeriode,
                                 uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  bool EstHorsGrille(const TypePlaceEtDuree& AEmplacement) const;
  // A resource of the course absent over the emplacement on one of its weeks.
  bool RessourceAbsente(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement) const;
  TypeObstaclesSuperposition AnalyserPereParFils(uint32_t ANumeroPere,
                                                 const TypePlaceEtDuree& AEmplacement,
                                                 TypeObstaclesSuperposition AConditionsArret);
  TypeObstaclesSuperposition AnalyserCours(uint32_t ANumeroCours,
                                           const TypePlaceEtDuree& AEmplacement,
                                           TypeObstaclesSuperposition AConditionsArret);
  TypeObstaclesSuperposition AnalyserCousin(uint32_t ACousin, TypeGenreRessource AGenre,
                                            TypeDomaine ADomaine, uint32_t ANumeroRessource);
  // Records the course as in the way.
  TypeObstaclesSuperposition ObstaclesDeGenant(uint32_t ACousin, const TypeDomaine& ADomaine);
  TypeObstaclesSuperposition ObstaclesDuCours(uint32_t ACousin, const TypeDomaine& ADomaine) const;
  TypeObstaclesSuperposition GenantsCollectifs(TInfoGroupe& AInfo,
                                               TypeObstaclesSuperposition AConditionsArret);
  void AjouterOccurrence(uint32_t ASalle, uint32_t ACousin, uint32_t APlace, uint32_t ADuree,
                         const TypeDomaine& ADomaine);
  const TypeDomaine& DomaineAnnule();
  bool EstDeLaFamilleEtudiee(uint32_t ACours) const;

  TBaseXiMrv& FBaseXi;
  TypeModeAnalyseSuperposition FModeAnalyse;
  TypePriseEnCompteAnnulations FModeCompteAnnulations;
  TypeDateEffet FDateEffet;
  uint32_t FPereEnPersonnalisation = 0;
  uint32_t FCousinAIgnorer = 0;
  uint32_t FCoursEtudie = 0;
  TypePlaceEtDuree FEmplacementEtudie;
  TypeDomaine FDomaineEtendu;
  TypeDomaine FDomaineEffet;
  uint32_t FCoursPereEtudie = 0;
  uint32_t FPlacePereEtudiee = 0;
  TypeStatutCours FStatutEtudie = EnseignementNormal;
  TypeEnsembleStatut FStatutsCherches;
  // Per collective room or room group.
  std::map<uint32_t, TInfoGroupe> FInfosGroupe;
  TypeDomaine FDomaineAnnule;
  bool FDomaineAnnuleEnCache = false;
  TypeEnsembleCardinal FGenantsSimples;
  std::map<uint32_t, TypeDomaine> FCousinsDejaAnnules;
};

// "[" then " VerrouRouge", " Clôture", " Collectif", " Simple" for each of
// the first four obstacles present, then " ]".
std::string StrObstaclesSuperposition(TypeObstaclesSuperposition AObstacles);

// True when the course exists, is normal, and nothing blocks it at the place
// on the weeks.
bool EmplacementSansObstacle(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                             uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree,
                             TypeGenrePeriode APeriode, const TypeDomaine& ADomaine);

// The courses in the way of a new course holding the caller's resources
// (ARessources, of kind AGenreRessources) at the emplacement, in number
// order, then 0 when a collective room would hold too many courses. The
// course is made by the base's course service inside a transaction rolled
// back before the answer, also when the analysis throws; ACoursAIgnorer is
// never in its way. Empty, the base untouched, for a place outside the week,
// no weeks or no length.
std::vector<uint32_t> GenantsDUnNouveauCours(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                             const std::vector<uint32_t>& ARessources,
                                             TypeGenreRessource AGenreRessources,
                                             const TypePlaceEtDuree& AEmplacement,
                                             uint32_t ACoursAIgnorer);

// True when two class or class-part resources of the course, with weeks in
// common, are linked: the second among the first's linked resources.
bool RessourcesLieesDansCours(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                              uint32_t ANumeroCours);

}  // namespace calvane
