/*
 * Checks the byte format that TRuzXi reads and writes, through a small table whose articles live
 * in a map. A table is a head of Ident counter and row count, then one canary per article,
 * followed by its row in clear, by a length and enciphered blocks, or by nothing when the
 * conversion failed. Tests compare written bytes with bytes built by hand, or feed such bytes to
 * Lire and look at the map, the counter and the error. The last group feeds malformed tables and
 * expects a refusal that creates no article.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/ReglagesChiffrementRuz.h"
#include "foundation/basestockee/RuzXi.h"
#include "foundation/tests/OctetsEssai.h"
#include "platform/crypto/ChiffreurAES128.h"

namespace calvane {
namespace {

// A stored table of (Ident, Nom) rows kept in a map by number.
class TRuzEssai : public TRuzXi {
  CALVANE_CLASSE(TRuzEssai, TRuzXi)

 public:
  struct TLigne {
    uint32_t Ident = 0;
    std::string Nom;
  };

  TRuzEssai(bool AChiffre = false) : TRuzXi("ESSAI", {1, 0}), FChiffreEssai(AChiffre) {}

  // The map is ordered by number, so rows are written in ascending number whatever the order of
  // insertion.
  std::map<uint32_t, TLigne> Articles;
  uint32_t Compteur = 0;
  std::string NomRefuse = "\x01";  // an article with this name fails to convert
  // When set, a row with an empty name is given up on reading instead of being stored.
  bool AbandonnerNomVide = false;

 protected:
  bool EstChiffre() override { return FChiffreEssai; }
  // Writes the row that ArticleVersRuz has just put in FLigne. The order of the fields must match
  // LireLigne, since nothing in the bytes names them.
  void EcrireLigne(IFormatter& AFormateur) override {
    AFormateur.EcrireCardinal(FLigne.Ident);
    AFormateur.EcrireString(FLigne.Nom);
  }
  void LireLigne(IFormatter& AFormateur) override {
    AFormateur.LireCardinal(FLigne.Ident);
    AFormateur.LireString(FLigne.Nom);
  }
  std::vector<uint32_t> NumerosArticles() override {
    std::vector<uint32_t> numeros;
    for (auto& [numero, ligne] : Articles) numeros.push_back(numero);
    return numeros;
  }
  uint32_t GetCompteurIdent() override { return Compteur; }
  void SetCompteurIdent(uint32_t AIdent) override { Compteur = AIdent; }
  void ArticleVersRuz(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    FLigne = Articles.at(ANumero);
    // The error tells the base class not to write this row; the skip canary takes its place.
    if (FLigne.Nom == NomRefuse) AErreur = Creer<TErreur>("refusé");
  }
  void RuzVersArticle(uint32_t& AIdent, TRef<IErreur>& AErreur) override {
    // Comes before AIdent is set, so an abandoned row hands no Ident back to the caller.
    if (AbandonnerNomVide && FLigne.Nom.empty()) {
      AErreur = Creer<TErreurAbandonLectureArticle>();
      return;
    }
    AIdent = FLigne.Ident;
    // The next number is the size plus one, which stays unique because this class never erases an
    // article. A row with Ident 0 is not stored.
    if (AIdent != 0) Articles[static_cast<uint32_t>(Articles.size() + 1)] = FLigne;
  }

 private:
  bool FChiffreEssai;
  // The single row buffer between the two halves of each transfer: ArticleVersRuz then EcrireLigne
  // when writing, LireLigne then RuzVersArticle when reading. It holds one row at a time.
  TLigne FLigne;
};

Octets Ecrire(TRuzEssai& ATable) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  ATable.Serialiser(formateur, TFSTout::Format());
  return Contenu(flux);
}

// Reads the bytes into a new table; answers the error raised, if any.
TRef<IResultat> Lire(const Octets& AOctets, TRuzEssai& ATable) {
  TMemoryStream flux(Vue(AOctets));
  TBinaryFormatter formateur(flux);
  try {
    ATable.Deserialiser(formateur, TFSTout::Format());
  } catch (EResultat& e) {
    // An exception without a result still gives a non-null answer, so it cannot be mistaken for
    // success.
    return e.GetResultat() ? e.GetResultat() : Creer<TErreur>("?");
  }
  return nullptr;
}

const Octets kArticle = {0x41, 0x72, 0x54, 0x69};
// Takes the place of kArticle for an article that could not be converted; no row follows it.
const Octets kNonEcrit = {0x41, 0x6E, 0x45, 0x63};

TEST(RuzXi, EmptyTableWritesExactlyItsHead) {
  auto table = CreerPossede<TRuzEssai>();
  table->Compteur = 7;
  // The counter 7 comes first, low byte first, then a count of 0.
  EXPECT_EQ(Ecrire(*table), (Octets{7, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(RuzXi, ClearRowFollowsItsCanary) {
  auto table = CreerPossede<TRuzEssai>();
  table->Compteur = 3;
  table->Articles[1] = {3, "A"};
  EXPECT_EQ(Ecrire(*table), Entier(3) + Entier(1) + kArticle + Entier(3) + Chaine("A"));
}

TEST(RuzXi, FailedConversionWritesTheSkipCanaryAlone) {
  auto table = CreerPossede<TRuzEssai>();
  table->Articles[1] = {1, "\x01"};
  table->Compteur = 1;
  try {
    Ecrire(*table);
    FAIL() << "the failed article must be reported";
  } catch (EExceptionSerializationRuzDonnee& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Erreur de sérialisation RuzDonnee ESSAI");
  }
  // Ecrire loses its stream when the exception passes through it, so the table is written again
  // into a stream that this test keeps.
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  try {
    table->Serialiser(formateur, TFSTout::Format());
  } catch (EExceptionSerializationRuzDonnee&) {
  }
  // The failed article still counts in the head, and its canary stands in its place, so a reader
  // finds as many canaries as the count says.
  EXPECT_EQ(Contenu(flux), Entier(1) + Entier(1) + kNonEcrit);
}

TEST(RuzXi, SkippedRowIsReportedAndTheNextOneRead) {
  // A skipped row carries no data, so the next canary follows at once. The load reports the loss
  // but still stores Ident 4, as number 1.
  const Octets octets = Entier(9) + Entier(2) + kNonEcrit + kArticle + Entier(4) + Chaine("B");
  auto table = CreerPossede<TRuzEssai>();
  TRef<IResultat> erreur = Lire(octets, *table);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Erreur de désérialisation RuzDonnee ESSAI");
  ASSERT_EQ(table->Articles.size(), 1u);
  EXPECT_EQ(table->Articles[1].Nom, "B");
  EXPECT_EQ(table->Compteur, 9u);
}

TEST(RuzXi, IdentAboveTheCounterRaisesIt) {
  // The head says 2 but the row says 40. Keeping 2 would let a later creation reach an Ident
  // already taken.
  const Octets octets = Entier(2) + Entier(1) + kArticle + Entier(40) + Chaine("C");
  auto table = CreerPossede<TRuzEssai>();
  EXPECT_FALSE(Lire(octets, *table));
  EXPECT_EQ(table->Compteur, 40u);
}

TEST(RuzXi, AbandonedRowIsDroppedWithoutError) {
  const Octets octets = Entier(2) + Entier(1) + kArticle + Entier(2) + Chaine("");
  auto table = CreerPossede<TRuzEssai>();
  // RuzVersArticle then answers with TErreurAbandonLectureArticle, which the load treats as a
  // decision to drop the row and not as a failure.
  table->AbandonnerNomVide = true;
  EXPECT_FALSE(Lire(octets, *table));
  EXPECT_TRUE(table->Articles.empty());
}

TEST(RuzXi, RoundTripOfClearAndEncipheredTables) {
  for (bool chiffre : {false, true}) {
    auto source = CreerPossede<TRuzEssai>(chiffre);
    source->Compteur = 12;
    source->Articles[1] = {5, "Élève"};
    // This row takes 4 + 4 + 40 = 48 bytes, exactly three cipher blocks, which tries the padding
    // at a block boundary.
    source->Articles[2] = {12, std::string(40, 'x')};
    auto copie = CreerPossede<TRuzEssai>(chiffre);
    EXPECT_FALSE(Lire(Ecrire(*source), *copie)) << chiffre;
    ASSERT_EQ(copie->Articles.size(), 2u) << chiffre;
    EXPECT_EQ(copie->Articles[1].Nom, "Élève");
    EXPECT_EQ(copie->Articles[2].Ident, 12u);
    EXPECT_EQ(copie->Compteur, 12u);
  }
}

TEST(RuzXi, EncipheredRowDeciphersWithTheConfiguredKeyAndVector) {
  auto table = CreerPossede<TRuzEssai>(true);
  table->Compteur = 1;
  table->Articles[1] = {1, "A"};
  const Octets octets = Ecrire(*table);
  const Octets clair = Entier(1) + Chaine("A");  // 9 bytes, one block once padded
  ASSERT_EQ(octets.size(), 8u + 4u + 4u + 16u);
  EXPECT_EQ(Octets(octets.begin() + 8, octets.begin() + 16), kArticle + Entier(16));
  // A separate cipher object deciphers the block, so the test does not rely on the table's own
  // reading to confirm its writing.
  TChiffreurAES128 chiffreur(ReglagesChiffrementRuz().Cle);
  chiffreur.SetVecteurInitialisation(ReglagesChiffrementRuz().VecteurInitialisation);
  EXPECT_EQ(chiffreur.Dechiffrer(Octets(octets.begin() + 16, octets.end())), clair);
}

TEST(RuzXi, BuiltInKeyAndVectorAreFixed) {
  // Tables enciphered with one key and vector cannot be read with others, so a change to these
  // values would cut off data already stored.
  const auto& reglages = ReglagesChiffrementRuz();
  EXPECT_EQ(Octets(reglages.Cle.begin(), reglages.Cle.end()),
            (Octets{0x3A, 0x7C, 0x51, 0xE2, 0x94, 0x0B, 0xD8, 0x66, 0x2F, 0xC1, 0x83, 0x4E, 0x17,
                    0xB5, 0x69, 0xF0}));
  EXPECT_EQ(Octets(reglages.VecteurInitialisation.begin(), reglages.VecteurInitialisation.end()),
            (Octets{0x8D, 0x12, 0x6B, 0xA4, 0x37, 0xEE, 0x05, 0x9C, 0x71, 0x2A, 0xC6, 0x58, 0xB3,
                    0x0F, 0xE9, 0x44}));
}

struct CasHostile {
  // Also used as the suffix of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* Nom;
  Octets Octets_;
  bool Chiffre;
};

class RuzXiHostile : public testing::TestWithParam<CasHostile> {};

TEST_P(RuzXiHostile, RefusesWithoutCreatingAnything) {
  auto table = CreerPossede<TRuzEssai>(GetParam().Chiffre);
  // Derived exceptions match too; what counts is that bad input ends in an EResultat and not in
  // another exception or a crash.
  EXPECT_THROW(
      {
        TMemoryStream flux(Vue(GetParam().Octets_));
        TBinaryFormatter formateur(flux);
        table->Deserialiser(formateur, TFSTout::Format());
      },
      EResultat);
  EXPECT_TRUE(table->Articles.empty());
}

// The cases go from the head to the row: 3 bytes where 8 are needed, a count of -1, a million rows
// announced with none present, an unknown canary, then enciphered lengths. A length of -16 is a
// multiple of the block size, so a divisibility check alone would let it through. The last case
// has a valid length but bytes that do not decipher to a row.
INSTANTIATE_TEST_SUITE_P(
    Cas, RuzXiHostile,
    testing::Values(CasHostile{"ShortHead", {1, 0, 0}, false},
                    CasHostile{"NegativeCount", Entier(0) + Entier(-1), false},
                    CasHostile{"CountBeyondStream", Entier(0) + Entier(1000000), false},
                    CasHostile{"WrongCanary", Entier(0) + Entier(1) + Entier(0x12345678), false},
                    CasHostile{"HugeEncipheredLength",
                               Entier(0) + Entier(1) + kArticle + Entier(0x7FFFFFFF), true},
                    CasHostile{"NegativeEncipheredLength",
                               Entier(0) + Entier(1) + kArticle + Entier(-16), true},
                    CasHostile{"BadCiphertext",
                               Entier(0) + Entier(1) + kArticle + Entier(16) + Octets(16, 0xAB),
                               true}),
    [](const auto& info) { return std::string(info.param.Nom); });

}  // namespace
}  // namespace calvane
