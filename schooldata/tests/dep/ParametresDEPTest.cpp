/*
 * Checks that the parameters serialise to a fixed layout, record only real changes and can be
 * rebuilt from those records. The fixture loads the defaults, then attaches a transaction base and
 * a persistence object whose FModifications list collects what the setters report.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/Flux.h"
#include "foundation/tests/base/BaseEssai.h"
#include "schooldata/dep/ParametresDEP.h"

namespace calvane {
namespace {

using namespace essai;

class ParametresDEP : public ::testing::Test {
 protected:
  void SetUp() override {
    FDep->InitialiserValeursParDefaut();
    FDep->SetBaseTrans(FBaseTrans);
    FDep->SetPersistance(FPersistance);
  }
  std::string Octets() {
    TMemoryStream flux;
    TBinaryFormatter f(flux);
    Serialiser(TFSElements::Format(), FDep.get(), f);
    return std::string(flux.Octets());
  }

  TRef<TBaseTransEssai> FBaseTrans = Creer<TBaseTransEssai>();
  TRef<TPersistanceEssai> FPersistance = Creer<TPersistanceEssai>();
  std::unique_ptr<TParametresDEP> FDep = CreerPossede<TParametresDEP>();
};

TEST_F(ParametresDEP, StoredAsTheThresholdThenTheHalfDayCount) {
  EXPECT_EQ(FDep->GetSeuilDEP(), 2.0 / 24);
  EXPECT_EQ(FDep->GetNombreDemiJourneesOuvrees(), 0);
  FDep->SetNombreDemiJourneesOuvrees(320);
  const std::string octets = Octets();
  // The explicit length is needed because the data holds zero bytes, at which a plain C string
  // would end. The threshold takes eight bytes and the count four, lowest byte first: 320 is
  // 0x140, hence 40 01 00 00.
  EXPECT_EQ(octets, std::string("\x55\x55\x55\x55\x55\x55\xB5\x3F"
                                "\x40\x01\x00\x00",
                                12));
  TMemoryStream flux(octets);
  TBinaryFormatter f(flux);
  auto lu = CreerPossede<TParametresDEP>();
  // Reading goes through a different format class from the one used for writing, so both must
  // agree on this layout.
  Deserialiser(TFSPersistanceParametresBase::Format(), lu.get(), f);
  EXPECT_EQ(lu->GetSeuilDEP(), 2.0 / 24);
  EXPECT_EQ(lu->GetNombreDemiJourneesOuvrees(), 320);
}

TEST_F(ParametresDEP, OnlyChangesAreRecordedAndReplayedByNumber) {
  // This equals the default already held, so nothing is recorded.
  FDep->SetSeuilDEP(2.0 / 24);
  EXPECT_TRUE(FPersistance->FModifications.empty());
  FDep->SetSeuilDEP(0.125);
  FDep->SetNombreDemiJourneesOuvrees(7);
  ASSERT_EQ(FPersistance->FModifications.size(), 2u);
  EXPECT_EQ(FPersistance->FModifications[0].Indice, 0);
  // The count is recorded under number 2, not 1; replay depends on these numbers.
  EXPECT_EQ(FPersistance->FModifications[1].Indice, 2);

  auto autre = CreerPossede<TParametresDEP>();
  for (size_t i = 0; i < 2; ++i) {
    TDictionnaireParametres valeurs;
    for (const auto& p : FPersistance->FModifications[i].Parametres) valeurs.Ajouter(p);
    autre->AppliquerModification(FPersistance->FModifications[i].Indice, valeurs);
  }
  EXPECT_EQ(autre->GetSeuilDEP(), 0.125);
  EXPECT_EQ(autre->GetNombreDemiJourneesOuvrees(), 7);
}

}  // namespace
}  // namespace calvane
