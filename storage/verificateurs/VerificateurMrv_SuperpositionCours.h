#pragma once

// Courses that share a resource on the same place and week. The search runs
// in six passes inside a transaction that is always rolled back: each pass
// simulates its corrections so that the next ones see the timetable as it
// would be after them. The correction then converts what the search found:
// fathers whose children overlap one another lose them to simple courses,
// cancellations of normal courses, deletion or cancellation of overlapping
// substitutes. It needs the timetable's analyser (IAnalyseSuperpositionCours):
// without it nothing is found.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "storage/cadre/VerificateursDonnees.h"

namespace calvane {

class TBaseXiMrv;

// The week set of a period's fortnight: 1 and 2 for the two fortnights, the
// weekly one for any other.
int32_t IndiceFrequenceDePeriode(TypeGenrePeriode APeriode);

// The findings of a search, with each overlapping father's children.
struct TypeSuperpositionsTrouvees {
  TypeSuperpositionsCours Cours;
  std::map<uint32_t, std::vector<uint32_t>> FilsDePere;
};

class TVerificateurSuperpositionCours final : public TVerificationTable {
 public:
  static constexpr uint32_t kNombreErreursMax = 200;

  // With ACorrigerAnnuel the overlaps of the annual timetable are cancelled;
  // without, their courses are only marked extracted for the user.
  TVerificateurSuperpositionCours(TBaseXiMrv& ABase, bool ACorrigerAnnuel)
      : FBaseXi(ABase), FCorrigerAnnuel(ACorrigerAnnuel) {}
  const char* NomClasse() const override { return "TVerificateurSuperposition"; }

  void Tester(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

  // The six passes: one error per pass that found something under
  // AErreurMere (made "**** SUPERPOSITION DE COURS" when null); at most
  // ANbErreurMax findings are written, ANbErreur counts them all.
  static void TrouverSuperpositionCours(TBaseXiMrv& ABase, uint32_t ANbErreurMax,
                                        bool ACoursAnnuelACorriger, uint32_t& ANbErreur,
                                        TRef<IErreur>& AErreurMere,
                                        TypeSuperpositionsTrouvees& ATrouvees);

 private:
  TBaseXiMrv& FBaseXi;
  bool FCorrigerAnnuel;
  TypeSuperpositionsTrouvees FTrouvees;
};

}  // namespace calvane
