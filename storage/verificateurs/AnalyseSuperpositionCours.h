#pragma once

// The timetable's overlap analyser as the course verifiers see it: which
// courses would be in the way of a course at a place on some weeks, and the
// weeks a course is evaluated on. The timetable layer, above this one,
// registers the implementation at start-up; without it the overlap search
// finds nothing to say. Main thread.

#include <cstdint>
#include <memory>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/Type_ObstaclesSuperposition.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXiMrv;

enum TypeModeAnalyseSuperposition : uint8_t {
  cAnalyseNormauxZavAnnuel,
  cAnalyseAvecSubstitutsZavAnnuel,
  cAnalyseZavSemaine,
  cAnalyseContraignante,
  cAnalyseNouvellesSuperpositions
};

enum TypePriseEnCompteAnnulations : uint8_t {
  cAnnulationsModeNormal,
  cAnnulationsModeIgnorer,
  cAnnulationsModeMemePlace,
  cAnnulationsModeReentrant
};

// The simple blockers of the last search, by kind.
struct TypeDetailGenantsSimples {
  TypeEnsembleCardinal Normaux;
  TypeEnsembleCardinal Substituts;
  TypeEnsembleCardinal Historiques;
  TypeEnsembleCardinal FreresNormaux;
};

// One analyser over one base for one date of effect and two modes.
class TAnalyseurSuperpositionCours {
 public:
  virtual ~TAnalyseurSuperpositionCours() = default;
  // A father whose children are studied among themselves; 0 for none.
  virtual void SetPereEnPersonnalisation(uint32_t ANumeroPere) = 0;
  // Raises for a missing course.
  virtual TypeObstaclesSuperposition ChercherGenants(uint32_t ANumeroCours,
                                                     const TypePlaceEtDuree& AEmplacement,
                                                     TypeObstaclesSuperposition AConditionsArret) = 0;
  virtual TypeDetailGenantsSimples DetailGenantsSimples() const = 0;
};

struct IAnalyseSuperpositionCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4BDD613F-E4F6-40F0-9640-DB752A189D25}");
  // The base outlives the analyser.
  virtual std::unique_ptr<TAnalyseurSuperpositionCours> CreerAnalyseur(
      TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet, TypeModeAnalyseSuperposition AMode,
      TypePriseEnCompteAnnulations AAnnulations) = 0;
  // The weeks of ADomaine a course is evaluated on by the automatic placement.
  virtual TypeDomaine DomainePourEvaluationCours(TBaseXiMrv& ABase, const TypeCours& ACours,
                                                 const TypeDomaine& ADomaine) = 0;
};

// The analysis registered in the interface registry; null when none is.
TRef<IAnalyseSuperpositionCours> AnalyseSuperpositionCours();

}  // namespace calvane
