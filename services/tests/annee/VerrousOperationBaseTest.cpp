// The locks of a whole-base rewrite: given back in reverse when the operation ends, and on
// every other path, without the final compaction when the operation failed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/VerrousOperationBase.h"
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
