#include <gtest/gtest.h>

#include <string>

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Professeurs : public ::testing::Test {
 protected:
  Professeurs() {
    TypeAuthentifiant compte = Comptes.NouvelArticle();
    compte.Login.Creer("prof");
    Compte = Comptes.Creer(compte);
    Statuts.Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  }
  uint32_t Professeur(std::string ANom, std::string APrenom,
                      TypeOrigineCreationProfesseur AOrigine = OCPr_Utilisateur) {
    TypeProfesseur professeur = Table.NouvelArticle();
    professeur.Nom = std::move(ANom);
    professeur.Prenom = std::move(APrenom);
    professeur.OrigineCreation = AOrigine;
    professeur.NumeroAuthentifiant = Compte;
    professeur.NumeroAuthentifiantENT = Compte;
    professeur.NumeroAuthentifiantDalvarin = Compte;
    professeur.NumeroContraintes = Contraintes.Creer(Contraintes.NouvelArticle());
    return Table.Creer(professeur);
  }

  std::unique_ptr<TBaseTablesEssai> Base = CreerBaseXi<TBaseTablesEssai>();
  TXiAuthentifiant& Comptes = Base->Table<TXiAuthentifiant>();
  TXiStatut& Statuts = Base->Table<TXiStatut>();
  TXiContraintesProfesseur& Contraintes = Base->Table<TXiContraintesProfesseur>();
  TXiProfesseur& Table = Base->Table<TXiProfesseur>();
  uint32_t Compte = 0;
};

TEST_F(Professeurs, LooseNameMatchIgnoresBlanksHyphensCaseAndAccents) {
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
  for (const auto& c : cas)
    EXPECT_EQ(Table.ProfesseursDeNomPrenomApproche(c.Nom, c.Prenom), c.Trouves)
        << c.Nom << " " << c.Prenom;
}

TEST_F(Professeurs, TheSpecialTeachersAreNotRealTeachers) {
  Table.ProfesseurVide = Professeur("", "", OCPr_Vide);
  Table.ProfesseurNonDesigne =
      Professeur(ChaineRessource(RS_NomProfNonDesigne), "", OCPr_Pre_NonDesigne);
  EXPECT_TRUE(Table.ProfesseursReels().empty());
  EXPECT_EQ(Table.NombreProfesseursReels(), 0);
  EXPECT_FALSE(Table.ArticleModifiable(Table.ProfesseurNonDesigne));
  EXPECT_FALSE(Table.ArticleSupprimable(Table.ProfesseurVide));
  EXPECT_EQ(Table.ProfesseurDOrigine(OCPr_Pre_NonDesigne), Table.ProfesseurNonDesigne);
  EXPECT_EQ(Table.ProfesseurDOrigine(OCPr_Utilisateur), 0u);
  const uint32_t reel = Professeur("Martin", "Luc");
  EXPECT_EQ(Table.ProfesseursReels(), std::vector<uint32_t>{reel});
  EXPECT_EQ(Table.NombreProfesseursReels(), 1);
  EXPECT_TRUE(Table.ArticleSupprimable(reel));
  Table.Vider();
  EXPECT_EQ(Table.ProfesseurVide, 0u);
  EXPECT_EQ(Table.ProfesseurNonDesigne, 0u);
}

TEST_F(Professeurs, ANewTeacherTakesTheDefaults) {
  const TypeProfesseur professeur = Table.NouvelArticle();
  EXPECT_EQ(professeur.NombreDOccurences, 1);
  EXPECT_EQ(professeur.NumeroStatut, Statuts.StatutDefinitif());
  EXPECT_NE(professeur.NumeroStatut, 0u);
  EXPECT_DOUBLE_EQ(professeur.MaxHeuresServices.FValeur, 1.0 / 24);
  EXPECT_TRUE(professeur.DestinataireInfosGenerales);
  const TypeContraintesProfesseur contraintes = Contraintes.NouvelArticle();
  EXPECT_EQ(contraintes.MaxMatinsTravailles, 8u);
  EXPECT_EQ(contraintes.MaxApresMidisTravailles, 8u);
}

TEST_F(Professeurs, PredefinedStatusesStay) {
  const uint32_t definitif = Statuts.StatutDefinitif();
  const uint32_t maison = Statuts.Creer(TypeStatut{0, OCST_Utilisateur, "Vacataire", STP_Aucun});
  EXPECT_FALSE(Statuts.ArticleModifiable(definitif));
  EXPECT_FALSE(Statuts.ArticleSupprimable(definitif));
  EXPECT_TRUE(Statuts.ArticleSupprimable(maison));
  EXPECT_TRUE(Statuts.ArticleSupprimable(maison + 1));
  EXPECT_EQ(Statuts.StatutDOrigine(OCST_Utilisateur), 0u);
}

TEST_F(Professeurs, InspectorContactsOfAMissingInspectorRaise) {
  auto& inspecteurs = Base->Table<TXiInspecteurPedagogique>();
  EXPECT_THROW(inspecteurs.CoordonneesDInspecteur(1), EExceptionArticleInexistant);
  EXPECT_THROW(inspecteurs.Email(1), EExceptionArticleInexistant);
  TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
  EXPECT_TRUE(inspecteur.EstExtrait);
  inspecteur.Nom = "Durand";
  inspecteur.NumeroAuthentifiant = Compte;
  inspecteur.NumeroAuthentifiantENT = Compte;
  const uint32_t numero = inspecteurs.Creer(inspecteur);
  EXPECT_EQ(inspecteurs.CoordonneesDInspecteur(numero).Email,
            Base->Table<TXiCoordonnees>().NouvelArticle().Email);
  EXPECT_TRUE(inspecteurs.InspecteursDEmail("x@y").empty());
  EXPECT_EQ(inspecteurs.InspecteursParReference("NumeroAuthentifiant", Compte),
            std::vector<uint32_t>{numero});
  // Coordinates of the teachers' twin never raise.
  EXPECT_EQ(Table.CoordonneesDeProfesseur(99).NumeroVille, 0u);
}

TEST_F(Professeurs, ReferenceListsAndShortSettings) {
  const uint32_t martin = Professeur("Martin", "Luc");
  TypeProfesseur professeur = Table.Donnees(martin);
  professeur.ParametresInternet = "éàçèùâêîôûëïüÿæœ12345";
  Table.Modifier(martin, professeur);
  EXPECT_EQ(Table.ParametresInternetAbreges(martin), "éàçèùâêîôûëïüÿæœ123");
  EXPECT_EQ(Table.ProfesseursParReference("NumeroAuthentifiantDalvarin", Compte),
            std::vector<uint32_t>{martin});
  EXPECT_TRUE(
      Table.ProfesseursParReference("NumeroContraintes", professeur.NumeroContraintes).empty());
  EXPECT_EQ(Table.ProfesseursDeNomPrenom(" Martin ", "Luc\t"), std::vector<uint32_t>{martin});
}

}  // namespace
}  // namespace calvane
