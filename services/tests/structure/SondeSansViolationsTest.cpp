// A course probe holds the make-room lock and, when violations run, switches them off through
// the placement service; both come back in reverse whatever way the probe ends, and running
// violations are never switched on by a probe that found them off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/SondeSansViolations.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using TTrace = std::vector<std::string>;

class TSubstitutVerrou : public TObjetInterfacable, public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutVerrou, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  explicit TSubstitutVerrou(TTrace& ATrace) : FTrace(ATrace) {}
  void VerrouillerMajAnnulationsPourFairePlace() override { FTrace.push_back("faireplace+"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { FTrace.push_back("faireplace-"); }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }

 private:
  TTrace& FTrace;
};

class TPlacementViolations : public TObjetInterfacable,
                             public virtual IServicePlacementCoursDirect {
  CALVANE_CLASSE(TPlacementViolations, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePlacementCoursDirect)

 public:
  TPlacementViolations(TTrace& ATrace, bool ARefuser) : FTrace(ATrace), FRefuser(ARefuser) {}
  TypeObstaclesSuperposition Placer(const TypeDateEffet&, uint32_t, uint32_t, TypeGenrePeriode,
                                    uint32_t, const TypeDomaine&, const TypeDomaine&,
                                    TypeOptionsPlacementCours, std::vector<uint32_t>&, uint32_t&,
                                    TypeRefus&) override {
    return {};
  }
  TypeObstaclesSuperposition PoserFils(const TypeDateEffet&, uint32_t, uint32_t, TypeGenrePeriode,
                                       uint32_t, const TypeDomaine&, TypeOptionsPlacementCours,
                                       std::vector<uint32_t>&) override {
    return {};
  }
  TypeRefusMultiple Deposer(const TypeDateEffet&, const std::vector<uint32_t>&, const TypeDomaine&,
                            const TypeDomaine&, TypeOptionsDeposeCours) override {
    return {};
  }
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet&, const std::vector<uint32_t>&,
                                    const TypeDomaine&, const TypeDomaine&, uint32_t,
                                    TypeModeModifDomaine) override {
    return {};
  }
  void ActiverViolations(TypeOptionViolation AAction) override {
    if (FRefuser) throw EOperationNonApplicable("violations");
    FTrace.push_back(AAction == cDesactiverViolations ? "violations-" : "violations+");
  }
  void MettreAJourViolations(const std::vector<uint32_t>&, const TypeDomaine&, uint32_t,
                             TypeModeAuto) override {}

 private:
  TTrace& FTrace;
  bool FRefuser;
};

class SondeSansViolations : public testing::Test {
 protected:
  void Installer(bool AViolationsActives, bool ARefuser = false) {
    ParametresDeBase<TParametresCalculateur>(*FEssai.FBase)
        .SetViolationsActives(AViolationsActives);
    FServices.Ajouter<IServiceSubstitut>(Creer<TSubstitutVerrou>(FTrace));
    FServices.Ajouter<IServicePlacementCoursDirect>(Creer<TPlacementViolations>(FTrace, ARefuser));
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
