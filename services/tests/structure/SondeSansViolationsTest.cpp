// A course probe holds the make-room lock and, when violations run, switches them off through
// the placement service; both come back in reverse whatever way the probe ends, and running
// violations are never switched on by a probe that found them off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/SondeSansViolations.h"
#include "services/tests/cours/VerrousPlacementEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using TTrace = essai::TTraceVerrous;

class SondeSansViolations : public testing::Test {
 protected:
  void Installer(bool AViolationsActives, bool ARefuser = false) {
    ParametresDeBase<TParametresCalculateur>(*FEssai.FBase)
        .SetViolationsActives(AViolationsActives);
    FServices.Ajouter<IServiceSubstitut>(Creer<essai::TSubstitutVerrousEssai>(FTrace));
    FServices.Ajouter<IServicePlacementCoursDirect>(
        Creer<essai::TPlacementViolationsEssai>(FTrace, ARefuser));
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TTrace FTrace;
};

TEST_F(SondeSansViolations, RunningViolationsAreOffDuringTheProbeAndBackAfterIt) {
  Installer(true);
  {
    const TSondeSansViolations sonde(*FEssai.FBase);
    FTrace.push_back("sonde");
  }
  EXPECT_EQ(FTrace, (TTrace{"faireplace+", "violations-", "sonde", "violations+", "faireplace-"}));
}

TEST_F(SondeSansViolations, ViolationsFoundOffAreLeftAlone) {
  Installer(false);
  { const TSondeSansViolations sonde(*FEssai.FBase); }
  EXPECT_EQ(FTrace, (TTrace{"faireplace+", "faireplace-"}));
}

TEST_F(SondeSansViolations, BothComeBackWhenTheProbeRaises) {
  Installer(true);
  EXPECT_THROW(
      {
        const TSondeSansViolations sonde(*FEssai.FBase);
        throw Exception("refus du lien");
      },
      Exception);
  EXPECT_EQ(FTrace, (TTrace{"faireplace+", "violations-", "violations+", "faireplace-"}));
}

// A placement service that cannot switch violations stops the probe, the lock given back.
TEST_F(SondeSansViolations, ASwitchThatIsRefusedGivesTheLockBack) {
  Installer(true, true);
  EXPECT_THROW(TSondeSansViolations sonde(*FEssai.FBase), EOperationNonApplicable);
  EXPECT_EQ(FTrace, (TTrace{"faireplace+", "faireplace-"}));
}

}  // namespace
}  // namespace calvane
