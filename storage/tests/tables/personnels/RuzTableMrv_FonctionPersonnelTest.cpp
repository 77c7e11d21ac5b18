/*
 * Tests how staff functions, teacher functions and grades are stored, and how their predefined
 * rows come into a base. A parameterised suite checks which reader class a product and version
 * select, and two tests compare stored bytes with articles. The others run a manager's
 * CreerArticlesSysteme, some over rows a user made first, then look at the rows, the journal and
 * whether a row may still be modified. Given a base, a manager asks the services registered there
 * for the missing rows; the two service classes below record those requests and can answer with a
 * number of no row. Tests that need tables build their own image, so no rows pass between them.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/gep/ServiceFonctionProf.h"
#include "schooldata/gep/ServiceGrade.h"
#include "storage/tables/ChercherArticlePredefini.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/gep/RuzTableMrv_FonctionProf.h"
#include "storage/tables/personnels/RuzTableMrv_FonctionPersonnel.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;
using TOrigineFonctionPersonnelEssai = TypeOrigineCreationFonctionPersonnel;

// Gives storage to these three tables alone, in the form of the given version. The product
// defaults to PQS_CALVANE, so a test that passes just a version is tied to that product's version
// scale.
TBaseEtImage ImageFonctions(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("FONCTIONPERSONNEL"),
                       InstanciateurTableMrv("FONCTIONPROF"), InstanciateurTableMrv("GRADE")});
}

// Turns a missing stored table into an empty string, so a case can state absence or a class name
// in one column and compare both the same way.
std::string LecteurFonction(TBaseEtImage& AImage, const char* ANomTable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANomTable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

struct TCasLecteursFonctions {
  // Becomes the end of the test's name, so it must be unique in the suite and hold just letters,
  // digits or underscores, as GoogleTest requires.
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* FonctionPersonnel;  // empty: no stored table
  const char* FonctionProf;
  const char* Grade;
};

class LecteursFonctions : public testing::TestWithParam<TCasLecteursFonctions> {};

TEST_P(LecteursFonctions, SelonProduitEtVersion) {
  const TCasLecteursFonctions& cas = GetParam();
  TBaseEtImage image = ImageFonctions(cas.Version, cas.Produit);
  EXPECT_EQ(LecteurFonction(image, "FONCTIONPERSONNEL"), cas.FonctionPersonnel);
  EXPECT_EQ(LecteurFonction(image, "FONCTIONPROF"), cas.FonctionProf);
  EXPECT_EQ(LecteurFonction(image, "GRADE"), cas.Grade);
}

// The product counts as much as the version: 20.5 of PQS_MORVEX and 2.0 of PQS_OV get the same
// older staff-function reader, while 21.0 of PQS_CALVANE gets the current one. The PQS_ZAV 15 case
// shows the staff-function table absent where the other two are already stored.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursFonctions,
    testing::Values(TCasLecteursFonctions{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, "", "", ""},
                    TCasLecteursFonctions{"Morvex20",
                                          PQS_MORVEX,
                                          {20, 5, 0, 0},
                                          "TRuzFonctionPersonnelMrvAvant2100",
                                          "TRuzFonctionProf",
                                          "TRuzGrade"},
                    TCasLecteursFonctions{
                        "Zav15", PQS_ZAV, {15, 0, 0, 0}, "", "TRuzFonctionProf", "TRuzGrade"},
                    TCasLecteursFonctions{"Calvane11", PQS_CALVANE, {11, 0, 0, 0}, "", "", ""},
                    TCasLecteursFonctions{"Calvane21",
                                          PQS_CALVANE,
                                          {21, 0, 0, 0},
                                          "TRuzFonctionPersonnel",
                                          "TRuzFonctionProf",
                                          "TRuzGrade"},
                    TCasLecteursFonctions{"Ov2",
                                          PQS_OV,
                                          {2, 0, 0, 0},
                                          "TRuzFonctionPersonnelMrvAvant2100",
                                          "TRuzFonctionProf",
                                          "TRuzGrade"}),
    [](const testing::TestParamInfo<TCasLecteursFonctions>& AInfo) { return AInfo.param.Nom; });

// The kinds of function of bases below 21, read from their stored bytes.
TEST(FonctionsPersonnelStockees, GenreAvant21Traduit) {
  TBaseEtImage image = ImageFonctions({20, 0, 0, 0}, PQS_MORVEX);
  auto* table = dynamic_cast<TRuzFonctionPersonnelMrvAvant2100*>(
      image.Ruz->GetRuzDonneeParNom("FONCTIONPERSONNEL"));
  ASSERT_NE(table, nullptr);
  // The kind depends on both bytes. With origin 0, stored 5 gives FP_Administratif; with origin 2,
  // stored 5 and stored 1 both give FP_Autre; origin 5 leaves stored 2 as FP_VieScolaire.
  struct {
    uint8_t Origine;
    uint8_t GenreStocke;
    TypeGenreFonctionPersonnel Genre;
  } const cas[] = {
      {0, 0, FP_Aucune},      {0, 1, FP_Direction}, {0, 2, FP_VieScolaire},
      {0, 3, FP_Encadrement}, {0, 4, FP_Autre},     {0, 5, FP_Administratif},
      {2, 5, FP_Autre},       {2, 1, FP_Autre},     {5, 2, FP_VieScolaire},
  };
  for (const auto& c : cas) {
    // The row is laid out by hand in stored order: Ident, origin byte, name, kind byte, with no
    // padding between them.
    const Octets ligne = Entier(9) + Octets{c.Origine} + Chaine("Fn") + Octets{c.GenreStocke};
    TMemoryStream flux;
    flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
    // Writing leaves the position at the end, so the stream must be rewound before reading.
    flux.SetPosition(0);
    TBinaryFormatter lecture(flux);
    TypeRuzFonctionPersonnelMrvAvant2100 ruz;
    TSerialiseurArticle::De<TypeRuzFonctionPersonnelMrvAvant2100>().Lire(lecture, &ruz);
    // The record must use up the whole row; a byte too few or too many would shift the reading of
    // a row stored after it.
    EXPECT_EQ(flux.Restant(), 0);
    TypeFonctionPersonnel article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.Ident, 9u);
    EXPECT_EQ(article.Nom, "Fn");
    // The casts to int make the two bytes print as numbers, since a uint8_t is streamed as a
    // character.
    EXPECT_EQ(article.GenreFonction, c.Genre) << int(c.Origine) << ' ' << int(c.GenreStocke);
  }
}

// Without a base the manager makes the rows straight on the table and adds one journal entry for
// each. Running a second manager over the result checks that the step can be repeated without
// duplicates.
TEST(FonctionsPersonnelStockees, NouvelleBaseRecoitLesCinqFonctions) {
  TBaseEtImage image = ImageFonctions({24, 0, 0, 0});
  auto& fonctions = image.Base->Table<TXiFonctionPersonnel>();
  TGestionnaireArticlesInitiauxFonctionPersonnel gestionnaire(fonctions);
  gestionnaire.CreerArticlesSysteme(false);
  struct {
    TOrigineFonctionPersonnelEssai Origine;
    const char* Nom;
    TypeGenreFonctionPersonnel Genre;
  } const attendu[] = {
      {TOrigineFonctionPersonnelEssai::OCFP_Professeur, "Professeur", FP_Autre},
      {TOrigineFonctionPersonnelEssai::OCFP_AssistanteSociale, "Assistante sociale",
       FP_Administratif},
      {TOrigineFonctionPersonnelEssai::OCFP_Proviseur, "Proviseur", FP_Direction},
      {TOrigineFonctionPersonnelEssai::OCFP_Surveillant, "Surveillant", FP_Encadrement},
      {TOrigineFonctionPersonnelEssai::OCFP_CPE, "CPE", FP_VieScolaire},
  };
  EXPECT_EQ(fonctions.NombreArticles(), 5);
  EXPECT_EQ(gestionnaire.Journal().size(), 5u);
  for (const auto& a : attendu) {
    const uint32_t numero = fonctions.FonctionDeNom(a.Nom);
    ASSERT_NE(numero, 0u) << a.Nom;
    EXPECT_EQ(fonctions.Donnees(numero).OrigineCreation, a.Origine) << a.Nom;
    EXPECT_EQ(fonctions.Donnees(numero).GenreFonction, a.Genre) << a.Nom;
    EXPECT_FALSE(fonctions.ArticleModifiable(numero)) << a.Nom;
  }
  // A second load finds them all.
  TGestionnaireArticlesInitiauxFonctionPersonnel encore(fonctions);
  encore.CreerArticlesSysteme(false);
  EXPECT_TRUE(encore.Journal().empty());
  EXPECT_EQ(fonctions.NombreArticles(), 5);
}

// A user's "CPE" is adopted as it stands; creation forbidden makes nothing.
TEST(FonctionsPersonnelStockees, FonctionUtilisateurAdoptee) {
  for (bool interdite : {false, true}) {
    TBaseEtImage image = ImageFonctions({24, 0, 0, 0});
    auto& fonctions = image.Base->Table<TXiFonctionPersonnel>();
    TypeFonctionPersonnel cpe = fonctions.NouvelArticle();
    cpe.Nom = "CPE";
    // The predefined CPE has kind FP_VieScolaire; a different kind here would reveal an adoption
    // that overwrote the user's row.
    cpe.GenreFonction = FP_Autre;
    const uint32_t numero = fonctions.Creer(cpe);
    TGestionnaireArticlesInitiauxFonctionPersonnel gestionnaire(fonctions);
    gestionnaire.CreerArticlesSysteme(interdite);
    EXPECT_EQ(fonctions.Donnees(numero).OrigineCreation,
              TOrigineFonctionPersonnelEssai::OCFP_Utilisateur);
    EXPECT_EQ(fonctions.Donnees(numero).GenreFonction, FP_Autre);
    // Adoption consists of protecting the row: origin and kind stay the user's, but it can no
    // longer be modified, even when creation is forbidden.
    EXPECT_FALSE(fonctions.ArticleModifiable(numero));
    EXPECT_EQ(fonctions.NombreArticles(), interdite ? 1 : 5);
  }
}

// Teacher functions are found by origin only: a user's "DIRECTION" is not
// adopted. The table refuses a second row of the same label, so the
// predefined one stays missing (the refusal is swallowed) and the others are made.
TEST(FonctionsProfStockees, RechercheParOrigineSeulement) {
  TBaseEtImage image = ImageFonctions({24, 0, 0, 0});
  auto& fonctions = image.Base->Table<TXiFonctionProf>();
  TypeFonctionProf direction = fonctions.NouvelArticle();
  direction.Libelle = "DIRECTION";
  const uint32_t utilisateur = fonctions.Creer(direction);
  TGestionnaireArticlesInitiauxFonctionProf interdit(fonctions);
  interdit.CreerArticlesSysteme(true);
  EXPECT_EQ(fonctions.NombreArticles(), 1);
  TGestionnaireArticlesInitiauxFonctionProf gestionnaire(fonctions);
  gestionnaire.CreerArticlesSysteme(false);
  // Six origins are tried and the one labelled DIRECTION is refused, so there are 1 + 5 = 6 rows,
  // and the journal counts the 5 that were made.
  EXPECT_EQ(fonctions.NombreArticles(), 6);
  EXPECT_EQ(gestionnaire.Journal().size(), 5u);
  EXPECT_EQ(fonctions.Donnees(utilisateur).OrigineCreation, OCFP_Utilisateur);
  // The user's row is not protected, unlike a staff function found by name.
  EXPECT_TRUE(fonctions.ArticleModifiable(utilisateur));
  EXPECT_EQ(ArticleDOrigineCreation(fonctions, OCFP_Pre_Direction), 0u);
  const char* libelles[] = {"ENSEIGNT",  "DIRECTION", "SURVEILL.",
                            "EDUCATION", "DOCUMENT",  "ASSIST ETR"};
  for (uint8_t origine = 1; origine <= 6; ++origine) {
    // This origin has no row, so the assertion below would fail on it.
    if (origine == OCFP_Pre_Direction) continue;
    const uint32_t numero =
        ArticleDOrigineCreation(fonctions, static_cast<TypeOrigineCreationFonctionProf>(origine));
    ASSERT_NE(numero, 0u) << int(origine);
    // Origins start at 1 and the array at 0, so origin 3 is compared with libelles[2],
    // "SURVEILL.".
    EXPECT_EQ(fonctions.Donnees(numero).Libelle, libelles[origine - 1]);
    EXPECT_FALSE(fonctions.ArticleModifiable(numero));
  }
}

// A user's grade of a predefined label takes the origin, creation forbidden
// or not; the missing ones are created only when allowed.
TEST(GradesStockes, GradeUtilisateurRecoitLOrigine) {
  for (bool interdite : {false, true}) {
    TBaseEtImage image = ImageFonctions({24, 0, 0, 0});
    auto& grades = image.Base->Table<TXiGrade>();
    TypeGrade pegc = grades.NouvelArticle();
    pegc.Libelle = "PEGC";
    const uint32_t numero = grades.Creer(pegc);
    TGestionnaireArticlesInitiauxGrade gestionnaire(grades);
    gestionnaire.CreerArticlesSysteme(interdite);
    // The origin is written into the user's row in both passes, whereas an adopted staff function
    // keeps its user origin.
    EXPECT_EQ(grades.Donnees(numero).OrigineCreation, OCG_Pre_PEGC);
    EXPECT_EQ(grades.NombreArticles(), interdite ? 1 : 3);
    if (!interdite) {
      const uint32_t ae = ArticleDOrigineCreation(grades, OCG_Pre_AE);
      ASSERT_NE(ae, 0u);
      EXPECT_EQ(grades.Donnees(ae).Libelle, "AE");
    }
  }
}

TEST(GradesStockes, LignesOctetParOctet) {
  TypeGrade grade;
  grade.Ident = 0x0102;
  grade.OrigineCreation = OCG_Pre_AE;
  grade.Libelle = "AE";
  TypeFonctionProf fonction;
  fonction.Ident = 7;
  fonction.OrigineCreation = OCFP_Pre_AssistEtr;
  fonction.Libelle = "X";
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  TSerialiseurArticle::De<TypeGrade>().Ecrire(ecriture, &grade);
  TSerialiseurArticle::De<TypeFonctionProf>().Ecrire(ecriture, &fonction);
  // Each record is a four-byte Ident with its low byte first, one origin byte, a four-byte text
  // length and the text without a terminator. The grade takes 4 + 1 + 4 + 2 = 11 bytes, and the
  // function's 10 bytes follow directly.
  const Octets attendu =
      Octets{0x02, 0x01, 0, 0, 3, 2, 0, 0, 0, 'A', 'E'} + Octets{7, 0, 0, 0, 6, 1, 0, 0, 0, 'X'};
  EXPECT_EQ(Contenu(flux), attendu);
}

// The teacher-function and grade services, recording their calls and making
// the row on the table, or answering a number of no row.
class TServiceFonctionProfEssai : public TObjetInterfacable, public virtual IServiceFonctionProf {
  CALVANE_CLASSE(TServiceFonctionProfEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceFonctionProf)

 public:
  explicit TServiceFonctionProfEssai(TXiFonctionProf& AFonctions) : FFonctions(AFonctions) {}
  void Creer(TypeOrigineCreationFonctionProf AOrigine, const std::string& ALibelle,
             uint32_t& ANumeroCree) override {
    // The call is recorded before SansLigne is looked at, so a request answered with no row still
    // shows in Appels.
    Appels.push_back(std::to_string(int(AOrigine)) + " " + ALibelle);
    if (SansLigne) {
      // The number is not zero, so a manager that tested just for zero would take it for a created
      // row.
      ANumeroCree = 4242;
      return;
    }
    TypeFonctionProf fonction = FFonctions.NouvelArticle();
    fonction.OrigineCreation = AOrigine;
    fonction.Libelle = ALibelle;
    ANumeroCree = FFonctions.Creer(fonction);
  }
  void CreerSurModele(TypeFonctionProf&, uint32_t&) override {}
  void ModifierLibelle(uint32_t, const std::string&) override {}
  void Supprimer(uint32_t) override {}
  std::vector<std::string> Appels;
  bool SansLigne = false;

 private:
  // A reference, so the table must outlive the service; in the test below the image is declared
  // before the services and so destroyed after them.
  TXiFonctionProf& FFonctions;
};

class TServiceGradeEssai : public TObjetInterfacable, public virtual IServiceGrade {
  CALVANE_CLASSE(TServiceGradeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGrade)

 public:
  explicit TServiceGradeEssai(TXiGrade& AGrades) : FGrades(AGrades) {}
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    Appels.push_back(ALibelle);
    if (SansLigne) {
      ANumeroCree = 4242;
      return;
    }
    TypeGrade grade = FGrades.NouvelArticle();
    // The interface passes no origin, so the row is made with a label alone and the manager has to
    // see to the origin afterwards.
    grade.Libelle = ALibelle;
    ANumeroCree = FGrades.Creer(grade);
  }
  void CreerSurModele(TypeGrade&, uint32_t&) override {}
  void ModifierLibelle(uint32_t, const std::string&) override {}
  void Supprimer(uint32_t) override {}
  std::vector<std::string> Appels;
  bool SansLigne = false;

 private:
  TXiGrade& FGrades;
};

// With the base's services, the missing teacher functions (origin and label)
// and grades (label; the table then gives the origin) are asked of them; a
// user's "PEGC" takes the origin without a call; an answer naming no row
// leaves the fixed row missing instead of recording a row of nothing.
TEST(GradesStockes, FonctionsEtGradesParLesServicesDeLaBase) {
  for (const bool sansLigne : {false, true}) {
    SCOPED_TRACE(sansLigne);
    TBaseEtImage image = ImageFonctions({24, 0, 0, 0});
    auto& fonctions = image.Base->Table<TXiFonctionProf>();
    auto& grades = image.Base->Table<TXiGrade>();
    TypeGrade pegc = grades.NouvelArticle();
    pegc.Libelle = "PEGC";
    const uint32_t numeroPEGC = grades.Creer(pegc);
    essai::TServicesBaseEssai services(*image.Base);
    const auto serviceFonctions = Creer<TServiceFonctionProfEssai>(fonctions);
    const auto serviceGrades = Creer<TServiceGradeEssai>(grades);
    serviceFonctions->SansLigne = sansLigne;
    serviceGrades->SansLigne = sansLigne;
    services.Ajouter<IServiceFonctionProf>(serviceFonctions);
    services.Ajouter<IServiceGrade>(serviceGrades);
    // Passing the base is what lets the manager reach the registered services; the tests above
    // that leave it out get rows made directly on the table.
    TGestionnaireArticlesInitiauxFonctionProf gestionnaireFonctions(fonctions, image.Base.get());
    gestionnaireFonctions.CreerArticlesSysteme(false);
    TGestionnaireArticlesInitiauxGrade gestionnaireGrades(grades, image.Base.get());
    gestionnaireGrades.CreerArticlesSysteme(false);
    // The list is the same in both passes: an answer that names no row does not stop the manager
    // from asking for the next origin.
    EXPECT_EQ(serviceFonctions->Appels,
              (std::vector<std::string>{"1 ENSEIGNT", "2 DIRECTION", "3 SURVEILL.", "4 EDUCATION",
                                        "5 DOCUMENT", "6 ASSIST ETR"}));
    EXPECT_EQ(serviceGrades->Appels, (std::vector<std::string>{"AGREGE", "AE"}));
    EXPECT_EQ(grades.Donnees(numeroPEGC).OrigineCreation, OCG_Pre_PEGC);
    EXPECT_EQ(fonctions.NombreArticles(), sansLigne ? 0 : 6);
    EXPECT_EQ(grades.NombreArticles(), sansLigne ? 1 : 3);
    const uint32_t ae = ArticleDOrigineCreation(grades, OCG_Pre_AE);
    EXPECT_EQ(ae != 0, !sansLigne);
    const uint32_t direction = ArticleDOrigineCreation(fonctions, OCFP_Pre_Direction);
    EXPECT_EQ(direction != 0, !sansLigne);
    if (direction != 0) {
      EXPECT_FALSE(fonctions.ArticleModifiable(direction));
    }
  }
}

}  // namespace
}  // namespace calvane
