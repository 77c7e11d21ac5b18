// Links between normal and substitute courses: only a normal or historical course is replaced,
// by a course of another status, never on a bank holiday; changing the link's weeks keeps the
// normal course's labels in step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/ImplServiceMrv_RelationCoursSubstitut.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

using essai::SemainesBaseXiMrv;

// Sets up one normal and one replacement course, with the link service and the label service in
// the same list, which the base is then given. The label service is there for two reasons: tests
// use it to put labels on the normal course, and changing the weeks of a link has to update those
// labels.
class RelationCoursSubstitut : public testing::Test {
 protected:
  RelationCoursSubstitut() {
    FService = TServiceInvocable::CreerService<TServiceRelationCoursSubstitut>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
    FEtiquettes = TServiceInvocable::CreerService<TServiceRelationCoursEtiquette>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FNormal = Cours(EnseignementNormal);
    FRemplacement = Cours(EnseignementRemplacement);
  }
  // Withdraws the list from the base before emptying it: FListe is destroyed before FEssai, and
  // the base must not be left with its address.
  ~RelationCoursSubstitut() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // Creates the course first and then rewrites its status in the table. The Monday slot and weeks
  // 1 to 30 matter to the bank holiday test, whose holiday is the Monday of week 5.
  uint32_t Cours(TypeStatutCours AStatut) {
    const uint32_t cours = FEssai.NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30));
    auto& table = FEssai.Table<TXiCours>();
    TypeCours article = table.Donnees(cours);
    article.StatutCours = AStatut;
    table.Modifier(cours, article);
    return cours;
  }
  // Links the two courses of the fixture and returns the number of the link. A refusal is not
  // turned into 0: the exception of Creer goes through to the test.
  uint32_t Lien(const TypeDomaine& ADomaine) {
    uint32_t lien = 0;
    FService->Creer(FNormal, FRemplacement, ADomaine, lien);
    return lien;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationCoursSubstitut> FService;
  TRef<TServiceRelationCoursEtiquette> FEtiquettes;
  uint32_t FNormal = 0, FRemplacement = 0;
};

TEST_F(RelationCoursSubstitut, OnlyANormalCourseIsReplacedByACourseOfAnotherStatus) {
  // The historical course appears on both sides below: it may stand in for a normal course, but
  // not for another historical one, since the two statuses must differ.
  const uint32_t autreNormal = Cours(EnseignementNormal);
  const uint32_t historique = Cours(EnseignementHistorique);
  const uint32_t autreRemplacement = Cours(EnseignementRemplacement);
  const struct {
    const char* Nom;
    uint32_t Normal;
    uint32_t Substitut;
    bool Accepte;
  } cas[] = {
      {"a normal course by a replacement", FNormal, FRemplacement, true},
      {"a normal course by a historical one", FNormal, historique, true},
      {"two substitutes", autreRemplacement, FRemplacement, false},
      {"two normal courses", FNormal, autreNormal, false},
      {"two historical courses", historique, Cours(EnseignementHistorique), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t lien = 0;
    if (c.Accepte) {
      // The first two cases share the normal course and weeks 3 to 4, and both are accepted, so
      // one course may have two substitutes on the same weeks.
      FService->Creer(c.Normal, c.Substitut, SemainesBaseXiMrv(3, 4), lien);
      EXPECT_NE(lien, 0u);
      continue;
    }
    try {
      FService->Creer(c.Normal, c.Substitut, SemainesBaseXiMrv(3, 4), lien);
      // Records the failure without leaving the test, so the remaining cases still run when one
      // wrongly succeeds.
      ADD_FAILURE();
    } catch (const EArgumentInvalide& e) {
      EXPECT_STREQ(e.what(), "Relation cours-substitut créée avec mauvais status cours");
    }
  }
  uint32_t lien = 0;
  // A link without any week is refused as an invalid argument, while an unknown course number
  // below raises a different exception, so a caller can tell the two apart.
  EXPECT_THROW(FService->Creer(FNormal, FRemplacement, TypeDomaine(), lien), EArgumentInvalide);
  EXPECT_THROW(FService->Creer(FNormal, 4242, SemainesBaseXiMrv(3, 4), lien),
               EExceptionArticleInexistant);
}

TEST_F(RelationCoursSubstitut, ABankHolidayWeekIsRefusedWithItsWeeks) {
  TypeJourFerie ferie;
  // Start and end are the same day, the Monday of week 5, which is the day both courses are held.
  ferie.DateDebut = ferie.DateFin = essai::LundiBaseXiMrv(5);
  ferie.Libelle = "Férié";
  FEssai.Table<TXiJourFerie>().Creer(ferie);
  uint32_t lien = 0;
  try {
    // Weeks 4 to 6 are asked for and only 5 is a holiday. The exception carries week 5 alone, but
    // the refusal covers the whole request: no link is left for weeks 4 and 6 either.
    FService->Creer(FNormal, FRemplacement, SemainesBaseXiMrv(4, 6), lien);
    FAIL();
  } catch (const EAmenagementDomaineFerie& e) {
    EXPECT_STREQ(e.what(), "Impossible de remplacer sur jour férié");
    EXPECT_EQ(e.Domaine(), SemainesBaseXiMrv(5, 5));
  }
  EXPECT_TRUE(FEssai.Table<TXiRelationCoursSubstitut>().RelationsDeCoursNormal(FNormal).empty());
  // Same normal course, same weeks and the same holiday; only the status of the substitute
  // differs, so the refusal above comes from that status.
  FService->Creer(FNormal, Cours(EnseignementHistorique), SemainesBaseXiMrv(4, 6), lien);
  EXPECT_NE(lien, 0u) << "a historical course replaces on any week";
}

TEST_F(RelationCoursSubstitut, TheLabelsFollowTheReplacedWeeks) {
  // The normal course is not cancelled here. Being replaced on weeks 3 and 4 is what makes it off,
  // and so able to bear labels on them.
  const uint32_t lien = Lien(SemainesBaseXiMrv(3, 4));
  auto& etiquettes = FEssai.Table<TXiEtiquetteCours>();
  TypeEtiquetteCours article = etiquettes.NouvelArticle();
  article.Raison = "Sortie";
  const uint32_t sortie = etiquettes.Creer(article);
  for (const uint32_t semaine : {3u, 4u})
    FEtiquettes->ChangerEtiquetteDuCours(FNormal, sortie, semaine);
  auto& liens = FEssai.Table<TXiRelationCoursEtiquette>();
  // Makes sure the label was stored to begin with; otherwise its absence after the change would
  // prove nothing.
  ASSERT_NE(liens.RelationDeCoursEtSemaine(FNormal, 3), 0u);

  // Takes week 3 away and adds 5 and 6, so weeks 3 to 4 become 4 to 6. Both old weeks bear the
  // same label, which is why it spreads to 5 and 6 while week 3 loses its own.
  FService->ModifierDomaine(lien, SemainesBaseXiMrv(3, 3), SemainesBaseXiMrv(5, 6));

  EXPECT_EQ(FEssai.Table<TXiRelationCoursSubstitut>().Donnees(lien).Domaine,
            SemainesBaseXiMrv(4, 6));
  EXPECT_EQ(liens.RelationDeCoursEtSemaine(FNormal, 3), 0u) << "the course takes place again";
  for (const uint32_t semaine : {4u, 5u, 6u})
    EXPECT_NE(liens.RelationDeCoursEtSemaine(FNormal, semaine), 0u) << semaine;

  // The weeks to remove may go beyond those the link has: 1 to 52 covers 4 to 6 and leaves
  // nothing. A link without weeks is deleted, not kept empty, and the labels of its weeks go with
  // it.
  FService->ModifierDomaine(lien, SemainesBaseXiMrv(1, 52), TypeDomaine());
  EXPECT_FALSE(FEssai.Table<TXiRelationCoursSubstitut>().ArticleExiste(lien));
  EXPECT_TRUE(liens.RelationsDeCours(FNormal).empty());
}

TEST(ServiceMrvRelationCoursSubstitutTable, SlotsOfTheCourseSubstituteLinks) {
  EnregistrerServiceRelationCoursSubstitut();
  const TTableServiceInvocable& table = IServiceRelationCoursSubstitut::Table();
  const std::vector<std::string> methodes = {"Creer", "ModifierDomaine", "Supprimer",
                                             "SupprimerTableau", "EnleverSubstituts"};
  essai::VerifierEmplacements(table, "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}", methodes);
}

}  // namespace
}  // namespace calvane
