/*
 * Checks the rules of the tables that mirror national lists: which fields must be unique, which
 * rows are protected from change, and in what order or by what key rows are found. The fixture
 * builds a test base holding an empty exit regime and three establishments, and its helpers create
 * pupils and divisions through the controlled Creer. A refusal therefore arrives as a typed
 * exception, and the tests check that type to tell a duplicate from an invalid reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// Holds the base and references to its most used tables; googletest builds a new fixture for each
// test, so no row passes from one test to another.
class MiroirsNationaux : public ::testing::Test {
 protected:
  MiroirsNationaux() {
    // The number of the empty regime must be stored before pupils are created: NouvelArticle of
    // the national pupils puts it in each new article, and a pupil without a regime is refused.
    FRegimesSortie.RegimeSortieVide = FRegimesSortie.Creer(TypeRegimeSortie{0, "", "Aucun"});
    // Establishments 2 and 3 of the base, beside the principal one.
    FBase->CreerEtablissementBaseSecondaire("Second");
    FBase->CreerEtablissementBaseSecondaire("Troisième");
  }
  // The exit regime comes from NouvelArticle, so a refusal seen through this helper concerns the
  // name, the birth date or the national number given by the test.
  uint32_t EleveGEP(std::string ANom, std::string APrenom, TDateTime ANaissance,
                    std::string ANumeroNational) {
    TypeEleveGEP eleve = FElevesGEP.NouvelArticle();
    eleve.Nom = std::move(ANom);
    eleve.Prenom = std::move(APrenom);
    eleve.InfoNaissance.Date = ANaissance;
    eleve.NumeroNational = std::move(ANumeroNational);
    return FElevesGEP.Creer(eleve);
  }
  uint32_t Division(std::string ANom, bool APartie, uint32_t AEtablissementBase) {
    TypeDivisionGEP division = FDivisions.NouvelArticle();
    division.Nom = std::move(ANom);
    division.Partie = APartie;
    division.NumeroEtablissementBase = AEtablissementBase;
    return FDivisions.Creer(division);
  }

  // Must stay declared before the references below: members are initialised in the order of
  // declaration, and each reference is taken from this base.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiRegimeSortie& FRegimesSortie = FBase->Table<TXiRegimeSortie>();
  TXiEleveGEP& FElevesGEP = FBase->Table<TXiEleveGEP>();
  TXiDivisionGEP& FDivisions = FBase->Table<TXiDivisionGEP>();
  TXiFonctionProf& FFonctions = FBase->Table<TXiFonctionProf>();
};

TEST_F(MiroirsNationaux, ReferenceListsShareCodesButNotLongLabels) {
  auto& motifs = FBase->Table<TXiMotifDeSortie>();
  auto& provenances = FBase->Table<TXiProvenance>();
  auto& statuts = FBase->Table<TXiStatutEleve>();
  EXPECT_NE(motifs.Creer(TypeMotifDeSortie{0, "Déménagement", "DEM", "12"}), 0u);
  EXPECT_NE(motifs.Creer(TypeMotifDeSortie{0, "Départ à l'étranger", "DEM", "12"}), 0u);
  EXPECT_EQ(motifs.DeCodeSconet("12").size(), 2u);
  // The codes "X" and "13" are new, so the long label alone causes the refusal. It differs from
  // the first one only in case, accented letters included.
  EXPECT_THROW(motifs.Creer(TypeMotifDeSortie{0, "DÉMÉNAGEMENT", "X", "13"}),
               EExceptionCreationImpossible);
  EXPECT_NE(provenances.Creer(TypeProvenance{0, "Collège public", "CP", "1"}), 0u);
  EXPECT_THROW(provenances.Creer(TypeProvenance{0, "Collège public", "CQ", "2"}),
               EExceptionCreationImpossible);
  EXPECT_NE(statuts.Creer(TypeStatutEleve{0, "Scolaire", "S", "1"}), 0u);
  EXPECT_NE(statuts.Creer(TypeStatutEleve{0, "Apprenti", "S", "1"}), 0u);
}

TEST_F(MiroirsNationaux, BoardingRegimesAnswerTheirMeals) {
  auto& regimes = FBase->Table<TXiRegimeEleve>();
  // Meals are a set of bits joined with |, so this regime has both midday and evening, while the 0
  // of the next one means no meal.
  const uint32_t interne = regimes.Creer(
      TypeRegimeEleve{0, "INT", "Interne", RepasDe(RepasMidi) | RepasDe(RepasSoir), true, ""});
  const uint32_t externe = regimes.Creer(TypeRegimeEleve{0, "EXT", "Externe", 0, true, ""});
  EXPECT_TRUE(regimes.ARepasMidi(interne));
  EXPECT_TRUE(regimes.ARepasSoir(interne));
  EXPECT_FALSE(regimes.ARepasMidi(externe));
  EXPECT_FALSE(regimes.ARepasSoir(externe));
  // No regime has this number; the question is answered with false and does not throw.
  EXPECT_FALSE(regimes.ARepasMidi(externe + 1));
}

TEST_F(MiroirsNationaux, TheEmptyExitRegimeStays) {
  const uint32_t autre = FRegimesSortie.Creer(TypeRegimeSortie{0, "L", "Libre"});
  EXPECT_FALSE(FRegimesSortie.ArticleModifiable(FRegimesSortie.RegimeSortieVide));
  EXPECT_FALSE(FRegimesSortie.ArticleSupprimable(FRegimesSortie.RegimeSortieVide));
  EXPECT_TRUE(FRegimesSortie.ArticleSupprimable(autre));
  // Another regime cannot take its place: the code is unique.
  TypeRegimeSortie vide = FRegimesSortie.Donnees(autre);
  vide.Code.clear();
  EXPECT_THROW(FRegimesSortie.Modifier(autre, vide), EExceptionModificationImpossible);
  EXPECT_FALSE(FBase->Table<TXiDossierMedical>().NouvelArticle().Confidentiel);
}

TEST_F(MiroirsNationaux, NationalPupilsOfOneNameAndBirthDateAreRefused) {
  EXPECT_NE(EleveGEP("Martin", "Léa", 40000, "111"), 0u);
  // Another birth date is enough to make a new pupil, even with the same name and the national
  // number "111" again.
  EXPECT_NE(EleveGEP("Martin", "Léa", 40001, "111"), 0u);
  EXPECT_NE(EleveGEP("Martin", "Léa", 0, "222"), 0u);
  // The name and the date 40000 match the first pupil, and a different national number does not
  // lift the refusal. The next line shows that case does not count either.
  EXPECT_THROW(EleveGEP("Martin", "Léa", 40000, "333"), EExceptionCreationImpossible);
  EXPECT_THROW(EleveGEP("MARTIN", "léa", 40000, ""), EExceptionCreationImpossible);
  // Three of the five attempts succeeded, and the refused ones left no row behind. All three carry
  // the empty regime given by NouvelArticle.
  EXPECT_EQ(FElevesGEP.ElevesGEPDeRegimeSortie(FRegimesSortie.RegimeSortieVide).size(), 3u);
}

TEST_F(MiroirsNationaux, ANationalPupilNeedsAnExitRegime) {
  TypeEleveGEP eleve = FElevesGEP.NouvelArticle();
  EXPECT_EQ(eleve.InfoAnneeEnCours.NumeroRegimeSortie, FRegimesSortie.RegimeSortieVide);
  eleve.Nom = "Durand";
  // 0 names no regime. This is an invalid reference, reported by another exception type than the
  // duplicates above.
  eleve.InfoAnneeEnCours.NumeroRegimeSortie = 0;
  EXPECT_THROW(FElevesGEP.Creer(eleve), EExceptionReferencementInvalide);
}

TEST_F(MiroirsNationaux, APredefinedFunctionAddedInARolledBackTransactionCanChangeAgain) {
  // Created before the transaction starts, so the row itself survives the rollback and only its
  // protection is undone.
  const uint32_t direction = FFonctions.Creer(TypeFonctionProf{0, OCFP_Pre_Direction, "Direction"});
  FFonctions.DebutTransaction();
  FFonctions.Creer(TypeFonctionProf{0, OCFP_Pre_Surveillant, "Surveillance"});
  FFonctions.AjouterFonctionPredefinie(direction);
  EXPECT_FALSE(FFonctions.ArticleModifiable(direction));
  EXPECT_FALSE(FFonctions.ArticleSupprimable(direction));
  FFonctions.AnnulerTransaction();
  // The row still has the kind OCFP_Pre_Direction, yet it can change again: the protection comes
  // from AjouterFonctionPredefinie, and the rollback must restore that list along with the rows.
  EXPECT_TRUE(FFonctions.ArticleModifiable(direction));
  EXPECT_TRUE(FFonctions.ArticleSupprimable(direction));
  FFonctions.AjouterFonctionPredefinie(direction);
  EXPECT_FALSE(FFonctions.ArticleModifiable(direction));
}

TEST_F(MiroirsNationaux, OnlyUserGradesChange) {
  auto& grades = FBase->Table<TXiGrade>();
  // For grades the kind alone protects the row, with no call to register it as the functions need.
  const uint32_t agrege = grades.Creer(TypeGrade{0, OCG_Pre_AGREGE, "Agrégé"});
  const uint32_t maison = grades.Creer(TypeGrade{0, OCG_Utilisateur, "Contractuel"});
  EXPECT_TRUE(grades.EstGradePredefini(agrege));
  EXPECT_FALSE(grades.ArticleModifiable(agrege));
  EXPECT_FALSE(grades.ArticleSupprimable(agrege));
  EXPECT_TRUE(grades.ArticleModifiable(maison));
  EXPECT_TRUE(grades.ArticleSupprimable(maison));
  // A predefined kind can be used once only; the new label "Autre" does not help.
  EXPECT_THROW(grades.Creer(TypeGrade{0, OCG_Pre_AGREGE, "Autre"}), EExceptionCreationImpossible);
}

TEST_F(MiroirsNationaux, DivisionOfNameIsFoundInAnyEstablishment) {
  const uint32_t principale = Division("3A", false, 1);
  const uint32_t secondaire = Division("4B", false, 2);
  const uint32_t autre = Division("4B", false, 3);
  // Accepted beside the whole class "4B" of establishment 2, since being a part belongs to the key
  // along with the name and the establishment.
  Division("4B", true, 2);
  // Both establishments 2 and 3 have a whole class "4B"; the search takes no establishment and
  // answers the one of establishment 2.
  EXPECT_EQ(FDivisions.DivisionGEPDeNomEtPartie("4B", false), secondaire);
  EXPECT_NE(FDivisions.DivisionGEPDeNomEtPartie("4B", false), autre);
  EXPECT_EQ(FDivisions.DivisionGEPDeNomEtPartie("3A", false), principale);
  // "3A" exists as a whole class only, so asking for a part of that name gives 0.
  EXPECT_EQ(FDivisions.DivisionGEPDeNomEtPartie("3A", true), 0u);
  EXPECT_THROW(Division("4B", false, 2), EExceptionCreationImpossible);
}

TEST_F(MiroirsNationaux, DivisionsOfAnEstablishmentListWholeClassesFirst) {
  const uint32_t partieA = Division("A1", true, 1);
  const uint32_t classeB = Division("B", false, 1);
  const uint32_t classeA = Division("A", false, 1);
  Division("C", false, 2);
  // By name alone A1 would fall between A and B; it comes last because whole classes precede
  // parts, and names order each group. Class C is absent since it belongs to establishment 2.
  EXPECT_EQ(FDivisions.DivisionsGEPDeEtablissement(1),
            (std::vector<uint32_t>{classeA, classeB, partieA}));
}

}  // namespace
}  // namespace calvane
