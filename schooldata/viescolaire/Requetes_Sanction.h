#pragma once

// Whether a pupil's sanctions cover a date or a span of year places: a
// sanction's nature gives its genre, and the genre says how its dates are read
// (an exclusion covers its days, a sanction of half a day only its half-day).
// Holds no state; main thread only.

#include <cstdint>
#include <map>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {

class TRequetesCoursDEleve;
class TRequetesEmploiDuTemps;
class TXiCours;
class TXiMatiere;
class TXiRelationSanctionSanctionsPrecedentes;

using TypeDemiJournees = TEnsemble<TypeDemiJournee, Matin, ApresMidi>;

class TRequetesSanction : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSanction, TRequetesXi)

 public:
  // A mask of sanction genres: bit n selects genre n; 0 selects every genre.
  static constexpr uint16_t KGenresExclusionEtablissement = 0x0034;
  static constexpr uint16_t KGenresExclusionClasse = 0x0008;
  // Temporary exclusions from the school or the class, definitive and other exclusions.
  static constexpr uint16_t KGenresExclusionCours = 0x003C;

  // Keeps every reference for its whole life and owns none.
  TRequetesSanction(TXiSanction& ASanctions, TXiNatureSanction& ANatures, TRequetesPlaces& APlaces,
                    const TParametresGrille& AGrille,
                    TXiRelationSanctionSanctionsPrecedentes& ALiens,
                    TRequetesCoursDEleve& ACoursDEleve, TRequetesEmploiDuTemps& AEmploiDuTemps,
                    TXiMatiere& AMatieres, TXiCours& ACours);

  // The first sanction of the pupil (by nature, then row) of a nature of that genre that covers
  // the day of ADate for the half-days asked; 0 when none. A warning, a reprimand or another
  // sanction never covers a date; a definitive exclusion covers every day from its start; a
  // measure of exactly half a day covers only the half-day it starts on.
  uint32_t SanctionDEleveALaDate(uint32_t AEleve, TypeGenreSanction AGenre,
                                 TypeDemiJournees ADemiJournees, TDateTime ADate);

  // The pupil's sanctions in effect over the year places from APlace1 to APlace2, at most one a
  // day (tried by genre: school, definitive and other exclusions, then the class, boarding and
  // canteen ones), the first and last days for their half-days only; AGenres is a genre mask.
  // With APremiereSeulement the walk stops at the first day that has one.
  TypeEnsembleCardinal SanctionsDEleveEntrePlaces(uint32_t AEleve, uint32_t APlace1,
                                                  uint32_t APlace2, bool APremiereSeulement,
                                                  uint16_t AGenres);
  // The smallest of those of the first day that has one; 0 when none.
  uint32_t PremiereSanctionDEleveEntrePlaces(uint32_t AEleve, uint32_t APlace1, uint32_t APlace2,
                                             uint16_t AGenres);
  bool EstExcluDeLEtablissement(uint32_t AEleve, uint32_t APlace1, uint32_t APlace2) {
    return PremiereSanctionDEleveEntrePlaces(AEleve, APlace1, APlace2,
                                             KGenresExclusionEtablissement) != 0;
  }
  bool EstExcluDeClasse(uint32_t AEleve, uint32_t APlace1, uint32_t APlace2) {
    return PremiereSanctionDEleveEntrePlaces(AEleve, APlace1, APlace2, KGenresExclusionClasse) != 0;
  }

  // The earlier sanctions that a temporary exclusion takes up, with the total of their suspended
  // days: those of the pupil of its genre still suspended on its start and taken up by no other
  // sanction; the recorded ones when there are none or with ASeulementEnregistrees.
  TypeEnsembleCardinal SanctionsPrecedentes(uint32_t ASanction, float& ATotalSursis,
                                            bool ASeulementEnregistrees);
  // Subject -> whole places of teaching the pupil missed between the two year places through
  // exclusions from the school or the class, definitive and other exclusions.
  void PlacesDExclusionParMatiere(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                  std::map<uint32_t, uint32_t>& AParMatiere);

 private:
  TypeGenreSanction GenreDeSanction(const TypeSanction& ASanction) const;
  // 1 for a morning place, 2 for an afternoon one.
  uint8_t DemiJourneeDePlace(uint32_t APlace) const;

  TXiSanction& FSanctions;
  TXiNatureSanction& FNatures;
  TRequetesPlaces& FPlaces;
  const TParametresGrille& FGrille;
  TXiRelationSanctionSanctionsPrecedentes& FLiens;
  TRequetesCoursDEleve& FCoursDEleve;
  TRequetesEmploiDuTemps& FEmploiDuTemps;
  TXiMatiere& FMatieres;
  TXiCours& FCours;
};

}  // namespace calvane
