// The locks of a whole-base rewrite: given back in reverse when the operation ends, and on
// every other path, without the final compaction when the operation failed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/VerrousOperationBase.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/tests/cours/VerrousPlacementEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using TTrace = essai::TTraceVerrous;

class TCoursVerrous : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TCoursVerrous, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  explicit TCoursVerrous(TTrace& ATrace) : FTrace(ATrace) {}
  void VerrouillerCompactage() override { FTrace.push_back("compactage+"); }
  void DeverrouillerCompactage() override { FTrace.push_back("compactage-"); }
  void CompacterTousCours(bool) override { FTrace.push_back("compacter"); }

 private:
  TTrace& FTrace;
};

class VerrousOperationBase : public testing::Test {
 protected:
  void Installer(bool ARefuserFairePlace) {
    FServices.Ajouter<IServiceCours>(Creer<TCoursVerrous>(FTrace));
    FServices.Ajouter<IServiceSubstitut>(
        Creer<essai::TSubstitutVerrousEssai>(FTrace, ARefuserFairePlace));
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TTrace FTrace;
};

TEST_F(VerrousOperationBase, AreGivenBackInReverseWithACompactionAtTheEnd) {
  Installer(false);
  {
    TVerrousOperationBase verrous(*FEssai.FBase, {});
    FTrace.push_back("operation");
    verrous.Rendre();
    verrous.Rendre();
  }
  EXPECT_EQ(FTrace, (TTrace{"compactage+", "faireplace+", "operation", "compactage-", "compacter",
                            "faireplace-"}));
}

TEST_F(VerrousOperationBase, AreGivenBackWhenTheOperationRaises) {
  Installer(false);
  EXPECT_THROW(
      {
        TVerrousOperationBase verrous(*FEssai.FBase, {});
        throw Exception("panne");
      },
      Exception);
  EXPECT_EQ(FTrace, (TTrace{"compactage+", "faireplace+", "compactage-", "faireplace-"}));
}

TEST_F(VerrousOperationBase, ALockThatCannotBeTakenGivesBackTheOnesHeld) {
  Installer(true);
  EXPECT_THROW(TVerrousOperationBase(*FEssai.FBase, {}), Exception);
  EXPECT_EQ(FTrace, (TTrace{"compactage+", "compactage-"}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Violations switched on are switched off for the operation and back on after it; violations
// already off are left alone, so that a base without stored violations is never asked to.
TEST_F(VerrousOperationBase, ViolationsGoOffAndBackOnOnlyWhenTheyWereOn) {
  FServices.Ajouter<IServicePlacementCoursDirect>(Creer<essai::TPlacementViolationsEssai>(FTrace));
  auto& calculateur = ParametresDeBase<TParametresCalculateur>(*FEssai.FBase);
  for (const bool actives : {true, false}) {
    FTrace.clear();
    calculateur.SetViolationsActives(actives);
    {
      TVerrousOperationBase verrous(*FEssai.FBase, {false, false, true});
      FTrace.push_back("operation");
      verrous.Rendre();
    }
    const TTrace attendue =
        actives ? TTrace{"violations-", "operation", "violations+"} : TTrace{"operation"};
    EXPECT_EQ(FTrace, attendue) << actives;
  }
}

}  // namespace
}  // namespace calvane
