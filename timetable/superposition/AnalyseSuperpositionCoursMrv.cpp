/*
 * Wraps the overlap analyser behind the interface that the course verifiers use. One object acts
 * as a factory: CreerAnalyseur gives the caller an analyser of its own, which forwards its calls
 * to the concrete one it holds. A caller names the personalised parent first if there is one, runs
 * the search, then reads the detail, which is sorted from what the search collected.
 */
#include "timetable/superposition/AnalyseSuperpositionCoursMrv.h"

#include "foundation/objet/ObjetInterfacable.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {

namespace {

class TAnalyseurSuperpositionCoursMrv final : public TAnalyseurSuperpositionCours {
 public:
  TAnalyseurSuperpositionCoursMrv(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                  TypeModeAnalyseSuperposition AMode,
                                  TypePriseEnCompteAnnulations AAnnulations)
      : FAnalyseur(ABase, ADateEffet, AMode, AAnnulations) {}

  // Has to come before ChercherGenants, because the search reads this parent number to decide
  // whether siblings can be in the way.
  void SetPereEnPersonnalisation(uint32_t ANumeroPere) override {
    FAnalyseur.SetPereEnPersonnalisation(ANumeroPere);
  }
  TypeObstaclesSuperposition ChercherGenants(uint32_t ANumeroCours,
                                             const TypePlaceEtDuree& AEmplacement,
                                             TypeObstaclesSuperposition AConditionsArret) override {
    return FAnalyseur.ChercherGenants(ANumeroCours, AEmplacement, AConditionsArret);
  }
  TypeDetailGenantsSimples DetailGenantsSimples() const override {
    TypeDetailGenantsSimples detail;
    // The four sets are filled by reference in the order normal, substitute, historic, normal
    // siblings; they share one type, so swapped arguments would still compile.
    FAnalyseur.GetDetailGenantsSimples(detail.Normaux, detail.Substituts, detail.Historiques,
                                       detail.FreresNormaux);
    return detail;
  }

 private:
  // Held by value, so the state of a search lives as long as this wrapper and belongs to it alone.
  TAnalyseurSuperposition FAnalyseur;
};

class TAnalyseSuperpositionCoursMrv final : public TObjetInterfacable,
                                            public virtual IAnalyseSuperpositionCours {
  CALVANE_CLASSE(TAnalyseSuperpositionCoursMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseSuperpositionCours)

 public:
  std::unique_ptr<TAnalyseurSuperpositionCours> CreerAnalyseur(
      TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet, TypeModeAnalyseSuperposition AMode,
      TypePriseEnCompteAnnulations AAnnulations) override {
    return std::make_unique<TAnalyseurSuperpositionCoursMrv>(ABase, ADateEffet, AMode,
                                                             AAnnulations);
  }
  TypeDomaine DomainePourEvaluationCours(TBaseXiMrv& ABase, const TypeCours& ACours,
                                         const TypeDomaine& ADomaine) override {
    return TDomainesPourCalcul::DomainePourEvaluationCours(ABase, ACours, ADomaine);
  }
};

}  // namespace

TRef<IAnalyseSuperpositionCours> CreerAnalyseSuperpositionCoursMrv() {
  return Creer<TAnalyseSuperpositionCoursMrv>();
}

}  // namespace calvane
