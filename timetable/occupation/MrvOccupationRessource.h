#pragma once

// For one resource, each school week and each day: the places it is busy,
// hard or softly unavailable or wishes to keep free, how many of its courses
// touch each zone of the day and whether a half-day holds a single short
// course. Weeks outside the evaluated weeks are never touched; places of
// the day above 255 are ignored. Main thread.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "timetable/domaines/TableauDomaine.h"

namespace calvane {

class TBaseXiMrv;
class TParametresGrille;

enum TypeZoneJournee : uint8_t { ZMatin, ZDemiPension, ZApresMidi };

struct TypeOccupationParJour {
  std::array<int32_t, 3> NBCours{};
  std::array<bool, 3> CoursIsole{};
  TypeEnsemblePlaces Indisponible;
  TypeEnsemblePlaces IndispoSouple;
  TypeEnsemblePlaces Voeu;
  TypeEnsemblePlaces PlacesOccupees;
};
using TypeOccupationParSemaine = std::array<TypeOccupationParJour, 7>;
using TypeTableauOccupationParSemaine = std::array<TypeOccupationParSemaine, 52>;

struct TypeBornesZone {
  uint32_t debut = 0;
  uint32_t fin = 0;
};
using TypePlacesZone = std::array<TypeBornesZone, 3>;

class TOccupationRessource {
 public:
  // With ARemplirCousins, the resource's placed courses are recorded too.
  TOccupationRessource(TBaseXiMrv& ABase, uint32_t ANombrePlaces,
                       const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                       uint32_t ANumeroRessource, bool ARemplirCousins);
  virtual ~TOccupationRessource() = default;

  void AjouterVoeu(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine);
  void AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin,
                              const TypeDomaine& ADomaine);
  void AjouterIndisponibiliteSouple(uint32_t APlaceDebut, uint32_t APlaceFin,
                                    const TypeDomaine& ADomaine);
  // One occurrence of a course from APlaceDebut to APlaceFin (week places, inclusive).
  void AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ANumeroCours,
                         const TypeDomaine& ADomaine, bool ATracer);
  void ViderOccupation();
  void ChargerDisponibilites();

  // Week 1..52, day 0..6.
  const TypeOccupationParJour& Occupation(int32_t ASemaine, uint32_t AJour) const {
    return FTableOccupation[static_cast<size_t>(ASemaine - 1)][AJour];
  }
  const TypePlacesZone& PlacesZones() const { return FPlacesZones; }
  bool AvecIndispoSouples() const { return FAvecIndispoSouples; }

 protected:
  enum TypeMarque : uint8_t { mVoeu, mIndisponible, mIndispoSouple };
  void Marquer(TypeMarque AMarque, uint32_t APlaceDebut, uint32_t APlaceFin,
               const TypeDomaine& ADomaine);

  TBaseXiMrv& FBase;
  const TParametresGrille* FGrille;
  uint32_t FNumeroRessource;
  TypeGenreRessource FGenreRessource;
  TypeDomaine FDomaineEvaluation;
  uint32_t FNombrePlaces;
  std::vector<TypeOccupationParSemaine> FTableOccupation;
  TypePlacesZone FPlacesZones{};
  bool FAvecIndispoSouples = false;
  uint32_t FPlacesParJour = 1;
};

}  // namespace calvane
