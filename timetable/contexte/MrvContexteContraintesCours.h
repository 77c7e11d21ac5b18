#pragma once

// The course engine's part of the evaluation context: the school base and the
// date range of the run, the course's family and mask for the resource under
// evaluation, the courses to ignore and the cache of the places where each
// cousin is in the way. One per constraint set, which owns it; each run
// resets it, opens the cache and closes it at its end. Main thread.

#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/collections/AssociationCardinalCardinal.h"
#include "schooldata/collections/TableauIndices.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/contexte/MrvInfosDemiJournees.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/domaines/TableauDomaine.h"

namespace calvane {

class TBaseXiMrv;
class TMasqueCours;
class TXiRelationCoursRessource;
struct TypeRelationCoursRessource;

struct TypeCoursAEvaluerPlus {
  TypeParenteCours Parente = CoursSimple;
  uint32_t NumeroPere = 0;
  TypeGenrePeriode Frequence = SemaineA;
  uint32_t JourUnique = 0;
  TypeDomaine DomaineUnique;
  uint32_t Site = 0;
  // A child course whose parent is not placed.
  bool FilsDePereNonPlace = false;
  // The mask of the resource under evaluation; not owned.
  const TMasqueCours* Masque = nullptr;
};

// One cousin's blocking places: for each start position of the evaluated
// course within the day, the weeks on which the cousin is in the way.
struct TypePlacesOuCousinGenant {
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroCousin = 0;
  std::unique_ptr<TTableauDomaine> Genants;
  // An entry left to its first reader (no table yet): the relation it was found for, the mode
  // it was asked in and the resource evaluated then, which its places depend on.
  uint32_t RelationEnAttente = 0;
  bool PartiesFantomesEnAttente = false;
  TypeRessourceContexte RessourceEnAttente;
};

class TContexteContraintesCours : public TContexteContraintes {
 public:
  TContexteContraintesCours(TBaseXiMrv& ABase, bool APourSubstitut);
  ~TContexteContraintesCours() override;

  void Copier(const TContexteContraintes& AModele) override;
  TContexteContraintesCours* CommeContexteCours() override { return this; }

  TBaseXiMrv& Base() const { return FBase; }
  // The base's course and relation tables, found once: every cousin of every evaluation reads
  // them.
  TXiCours& TableCours() const { return FCours; }
  TXiRelationCoursRessource& TableRelations() const { return FRelations; }
  const TypeDateEffet& DateEffet() const { return FDateEffet; }
  void SetDateEffet(const TypeDateEffet& ADateEffet) { FDateEffet = ADateEffet; }
  bool PourSubstitut() const { return FPourSubstitut; }

  // The stored place when the cousin's parent is not placed, else its real place.
  uint32_t PlaceVraieCousin(const TypeCours& ACours) const;
  TypeDomaine DomaineVraiCousin(const TypeCours& ACours) const;
  bool PlaceEstAEvaluer(uint32_t APlace) const;
  bool JourEstAEvaluer(uint32_t AJour) const;
  bool JourDeLaPlaceEstAEvaluer(uint32_t APlace) const;

  void OuvrirPlacesOuCousinGenant();
  void FermerPlacesOuCousinGenant();
  bool GerePlacesOuCousinGenant() const { return FTablePlacesOuCousinGenant != nullptr; }
  // Computes the entry of a cousin course for a relation and makes it current.
  void RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
      const TypeRelationCoursRessource& AContenuRelation, uint32_t ANumeroCours,
      bool AModePartiesFantomes);
  // The same entry, worked out by the first Genants that reads it, as the resource evaluated
  // now makes it: a run at one place walks a resource's cousins on the days it does not evaluate
  // for constraints that mostly never read their places. Without an open cache, at once.
  void DiffererPlacesGenantesPourRelationCoursCousinEtCoursNumero(uint32_t ARelation,
                                                                  uint32_t ANumeroCours,
                                                                  bool AModePartiesFantomes);
  // Makes the entry of (relation, cousin course) current, also one left to its reader; false
  // when absent.
  bool AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(uint32_t ARelation,
                                                                   uint32_t ACours);
  // No entry current, for a constraint that reads none.
  void SansPlacesGenantesCourantes() { FCourant = nullptr; }
  // The current entry's table, worked out now when it was left to its reader; null when there
  // is none.
  const TTableauDomaine* Genants();

  // The constraints of a resource as the base's queries give them (zeroed without the queries).
  // While a run is open they are read once for the last resource asked: the constraints over
  // the resource under evaluation and its cousins each ask for its own, and a run changes no
  // resource's row; outside a run they are read at every call.
  const TypeContraintesRessource& ContraintesDeRessource(TypeGenreRessource AGenre,
                                                         uint32_t ANumero);
  // A run's reads begin and end (the constraints read in the last one are forgotten).
  void OuvrirLecturesDuPassage();
  void FermerLecturesDuPassage();

  // The weeks of ADomaine on which the resource under evaluation, on day
  // AJourEvalue (-1: the day of the current relation's course), shares pupils
  // with the current relation's class or class part on that course's day;
  // ADomaine whole for a relation of any other kind.
  TypeDomaine DomaineLienStdRcr(int32_t AJourEvalue, const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineLienStdRcrMemeJour(const TypeDomaine& ADomaine) const {
    return DomaineLienStdRcr(-1, ADomaine);
  }

  void ViderInfosDJ() { InfosDJ.Vider(); }
  void ViderInfosDP() { InfosDP = {}; }

  TypeCoursAEvaluerPlus CoursAEvaluerPlus;
  // [day][week]; filled by the initialisation level of each run.
  TInfosDemiJournees InfosDJ;
  TypeInfosParJourEtSemaine<TypeInfoDP> InfosDP;
  TypeEnsembleCardinal NumerosMatieresAEvaluer;
  int32_t NbOccurrencesRessourceNecessaires = 0;
  int32_t IncrementNbSallesNecessaire = 0;
  bool AvecViolationsPotentielles = false;
  // New at the start of each run (never 0 once one started): what a constraint keeps for the
  // run it was found in is known by it. Not copied from a model.
  uint64_t NumeroPassage = 0;
  // Not owned.
  const TTableauIndices* NumerosCousinsAIgnorer = nullptr;
  TypeDomaine DomaineCousinAIgnorer;
  std::unique_ptr<TAssociationCardinalCardinal> NbOccurrencesSallesNecessairesPrecalculees;

 private:
  using TCle = std::tuple<uint32_t, uint8_t, uint32_t>;
  // A trial's run holds every candidate's cousins, thousands of entries looked up once for
  // each constraint over cousins: hashed rather than kept in order, which nothing reads.
  struct THachageCle {
    size_t operator()(const TCle& ACle) const {
      const uint64_t mot = (uint64_t{std::get<0>(ACle)} << 32 | std::get<2>(ACle)) ^
                           (uint64_t{std::get<1>(ACle)} << 56);
      const uint64_t melange = mot * 0x9E3779B97F4A7C15ULL;
      return static_cast<size_t>(melange ^ (melange >> 29));
    }
  };
  using TTable = std::unordered_map<TCle, TypePlacesOuCousinGenant, THachageCle>;

  void AjouterGenantsDuCousin(const TypeRelationCoursRessource& ARelation, uint32_t ACousin,
                              bool AModePartiesFantomes, TTableauDomaine& AGenants);
  void AjouterGenantsContre(const TypeRelationCoursRessource& ARelation, uint32_t ANumeroCousin,
                            uint32_t ANumeroEvalue, bool AModePartiesFantomes,
                            TTableauDomaine& AGenants);
  // The children of the parent that have a relation with the resource.
  std::vector<uint32_t> FilsAvecRessource(uint32_t APere, TypeGenreRessource AGenre,
                                          uint32_t ANumero) const;

  TBaseXiMrv& FBase;
  TXiCours& FCours;
  TXiRelationCoursRessource& FRelations;
  TypeDateEffet FDateEffet;
  bool FPourSubstitut;
  // Shared with the copies of this context; present while a run is open.
  std::shared_ptr<TTable> FTablePlacesOuCousinGenant;
  const TypePlacesOuCousinGenant* FCourant = nullptr;
  bool FLecturesOuvertes = false;
  bool FContraintesLues = false;
  TypeGenreRessource FGenreLu = Professeur;
  uint32_t FNumeroLu = 0;
  TypeContraintesRessource FContraintes;
  TypePlacesOuCousinGenant FCalcule;
};

}  // namespace calvane
