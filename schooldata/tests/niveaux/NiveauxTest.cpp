/*
 * Checks the tables of levels, courses, exams and MEFs, and the grid of brevet papers, with a
 * fresh base for each table test. A level is known in two ways: by the origin stored in its row,
 * and by a designation that DesignerNiveau adds and Vider removes. Guessing a level from a class
 * name needs the designation, so it has to be made first. Exams have a similar registration, which
 * locks a row against change and deletion. The brevet grid needs no base and is filled by a static
 * call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/UtilitaireMrv_DefinitionBrevet.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Niveaux : public ::testing::Test {
 protected:
  uint32_t Niveau(std::string ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur) {
    // Starting from NouvelArticle keeps the table's default values, which a later test reads back;
    // this helper changes just the label and the origin.
    TypeNiveau niveau = FTable.NouvelArticle();
    niveau.Libelle = std::move(ALibelle);
    niveau.OrigineCreation = AOrigine;
    return FTable.Creer(niveau);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  // Must stay below FBase: members are initialised in the order of declaration, and this reference
  // is taken from the base.
  TXiNiveau& FTable = FBase->Table<TXiNiveau>();
};

TEST_F(Niveaux, ClassNamesGiveTheDesignatedLevelOfTheirKind) {
  // Genres start at 1, so the array has one more entry than there are genres and entry 0 stays
  // unused.
  uint32_t designes[TXiNiveau::kNombreGenres + 1] = {};
  for (int genre = 1; genre <= TXiNiveau::kNombreGenres; ++genre) {
    designes[genre] =
        Niveau("Niveau " + std::to_string(genre), static_cast<TypeOrigineCreationNiveau>(genre));
    FTable.DesignerNiveau(genre, designes[genre]);
  }
  // Genre 0 means that no level may be guessed. The level comes from the start of "6ème 2", not
  // from its final digit, and "CAP1 A" is not taken for a "1ère". The abbreviation "sec. 1" is
  // known, but "Séc 1" with its accent is not. "Classe ulis" shows that this word counts in any
  // case and away from the start.
  struct {
    const char* Nom;
    int Genre;
  } const cas[] = {{"6A", 1},           {"6ème 2", 1},      {"Seconde 3", 5}, {"terminale S", 7},
                   {"Ulis collège", 8}, {"1ère STMG", 6},   {"CAP1 A", 0},    {"", 0},
                   {"sec. 1", 5},       {"Classe ulis", 8}, {"Séc 1", 0}};
  for (const auto& c : cas)
    EXPECT_EQ(FTable.NiveauDeNomDeClasse(c.Nom), c.Genre ? designes[c.Genre] : 0u) << c.Nom;
  EXPECT_EQ(FTable.LibelleNiveau(designes[2], true), "Niveau 2 (2)");
  EXPECT_EQ(FTable.LibelleNiveau(designes[2], false), "Niveau 2");
}

TEST_F(Niveaux, NothingIsGuessedBeforeTheLevelsAreDesignated) {
  // The row has both the usual label and the predefined origin, and still nothing is deduced from
  // them until the level is designated.
  const uint32_t sixieme = Niveau("6ème", OCN_Pre_6EME);
  EXPECT_EQ(FTable.NiveauDeNomDeClasse("6A"), 0u);
  EXPECT_EQ(FTable.GenreDesigne(sixieme), 0);
  EXPECT_EQ(FTable.LibelleNiveau(sixieme, true), "6ème");
  FTable.DesignerNiveau(1, sixieme);
  FTable.Vider();
  // Vider has to forget the designations too, or an old row number would keep its genre after the
  // table was emptied.
  EXPECT_EQ(FTable.GenreDesigne(sixieme), 0);
}

TEST_F(Niveaux, OriginZeroFindsNothingEvenWithUserRows) {
  Niveau("Mon niveau");
  const uint32_t troisieme = Niveau("3ème", OCN_Pre_3EME);
  // A row of this origin exists, yet none is returned: user rows may be many, so their origin does
  // not identify one. Courses and exams follow the same rule below.
  EXPECT_EQ(FTable.NiveauDOrigine(OCN_Utilisateur), 0u);
  EXPECT_EQ(FTable.Niveau3eme(), troisieme);
  EXPECT_EQ(FTable.NiveauBrevet(1), troisieme);
  // No level fitting this second genre has been created, so the answer is 0 and not the level
  // found for genre 1.
  EXPECT_EQ(FTable.NiveauBrevet(2), 0u);
  EXPECT_TRUE(FTable.EstNiveauCollege(troisieme));
  EXPECT_FALSE(FTable.EstNiveauLycee(troisieme));

  auto& filieres = FBase->Table<TXiFiliere>();
  filieres.Creer(TypeFiliere{0, OCF_Utilisateur, Lycee, "Maison", "", true});
  EXPECT_EQ(filieres.FiliereDOrigine(OCF_Utilisateur), 0u);
  auto& examens = FBase->Table<TXiExamenScolaire>();
  examens.Creer(TypeExamenScolaire{0, OCES_Utilisateur, "X", "x", "x", ""});
  EXPECT_EQ(examens.ExamenDOrigine(OCES_Utilisateur), 0u);
}

TEST_F(Niveaux, TheNotDesignatedLevelCanGoButNotChange) {
  const uint32_t nonDesigne = Niveau("Non désigné", OCN_Util_NonDesigne);
  const uint32_t predefini = Niveau("2nde", OCN_Pre_2ND);
  const uint32_t utilisateur = Niveau("Mon niveau");
  // Changing and deleting are separate rights. The last case uses the number after the last row
  // created, so a missing row is refused for both.
  struct {
    uint32_t Numero;
    bool Modifiable;
    bool Supprimable;
  } const cas[] = {{nonDesigne, false, true},
                   {predefini, false, false},
                   {utilisateur, true, true},
                   {utilisateur + 1, false, false}};
  for (const auto& c : cas) {
    EXPECT_EQ(FTable.ArticleModifiable(c.Numero), c.Modifiable) << c.Numero;
    EXPECT_EQ(FTable.ArticleSupprimable(c.Numero), c.Supprimable) << c.Numero;
  }
}

TEST_F(Niveaux, ANewLevelAllowsFourFamilyRequests) {
  const uint32_t niveau = Niveau("Mon niveau");
  EXPECT_EQ(FTable.NombreMaxDemandesFamille(niveau, Etape1), 4);
  EXPECT_EQ(FTable.NombreMaxDemandesFamille(niveau, Etape2), 4);
  // A level that does not exist allows 0 requests, not the default of 4.
  EXPECT_EQ(FTable.NombreMaxDemandesFamille(niveau + 1, Etape1), 0);
  EXPECT_EQ(FTable.Donnees(niveau).OptionsDemandeFamille[Etape2], 0x3F);
  EXPECT_EQ(FTable.Donnees(niveau).OptionsDecisionOrientation[Etape1], 0x1E);
}

TEST_F(Niveaux, KindOrderPutsTheNotDesignatedLevelFirstThenPredefinedThenUsers) {
  const uint32_t zeta = Niveau("zeta");
  const uint32_t alpha = Niveau("Alpha");
  const uint32_t cinquieme = Niveau("5ème", OCN_Pre_5EME);
  const uint32_t sixieme = Niveau("6ème", OCN_Pre_6EME);
  const uint32_t nonDesigne = Niveau("Non désigné", OCN_Util_NonDesigne);
  // Rows are created in another order than the one expected, so insertion order cannot pass for
  // sorting. By kind, "6ème" precedes "5ème"; by label they swap. In both indexes the level not
  // designated comes first, although its label would sort after "Alpha".
  EXPECT_EQ(FTable.IndexOrdreGenre()->ListeNumeros().Items(),
            (std::vector<uint32_t>{nonDesigne, sixieme, cinquieme, alpha, zeta}));
  EXPECT_EQ(FTable.IndexOrdreLibelle()->ListeNumeros().Items(),
            (std::vector<uint32_t>{nonDesigne, cinquieme, sixieme, alpha, zeta}));
}

TEST_F(Niveaux, TolerantLookupTrimsAndIgnoresAccents) {
  const uint32_t seconde = Niveau("Seconde générale ");
  // The stored label has accents, lower case and a final space, and the tolerant search ignores
  // all three. It still compares whole labels, so "Seconde" alone finds nothing.
  EXPECT_EQ(FTable.ChercherParLibelle("SECONDE GENERALE", true), seconde);
  EXPECT_EQ(FTable.ChercherParLibelle("SECONDE GENERALE", false), 0u);
  EXPECT_EQ(FTable.ChercherParLibelle("Seconde", true), 0u);
}

TEST_F(Niveaux, CoursesAreTestedByOriginAndExactLabel) {
  auto& filieres = FBase->Table<TXiFiliere>();
  const uint32_t stmg =
      filieres.Creer(TypeFiliere{0, OCF_Utilisateur, Lycee, "1ère STMG", "", true});
  const uint32_t stmgMinuscule =
      filieres.Creer(TypeFiliere{0, OCF_Utilisateur, College, "1ère stmg", "", true});
  const uint32_t pro = filieres.Creer(
      TypeFiliere{0, OCF_Utilisateur, Professionnel, "Ma 2nde professionnelle", "", true});
  const uint32_t proMajuscule =
      filieres.Creer(TypeFiliere{0, OCF_Utilisateur, Lycee, "Ma 2nde Professionnelle", "", true});
  const uint32_t cap =
      filieres.Creer(TypeFiliere{0, OCF_Pre_Pro_CAP1Services, Professionnel, "CAP", "", true});
  EXPECT_TRUE(filieres.EstST2SOuSTMG(stmg));
  EXPECT_FALSE(filieres.EstST2SOuSTMG(stmgMinuscule));
  EXPECT_TRUE(filieres.EstFiliereProfessionnelle(pro));
  EXPECT_FALSE(filieres.EstFiliereProfessionnelle(proMajuscule));
  EXPECT_TRUE(filieres.EstFiliereProfessionnelle(cap));
  EXPECT_FALSE(filieres.ArticleModifiable(cap));
  EXPECT_TRUE(filieres.ArticleSupprimable(pro));
  // Labels are unique with case taken into account: "1ère stmg" was accepted beside "1ère STMG",
  // but a second "1ère STMG" throws. The lookup by label keeps the two apart as well.
  EXPECT_THROW(filieres.Creer(TypeFiliere{0, OCF_Utilisateur, Lycee, "1ère STMG", "", true}),
               EExceptionCreationImpossible);
  EXPECT_EQ(filieres.FiliereDeLibelle("1ère stmg"), stmgMinuscule);
  EXPECT_EQ(kLibellesFilieres[OCF_Pre_Lycee_TermSTMG], "Terminale STMG");
}

TEST_F(Niveaux, ExamsShowTheirSeriesAndStayOnceRegistered) {
  auto& examens = FBase->Table<TXiExamenScolaire>();
  const uint32_t generale =
      examens.Creer(TypeExamenScolaire{0, OCES_Pre_SerieGenerale, "G", "générale", "générale", ""});
  const uint32_t agricole = examens.Creer(TypeExamenScolaire{
      0, OCES_Pre_SerieProfessionnelleOptionAgricole, "SPA", "agricole", "agricole", ""});
  const uint32_t maison = examens.Creer(TypeExamenScolaire{0, OCES_Utilisateur, "M", "m", "m", ""});
  // A predefined exam shows the abbreviation of its series, "SG", and not the "G" stored in its
  // row. The user's exam shows its own.
  EXPECT_EQ(examens.AbreviationAffichee(generale), "SG");
  EXPECT_EQ(examens.AbreviationAffichee(agricole), "SP Opt.A");
  EXPECT_EQ(examens.AbreviationAffichee(maison), "M");
  EXPECT_EQ(examens.LibelleSerie(generale), "Série générale");
  EXPECT_EQ(examens.ExamensPredefinis(false), std::vector<uint32_t>{generale});
  EXPECT_EQ(examens.ExamensPredefinis(true), (std::vector<uint32_t>{generale, agricole}));
  EXPECT_TRUE(examens.ArticleModifiable(generale));
  // The lock comes from this registration and not from the origin: the predefined exam above could
  // still be changed, while this user exam no longer can. Vider lifts the lock.
  examens.AjouterExamenPredefini(maison);
  EXPECT_FALSE(examens.ArticleModifiable(maison));
  EXPECT_FALSE(examens.ArticleSupprimable(maison));
  examens.Vider();
  EXPECT_TRUE(examens.ArticleSupprimable(maison));
}

TEST(DefinitionBrevet, AgriculturalSeriesHasNoOrderEightAndTripleTechnology) {
  TypeTableauEpreuveBrevet grille;
  // A value is planted in the user column to show that the initialisation clears the whole grid
  // and does not merely write over the papers it defines.
  grille[Francais][OCES_Utilisateur].Code = "reste";
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(grille);
  // Each series skips one order number while the numbers on both sides are present. The
  // agricultural series, for instance, has 7 and 9 but no 8.
  const std::pair<TypeOrigineCreationExamenScolaire, uint32_t> sansOrdre[] = {
      {OCES_Pre_SerieGenerale, 11},
      {OCES_Pre_SerieGeneraleOptionFacultative, 11},
      {OCES_Pre_SerieProfessionnelle, 9},
      {OCES_Pre_SerieProfessionnelleOptionAgricole, 8}};
  for (const auto& [serie, absent] : sansOrdre) {
    std::set<uint32_t> ordres;
    // An empty code marks a paper that the series does not have, so its order must not enter the
    // set.
    for (const auto& ligne : grille)
      if (!ligne[serie].Code.empty()) ordres.insert(ligne[serie].Ordre);
    EXPECT_FALSE(ordres.contains(absent)) << serie;
    EXPECT_TRUE(ordres.contains(absent - 1)) << serie;
    EXPECT_TRUE(ordres.contains(absent + 1)) << serie;
  }
  // Coefficients are counted in steps of 256: 768 = 3 × 256 is a triple coefficient and 512 a
  // double one. An empty cell holds 256, a single coefficient, and not 0.
  EXPECT_EQ(grille[SPA_Techno_Agri_Tert][OCES_Pre_SerieProfessionnelleOptionAgricole].Coefficient,
            768);
  EXPECT_EQ(grille[SP_Sciences_Technologie][OCES_Pre_SerieProfessionnelle].Coefficient, 512);
  const TypeDonneesEpreuve& socle =
      grille[Socle_Niveau_A2_Langue_Regionale][OCES_Pre_SerieProfessionnelle];
  EXPECT_EQ(socle.Code, "130");
  EXPECT_EQ(socle.Ordre, 11u);
  EXPECT_TRUE(socle.NonCalculee && socle.DansSocle && !socle.Facultatif);
  for (const auto& ligne : grille) {
    EXPECT_TRUE(ligne[OCES_Utilisateur].Code.empty());
    EXPECT_EQ(ligne[OCES_Utilisateur].Coefficient, 256);
  }
  EXPECT_EQ(TUtilitaireDefinitionBrevet::OrigineMetaMatiere(Francais), 1);
  EXPECT_EQ(TUtilitaireDefinitionBrevet::OrigineMetaMatiere(SPA_Techno_Agri_Tert), 23);
  EXPECT_EQ(TUtilitaireDefinitionBrevet::OrigineMetaMatiere(SP_Sciences_Technologie), 22);
}

TEST_F(Niveaux, AMEFNeedsALiveLevel) {
  auto& mefs = FBase->Table<TXiMEF>();
  const uint32_t niveau = Niveau("Mon niveau");
  // One record serves for several creations, with the code changed between them, so the level set
  // once holds for both A and B.
  TypeMEF mef = mefs.NouvelArticle();
  mef.Code = "B";
  mef.NumeroNiveau = niveau;
  const uint32_t b = mefs.Creer(mef);
  mef.Code = "A";
  const uint32_t a = mefs.Creer(mef);
  // B was created first, so the list follows the codes and not the row numbers.
  EXPECT_EQ(mefs.MEFsDeNiveau(niveau), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(mefs.NumeroNiveau(a), niveau);
  mef.Code = "C";
  // No level has this number, and the MEF is refused on creation instead of being stored with a
  // broken reference.
  mef.NumeroNiveau = niveau + 1;
  EXPECT_THROW(mefs.Creer(mef), EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace calvane
