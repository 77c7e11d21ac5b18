#pragma once

// The violation a constraint prepares before it writes into the grid: who
// and what is violated, on which weeks, over which places and lunch range,
// and how far beyond its threshold. A relaxed grid reads it at each refusal
// to turn the refusal into a potential violation. Main thread.

#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/grille/ParametresGrille.h"

namespace calvane {

class TBaseXiMrv;
class TValeursIntermediaires;
class TValeursPlaces;

struct TypePreViolation {
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaine;
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  uint32_t FDebutComplicite = 0;
  uint32_t FDureeComplicite = 0;
  uint32_t FCoursMaitre = 0;
  // Also holds whether the accomplices are subject 1's (FComplicesSontMat1).
  uint32_t FCoursEsclave = 0;
};

struct TypeDeltaSeuilViolation {
  bool FRespecte = true;
  int32_t FPlacesSupp = 0;
  int32_t FPlacesSupp2 = 0;
  int32_t FPlacesSupp3 = 0;
  int32_t FPlacesSupp4 = 0;
};

using TTableauValeursIntermediaires = std::vector<TValeursIntermediaires*>;

class TViolable {
 public:
  // AVIs: the constraint's counter grids, shared with it; null for none.
  TViolable(TBaseXiMrv* ABase, TypeDiagnostic ADiagnostic,
            const TTableauValeursIntermediaires* AVIs = nullptr);

  TypeDiagnostic DiagnosticPourViolation() const { return FDiagnosticPourViolation; }

  void PreparerViolation(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  // Places are week places; AFinMatin with every bit set means no lunch range.
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                       TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir);
  void PlagerViolationSemaine();
  void SurRequeteViolation(TypePreViolation& APreViolation,
                           TypeDeltaSeuilViolation& ADeltaSeuilViolation,
                           int32_t& AIncrement) const;

  TypePreViolation PreViolation;
  TypeDeltaSeuilViolation DeltaSeuilViolation;
  TValeursIntermediaires* ValeursIntermediairesResponsable = nullptr;
  const TTableauValeursIntermediaires* ToutesValeursIntermediaires;

 private:
  TBaseXiMrv* FBase;
  TypeDiagnostic FDiagnosticPourViolation;
  TypeInfoGrilleCalcul FInfoBase;
};

}  // namespace calvane
