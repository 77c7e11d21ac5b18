/*
 * Checks the teacher table together with the tables it leans on: accounts, statuses, constraints,
 * profiles and inspectors. The fixture opens a test database, stores one account and one
 * definitive status, and hands out references to the tables. A helper then creates teachers in it,
 * and the tests query or edit those rows by number. GoogleTest builds a new fixture for each test,
 * so numbers, settings and edits do not carry from one test to the next. Zero stands throughout
 * for "no row".
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// The table references are bound to FBase by default initialisers, which run in declaration order
// and before the constructor body. FBase must therefore stay declared ahead of them. The
// constructor can use tables declared further down because they are bound by then.
class Professeurs : public ::testing::Test {
 protected:
  Professeurs() {
    TypeAuthentifiant compte = FComptes.NouvelArticle();
    compte.Login.Creer("prof");
    FCompte = FComptes.Creer(compte);
    // Stored before a test asks for a new teacher, because NouvelArticle fills the teacher's
    // status from this row; the defaults test expects a non-zero number there.
    FStatuts.Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  }
  // Returns the number of the new row. The three account fields share the fixture's single
  // account, while a constraints row is created per teacher, so two teachers do not share
  // constraints.
  uint32_t Professeur(std::string ANom, std::string APrenom,
                      TypeOrigineCreationProfesseur AOrigine = OCPr_Utilisateur) {
    TypeProfesseur professeur = FTable.NouvelArticle();
    professeur.Nom = std::move(ANom);
    professeur.Prenom = std::move(APrenom);
    professeur.OrigineCreation = AOrigine;
    professeur.NumeroAuthentifiant = FCompte;
    professeur.NumeroAuthentifiantENT = FCompte;
    professeur.NumeroAuthentifiantDalvarin = FCompte;
    professeur.NumeroContraintes = FContraintes.Creer(FContraintes.NouvelArticle());
    return FTable.Creer(professeur);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiAuthentifiant& FComptes = FBase->Table<TXiAuthentifiant>();
  TXiStatut& FStatuts = FBase->Table<TXiStatut>();
  TXiContraintesProfesseur& FContraintes = FBase->Table<TXiContraintesProfesseur>();
  TXiProfesseur& FTable = FBase->Table<TXiProfesseur>();
  uint32_t FCompte = 0;
};

TEST_F(Professeurs, LooseNameMatchIgnoresBlanksHyphensCaseAndAccents) {
  // The first and third teachers differ in blanks, hyphen and accents, yet reduce to the same
  // letters, LEGALL and JEANMARC. The second has the same surname but the shorter first name, so
  // it must stay out of their results.
  const uint32_t legall = Professeur("Le Gall", "Jean-Marc");
  Professeur("Le Gall", "Jean");
  const uint32_t accent = Professeur("Lé Gâll", "Jéan Marc");
  struct {
    const char* Nom;
    const char* Prenom;
    std::vector<uint32_t> Trouves;
  } const cas[] = {{"LEGALL", "jean marc", {legall, accent}},
                   {"le-gall", "JEANMARC", {legall, accent}},
                   {"LEGALL", "Jean", {legall + 1}},
                   {"LEGAL", "jean marc", {}}};
  // The third case expects legall + 1, the teacher created between the two others, so it relies on
  // consecutive numbering. "LEGAL" finds nobody: the whole name has to match, and a prefix is not
  // enough.
  for (const auto& c : cas)
    EXPECT_EQ(FTable.ProfesseursDeNomPrenomApproche(c.Nom, c.Prenom), c.Trouves)
        << c.Nom << " " << c.Prenom;
}

TEST_F(Professeurs, TheSpecialTeachersAreNotRealTeachers) {
  // The table does not fill these two fields when the rows are created; the test records the
  // numbers itself, and the later expectations read them back.
  FTable.ProfesseurVide = Professeur("", "", OCPr_Vide);
  FTable.ProfesseurNonDesigne =
      Professeur(ChaineRessource(RS_NomProfNonDesigne), "", OCPr_Pre_NonDesigne);
  // Two rows exist at this point, yet both the list and the count of real teachers come out empty.
  EXPECT_TRUE(FTable.ProfesseursReels().empty());
  EXPECT_EQ(FTable.NombreProfesseursReels(), 0);
  EXPECT_FALSE(FTable.ArticleModifiable(FTable.ProfesseurNonDesigne));
  EXPECT_FALSE(FTable.ArticleSupprimable(FTable.ProfesseurVide));
  EXPECT_EQ(FTable.ProfesseurDOrigine(OCPr_Pre_NonDesigne), FTable.ProfesseurNonDesigne);
  EXPECT_EQ(FTable.ProfesseurDOrigine(OCPr_Utilisateur), 0u);
  // A user-created row is the first to enter the real list, which goes from 0 to 1 while the table
  // holds three teachers from this test.
  const uint32_t reel = Professeur("Martin", "Luc");
  EXPECT_EQ(FTable.ProfesseursReels(), std::vector<uint32_t>{reel});
  EXPECT_EQ(FTable.NombreProfesseursReels(), 1);
  EXPECT_TRUE(FTable.ArticleSupprimable(reel));
  // Emptying the table also resets the two remembered numbers, which would otherwise designate
  // rows that are gone.
  FTable.Vider();
  EXPECT_EQ(FTable.ProfesseurVide, 0u);
  EXPECT_EQ(FTable.ProfesseurNonDesigne, 0u);
}

TEST_F(Professeurs, ANewTeacherTakesTheDefaults) {
  const TypeProfesseur professeur = FTable.NouvelArticle();
  EXPECT_EQ(professeur.NombreDOccurences, 1);
  EXPECT_EQ(professeur.NumeroStatut, FStatuts.StatutDefinitif());
  // Needed beside the equality above, which would also hold if both sides were 0 because no
  // definitive status was found.
  EXPECT_NE(professeur.NumeroStatut, 0u);
  // Durations are fractions of a day, so 1.0 / 24 is one hour.
  EXPECT_DOUBLE_EQ(professeur.MaxHeuresServices.FValeur, 1.0 / 24);
  EXPECT_TRUE(professeur.DestinataireInfosGenerales);
  const TypeContraintesProfesseur contraintes = FContraintes.NouvelArticle();
  EXPECT_EQ(contraintes.MaxMatinsTravailles, 8u);
  EXPECT_EQ(contraintes.MaxApresMidisTravailles, 8u);
}

TEST_F(Professeurs, ANewTeacherTakesTheCurrentDefaultQuota) {
  EXPECT_DOUBLE_EQ(FTable.NouvelArticle().QuotiteService.FValeur, 0.75);
  const uint32_t avant = Professeur("AVANT", "Anne");
  // The default is read when a new row is prepared. The teacher stored earlier keeps 0.75, while
  // the next blank one starts at 0.5.
  ParametresDeBase<TParametresRessources>(*FBase).SetValeurQuotiteProfesseurParDefaut(0.5);
  EXPECT_DOUBLE_EQ(FTable.NouvelArticle().QuotiteService.FValeur, 0.5);
  EXPECT_DOUBLE_EQ(FTable.Donnees(avant).QuotiteService.FValeur, 0.75);
}

TEST_F(Professeurs, ATeachersProfileIsReadWholeOrEmptied) {
  auto& profils = FBase->Table<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Notes";
  profil.AutInternet.SaisieNotes = true;
  profil.DelaiDeconnexion = 60;
  const uint32_t notes = profils.Creer(profil);
  const uint32_t avecNotes = Professeur("NOTES", "Nina");
  TypeProfesseur professeur = FTable.Donnees(avecNotes);
  professeur.NumeroAutorisation = notes;
  // The profile number was set on a local copy, so it reaches the table only through this write.
  FTable.Modifier(avecNotes, professeur);

  const TypeAutorisationProfesseur lu = FTable.AutorisationDeProfesseur(avecNotes);
  EXPECT_EQ(lu.Libelle, "Notes");
  EXPECT_TRUE(lu.AutInternet.SaisieNotes);
  EXPECT_EQ(lu.DelaiDeconnexion, 60u);
  // A new teacher points to the first profile.
  EXPECT_EQ(FTable.AutorisationDeProfesseur(Professeur("UN", "Ugo")).Libelle, "Profil 1");
  // 0 means no teacher and 999 is a number without a row. Both give a blank profile instead of
  // raising, so a caller must look at Ident to tell "nothing found" from a profile without rights.
  for (uint32_t absent : {0u, 999u}) {
    const TypeAutorisationProfesseur vide = FTable.AutorisationDeProfesseur(absent);
    EXPECT_EQ(vide.Ident, 0u) << absent;
    EXPECT_TRUE(vide.Libelle.empty()) << absent;
    EXPECT_FALSE(vide.AutInternet.SaisieNotes) << absent;
    EXPECT_EQ(vide.DelaiDeconnexion, 0u) << absent;
  }
}

TEST_F(Professeurs, PredefinedStatusesStay) {
  const uint32_t definitif = FStatuts.StatutDefinitif();
  const uint32_t maison = FStatuts.Creer(TypeStatut{0, OCST_Utilisateur, "Vacataire", STP_Aucun});
  EXPECT_FALSE(FStatuts.ArticleModifiable(definitif));
  EXPECT_FALSE(FStatuts.ArticleSupprimable(definitif));
  EXPECT_TRUE(FStatuts.ArticleSupprimable(maison));
  // A number without a row is reported as deletable, so this answer cannot serve as a test of
  // existence.
  EXPECT_TRUE(FStatuts.ArticleSupprimable(maison + 1));
  // The user-made status carries this very origin, yet the lookup answers 0: it does not find rows
  // of user origin.
  EXPECT_EQ(FStatuts.StatutDOrigine(OCST_Utilisateur), 0u);
}

TEST_F(Professeurs, InspectorContactsOfAMissingInspectorRaise) {
  auto& inspecteurs = FBase->Table<TXiInspecteurPedagogique>();
  EXPECT_THROW(inspecteurs.CoordonneesDInspecteur(1), EExceptionArticleInexistant);
  EXPECT_THROW(inspecteurs.Email(1), EExceptionArticleInexistant);
  TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
  EXPECT_TRUE(inspecteur.EstExtrait);
  inspecteur.Nom = "Durand";
  inspecteur.NumeroAuthentifiant = FCompte;
  inspecteur.NumeroAuthentifiantENT = FCompte;
  const uint32_t numero = inspecteurs.Creer(inspecteur);
  // An inspector saved without coordinates reads as a blank coordinates row, whereas a missing
  // inspector raises, as the two calls at the top show.
  EXPECT_EQ(inspecteurs.CoordonneesDInspecteur(numero).Email,
            FBase->Table<TXiCoordonnees>().NouvelArticle().Email);
  EXPECT_TRUE(inspecteurs.InspecteursDEmail("x@y").empty());
  EXPECT_EQ(inspecteurs.InspecteursParReference("NumeroAuthentifiant", FCompte),
            std::vector<uint32_t>{numero});
  // Coordinates of the teachers' twin never raise.
  EXPECT_EQ(FTable.CoordonneesDeProfesseur(99).NumeroVille, 0u);
}

TEST_F(Professeurs, ReferenceListsAndShortSettings) {
  const uint32_t martin = Professeur("Martin", "Luc");
  TypeProfesseur professeur = FTable.Donnees(martin);
  professeur.ParametresInternet = "éàçèùâêîôûëïüÿæœ12345";
  FTable.Modifier(martin, professeur);
  // The short form drops the last two digits: 37 bytes in UTF-8 become 35, and the sixteen
  // accented letters and ligatures, two bytes apiece, stay whole.
  EXPECT_EQ(FTable.ParametresInternetAbreges(martin), "éàçèùâêîôûëïüÿæœ123");
  EXPECT_EQ(FTable.ProfesseursParReference("NumeroAuthentifiantDalvarin", FCompte),
            std::vector<uint32_t>{martin});
  // The teacher does hold this constraints number, but a lookup through that field returns an
  // empty list rather than the teacher.
  EXPECT_TRUE(
      FTable.ProfesseursParReference("NumeroContraintes", professeur.NumeroContraintes).empty());
  // Blanks and tabs around both names are dropped before the comparison.
  EXPECT_EQ(FTable.ProfesseursDeNomPrenom(" Martin ", "Luc\t"), std::vector<uint32_t>{martin});
}

}  // namespace
}  // namespace calvane
