#pragma once

// A potential violation: what would be broken if a course were placed where
// a soft constraint left a pre-violation (resource, days, span, diagnostic,
// weeks, and the places the accomplice courses hold). The classes of
// particular diagnostics derive from this one and are declared in a registry
// by diagnostic; a diagnostic without a class gives this one. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/contraintes/MrvViolable.h"
#include "timetable/diagnostics/MrvDiagnostic.h"

namespace calvane {

class TBaseXiMrv;

struct TypeInfosPoseViolation {
  // The father course is lifted from its place for the test.
  bool PereEstDepose = false;
  uint32_t PlaceTestee = 0;
  TypeGenrePeriode FrequenceTestee = SemaineAB;
};

class TViolationPotentielle {
 public:
  // Copies the pre-violation but its master and slave courses. Keeps the base.
  TViolationPotentielle(TBaseXiMrv& ABase, const TypePreViolation& APreViolation);
  virtual ~TViolationPotentielle() = default;

  virtual std::string FormatViolation() const;
  // What the course ANumeroCours adds to this violation when it starts at the
  // tested place; without PereEstDepose the tested place becomes its real
  // place, written back into AInfosPose.
  virtual TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                             TypeInfosPoseViolation& AInfosPose,
                                                             bool AEstCoursEvalue,
                                                             uint32_t& ANumeroMaitre) const;
  // The same identity, compared as its 16-byte key.
  virtual bool EstFusionnableAvec(const TViolationPotentielle& AViolation) const;

  // The same resource or one related to it.
  bool ConcerneLaMemeRessourceQue(const TypeIdentiteViolation& AIdentite) const;

  const TypeIdentiteViolation& Identite() const { return FIdentite; }
  const TypeDomaine& Domaine() const { return FDomaine; }
  uint32_t DebutDP() const { return FDebutDP; }
  uint32_t DureeDP() const { return FDureeDP; }
  // A grid merging two potential violations of one identity keeps one.
  void RestreindreDomaine(const TypeDomaine& ADomaine) { FDomaine = FDomaine * ADomaine; }
  void EtendreDomaine(const TypeDomaine& ADomaine) { FDomaine = FDomaine + ADomaine; }

 protected:
  TBaseXiMrv& FBase;
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaine;
  // FDebutDP equal to the grid's places per week: no lunch window.
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  uint32_t FDebutComplicite = 0;
  uint32_t FDureeComplicite = 0;
};

using TFabriqueViolationPotentielle = std::unique_ptr<TViolationPotentielle> (*)(
    TBaseXiMrv& ABase, const TypePreViolation& APreViolation);

// The class of every diagnostic of the set; a later declaration replaces an
// earlier one.
void DeclarerClasseViolation(const TypeDiagnostics& ADiagnostics,
                             TFabriqueViolationPotentielle AClasse);
void InitialiserClassesViolation();
std::unique_ptr<TViolationPotentielle> InstancierViolation(TBaseXiMrv& ABase,
                                                           const TypePreViolation& APreViolation);

}  // namespace calvane
