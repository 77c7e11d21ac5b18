/*
 * Checks the pupil table: required references, uniqueness, presence dates, homonyms, majority and
 * contact details. The fixture first creates the empty exit regime and an account, because a pupil
 * cannot be created without references to them. Nouvel prepares a pupil that a test may still
 * alter, and Eleve stores one at once. Several reads are also tried with a row number past the
 * last one created, to pin down what they return for an unknown pupil.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/temps/CustomTime.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Eleves : public ::testing::Test {
 protected:
  Eleves() {
    // Registered before a pupil is prepared, because NouvelArticle copies this number into the new
    // pupil and a zero there is refused.
    FRegimesSortie.RegimeSortieVide = FRegimesSortie.Creer(TypeRegimeSortie{0, "", ""});
    TypeAuthentifiant compte = FComptes.NouvelArticle();
    compte.Login.Creer("eleve");
    FCompte = FComptes.Creer(compte);
  }
  // Nothing is stored yet. Both account fields point at the fixture's account, so a test can spoil
  // one field and know what caused the refusal.
  TypeEleve Nouvel(std::string ANom, std::string APrenom, TDateTime ANaissance) {
    TypeEleve eleve = FTable.NouvelArticle();
    eleve.Nom = std::move(ANom);
    eleve.Prenom = std::move(APrenom);
    eleve.InfoNaissance.Date = ANaissance;
    eleve.NumeroAuthentifiant = FCompte;
    eleve.NumeroAuthentifiantENT = FCompte;
    return eleve;
  }
  uint32_t Eleve(std::string ANom, std::string APrenom, TDateTime ANaissance = 40000) {
    return FTable.Creer(Nouvel(std::move(ANom), std::move(APrenom), ANaissance));
  }

  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  // These references are bound through FBase, so it has to be declared first.
  TXiRegimeSortie& FRegimesSortie = FBase->Table<TXiRegimeSortie>();
  TXiAuthentifiant& FComptes = FBase->Table<TXiAuthentifiant>();
  TXiEleve& FTable = FBase->Table<TXiEleve>();
  uint32_t FCompte = 0;
};

TEST_F(Eleves, ANewPupilHasNoIdPrvAndTheEmptyExitRegime) {
  const TypeEleve eleve = FTable.NouvelArticle();
  // The largest uint32_t value, not zero, marks a missing IdPrv.
  EXPECT_EQ(eleve.IdPrv, 4294967295u);
  EXPECT_EQ(eleve.ScolariteActive.NumeroRegimeSortie, FRegimesSortie.RegimeSortieVide);
  EXPECT_NE(eleve.ScolariteActive.NumeroRegimeSortie, 0u);
}

TEST_F(Eleves, ZeroIsRefusedInTheThreeRequiredFields) {
  // The third required field lies inside ScolariteActive, out of reach of a pointer to a direct
  // member of TypeEleve, so it is checked on its own after the loop.
  uint32_t TypeEleve::*requis[] = {&TypeEleve::NumeroAuthentifiant,
                                   &TypeEleve::NumeroAuthentifiantENT};
  for (auto champ : requis) {
    TypeEleve eleve = Nouvel("Dupont", "Jean", 40000);
    eleve.*champ = 0;
    EXPECT_THROW(FTable.Creer(eleve), EExceptionReferencementInvalide);
  }
  TypeEleve eleve = Nouvel("Dupont", "Jean", 40000);
  eleve.ScolariteActive.NumeroRegimeSortie = 0;
  EXPECT_THROW(FTable.Creer(eleve), EExceptionReferencementInvalide);
  // The same pupil left intact is accepted, so the zeros caused the refusals, and the failed
  // attempts left no row that would clash with this one.
  EXPECT_NE(FTable.Creer(Nouvel("Dupont", "Jean", 40000)), 0u);
}

TEST_F(Eleves, NationalNumbersAreUniqueWhenGiven) {
  TypeEleve a = Nouvel("A", "a", 1);
  TypeEleve b = Nouvel("B", "b", 1);
  TypeEleve c = Nouvel("C", "c", 1);
  c.NumeroNational = "123456789AB";
  // Neither a nor b is given a national number, and both are accepted.
  EXPECT_NE(FTable.Creer(a), 0u);
  EXPECT_NE(FTable.Creer(b), 0u);
  const uint32_t numeroC = FTable.Creer(c);
  EXPECT_EQ(FTable.EleveDeNumeroNational(""), 0u);
  EXPECT_EQ(FTable.EleveDeNumeroNational("123456789AB"), numeroC);
  TypeEleve d = Nouvel("D", "d", 1);
  d.NumeroNational = "123456789AB";
  EXPECT_THROW(FTable.Creer(d), EExceptionCreationImpossible);
  // Pupil a already has this name, first name and birth date apart from case, so case does not
  // make a pupil distinct.
  EXPECT_THROW(FTable.Creer(Nouvel("a", "A", 1)), EExceptionCreationImpossible);
}

TEST_F(Eleves, PresenceIncludesBothBoundsAndExitIsStrict) {
  TypeEleve eleve = Nouvel("Martin", "Paul", 38000);
  eleve.DateEntreeEtablissement = 45000;
  eleve.DateSortieEtablissement = 45100;
  const uint32_t parti = FTable.Creer(eleve);
  eleve = Nouvel("Martin", "Luc", 38000);
  eleve.DateEntreeEtablissement = 45000;
  const uint32_t present = FTable.Creer(eleve);
  struct {
    uint32_t Eleve;
    TDateTime Date;
    bool Present;
    bool SortiAvant;
  } const cas[] = {{parti, 44999, false, false},      {parti, 45000, true, false},
                   {parti, 45100, true, false},       {parti, 45101, false, true},
                   {present, 45000, true, false},     {present, 99999, true, false},
                   {present + 1, 45050, false, false}};
  // The first pupil is present on both 45000 and 45100, and has left before a date only from 45101
  // on. The second has no exit date set and is still present at 99999. An unknown pupil is neither
  // present nor gone.
  for (const auto& c : cas) {
    // Starting from -1 shows that DateSortieAvant writes its output even when it returns false: it
    // then sets 0.
    TDateTime sortie = -1;
    EXPECT_EQ(FTable.EstPresentALaDate(c.Eleve, c.Date), c.Present) << c.Eleve << " " << c.Date;
    EXPECT_EQ(FTable.DateSortieAvant(c.Eleve, c.Date, sortie), c.SortiAvant) << c.Date;
    EXPECT_EQ(sortie, c.SortiAvant ? 45100 : 0);
  }
  // A date outside the schooling is brought back to the nearer bound: 50000 becomes 45100 and 1
  // becomes 45000.
  EXPECT_EQ(FTable.DateDansScolarite(parti, 50000), 45100);
  EXPECT_EQ(FTable.DateDansScolarite(parti, 1), 45000);
  EXPECT_EQ(FTable.DateEntreeEtablissement(present + 1), DateInfinie);
}

TEST_F(Eleves, HomonymsIgnoreBlanksHyphensCaseAndAccents) {
  const uint32_t meme = Eleve("legall", "Anne Marie", 40000);
  Eleve("legall", "Anne Marie", 40001);
  const uint32_t accent = Eleve("Le Gall", "Anne-Marie", 40000.5);
  // Creation accepts this pupil beside the first one, although the homonym search treats them as
  // the same. The uniqueness rule is therefore stricter about what counts as equal than the
  // search.
  const uint32_t accentMeme = Eleve("Lé-Gall", "anne marie", 40000);
  // The birth date must match exactly, fraction included, so the pupils born at 40001 and 40000.5
  // stay out.
  EXPECT_EQ(FTable.ElevesHomonymes("LE GALL", "Anne-Marie", 40000),
            (std::vector<uint32_t>{meme, accentMeme}));
  EXPECT_EQ(FTable.ElevesHomonymes("LE GALL", "Anne-Marie", 40000.5),
            std::vector<uint32_t>{accent});
  // One letter short finds nobody, so the start of a name is not enough.
  EXPECT_TRUE(FTable.ElevesHomonymes("LE GAL", "Anne-Marie", 40000).empty());
}

TEST_F(Eleves, MajorityCountsDaysFromBirth) {
  const TDateTime maintenant = TUtilitaireDateTime::Maintenant();
  // Birth dates are counted back from now, so the result does not depend on the day the test runs:
  // 6576 days is of age, 6574 is not.
  const uint32_t majeur = Eleve("A", "a", maintenant - 6576);
  const uint32_t mineur = Eleve("B", "b", maintenant - 6574);
  // A birth date of 0 means unknown, so the pupil is not of age, however far back that date would
  // lie.
  const uint32_t sansDate = Eleve("C", "c", 0);
  EXPECT_TRUE(FTable.EstMajeur(majeur));
  EXPECT_FALSE(FTable.EstMajeur(mineur));
  EXPECT_FALSE(FTable.EstMajeur(sansDate));
  EXPECT_FALSE(FTable.EstMajeur(sansDate + 1));
}

TEST_F(Eleves, ContactReadsFallBackOnTheDefaults) {
  auto& coordonnees = FBase->Table<TXiCoordonnees>();
  TypeCoordonnees adresse = coordonnees.NouvelArticle();
  // An address made of blanks counts as no address.
  adresse.Email = "  ";
  TypeEleve eleve = Nouvel("A", "a", 1);
  eleve.NumeroCoordonnees = coordonnees.Creer(adresse);
  const uint32_t blanc = FTable.Creer(eleve);
  adresse.Email = "Eleve@Ecole.fr";
  eleve = Nouvel("B", "b", 1);
  eleve.NumeroCoordonnees = coordonnees.Creer(adresse);
  const uint32_t avecEmail = FTable.Creer(eleve);
  EXPECT_FALSE(FTable.AUnEmail(blanc));
  EXPECT_TRUE(FTable.AUnEmail(avecEmail));
  EXPECT_FALSE(FTable.AUnEmail(avecEmail + 1));
  // The search ignores case.
  EXPECT_EQ(FTable.ElevesDEmail("eleve@ecole.fr"), std::vector<uint32_t>{avecEmail});
  TypeCoordonnees lu;
  // For an unknown pupil the output receives the values of a new contact row.
  FTable.CoordonneesDEleve(avecEmail + 1, lu);
  EXPECT_EQ(lu.Email, coordonnees.NouvelArticle().Email);
}

}  // namespace
}  // namespace calvane
