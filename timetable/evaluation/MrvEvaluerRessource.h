#pragma once

// The cost of each start place of a course for the day of one teacher, class,
// class part, group or room: the day is measured without and with the course,
// both measures become counts per optimisation criterion and the weighted
// differences are added into the place-value grid. One object per best-place
// evaluation, switched from resource to resource. Main thread.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/parametres/ParametresSelonPays.h"
#include "timetable/occupation/MrvOccupationRessource.h"

namespace calvane {

class TContexteContraintes;
class TMasqueCours;
class TValeursPlaces;

// The day's geometry the measures read.
struct TypeGeometrieJournee {
  int32_t PlacesParJour = 1;
  int32_t PlacesParSequence = 1;
  // Grouping around the lunch period: its bounds, length and first service.
  bool RegrouperAutourDemiPension = false;
  int32_t DebutDemiPension = 0;
  int32_t FinDemiPension = 0;
  int32_t LongueurDemiPension = 0;
  int32_t PremierService = 0;
  // The longest gap that counts in full.
  int32_t MaxDureeLibre = 0;
};

struct TypeStatistiquesSurJournee {
  int32_t Regroupement = 0;
  int32_t DureeTrous = 0;
  int32_t NombreTrous = 0;
  int32_t JourneeLibre = 0;
  int32_t VoeuRessource = 0;
  int32_t CoursImpair = 0;
  int32_t TrousDemiH = 0;
  int32_t TrouQuinzaine = 0;

  void Init() { *this = {}; }
  void AjouterPlageLibre(const TypeGeometrieJournee& ABase, int32_t ANombrePlaces,
                         bool ACompterImpairs);
  TypeOptions ToOptions(const TypeGeometrieJournee& ABase) const;
};

// The measures of one day from its occupied places, the places occupied on the
// other week of its fortnight, the wished-free and the unavailable places.
TypeStatistiquesSurJournee EvaluerJournee(const TypeGeometrieJournee& AGeometrie,
                                          const TypeEnsemblePlaces& AOccupees,
                                          const TypeEnsemblePlaces& AAutreSemaine,
                                          const TypeEnsemblePlaces& AVoeux,
                                          const TypeEnsemblePlaces& AIndisponibles);

class TEvaluationRessource : public TOccupationRessource {
 public:
  // APourNbRessources: the number of resources whose costs the grid sums, so
  // that the sum cannot overflow; 0 or less for no division.
  TEvaluationRessource(TBaseXiMrv& ABase, uint32_t ANombrePlaces,
                       const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                       uint32_t ANumeroRessource, bool ARemplirCousins, int32_t APourNbRessources);

  // Takes another resource: empty table and cache, weights of its kind.
  void ReInitialiser(TypeGenreRessource AGenre, uint32_t ANumero);
  // Adds the cost of every evaluated place of the weeks into the grid.
  void Appliquer(TValeursPlaces& AValeursPlaces, TContexteContraintes& AContexte,
                 const TMasqueCours* AMasqueCoursAEvaluer, const TMasqueCours* AMasqueCoursARetirer,
                 const TypeDomaine& ADomaine, uint32_t ADuree, bool ATracer);
  // The cost of one start place of the week on week ASemaine; AAutreSemaine
  // is ASemaine itself when the fortnight's other week is not evaluated.
  int32_t EvaluerPlace(uint32_t ACours, int32_t ASemaine, int32_t AAutreSemaine, uint32_t APlace,
                       const TMasqueCours* AMasque);

  int32_t MinValeur() const { return FMInValeur; }
  int32_t MaxValeur() const { return FMaxValeur; }
  const TypeGeometrieJournee& Geometrie() const { return FGeometrie; }
  // How many times the day without the course was measured.
  uint32_t NombreMesuresDepart() const { return FNombreMesuresDepart; }
  // Measures the day without the course at every place (for comparison only).
  void DesactiverCacheDepart() { FSansCacheDepart = true; }

  // The weight of odd free blocks: 0 when 10 % or more of the normal courses
  // are not a whole number of sequences long, else the country default.
  static int32_t PoidsCoursImpairsParDefaut(TBaseXiMrv& ABase);

 private:
  void CalculerPoids();
  void InvaliderCache();

  bool FSansOptionCoursImpairs = false;
  TypeStatistiquesSurJournee FStatsDepart;
  TypeOptions FNombresDepart{};
  uint32_t FNumeroRessourceCourante = 0;
  uint32_t FNumeroCoursCourantCalcul = 0;
  uint32_t FJourCourant = 4294967295U;
  int32_t FSemaineCourante = 2147483647;
  uint32_t FMaxDureeLibre = 0;
  int32_t FMInValeur = -2147483647;
  int32_t FMaxValeur = 2147483647;
  TypeIntegerParSemaine FAutreSemaineMemeQuinzaine{};
  TypeGeometrieJournee FGeometrie;
  TypeOptions FPoids{};
  uint32_t FNombreMesuresDepart = 0;
  bool FSansCacheDepart = false;
};

}  // namespace calvane
