/*
 * Tests how stored base parameters are read back. The first part checks which parameter names are
 * accepted for a given product and file version. The rest covers the object that keeps deleted
 * rows grouped by table: the fixture builds byte sequences by hand, writes or reads the object
 * through a binary formatter, and compares bytes and contents. Malformed sequences must end in a
 * read error with a precise message.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "schooldata/parametresbase/RuzParametresBaseMrv.h"
#include "schooldata/parametresbase/RuzParametresMrv_ArticlesSupprimesDalvarin.h"

namespace calvane {
namespace {

using essai::TBaseStockeeEssai;
using essai::TypeClasseStockee;

TEST(ParametresBaseMrv, OlderNamesOfThisProductAreReadUnderTodaysName) {
  const struct {
    const char* lu;
    uint8_t produit;
    TypeVersion version;
    const char* attendu;
    bool accepte;
  } cas[] = {
      {"TPS", PQS_CALVANE, {11, 9, 9, 9}, "ANNEE", true},
      {"TPS", PQS_CALVANE, {12, 0, 0, 0}, "ANNEE", false},
      {"TPS", PQS_ZAV, {11, 0, 0, 0}, "ANNEE", false},
      {"TPS", PQS_MORVEX, {11, 0, 0, 0}, "ANNEE", false},
      {"tps", PQS_CALVANE, {11, 0, 0, 0}, "ANNEE", false},
      {"annee", PQS_CALVANE, {11, 0, 0, 0}, "ANNEE", true},
      {"LIBH", PQS_CALVANE, {19, 5, 0, 0}, "LIBL", true},
      {"CFG", PQS_CALVANE, {19, 5, 0, 0}, "PCF", true},
      {"IDN", PQS_CALVANE, {19, 5, 0, 0}, "PID", true},
      {"LIBH", PQS_CALVANE, {20, 0, 0, 0}, "LIBL", false},
      {"CFG", PQS_CALVANE, {20, 0, 0, 0}, "PCF", false},
      {"IDN", PQS_CALVANE, {20, 0, 0, 0}, "PID", false},
      {"PID", PQS_CALVANE, {25, 0, 0, 0}, "PID", true},
      {"PID", PQS_CALVANE, {25, 0, 0, 0}, "PCF", false},
  };
  for (const auto& c : cas) {
    // Names the case in a failure message. The product goes through to_string because a uint8_t
    // sent to a stream would be printed as a character.
    const std::string contexte =
        std::string(c.lu) + " " + c.version.EnChaine() + " " + std::to_string(c.produit);
    if (c.accepte) {
      EXPECT_NO_THROW(TRuzParametresBaseMorvex::VerifierNom(c.lu, c.produit, c.version, c.attendu))
          << contexte;
      continue;
    }
    try {
      TRuzParametresBaseMorvex::VerifierNom(c.lu, c.produit, c.version, c.attendu);
      // Reached only if the name was wrongly accepted; it does not throw, so the loop goes on to
      // the next case.
      ADD_FAILURE() << contexte;
    } catch (const EExceptionLectureFichier& erreur) {
      EXPECT_EQ(std::string(erreur.what()), "Nom de paramètres de base incorrect (décalage ?)")
          << contexte;
    }
  }
}

// Holds a base, an object tied to it, and helpers that build and read byte sequences. Storage
// registration is done once for the suite and not before each test.
class ArticlesSupprimes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockage(); }

  // A stored class row as the all-fields format writes it.
  static Octets Article(int32_t AIdent, std::string_view ANom) {
    // The row repeats the identifier: once in the header, followed by the row's length in bytes,
    // and once at the start of the row itself. The length covers only the row, not the leading
    // byte or the header.
    const Octets ligne = Entier(AIdent) + Chaine(ANom);
    return Octets{0x00} + Entier(AIdent) + Entier(static_cast<int32_t>(ligne.size())) + ligne;
  }
  // Reads into the fixture's own object, so what an earlier call or the test left in it is still
  // there when reading starts. The tests use this to check that old contents are replaced.
  void Lire(const Octets& AOctets) {
    TMemoryStream flux(Vue(AOctets));
    TBinaryFormatter formateur(flux);
    FObjet.Deserialiser(formateur, TFSTout::Format());
  }

  // Must stay ahead of FObjet: members are initialised in the order of declaration, and FObjet is
  // built from this pointer.
  TRef<TBaseStockeeEssai> FBase = Creer<TBaseStockeeEssai>();
  TRuzArticlesSupprimes FObjet{FBase.get()};
};

TEST_F(ArticlesSupprimes, AnEmptyObjectIsAZeroCount) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  FObjet.Serialiser(formateur, TFSTout::Format());
  EXPECT_EQ(Contenu(flux), (Octets{0x00, 0x00, 0x00, 0x00}));
  // Indexing inserts an empty list under this name, so the object is no longer empty and the read
  // has something to remove.
  FObjet.Articles()["CLASSE"];
  Lire(Contenu(flux));
  EXPECT_TRUE(FObjet.Articles().empty());
}

TEST_F(ArticlesSupprimes, RowsAreWrittenByTableAndReadBackThroughIt) {
  // The row is given with identifier 0 and receives its number on creation; as the first class it
  // gets 1, the value expected in the bytes below.
  const uint32_t sixieme = FBase->FClasses->Creer(TypeClasseStockee{0, "6e"});
  FObjet.Articles()["CLASSE"].push_back(
      CreerPossede<TArticleRuzXiSerialise>(FBase->FRuzClasses.get(), sixieme));
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  FObjet.Serialiser(formateur, TFSTout::Format());
  // The layout is the number of tables, then for each table its name, its number of rows and the
  // rows.
  const Octets attendu = Entier(1) + Chaine("CLASSE") + Entier(1) + Article(1, "6e");
  EXPECT_EQ(Contenu(flux), attendu);
  // Emptied first, so that the row found afterwards can only come from the bytes.
  FObjet.Articles().clear();
  Lire(attendu);
  ASSERT_EQ(FObjet.Articles().at("CLASSE").size(), 1u);
  EXPECT_EQ(FObjet.Articles().at("CLASSE")[0]->GetIdent(), 1u);
}

// The count announces two tables with the same name. The second list replaces the first and is not
// added to it: rows 2 and 3 remain, and row 1 is gone.
TEST_F(ArticlesSupprimes, ARepeatedTableKeepsTheSecondList) {
  Lire(Entier(2) + Chaine("CLASSE") + Entier(1) + Article(1, "6e") + Chaine("CLASSE") + Entier(2) +
       Article(2, "5e") + Article(3, "4e"));
  ASSERT_EQ(FObjet.Articles().size(), 1u);
  const auto& articles = FObjet.Articles().at("CLASSE");
  ASSERT_EQ(articles.size(), 2u);
  EXPECT_EQ(articles[0]->GetIdent(), 2u);
  EXPECT_EQ(articles[1]->GetIdent(), 3u);
}

// The unknown tables announce no rows, so the name alone causes the refusal. The counts are
// refused as such, with the number in the message: 50 is followed by a single table name, and
// 2147483647 by nothing, so neither may lead to reading or reserving that many entries.
TEST_F(ArticlesSupprimes, HostileStreamsAreRefusedWithAReadError) {
  const struct {
    Octets octets;
    const char* message;
  } cas[] = {
      {Entier(1) + Chaine("ABSENTE") + Entier(0),
       "Table inconnue dans les articles supprimés : ABSENTE"},
      {Entier(1) + Chaine("ELEVEX") + Entier(0),
       "Table inconnue dans les articles supprimés : ELEVEX"},
      {Entier(-1), "Nombre incorrect dans les articles supprimés : -1"},
      {Entier(50) + Chaine("CLASSE"), "Nombre incorrect dans les articles supprimés : 50"},
      {Entier(1) + Chaine("CLASSE") + Entier(0x7FFFFFFF),
       "Nombre incorrect dans les articles supprimés : 2147483647"},
  };
  for (const auto& c : cas) {
    try {
      Lire(c.octets);
      ADD_FAILURE() << c.message;
    } catch (const EReadError& erreur) {
      EXPECT_EQ(std::string(erreur.what()), c.message);
    }
  }
  // Here the count is plausible but the row breaks off after two bytes. Only the general exception
  // type is required, as the failure comes from within the row.
  EXPECT_THROW(Lire(Entier(1) + Chaine("CLASSE") + Entier(1) + Octets{0x00, 0x01}), Exception);
}

// Without a base there is nothing to look a table name up in, so even "CLASSE", accepted by the
// tests above, is refused.
TEST(ArticlesSupprimesSansBase, EveryTableIsUnknown) {
  TRuzArticlesSupprimes objet;
  const Octets octets = Entier(1) + Chaine("CLASSE") + Entier(0);
  TMemoryStream flux(Vue(octets));
  TBinaryFormatter formateur(flux);
  EXPECT_THROW(objet.Deserialiser(formateur, TFSTout::Format()), EReadError);
}

}  // namespace
}  // namespace calvane
