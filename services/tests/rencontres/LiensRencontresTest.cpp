// The subjects and guardians of a parents' meeting: a deleted subject leaves the links that
// keep another one and takes the others; a copy of a link goes to another meeting.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/rencontres/ImplServiceMrv_RelationRencontreMatiere.h"
#include "services/rencontres/ImplServiceMrv_RelationRencontreResponsable.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// The fixture runs both link services on the tables of one test base, so a test acts through a
// service and reads the outcome straight from the table. FRencontre and FAutre are two distinct
// meetings made before each test.
class LiensRencontres : public testing::Test {
 protected:
  LiensRencontres() {
    FMatieres = TServiceInvocable::CreerService<TServiceRelationRencontreMatiere>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    FResponsables = TServiceInvocable::CreerService<TServiceRelationRencontreResponsable>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    auto& rencontres = FEssai.Table<TXiRencontre>();
    FRencontre = essai::CreerSansControle(rencontres, rencontres.NouvelArticle());
    FAutre = essai::CreerSansControle(rencontres, rencontres.NouvelArticle());
  }
  // The destructor body runs before the members are destroyed, so the list is emptied while the
  // base and the image that the services were built on still exist.
  ~LiensRencontres() override { FListe.Vider(); }

  // Each link in a meeting of its own: a meeting holds one link per derived subject.
  uint32_t Lien(uint32_t AMatiere, uint32_t AMatiereUtilisateur) {
    // The row is written through the table and not through the service, which lets a test store
    // combinations such as 0 for the first subject.
    auto& rencontres = FEssai.Table<TXiRencontre>();
    TypeRelationRencontreMatiere lien = Liens().NouvelArticle();
    lien.NumeroRencontre = essai::CreerSansControle(rencontres, rencontres.NouvelArticle());
    lien.NumeroMatiere = AMatiere;
    lien.NumeroMatiereUtilisateur = AMatiereUtilisateur;
    return Liens().Creer(lien);
  }
  TXiRelationRencontreMatiere& Liens() { return FEssai.Table<TXiRelationRencontreMatiere>(); }

  // Declaration order matters here: FImage is built from FEssai.FBase and the two subjects are
  // created through FEssai, so FEssai has to stay the first member.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationRencontreMatiere> FMatieres;
  TRef<TServiceRelationRencontreResponsable> FResponsables;
  uint32_t FRencontre = 0, FAutre = 0;
  uint32_t FMaths = FEssai.NouvelleMatiere("Maths"), FFrancais = FEssai.NouvelleMatiere("Français");
};

TEST_F(LiensRencontres, ADeletedSubjectLeavesOnlyTheLinksThatKeepAnother) {
  // The empty subject is a row of its own, distinct from 0. A link whose user subject is this one
  // keeps no real subject on that side.
  const uint32_t vide = FEssai.Table<TXiMatiere>().MatiereVide();
  const uint32_t seul = Lien(FMaths, 0);
  const uint32_t retire = Lien(FMaths, vide);
  const uint32_t choisi = Lien(FMaths, FFrancais);
  const uint32_t remplace = Lien(FFrancais, FMaths);
  const uint32_t deuxFois = Lien(0, FMaths);
  // With Maths deleted, (Maths, 0), (Maths, empty) and (0, Maths) have no other subject and go.
  // (Maths, Français) becomes (0, Français), and (Français, Maths) becomes (Français, empty): the
  // first field is cleared to 0, the second to the empty subject.
  FMatieres->NettoyerSurSuppressionMatiere(FMaths);
  EXPECT_FALSE(Liens().ArticleExiste(seul));
  EXPECT_FALSE(Liens().ArticleExiste(retire));
  ASSERT_TRUE(Liens().ArticleExiste(choisi));
  EXPECT_EQ(Liens().Donnees(choisi).NumeroMatiere, 0u);
  EXPECT_EQ(Liens().Donnees(choisi).NumeroMatiereUtilisateur, FFrancais);
  ASSERT_TRUE(Liens().ArticleExiste(remplace));
  EXPECT_EQ(Liens().Donnees(remplace).NumeroMatiereUtilisateur, vide);
  EXPECT_FALSE(Liens().ArticleExiste(deuxFois));
}

TEST_F(LiensRencontres, ASubjectSeenAsBothIsClearedThenTheLinkGoes) {
  const uint32_t lien = Lien(FMaths, FMaths);
  FMatieres->NettoyerSurSuppressionMatiere(FMaths);
  EXPECT_FALSE(Liens().ArticleExiste(lien));
}

TEST_F(LiensRencontres, ASubjectIsCheckedAndACopyGoesToTheOtherMeeting) {
  const uint32_t lien = Lien(FMaths, 0);
  FMatieres->ModifierMatiere(lien, FFrancais);
  EXPECT_EQ(Liens().Donnees(lien).NumeroMatiere, FFrancais);
  FMatieres->ModifierMatiere(lien, FMaths);
  // The refused change must leave the link on Maths, which the copy made next confirms by carrying
  // Maths.
  EXPECT_THROW(FMatieres->ModifierMatiere(lien, 4242), EExceptionArticleInexistant);
  FMatieres->Dupliquer(lien, FAutre);
  // Dupliquer hands back no number, so the copy is found through the links of the target meeting,
  // which had none before.
  ASSERT_EQ(Liens().NumerosDeRencontre(FAutre).size(), 1u);
  EXPECT_NE(Liens().NumerosDeRencontre(FAutre).front(), lien);
  EXPECT_EQ(Liens().Donnees(Liens().NumerosDeRencontre(FAutre).front()).NumeroMatiere, FMaths);
  EXPECT_THROW(FMatieres->Dupliquer(lien, 0), EExceptionArticleInexistant);
}

TEST_F(LiensRencontres, AGuardiansLinkChecksItsGuardianAndGoesOnce) {
  auto& responsables = FEssai.Table<TXiResponsable>();
  const uint32_t responsable = essai::CreerSansControle(responsables, responsables.NouvelArticle());
  uint32_t lien = 0;
  FResponsables->Creer(FRencontre, responsable, lien);
  EXPECT_THROW(FResponsables->ModifierResponsable(lien, 4242), EExceptionArticleInexistant);
  FResponsables->Supprimer(lien);
  // A second deletion is reported as a missing row and is not silently accepted.
  EXPECT_THROW(FResponsables->Supprimer(lien), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
