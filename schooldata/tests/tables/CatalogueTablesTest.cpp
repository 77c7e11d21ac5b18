/*
 * Checks each table the catalogue registers inside one shared base, then the catalogue's own list.
 * The parameterised suite builds that base once and runs four tests per entry, the parameter
 * serving as index both of the entry and of the table. Because the base is reused, the test that
 * creates rows does so in a transaction it cancels. Three separate tests cover single names,
 * strictly rising ranks and the refusal of a table made before those it takes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/xi/IndexXi.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/tables/ArticleMrv.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// Gives a row's serialised form, driven by the table's type description, so that rows of a type
// unknown here can be compared as byte strings.
std::string OctetsEnregistrement(const TXiClientServeur_& ATable, const void* AEnregistrement) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  EcrireArticle(formateur, AEnregistrement, *ATable.Description().TypeInfo);
  std::string octets(static_cast<size_t>(flux.Size()), '\0');
  // Writing leaves the position at the end, so the copy needs this return to the start.
  flux.Seek(0, TypeOrigineFlux::Debut);
  flux.Read(octets.data(), flux.Size());
  return octets;
}

// Every table of the catalogue, the ones to come included: walked in the
// base's order, each one checked for what the common table form promises.
class CatalogueTables : public ::testing::TestWithParam<size_t> {
 protected:
  // The suite takes ownership from the smart pointer and deletes the base in TearDownTestSuite. No
  // special rows are created, which the final count of 0 in the index test relies on.
  static void SetUpTestSuite() { FBase = CreerBaseXi<TBaseTablesEssai>().release(); }
  static void TearDownTestSuite() {
    delete FBase;
    FBase = nullptr;
  }
  TXiClientServeur_& Table() const {
    return *FBase->GetTableFromIndex(static_cast<int32_t>(GetParam()));
  }
  static TBaseTablesEssai* FBase;
};
TBaseTablesEssai* CatalogueTables::FBase = nullptr;

TEST_P(CatalogueTables, IsCreatedUnderItsEntryInOrder) {
  EXPECT_EQ(Table().Classe().Nom, CatalogueTablesMrv().Entrees()[GetParam()].Nom);
}

TEST_P(CatalogueTables, NewRowRoundTripsThroughTheAllFieldsFormat) {
  TXiClientServeur_& table = Table();
  TTamponTemporaire nouvel(table);
  table.PreparerEnregistrementLecture(nouvel.get());
  const std::string octets = OctetsEnregistrement(table, nouvel.get());
  TMemoryStream flux(octets);
  TBinaryFormatter formateur(flux);
  TTamponTemporaire relu(table);
  LireArticle(formateur, relu.get(), *table.Description().TypeInfo);
  // A reader that skipped a trailing field would stop short of the end, even if the fields it did
  // read were right.
  EXPECT_EQ(flux.Position(), flux.Size());
  EXPECT_EQ(OctetsEnregistrement(table, relu.get()), octets);
}

TEST_P(CatalogueTables, ReferencesDesignateTablesOfTheBase) {
  for (const auto& reference : Table().ReferencesSortantes()) {
    for (TXiClientServeur_* destination : reference->TablesDestination()) {
      // An assertion, because the next check dereferences the pointer.
      ASSERT_NE(destination, nullptr) << reference->ToString();
      EXPECT_EQ(FBase->GetTableFromType(destination->Classe()), destination)
          << reference->ToString();
    }
  }
}

TEST_P(CatalogueTables, UniqueIndexesRefuseACopyOfARow) {
  TXiClientServeur_& table = Table();
  TTamponTemporaire nouvel(table);
  table.PreparerEnregistrementLecture(nouvel.get());
  bool copieRefusee = false;
  for (const auto& hook : table.Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook.get());
    // The Ident index is left out, as it does not make a second creation fail. The mode is asked
    // for this very row, so an index counts only if it declares this row unique.
    if (index && index != table.IndexIdent() &&
        index->Declaration().Declarer(nouvel.get()) == modeUnique)
      copieRefusee = true;
  }
  // Rows whose references are still 0: only the indexes are under test here.
  table.SetZeroToujoursAutorise(true);
  table.DebutTransaction();
  EXPECT_NE(table.Creer(nouvel.get()), 0u);
  if (copieRefusee)
    EXPECT_THROW(table.Creer(nouvel.get()), EExceptionCreationImpossible);
  else
    EXPECT_NE(table.Creer(nouvel.get()), 0u);
  // Undoes one or two creations, leaving the table empty for the other tests.
  table.AnnulerTransaction();
  table.SetZeroToujoursAutorise(false);
  EXPECT_EQ(table.NombreArticles(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Toutes, CatalogueTables,
                         ::testing::Range<size_t>(0, CatalogueTablesMrv().Entrees().size()),
                         [](const ::testing::TestParamInfo<size_t>& AInfo) {
                           std::string nom(CatalogueTablesMrv().Entrees()[AInfo.param].Nom);
                           // The index prefix keeps test names distinct, as the framework
                           // requires, even if two entries shared a name.
                           return std::to_string(AInfo.param) + "_" + nom;
                         });

// A domain's table registered a second time, by a central list as well as by
// its domain, would give the base two tables of one class.
TEST(CatalogueTablesOrdre, EveryTableHasASingleEntry) {
  std::set<std::string_view> vues;
  for (const TEntreeCatalogueTables& entree : CatalogueTablesMrv().Entrees())
    EXPECT_TRUE(vues.insert(entree.Nom).second) << entree.Nom;
}

// Two tables of one rank would be made in the order their domains happen to be
// read: every rank is a table's own.
TEST(CatalogueTablesOrdre, EveryTableHasARankOfItsOwn) {
  const auto& entrees = CatalogueTablesMrv().Entrees();
  // Comparing neighbours strictly proves order and uniqueness together: 10, 20, 20 fails on the
  // last pair.
  for (size_t i = 1; i < entrees.size(); ++i)
    EXPECT_LT(entrees[i - 1].Rang, entrees[i].Rang) << entrees[i - 1].Nom << " " << entrees[i].Nom;
}

TEST(CatalogueTablesOrdre, ATableBeforeTheTablesItTakesIsRefused) {
  TCatalogueTablesMrv catalogue;
  // With a single entry, nothing the table takes can exist when its turn comes, so building the
  // base must throw.
  catalogue.Enregistrer<TXiVille>(10, &TXiVille::CreerDansBase);
  struct TBaseVilleSeule : TBaseXi {
    explicit TBaseVilleSeule(const TCatalogueTablesMrv& ACatalogue)
        : TBaseXi(0), FCatalogue(ACatalogue) {}
    void CreerTables() override { FCatalogue.CreerTables(*this); }
    const TCatalogueTablesMrv& FCatalogue;
  };
  EXPECT_THROW(CreerBaseXi<TBaseVilleSeule>(catalogue), Exception);
}

}  // namespace
}  // namespace calvane
