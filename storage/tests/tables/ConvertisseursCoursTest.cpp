/*
 * Checks what the converters do to the courses of older bases, with COURS as the registered table
 * and the version given to the image. The helpers fill the base in memory, then a test runs the
 * post-table or the post-read step and looks at the rows. The status conversion needs two
 * post-table calls, for cancellations and for course links, and acts once both have come. The
 * helpers return row numbers, through which links, cancellations and the final checks reach their
 * course.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Both ends are included: Semaines(3, 3) is the single week 3.
TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

struct ConvertisseursCours : testing::Test {
  TBaseEtImage Image(const TypeVersion& AVersion) {
    return TBaseEtImage(AVersion, PQS_CALVANE, {InstanciateurTableMrv("COURS")});
  }
  // Both domains start alike, so a test that needs wider potential weeks has to change the row
  // afterwards. An empty Matieres table is the sign that the references are still to be made, so
  // later courses reuse those of the first.
  static uint32_t Cours(TBaseEtImage& AImage, TypeStatutCours AStatut, TypeDomaine ADomaine) {
    // The rows a new course points to, made with the first course.
    if (AImage.Base->Matieres->NombreArticles() == 0) AImage.Base->RemplirReferencesCours();
    TypeCours cours = AImage.Base->Cours->NouvelArticle();
    cours.StatutCours = AStatut;
    cours.DomaineCours = ADomaine;
    cours.DomainePotentiel = ADomaine;
    return AImage.Base->Cours->Creer(cours);
  }
  // The professor number is stored as given; no professor row is made for it here.
  static uint32_t Relation(TBaseEtImage& AImage, uint32_t ACours, uint32_t AProfesseur,
                           TypeDomaine ADomaine = Semaines(1, 52)) {
    TypeRelationCoursRessource relation = AImage.Base->Relations->NouvelArticle();
    relation.NumeroCours = ACours;
    relation.GenreRessource = Professeur;
    relation.NumeroRessource = AProfesseur;
    relation.DomaineRelation = ADomaine;
    return AImage.Base->Relations->Creer(relation);
  }
  static uint32_t Annulation(TBaseEtImage& AImage, uint32_t ACours, TypeCauseAnnulationCours ACause,
                             TypeDomaine ADomaine) {
    TypeAnnulationCours annulation;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = ACause;
    annulation.DomaineAnnulation = ADomaine;
    return AImage.Base->Annulations->Creer(annulation);
  }
  // The post-table step after the two tables the converter waits for.
  static void FinDesTables(TBaseEtImage& AImage) {
    // One erreur serves both calls, so a report from either fails the check.
    TRef<IErreur> erreur;
    AImage.Ruz->Convertisseurs()->TraiterPostTable(&TXiAnnulationCours::ClasseStatique(), erreur);
    AImage.Ruz->Convertisseurs()->TraiterPostTable(&TXiRelationCoursRessource::ClasseStatique(),
                                                   erreur);
    EXPECT_FALSE(erreur);
  }
};

// The cancelled weeks 10 to 52 taken from 1 to 52 leave 1 to 9, which become both domains of the
// course, now historical; the cancellation row itself goes.
TEST_F(ConvertisseursCours, AnnulationHistoriqueDevientCopieHistorique) {
  TBaseEtImage image = Image({23, 0, 0, 0});
  const uint32_t cours = Cours(image, EnseignementNormal, Semaines(1, 52));
  const uint32_t historique = Annulation(image, cours, cacHistorique, Semaines(10, 52));
  const uint32_t manuelle = Annulation(image, cours, cacManuelle, Semaines(5, 20));
  const uint32_t relation = Relation(image, cours, 7);
  const uint32_t remplacement = Cours(image, EnseignementRemplacement, Semaines(3, 3));
  // Changed on a copy and written back with Modifier, which gives the substitute potential weeks 1
  // to 52 around its single week 3.
  TypeCours article = image.Base->Cours->Donnees(remplacement);
  article.DomainePotentiel = Semaines(1, 52);
  image.Base->Cours->TCustomXi::Modifier(remplacement, &article);

  TRef<IErreur> erreur;
  image.Ruz->Convertisseurs()->TraiterPostTable(&TXiAnnulationCours::ClasseStatique(), erreur);
  // The first call waits for the other table.
  EXPECT_EQ(image.Base->Cours->Donnees(cours).StatutCours, EnseignementNormal);
  image.Ruz->Convertisseurs()->TraiterPostTable(&TXiRelationCoursRessource::ClasseStatique(),
                                                erreur);
  EXPECT_FALSE(erreur);

  const TypeCours& copie = image.Base->Cours->Donnees(cours);
  EXPECT_EQ(copie.StatutCours, EnseignementHistorique);
  EXPECT_EQ(copie.DomaineCours, Semaines(1, 9));
  EXPECT_EQ(copie.DomainePotentiel, Semaines(1, 9));
  EXPECT_EQ(copie.Periode, SemaineAB);
  EXPECT_EQ(copie.ChoixSemaine, (TypeChoixSemaine{S1, S2}));
  EXPECT_FALSE(image.Base->Annulations->ArticleExiste(historique));
  // Links and cancellations lose the weeks outside their course.
  EXPECT_EQ(image.Base->Relations->Donnees(relation).DomaineRelation, Semaines(1, 9));
  // 5 to 20 cut to the course's 1 to 9 gives 5 to 9.
  EXPECT_EQ(image.Base->Annulations->Donnees(manuelle).DomaineAnnulation, Semaines(5, 9));
  // A substitute's potential weeks become its weeks.
  EXPECT_EQ(image.Base->Cours->Donnees(remplacement).DomainePotentiel, Semaines(3, 3));
}

TEST_F(ConvertisseursCours, Base22GardeSesCoursNormaux) {
  TBaseEtImage image = Image({22, 5, 0, 0});
  const uint32_t cours = Cours(image, EnseignementNormal, Semaines(1, 52));
  const uint32_t relation = Relation(image, cours, 7, Semaines(1, 52));
  FinDesTables(image);
  EXPECT_EQ(image.Base->Cours->Donnees(cours).StatutCours, EnseignementNormal);
  // A link within its course's potential weeks is not rewritten.
  EXPECT_EQ(image.Base->Relations->Donnees(relation).DomaineRelation, Semaines(1, 52));
  // Equal weeks alone would not tell an untouched link from one rewritten with the same weeks, so
  // the converter's own journal is checked to be empty.
  auto* statut = dynamic_cast<TConvertisseurStatutEtDomaineCoursAvantCVL24*>(
      image.Ruz->Convertisseurs()->Get(kNomConvertisseurStatutCours));
  ASSERT_NE(statut, nullptr);
  EXPECT_TRUE(statut->Services().Journal().empty());
}

// With no historical cancellation the weeks stay 2 to 40 and the status changes, unlike a base at
// 22.5, where it stays normal.
TEST_F(ConvertisseursCours, Base23RendHistoriquesLesCoursNormaux) {
  TBaseEtImage image = Image({23, 9, 0, 0});
  const uint32_t cours = Cours(image, EnseignementNormal, Semaines(2, 40));
  FinDesTables(image);
  EXPECT_EQ(image.Base->Cours->Donnees(cours).StatutCours, EnseignementHistorique);
  EXPECT_EQ(image.Base->Cours->Donnees(cours).DomaineCours, Semaines(2, 40));
}

// Two links from one course to professor 7 are enough, though their weeks differ (1 to 52 and 1 to
// 10); a single link to professor 8 is not. This is the work of the post-read step, not of the
// post-table calls.
TEST_F(ConvertisseursCours, DeuxLiensAuMemeProfesseurCoEnseignement) {
  TBaseEtImage image = Image({21, 0, 0, 0});
  const uint32_t coEnseigne = Cours(image, EnseignementNormal, Semaines(1, 52));
  const uint32_t seul = Cours(image, EnseignementNormal, Semaines(1, 52));
  Relation(image, coEnseigne, 7);
  Relation(image, coEnseigne, 7, Semaines(1, 10));
  Relation(image, seul, 8);
  TRef<IErreur> erreur;
  image.Ruz->Convertisseurs()->TraiterPostLecture(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(image.Base->Cours->Donnees(coEnseigne).CoEnseignement);
  EXPECT_FALSE(image.Base->Cours->Donnees(seul).CoEnseignement);
}

}  // namespace
}  // namespace calvane
