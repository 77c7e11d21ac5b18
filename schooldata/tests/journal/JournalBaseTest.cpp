/*
 * Checks the journal of operations kept in a base: how its oldest date is found, what a new entry
 * is filled with, and how raw codes become listed values. The fixture writes dated entries and can
 * register a description of the running program in a process-wide dictionary. NouvelArticle then
 * reads the clock, that description and the distribution country, so a test has to set them before
 * asking for an entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"

namespace calvane {
namespace {

class JournalBase : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The extension dictionary and the distribution country outlive the test. Without this reset, a
  // later test that expects no running program would find the one registered here. It also runs
  // after a failed check, and in tests that registered nothing.
  ~JournalBase() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    ReinitialiserPaysDistribution();
  }
  // Registers the description and also returns it, so that a test can compare an entry with the
  // program's own title and product word.
  TRef<IInformationApplication> Programme(const TypeVersion& AVersion, uint8_t AGenre) {
    TRef<IInformationApplication> information = Creer<TInformationApplicationCV>(AVersion, AGenre);
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information);
    return information;
  }
  uint32_t Entree(TDateTime ADate, TypeInfoBaseOperation AOperation) {
    TypeInformationBase entree = FJournal.NouvelArticle();
    entree.Date = ADate;
    entree.Operation = AOperation;
    return FJournal.Creer(entree);
  }

  // Base classes are built before members, so the tables exist when this reference is bound.
  TXiInformationBase& FJournal = Table<TXiInformationBase>();
};

// Entries are written out of date order, 2010, 2012, then 2011, so neither the first nor the last
// one created can pass for the oldest by position alone. They take numbers 1, 2 and 3, which the
// deletions rely on. An empty journal gives 0.
TEST_F(JournalBase, TheOldestOperationIsTheLastOfTheNewestFirstIndex) {
  EXPECT_EQ(FJournal.DatePlusAncienneOperation(), 0);
  Entree(EncoderDate(2010, 9, 1), IBO_Creation);
  const uint32_t recente = Entree(EncoderDate(2012, 6, 30), IBO_ImportGEPEleve);
  Entree(EncoderDate(2011, 1, 15), IBO_Conversion);
  EXPECT_EQ(FJournal.DatePlusAncienneOperation(), EncoderDate(2010, 9, 1));
  // The oldest gone, the next oldest; the newest alone is also the oldest.
  FJournal.Supprimer(1);
  EXPECT_EQ(FJournal.DatePlusAncienneOperation(), EncoderDate(2011, 1, 15));
  FJournal.Supprimer(3);
  EXPECT_EQ(FJournal.DatePlusAncienneOperation(), FJournal.Donnees(recente).Date);
}

TEST_F(JournalBase, ANewEntryIsDatedNowAndDescribesTheRunningProgram) {
  FJournal.SetMaintenant([] { return EncoderDate(2026, 12, 31) + 0.5; });
  // This entry must be made before Programme is called: it shows the defaults when no program is
  // registered, while the date and the Ok result are filled in all the same.
  TypeInformationBase sansProgramme = FJournal.NouvelArticle();
  EXPECT_EQ(sansProgramme.Date, EncoderDate(2026, 12, 31) + 0.5);
  EXPECT_EQ(sansProgramme.ResultatOperation, IBR_Ok);
  EXPECT_EQ(sansProgramme.ApplicationInfo.TypeAppli, IBTA_NonDefini);
  EXPECT_EQ(sansProgramme.ApplicationInfo.Version.NoVersion, 0u);
  EXPECT_EQ(sansProgramme.ApplicationInfo.TitreApplication, "");

  const TRef<IInformationApplication> programme = Programme({1, 2, 3, 4}, 4);
  DefinirPaysDistribution(IBP_SUISSE);
  const TypeInformationBase entree = FJournal.NouvelArticle();
  const TypeInfoBaseVersion& version = entree.ApplicationInfo.Version;
  EXPECT_EQ(std::vector<uint32_t>({version.NoVersion, version.NoSousVersion, version.NoRelease,
                                   version.NoSousRelease}),
            (std::vector<uint32_t>{1, 2, 3, 4}));
  // Kind code 4, given to Programme above, becomes the HTTP server type.
  EXPECT_EQ(entree.ApplicationInfo.TypeAppli, IBTA_ServeurHTTP);
  EXPECT_EQ(entree.ApplicationInfo.IDNomProduit, programme->MotProduit());
  EXPECT_EQ(entree.ApplicationInfo.TitreApplication, programme->Titre());
  EXPECT_EQ(entree.ApplicationInfo.PaysDistribution, IBP_SUISSE);
  // Only the application's part is described; the version of the base stays 0 in a new entry.
  EXPECT_EQ(entree.BaseInfo.NoVersion, 0u);
}

TEST(TypesInformationBase, KindCodesAndCountriesOutsideTheListsFallBack) {
  // The valid codes have a gap: 7 and 12 are known, while 8, 11 and 13 are not. A single upper
  // bound would let 8 and 11 through.
  const struct {
    uint8_t Code;
    TypeInfoBaseTypeApplication Attendu;
  } genres[] = {{0, IBTA_Monoposte},  {4, IBTA_ServeurHTTP}, {7, IBTA_ClientAdministration},
                {8, IBTA_NonDefini},  {11, IBTA_NonDefini},  {12, IBTA_Dalvarin},
                {13, IBTA_NonDefini}, {255, IBTA_NonDefini}};
  // The cast makes a failure print the code as a number, since a uint8_t is streamed as a
  // character.
  for (const auto& genre : genres)
    EXPECT_EQ(TypeInfoBaseTypeApplicationDe(genre.Code), genre.Attendu) << int(genre.Code);
  EXPECT_EQ(TypeInfoBasePaysDistributionDe(0), IBP_FRANCE);
  EXPECT_EQ(TypeInfoBasePaysDistributionDe(1), IBP_ITALIE);
  EXPECT_EQ(TypeInfoBasePaysDistributionDe(7), IBP_MAROC);
  // Code 7 is the last listed country. Beyond it the result is France, which an unknown code
  // therefore shares with code 0; kinds, by contrast, have an undefined value.
  EXPECT_EQ(TypeInfoBasePaysDistributionDe(8), IBP_FRANCE);
  EXPECT_EQ(TypeInfoBasePaysDistributionDe(200), IBP_FRANCE);
  // Only two parts of the version are given; the missing sub-release comes out as 0.
  const TypeInfoBaseVersion courte = InfoBaseVersionDe(TypeVersion{24, 5});
  EXPECT_EQ(courte.NoSousVersion, 5u);
  EXPECT_EQ(courte.NoSousRelease, 0u);
}

}  // namespace
}  // namespace calvane
