// The links of periods and calendars.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "services/tests/structure/CalendriersEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using LiensPeriodesCalendriers = essai::TCalendriersEssai;
using essai::Semaines;

// Each deletion must recompute the weeks of the alternation it touched. The first keeps a link to
// FT2 and is given weeks 13 to 24; FVide loses its only link and is given an empty domain.
TEST_F(LiensPeriodesCalendriers, ADeletedLinkLeavesItsAlternationTheWeeksOfItsOtherPeriods) {
  const uint32_t premier = Lien(FU, FT1, FC1);
  Lien(FU, FT2, FC2);
  const uint32_t vide = Lien(FVide, FT1, FC1);
  FService->Supprimer(premier);
  FService->Supprimer(vide);
  EXPECT_FALSE(Liens().ArticleExiste(premier));
  // Exactly one update per deletion, in the order of the deletions. The size is checked fatally
  // because the next lines index the vector.
  ASSERT_EQ(FAlternances->Domaines.size(), 2u);
  EXPECT_EQ(FAlternances->Domaines[0], std::make_pair(FU, Semaines(13, 24)));
  EXPECT_EQ(FAlternances->Domaines[1], std::make_pair(FVide, TypeDomaine()));
  EXPECT_THROW(FService->Supprimer(premier), EExceptionArticleInexistant);
}

// Two alternations use the period in the first calendar and one uses it in the second, so the test
// separates links by calendar and not only by period.
TEST_F(LiensPeriodesCalendriers, ADetachedPeriodLeavesOnlyThatCalendar) {
  Lien(FVide, FT1, FC1);
  Lien(FU, FT1, FC1);
  Lien(FVide, FT1, FC2);
  // The call names no alternation: both links of FT1 in FC1 go at once, and the one in FC2 stays.
  FService->DetacherPeriodeCalendrierDuCalendrier(FT1, FC1);
  EXPECT_TRUE(LiensDe(FC1).empty());
  EXPECT_EQ(LiensDe(FC2), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT1}}));
  // A period not in the calendar: nothing to do.
  FService->DetacherPeriodeCalendrierDuCalendrier(FT2, FC1);
  // A real period that is absent from the calendar is accepted without effect, but the number 0
  // names no period and is refused.
  EXPECT_THROW(FService->DetacherPeriodeCalendrierDuCalendrier(0, FC1),
               EExceptionArticleInexistant);
}

// Here no second calendar holds FT1, so once its links are gone the period row itself is deleted.
// The link to FT2 stays and shows that the rest of the calendar is left alone.
TEST_F(LiensPeriodesCalendriers, APeriodDetachedFromItsOnlyCalendarIsDeleted) {
  Lien(FVide, FT1, FC1);
  Lien(FU, FT1, FC1);
  Lien(FU, FT2, FC1);
  FService->DetacherPeriodeCalendrierDuCalendrier(FT1, FC1);
  EXPECT_FALSE(FEssai.Table<TXiPeriodeCalendrier>().ArticleExiste(FT1));
  EXPECT_EQ(LiensDe(FC1), (std::vector<std::pair<uint32_t, uint32_t>>{{FU, FT2}}));
}

// Unlike a detached period, a replaced one stays in its table even when no calendar holds it any
// more.
TEST_F(LiensPeriodesCalendriers, AReplacedPeriodHandsItsLinksOverAndStaysInTheBase) {
  Lien(FU, FT1, FC1);
  Lien(FH, FT1, FC1);
  FService->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(FT1, FC1, FT2, false);
  // Two links go in and three come out: both alternations move from FT1 to FT2, and FVide also
  // gets a link to the new period.
  EXPECT_EQ(LiensDe(FC1),
            (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT2}, {FH, FT2}, {FU, FT2}}));
  EXPECT_TRUE(FEssai.Table<TXiPeriodeCalendrier>().ArticleExiste(FT1));
}

// The last argument is now true, yet FT1 leaves FC1 as before. The link in FC2 shows that the
// replacement is limited to the calendar named.
TEST_F(LiensPeriodesCalendriers, AReplacedPeriodKeptInTheCalendarStillLeavesIt) {
  Lien(FU, FT1, FC1);
  Lien(FVide, FT1, FC2);
  FService->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(FT1, FC1, FT2, true);
  EXPECT_EQ(LiensDe(FC1), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT2}, {FU, FT2}}));
  EXPECT_EQ(LiensDe(FC2), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT1}}));
}

TEST_F(LiensPeriodesCalendriers, TheYearLinksOfACalendarAreMadeOnce) {
  // Calendar 0 stands for no calendar and is accepted here, whereas a period number 0 is refused
  // by the other methods.
  FService->CreerAnnuellesCalendrier(0);
  const uint32_t sansCalendrier = Liens().RelationDe(FVide, 0, FAnnee);
  ASSERT_NE(sansCalendrier, 0u);
  EXPECT_EQ(Liens().Donnees(sansCalendrier).OrigineCreation, OCRAPCC_Vide);

  FService->CreerAnnuellesCalendrier(FC1);
  // The repeated call must find the links of the first one: two pairs are expected below, not
  // four.
  FService->CreerAnnuellesCalendrier(FC1);
  EXPECT_EQ(LiensDe(FC1),
            (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FAnnee}, {FH, FAnnee}}));
  // The two links made by one call carry different origins: a predefined one for FVide and another
  // for the alternation that covers the year.
  EXPECT_EQ(Liens().Donnees(Liens().RelationDe(FVide, FC1, FAnnee)).OrigineCreation,
            OCRAPCC_Pre_AltVidePeAnnuelle);
  EXPECT_EQ(Liens().Donnees(Liens().RelationDe(FH, FC1, FAnnee)).OrigineCreation,
            OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
}

// A link to FT1 in another calendar is enough to take the alternation out of the year links of
// FC1; only FVide still gets one.
TEST_F(LiensPeriodesCalendriers, AnAlternationOnPartOfTheYearGetsNoYearLink) {
  Lien(FH, FT1, FC2);
  FService->CreerAnnuellesCalendrier(FC1);
  EXPECT_EQ(LiensDe(FC1), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FAnnee}}));
}

TEST_F(LiensPeriodesCalendriers, ACopyTakesOnlyTheMissingLinks) {
  Lien(FU, FT1, FC1);
  Lien(FH, FT1, FC1);
  Lien(FH, FT2, FC1);
  // FT1 has two alternations and FT2 already has one of them, so a single link is added: three
  // before, four after, with no duplicate and the source links unchanged.
  FService->Copier(FC1, FT1, FT2);
  EXPECT_EQ(LiensDe(FC1), (std::vector<std::pair<uint32_t, uint32_t>>{
                              {FH, FT1}, {FH, FT2}, {FU, FT1}, {FU, FT2}}));
}

TEST_F(LiensPeriodesCalendriers, ALinkMovesOnlyToAnExistingPeriod) {
  const uint32_t lien = Lien(FU, FT1, FC1);
  // The link exists and the target period does not, so the refusal comes from the period.
  EXPECT_THROW(FService->ModifierPeriodeCalendrier(lien, 0), EExceptionArticleInexistant);
  // One known link and one unknown, with the option that goes on after an error: the first moves
  // to FT2, 4242 fails, and the count of successes is 1.
  const TRef<IResultat> resultat = FService->ModifierPeriodeCalendrierTableau(
      {lien, 4242}, FT2, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(resultat.get())->NombreSucces(), 1);
  EXPECT_EQ(Liens().Donnees(lien).NumeroPeriodeCalendrier, FT2);
}

TEST(ServiceMrvRelationAlternancePeriodeCalendrierCalendrierTable, SlotsOfThePeriodLinkService) {
  // Fills the service's table before it is compared with the expected names.
  EnregistrerServiceRelationAlternancePeriodeCalendrierCalendrier();
  essai::VerifierEmplacements(
      IServiceRelationAlternancePeriodeCalendrierCalendrier::Table(),
      "{EDC1E850-3839-4614-AC12-4756319F6289}",
      {"CreerSurModele", "Creer", "ModifierPeriodeCalendrier", "ModifierPeriodeCalendrierTableau",
       "CreerAnnuellesCalendrier", "DetacherPeriodeCalendrierDuCalendrier",
       "RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier", "Supprimer",
       "SupprimerTableau", "Copier"});
}

}  // namespace
}  // namespace calvane
