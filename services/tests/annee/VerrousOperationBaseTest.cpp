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
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using TTrace = std::vector<std::string>;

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

class TSubstitutVerrous : public TObjetInterfacable, public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutVerrous, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  TSubstitutVerrous(TTrace& ATrace, bool ARefuser) : FTrace(ATrace), FRefuser(ARefuser) {}
  void VerrouillerMajAnnulationsPourFairePlace() override {
    if (FRefuser) throw Exception("refus");
    FTrace.push_back("faireplace+");
  }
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
  bool FRefuser;
};

class VerrousOperationBase : public testing::Test {
 protected:
  void Installer(bool ARefuserFairePlace) {
    FServices.Ajouter<IServiceCours>(Creer<TCoursVerrous>(FTrace));
    FServices.Ajouter<IServiceSubstitut>(Creer<TSubstitutVerrous>(FTrace, ARefuserFairePlace));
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

class TPlacementVerrous : public TObjetInterfacable, public virtual IServicePlacementCoursDirect {
  CALVANE_CLASSE(TPlacementVerrous, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePlacementCoursDirect)

 public:
  explicit TPlacementVerrous(TTrace& ATrace) : FTrace(ATrace) {}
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
    FTrace.push_back(AAction == cDesactiverViolations ? "violations-" : "violations+");
  }
  void MettreAJourViolations(const std::vector<uint32_t>&, const TypeDomaine&, uint32_t,
                             TypeModeAuto) override {}

 private:
  TTrace& FTrace;
};

// Violations switched on are switched off for the operation and back on after it; violations
// already off are left alone, so that a base without stored violations is never asked to.
TEST_F(VerrousOperationBase, ViolationsGoOffAndBackOnOnlyWhenTheyWereOn) {
  FServices.Ajouter<IServicePlacementCoursDirect>(Creer<TPlacementVerrous>(FTrace));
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
