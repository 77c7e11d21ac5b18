#pragma once

// The evaluation of one course over its weeks: the initialisation and course
// levels once, then for each resource of the course (by kind and number) its
// resource level and its cousin level over the other courses of that
// resource, and for a room the room-group level for each group around it.
// The grid the caller gives receives, per start place and week, whether the
// course may start there, at what cost and why. One run at a time per set;
// the set owns its context and its constraints. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/collections/AssociationCardinalCardinal.h"
#include "schooldata/collections/CardinalDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteGenerique.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"
#include "timetable/masque/MrvMasqueProfesseurPartage.h"
#include "timetable/masque/MrvRelationsCoursParRessource.h"
#include "timetable/traces/ProfilCalcul.h"

namespace calvane {

class TBaseXiMrv;
class TCoursPermutables;
class TDiagnostics;
class TEvaluationRessource;
class TXiCours;
class TXiRelationCoursRessource;
class TMasqueCours;
class TOptimisationsCoursPeres;
class TValeursPlaces;

class TJeuDeContraintesCours : public TJeuDeContraintes {
 public:
  // AOptimPere is not owned and may be null.
  TJeuDeContraintesCours(TBaseXiMrv& ABase, TOptimisationsCoursPeres* AOptimPere,
                         std::unique_ptr<TContexteContraintesCours> AContexteCours,
                         const TypeDiagnostics& ADiagnosticsAEliminer);
  ~TJeuDeContraintesCours() override;

  TContexteContraintesCours& ContexteCours() const;
  void FixerModeAutomatique(TypeModeAuto AModeAutomatique);
  TypeModeAuto ModeAutomatique() const { return FEnModeAutomatique; }
  void InitialiserProfils() override;
  void TracerProfils() override;

  void AppliquerContraintesCoursNumero(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                       const TypeDomaine& ADomaineApplication,
                                       TypeModeEvaluationCours AModeEvaluation,
                                       TDiagnostics* AAvecDiagnostic,
                                       TDiagnostics* AAvecDiagAssoupli,
                                       const TypeDiagnostics& ADiagnosticsInactifs,
                                       TValeursPlaces& AValeursPlaces,
                                       TypeModeAuto AModeAutomatique);
  // ACousinAIgnorer 0: none. The set takes the room counts (may be null).
  void AppliquerContraintesCoursNumero(
      const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
      const TypeDomaine& ADomaineApplication, TypeModeEvaluationCours AModeEvaluation,
      TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
      const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
      uint32_t ACousinAIgnorer, const TypeDomaine& ADomAnnulationCousin,
      TypeModeAuto AModeAutomatique,
      std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
  // An empty list keeps no list of courses to ignore at all.
  void AppliquerContraintesCoursNumero(
      const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
      const TypeDomaine& ADomaineApplication, TypeModeEvaluationCours AModeEvaluation,
      TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
      const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
      const std::vector<uint32_t>& ACousinsAIgnorer, const TypeDomaine& ADomAnnulationCousin,
      TypeModeAuto AModeAutomatique,
      std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
  // A placed course at its own place, on its weeks within ADomaine.
  void DiagnosticCoursASaPlace(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                               const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces,
                               const TypeDiagnostics& ADiagnosticsInactifs,
                               TypeModeAuto AModeAutomatique);
  void DiagnosticCoursAPlaceUnique(
      const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
      uint32_t APlace, TValeursPlaces& AValeursPlaces, const TypeDiagnostics& ADiagnosticsInactifs,
      TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli, TypeModeAuto AModeAutomatique,
      std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
  bool EstCoursPereHeterogene(uint32_t ANumeroCours) const;

  TOptimisationsCoursPeres* OptimPere() const { return FOptimPere; }
  TEvaluationRessource* EvaluationRessource() const { return FEvaluationRessource.get(); }
  // Not owned; the permutation constraints read it.
  TCoursPermutables* Permutables = nullptr;
  // Filled by the constraints during a best-place run.
  TypeEnsembleCardinal FCoursIncompatiblesDejaTraites;
  // The engine settings; the builder copies them in.
  bool ForcerModeAutomatique = false;
  bool EmpecherElevesEnCommunCoursFreres = true;
  bool OptimiserCousinsPeresHomogenes = true;
  // Best-place runs measure each day without the course at every place: for
  // comparison only.
  bool SansCacheDepart = false;

 protected:
  void PreparerContexte(TypeModeEvaluationCours AModeEvaluation, TDiagnostics* AAvecDiagnostic,
                        const TypeDiagnostics& ADiagnosticsInactifs,
                        TDiagnostics* AAvecDiagAssoupli);
  void AppliquerContraintes(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces);
  void EvaluerRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                        const TypeDomaine& ADomaineRessource, const TypeDomaine& ADomaine);
  void EvaluerRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero,
                              const TypeDomaine& ADomaineRessource, const TypeDomaine& ADomaine);
  int32_t NbOccurrencesNecessaires(TypeGenreRessource AGenre, uint32_t ANumero,
                                   const TypeDomaine& ADomaine);
  // ASiennes, when given, holds every relation of the resource under evaluation, read once for
  // its subjects and its cousins.
  void CalculerOccurrencesEtMatieres(const TypeDomaine& ADomaine,
                                     const std::vector<uint32_t>* ASiennes = nullptr);
  // AJourEvalueSeul keeps the cousins of the days the run evaluates alone.
  std::vector<uint32_t> CousinsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                           const TypeDomaine& ADomaine,
                                           const std::vector<uint32_t>* ASiennes = nullptr,
                                           bool AJourEvalueSeul = false);
  bool EstCousinAExclure(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // ACousin: the course's row, which the caller has read.
  bool EstCousinIgnorable(uint32_t ANumeroCours, const TypeCours& ACousin,
                          const TypeDomaine& ADomaine) const;
  bool EstCoursPereHeterogene(uint32_t ANumeroCours, const TypeCours& ALigne) const;
  void PreparerCousins(const std::vector<uint32_t>& ACousins, const TypeDomaine& ADomaine);
  // The weeks on which a place is closed, computed once per place in a
  // substitute run.
  TypeDomaine SemainesFermeesDePlace(uint32_t APlace, TypeGenrePeriode APeriode);
  static bool GenreEvalueEnCout(TypeGenreRessource AGenre);

  TBaseXiMrv& FBase;
  // The base's tables that every evaluation reads, looked up once.
  TXiCours& FCours;
  TXiRelationCoursRessource& FRelations;
  TValeursPlaces* FValeursPlacesPourParcours = nullptr;
  TypeModeAuto FEnModeAutomatique = cModeManuel;
  TOptimisationsCoursPeres* FOptimPere;
  TypeDomaine FDomainePourCache;
  struct TypeSemainesFermees {
    bool Calcule = false;
    TypeDomaine Domaine;
  };
  std::vector<TypeSemainesFermees> FCacheJoursFeries;
  // The relations a resource's cousins are gathered from, kept from one resource to the next
  // for their storage alone.
  TypeListeCardinalDomaine FCandidatsCousins;
  // The evaluated course's relations by resource, read once per run when it holds many
  // resources (a trial of candidates holds one for each): each resource's mask and occurrences
  // read his own relations of it there instead of in the relation index.
  TRelationsCoursParRessource FRelationsCoursEvalue;
  // A teacher's mask, kept for the next candidates whose relations of the course are alike.
  TMasqueProfesseurPartage FMasqueProfesseur;
  std::unique_ptr<TProfilCalcul> FProfilGeneral;
  std::unique_ptr<TProfilCalcul> FProfilEvaluerRessource;
  std::unique_ptr<TProfilCalcul> FProfilRechercheCousinsCours;
  std::unique_ptr<TProfilCalcul> FProfilRechercheCousinsRessource;
  std::unique_ptr<TProfilCalcul> FProfilMasqueCours;
  std::unique_ptr<TEvaluationRessource> FEvaluationRessource;
};

// The set used to place substitute courses; its context is for substitutes.
class TJeuDeContraintesSubstitut : public TJeuDeContraintesCours {
 public:
  using TJeuDeContraintesCours::TJeuDeContraintesCours;
};

}  // namespace calvane
