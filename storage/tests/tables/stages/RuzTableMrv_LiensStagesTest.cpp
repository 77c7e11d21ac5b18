/*
 * Checks the tables that link internships to tutors, teachers and notation periods, and internship
 * sessions to groups or classes. The version and product of an image decide which class reads a
 * table, and so which fields its bytes hold. Some tests push a hand-built block through the image,
 * while the session test calls the two conversions of its table directly, so as to try each kind
 * of resource. Idents in the stored form must become row numbers in the base, so the rows linked
 * to are created first, and an ident that has no row is reported as an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/stages/RuzTableMrv_LiensStages.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiLiensStages{'A', 'r', 'T', 'i'};

// Only the four link tables belong to the image. Teachers, groups and classes are put straight
// into the base by the tests that need them.
TBaseEtImage ImageLiensStages(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONSTAGEMAITREDESTAGE"),
                       InstanciateurTableMrv("RELATIONSTAGEPROFESSEUR"),
                       InstanciateurTableMrv("RELATIONSESSIONDESTAGERESSOURCE"),
                       InstanciateurTableMrv("RELATIONSTAGEPERIODENOTATION")});
}

// Groups, classes and teachers are the resources of their kinds.
void GenresLiensStages(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Groupe, &base.Table<TXiGroupe>());
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Classe, &base.Table<TXiClasse>());
  // Teachers are registered as well, so when a session link refuses a teacher, the cause is the
  // rule on kinds and not an unknown table.
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Professeur,
                                &base.Table<TXiProfesseur>());
}

struct TCasLecteurLiensStages {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // Empty: the table is not read.
  const char* Classe;
};

class LecteursLiensStages : public testing::TestWithParam<TCasLecteurLiensStages> {};

TEST_P(LecteursLiensStages, SelonProduitEtVersion) {
  const TCasLecteurLiensStages& cas = GetParam();
  TBaseEtImage image = ImageLiensStages(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  if (*cas.Classe == 0) {
    // A table that the version or product does not have gives a null pointer, not a reader that
    // finds no rows.
    EXPECT_EQ(table, nullptr);
  } else {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursLiensStages,
    testing::Values(
        TCasLecteurLiensStages{
            "MaitreCalvane9", "RELATIONSTAGEMAITREDESTAGE", PQS_CALVANE, {9, 9, 9, 9}, ""},
        TCasLecteurLiensStages{"MaitreCalvane10",
                               "RELATIONSTAGEMAITREDESTAGE",
                               PQS_CALVANE,
                               {10, 0, 0, 0},
                               "TRuzRelationStageMaitreDeStageCVLAvant21_0_0"},
        TCasLecteurLiensStages{"MaitreCalvane21",
                               "RELATIONSTAGEMAITREDESTAGE",
                               PQS_CALVANE,
                               {21},
                               "TRuzRelationStageMaitreDeStage"},
        TCasLecteurLiensStages{
            "ProfesseurCalvane10", "RELATIONSTAGEPROFESSEUR", PQS_CALVANE, {10, 5, 0, 0}, ""},
        TCasLecteurLiensStages{"ProfesseurMorvex20",
                               "RELATIONSTAGEPROFESSEUR",
                               PQS_MORVEX,
                               {20, 0, 0, 0},
                               "TRuzRelationStageProfesseurCVLAvant21_0_0"},
        TCasLecteurLiensStages{"ProfesseurMorvex21",
                               "RELATIONSTAGEPROFESSEUR",
                               PQS_MORVEX,
                               {21},
                               "TRuzRelationStageProfesseur"},
        TCasLecteurLiensStages{"ProfesseurOv1",
                               "RELATIONSTAGEPROFESSEUR",
                               PQS_OV,
                               {1, 0, 0, 0},
                               "TRuzRelationStageProfesseurCVLAvant21_0_0"},
        TCasLecteurLiensStages{
            "SessionZav19", "RELATIONSESSIONDESTAGERESSOURCE", PQS_ZAV, {19, 0, 0, 0}, ""},
        TCasLecteurLiensStages{
            "PeriodeOv21", "RELATIONSTAGEPERIODENOTATION", PQS_OV, {21, 9, 9, 9}, ""},
        TCasLecteurLiensStages{"PeriodeCalvane22",
                               "RELATIONSTAGEPERIODENOTATION",
                               PQS_CALVANE,
                               {22, 0, 0, 0},
                               "TRuzRelationStagePeriodeNotation"}),
    [](const testing::TestParamInfo<TCasLecteurLiensStages>& AInfo) { return AInfo.param.Nom; });

// Before 21 a teacher's link holds neither rank nor assessment; from 21 both,
// the rank first.
TEST(LiensStagesStockes, ProfesseurAvantEtDepuis21) {
  // Both lines start with ident 3, internship 0 and teacher 12. The second goes on with rank 2 and
  // "bien"; for the first, the row must keep 0 and an empty text.
  const struct {
    TypeVersion Version;
    Octets Ligne;
    int32_t Ordre;
    const char* Appreciation;
  } cas[] = {{{20, 0, 0, 0}, Entier(3) + Entier(0) + Entier(12), 0, ""},
             {{21}, Entier(3) + Entier(0) + Entier(12) + Entier(2) + Chaine("bien"), 2, "bien"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLiensStages(un.Version, PQS_MORVEX);
    auto& professeurs = image.Base->Table<TXiProfesseur>();
    TypeProfesseur professeur;
    professeur.Ident = 12;
    // The teacher must land at number 1, because the link read below is expected to turn ident 12
    // into that number.
    ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), 1u);
    const Octets bloc = Entier(3) + Entier(1) + kArTiLiensStages + un.Ligne;
    const TRef<IErreur> erreur = image.LireBloc("RELATIONSTAGEPROFESSEUR", std::string(Vue(bloc)));
    // A missing internship is an error handed back by the read, not an exception, and the link is
    // still loaded.
    EXPECT_FALSE(image.Exception);
    // The internship is optional in no way: its ident 0 is reported.
    EXPECT_NE(Messages(erreur).find("IDENT = 0"), std::string::npos) << Messages(erreur);
    const auto& liens = image.Base->Table<TXiRelationStageProfesseur>();
    ASSERT_EQ(liens.NombreArticles(), 1u);
    EXPECT_EQ(liens.Donnees(1).NumeroProfesseur, 1u);
    EXPECT_EQ(liens.Donnees(1).OrdreHierarchique, un.Ordre);
    EXPECT_EQ(liens.Donnees(1).Appreciation, un.Appreciation);
  }
}

// A tutor's link holds the assessment first, then the rank.
TEST(LiensStagesStockes, MaitreDeStageLuDesOctets) {
  TBaseEtImage image = ImageLiensStages({24, 0, 0, 0}, PQS_CALVANE);
  // After the row's ident 4 come two link idents left at 0, then the text and the rank. With the
  // text and rank swapped, the reader would take -1 for the start of a string.
  const Octets bloc = Entier(4) + Entier(1) + kArTiLiensStages + Entier(4) + Entier(0) + Entier(0) +
                      Chaine("ok") + Entier(-1);
  // The returned errors are not examined here; the test looks only at the exception flag and at
  // the fields of the row.
  image.LireBloc("RELATIONSTAGEMAITREDESTAGE", std::string(Vue(bloc)));
  EXPECT_FALSE(image.Exception);
  const auto& liens = image.Base->Table<TXiRelationStageMaitreDeStage>();
  ASSERT_EQ(liens.NombreArticles(), 1u);
  EXPECT_EQ(liens.Donnees(1).Ident, 4u);
  EXPECT_EQ(liens.Donnees(1).Appreciation, "ok");
  // A negative rank must survive, so the field is read as a signed number.
  EXPECT_EQ(liens.Donnees(1).OrdreHierarchique, -1);
}

// Only groups and classes: any other kind gives 0 and "Ressource inexistante".
TEST(LiensStagesStockes, SessionRessourceSelonGenre) {
  TBaseEtImage image = ImageLiensStages({24, 0, 0, 0}, PQS_CALVANE);
  GenresLiensStages(image);
  auto& groupes = image.Base->Table<TXiGroupe>();
  TypeGroupe groupe;
  // The group and the teacher below share Ident 21 and number 1, while no class has 21. The same
  // ident therefore gives a different result for each kind, which shows that the kind picks the
  // table.
  groupe.Ident = 21;
  ASSERT_EQ(groupes.TCustomXi::Creer(&groupe), 1u);
  auto& classes = image.Base->Table<TXiClasse>();
  for (uint32_t ident : {30u, 31u}) {
    TypeClasse classe;
    classe.Ident = ident;
    classe.Nom = "C" + std::to_string(ident);
    classes.TCustomXi::Creer(&classe);
  }
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  TypeProfesseur professeur;
  professeur.Ident = 21;
  ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), 1u);
  auto* table = dynamic_cast<TRuzRelationSessionDeStageRessource*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONSESSIONDESTAGERESSOURCE"));
  ASSERT_NE(table, nullptr);
  // Asked of the table rather than assumed, since 31 is the second class created.
  const uint32_t numeroClasse31 = classes.NumeroDIdent(31);
  // Group 21 and class 31 exist. Class 21 is an accepted kind with a missing row, which gives the
  // usual missing-article error. The last three kinds are refused whatever their ident, even the
  // teacher, whose row 21 exists.
  const struct {
    TypeGenreRessource Genre;
    uint32_t Ident;
    uint32_t Numero;
    bool Erreur;
  } cas[] = {{Groupe, 21, 1, false},    {Classe, 31, numeroClasse31, false}, {Classe, 21, 0, true},
             {Professeur, 21, 0, true}, {PartieDivision, 21, 0, true},       {Salle, 21, 0, true}};
  for (const auto& un : cas) {
    TypeRuzRelationSessionDeStageRessource ruz;
    ruz.Ident = 2;
    ruz.GenreRessource = un.Genre;
    ruz.IdentRessource = un.Ident;
    TypeRelationSessionDeStageRessource article;
    // A new error for each case keeps the messages of one case out of the next.
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroRessource, un.Numero) << int(un.Genre);
    // The kind is kept even when it is refused; only the number drops to 0.
    EXPECT_EQ(article.GenreRessource, un.Genre);
    const std::string messages = Messages(erreur);
    const bool genreRefuse = un.Genre != Groupe && un.Genre != Classe;
    EXPECT_EQ(messages.find("Ressource inexistante") != std::string::npos, genreRefuse) << messages;
    // The two errors must stay distinct: a refused kind never reaches the search in the class
    // table, and a missing class is not called an unknown resource.
    EXPECT_EQ(messages.find("Article inexistant TXiClasse - IDENT = 21") != std::string::npos,
              un.Genre == Classe && un.Erreur)
        << messages;
    // Written back with the same rule.
    TypeRuzRelationSessionDeStageRessource ecrit;
    TRef<IErreur> erreurEcriture;
    // Number 1 exists among the groups, the classes and the teachers, so for those kinds a written
    // ident of 0 can come only from the refusal. It also lets class 21, which failed on reading,
    // be written normally.
    article.NumeroRessource = 1;
    table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreurEcriture);
    EXPECT_EQ(Messages(erreurEcriture).find("Ressource inexistante") != std::string::npos,
              genreRefuse);
    // A refused kind writes 0. A group writes 21, the ident of its row 1, and a class writes the
    // ident of class row 1, whatever ident the case began with.
    EXPECT_EQ(ecrit.IdentRessource,
              genreRefuse ? 0u : (un.Genre == Groupe ? 21u : classes.IdentDeNumero(1)));
  }
}

}  // namespace
}  // namespace calvane
