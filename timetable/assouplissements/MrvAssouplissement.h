#pragma once

// Relaxations: rules that let a soft constraint be broken a limited number of
// times per resource instead of refusing a place. One names a diagnostic, the
// kinds of resources and the weeks it covers, and compares three thresholds:
// the constraint as stated, the constraint relaxed, and a week-by-week
// allowance the user forced. The concrete relaxations of each diagnostic
// derive from these. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "storage/cadre/Persistable.h"
#include "timetable/contraintes/MrvViolable.h"

namespace calvane {

class TBaseXiMrv;

// A week-by-week allowance the user granted for one violation.
struct TypeViolationForcee {
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaineForce;
  std::array<TypeDeltaSeuilViolation, kNombreSemainesViolation> FDeltaHebdo{};
};

class TAssouplissement : public TPersistable {
 public:
  // Keeps the base.
  TAssouplissement(TBaseXiMrv& ABase, const TypeDomaine& ADomaine,
                   const TypeGenresRessource& AGenresRessource, TypeDiagnostic ADiagnostic,
                   TypeGenreAssouplissement AGenre);
  ~TAssouplissement() override = default;

  // The calculator parameters of the kind.
  virtual int32_t GetNbViolationsAutoriseesParRessource() const;
  virtual bool GetActif() const;
  virtual void InitialiserSeuilsActifs(int32_t AValeur) = 0;
  // Through the calculator-parameters service of the base; on the parameters
  // themselves when the base lists none.
  virtual void SetActif(bool AValeur);
  virtual void SetNbViolations(int32_t AValeur);
  virtual std::string StrSeuilPlus() const { return "N.A."; }
  virtual std::string StrSeuilNormal(const TypeIdentiteViolation& /*AIdentite*/) const {
    return "rien";
  }
  virtual void DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                const TypeQuantiteViolation& AQuantite,
                                TypeDeltaSeuilViolation& AResultat) const;
  // Relaxed, anything is accepted unless a subclass says otherwise.
  virtual void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const;
  virtual bool ConditionEnPlus(const TypeIdentiteViolation& /*AIdentite*/) const { return true; }
  // False without AForce; else the forced week's allowance against the
  // overshoot of the violable's responsible counters at (week, place).
  virtual bool CalculerReincrement(int32_t ASemaine, uint32_t APlace, int32_t& AIncrement,
                                   const TViolable& AViolable,
                                   const TypeViolationForcee& AContenuForce, bool AForce) const;
  // When the allowance's extra places reach the overshoot, the increment
  // that uses them up.
  virtual bool CalculerReincrementForce(int32_t ADepassement,
                                        const TypeDeltaSeuilViolation& ADeltaMax,
                                        int32_t& AIncrement) const;

  bool DansSeuilPlus(const TypeDeltaSeuilViolation& ADeltaNormal) const;
  // False as soon as a forced week of ADomaine covers the normal delta.
  bool DansSeuilForce(const TypeDeltaSeuilViolation& ADeltaNormal, const TypeDomaine& ADomaine,
                      const TypeViolationForcee& AForce) const;
  // Traces a violation appearing or disappearing on the relaxation's weeks.
  void ReviserDomaine(const TypeDomaine& ANouveau, const TypeDomaine& AAncien) const;

  TypeGenreAssouplissement Genre() const { return FGenre; }
  TypeDiagnostic Diagnostic() const { return FDiagnostic; }
  const TypeGenresRessource& GenresRessource() const { return FGenresRessource; }
  const TypeDomaine& Domaine() const { return FDomaine; }

 protected:
  TBaseXiMrv& FBase;
  TypeGenreAssouplissement FGenre;
  TypeDiagnostic FDiagnostic;
  TypeGenresRessource FGenresRessource;
  TypeDomaine FDomaine;
};

// A relaxation held by itself rather than in the calculator parameters.
class TPseudoAssouplissement : public TAssouplissement {
 public:
  // Inactive, with no violation allowed.
  TPseudoAssouplissement(TBaseXiMrv& ABase, const TypeDomaine& ADomaine,
                         const TypeGenresRessource& AGenresRessource, TypeDiagnostic ADiagnostic);

  int32_t GetNbViolationsAutoriseesParRessource() const override { return FNbViolations; }
  bool GetActif() const override { return FActif; }
  void InitialiserSeuilsActifs(int32_t /*AValeur*/) override {}
  // On with no violation allowed allows one.
  void SetActif(bool AValeur) override;
  // None allowed switches it off.
  void SetNbViolations(int32_t AValeur) override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const override;
  bool CalculerReincrement(int32_t /*ASemaine*/, uint32_t /*APlace*/, int32_t& /*AIncrement*/,
                           const TViolable& /*AViolable*/,
                           const TypeViolationForcee& /*AContenuForce*/,
                           bool /*AForce*/) const override {
    return false;
  }

 private:
  bool FActif = false;
  uint8_t FNbViolations = 0;
};

class TJeuDAssouplissements {
 public:
  explicit TJeuDAssouplissements(std::vector<std::unique_ptr<TAssouplissement>> ATab)
      : FTab(std::move(ATab)) {}

  int32_t Count() const { return static_cast<int32_t>(FTab.size()); }
  // The first whose diagnostic is ADiagnostic, whose kinds hold AGenre and
  // whose weeks meet ADomaine; null when none.
  TAssouplissement* Element(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                            const TypeDomaine& ADomaine) const;
  // A potential violation (its identity and its weeks); the potential
  // violations live above the relaxations.
  template <class V>
  TAssouplissement* Element(const V& AViolation) const {
    return Element(static_cast<TypeDiagnostic>(AViolation.Identite().FDiagnostic),
                   AViolation.Identite().FGenreRessource, AViolation.Domaine());
  }
  TAssouplissement* Element(const TypeViolation& AViolation) const;

  bool JeuActif = true;

 private:
  std::vector<std::unique_ptr<TAssouplissement>> FTab;
};

}  // namespace calvane
