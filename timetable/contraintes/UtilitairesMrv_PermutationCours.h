#pragma once

// For a course evaluated for a permutation: each course in its way that could
// exchange places with it, with what prevents the exchange on each side. The
// permutation constraints only read it; a permutation evaluation fills it
// before they do. Main thread.

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXiMrv;

// The explanations of one side's diagnostics of an exchange, kept for display;
// whoever fills the table gives them.
struct IDiagsPourHintsPermutable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D3A34EF7-5D8D-4AA9-A815-14BC5688E087}");
};

struct TypeCoursPermutable {
  uint32_t NumeroCible = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeGenrePeriode PeriodeCible = SemaineA;
  // What keeps the other course from the evaluated course's place.
  TypeDiagnostics DiagnoCible;
  // What keeps the evaluated course from the other's place.
  TypeDiagnostics DiagnoOrigine;
  // The two overlap, so they cannot exchange.
  bool Superpose = false;
  TRef<IDiagsPourHintsPermutable> IDiagsPourHintsCible;
  TRef<IDiagsPourHintsPermutable> IDiagsPourHintsOrigine;
};

class TCoursPermutables {
 public:
  explicit TCoursPermutables(TBaseXiMrv& ABaseXi) : FBaseXi(ABaseXi) {}
  ~TCoursPermutables() { FermerCoursPermutables(); }
  TCoursPermutables(const TCoursPermutables&) = delete;
  TCoursPermutables& operator=(const TCoursPermutables&) = delete;

  bool EstCoursNumeroPermutable(uint32_t ANumeroCours) const;
  // Both sets are emptied first; they receive the row's diagnostics even when
  // the two courses overlap.
  bool EstCoursNumeroPermutable(uint32_t ANumeroCours, TypeDiagnostics& ADiagCoursSource,
                                TypeDiagnostics& ADiagCoursCible) const;
  // One row per target course, as a unique key: a second row for the same
  // target is refused (false) and the first one stays.
  bool AjouterCoursPermutable(const TypeCoursPermutable& ALigne);
  void FermerCoursPermutables() { FTableCoursPermutables.reset(); }

  TBaseXiMrv& BaseXi() const { return FBaseXi; }

 private:
  TBaseXiMrv& FBaseXi;
  // Absent until filled.
  std::unique_ptr<std::map<uint32_t, TypeCoursPermutable>> FTableCoursPermutables;
};

}  // namespace calvane
