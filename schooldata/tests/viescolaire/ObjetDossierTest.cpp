/*
 * Tests the subjects a file can be given and the places it can name, in a test base opened by the
 * fixture. Subjects are created by the Objet helper through the table's own Creer, so its rules on
 * labels and origins apply to them. The tests cover which subjects may be changed, what has to be
 * unique and what the readers answer for a subject that does not exist.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class ObjetsDossier : public ::testing::Test {
 protected:
  uint32_t Objet(const char* ALibelle, TypeGenreCategorieDossier ACategorie,
                 TypeOrigineCreationObjetDossier AOrigine = OCOD_Utilisateur) {
    TypeObjetDossier objet = FObjets.NouvelArticle();
    objet.Libelle = ALibelle;
    objet.GenreCategorieDossier = ACategorie;
    objet.OrigineCreation = AOrigine;
    return FObjets.Creer(objet);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiObjetDossier& FObjets = FBase->Table<TXiObjetDossier>();
};

TEST_F(ObjetsDossier, LesObjetsPredefinisNeChangentPas) {
  const struct {
    TypeOrigineCreationObjetDossier Origine;
    bool Modifiable;
  } cas[] = {{OCOD_Pre_Stage_EnvoieCourrier, false},
             {OCOD_Pre_Absenteisme_SignalementALaFamille, false},
             {OCOD_Pre_Absenteisme_SignalementAcademique, false},
             {OCOD_Expl_Comportement_ViolencePhysique, true},
             {OCOD_Utilisateur, true}};
  int rang = 0;
  for (const auto& un : cas) {
    // The running number gives the labels objet1 to objet5; equal labels within CD_Divers would be
    // refused by the uniqueness rule.
    const uint32_t numero =
        Objet(("objet" + std::to_string(++rang)).c_str(), CD_Divers, un.Origine);
    EXPECT_EQ(FObjets.ModificationAutorisee(numero), un.Modifiable) << int(un.Origine);
    EXPECT_EQ(FObjets.SuppressionAutorisee(numero), un.Modifiable) << int(un.Origine);
  }
  EXPECT_ANY_THROW(FObjets.ArticleModifiable(999));
}

TEST_F(ObjetsDossier, LibelleUniqueParCategorieEtOrigineUnique) {
  // Both rows have the origin OCOD_Utilisateur, which may repeat, unlike
  // OCOD_Expl_Comportement_Insulte below.
  const uint32_t comportement = Objet("Retard", CD_Comportement);
  const uint32_t stage = Objet("Retard", CD_Stage);
  EXPECT_NE(comportement, stage);
  EXPECT_ANY_THROW(Objet("Retard", CD_Stage));
  Objet("Insulte", CD_Comportement, OCOD_Expl_Comportement_Insulte);
  EXPECT_ANY_THROW(Objet("Injure", CD_Comportement, OCOD_Expl_Comportement_Insulte));
  EXPECT_EQ(FObjets.ObjetDeCategorieEtLibelle(CD_Stage, "Retard"), stage);
  // Retard and Insulte: the refused Injure left no row behind.
  EXPECT_EQ(FObjets.ObjetsDeCategorie(CD_Comportement).size(), 2u);
}

TEST_F(ObjetsDossier, LecteursDUnObjetAbsent) {
  const TypeObjetDossier nouveau = FObjets.NouvelArticle();
  EXPECT_EQ(nouveau.Couleur, 0xFFFFFF);
  EXPECT_EQ(nouveau.OrigineCreation, OCOD_Utilisateur);
  // With true, a missing subject reads as this fixed text; an existing one keeps its own label, as
  // the last check shows.
  EXPECT_EQ(FObjets.Libelle(5, true), "Motif non encore connu");
  EXPECT_EQ(FObjets.Libelle(5, false), "");
  // The same colour as a new row has.
  EXPECT_EQ(FObjets.Couleur(5), 0xFFFFFF);
  EXPECT_FALSE(FObjets.DossierObligatoire(5));
  const uint32_t numero = Objet("Insulte", CD_Comportement);
  EXPECT_EQ(FObjets.Libelle(numero, true), "Insulte");
}

TEST_F(ObjetsDossier, LieuxDUnGenreParNomEtNomUniqueParGenre) {
  auto& lieux = FBase->Table<TXiLieuDossier>();
  const auto lieu = [&lieux](const char* ANom, TypeGenreLieuDossier AGenre) {
    TypeLieuDossier ligne = lieux.NouvelArticle();
    ligne.Nom = ANom;
    ligne.GenreLieu = AGenre;
    return lieux.Creer(ligne);
  };
  const uint32_t gymnase = lieu("Gymnase", LD_VieScolaire);
  const uint32_t atelier = lieu("Atelier", LD_Stage);
  const uint32_t cour = lieu("Cour", LD_VieScolaire);
  const uint32_t gymnaseStage = lieu("Gymnase", LD_Stage);
  // Sorted by name, not by creation: Gymnase was created before Cour. Gymnase may exist twice
  // because the genres differ.
  EXPECT_EQ(lieux.LieuxDeGenre(LD_VieScolaire), (std::vector<uint32_t>{cour, gymnase}));
  EXPECT_EQ(lieux.LieuxDeGenre(LD_Stage), (std::vector<uint32_t>{atelier, gymnaseStage}));
  EXPECT_ANY_THROW(lieu("Cour", LD_VieScolaire));
}

}  // namespace
}  // namespace calvane
