// Course memos: one course keeps one memo per text and per week; moving takes the weeks off
// the initial course, copying leaves them; an array sets with a text and removes without one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_MemoCours.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/structure/ResultatTableauEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Every test gets a fresh base, one course and a service working on that base. Tests write through
// FService and read back through MemosDe, which goes straight to the table, so a check does not
// depend on the service's own view of its memos.
class MemoCours : public testing::Test {
 protected:
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
  }
  // The service is created in the body because it needs the list, the image and the base, which
  // are all built by then. The course comes last, and tests use it through FCours.
  MemoCours() {
    FService =
        TServiceInvocable::CreerService<TServiceMemoCours>(FListe, *FImage.Ruz, *FEssai.FBase);
    FCours = Cours();
  }
  // The list is emptied while the base and the image that the service was created on still exist;
  // the members themselves go afterwards, in reverse order of declaration.
  ~MemoCours() override { FListe.Vider(); }

  // Creates a course on weeks 1 to 40 and returns its row number. The constructor calls it once,
  // and a test that needs a second course calls it again. The upper limit of 40 matters to the
  // test that bounds memos by their course.
  uint32_t Cours() {
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours article = cours.NouvelArticle();
    article.DomaineCours = Semaines(1, 40);
    return cours.Creer(article);
  }
  // Each memo of the course as text and weeks.
  std::vector<std::pair<std::string, TypeDomaine>> MemosDe(uint32_t ACours) {
    // Rows are read from the table as they stand and nothing is merged here: two rows with the
    // same text would give two pairs, so a merge that did not happen shows up in the comparison.
    auto& memos = FEssai.Table<TXiMemoCours>();
    std::vector<std::pair<std::string, TypeDomaine>> liste;
    for (const uint32_t memo : memos.MemosDeCours(ACours))
      liste.emplace_back(memos.Donnees(memo).Libelle, memos.Donnees(memo).Domaine);
    // Sorting by text makes the expected lists independent of the order in which the table hands
    // out its rows.
    std::sort(liste.begin(), liste.end(),
              [](const auto& A, const auto& B) { return A.first < B.first; });
    return liste;
  }

  essai::TBaseXiMrvEssai FEssai;
  // Declared after FEssai because its initialiser dereferences FEssai.FBase; swapping the two
  // would read a base that is not built yet.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceMemoCours> FService;
  uint32_t FCours = 0;
};

TEST_F(MemoCours, MemosOfOneTextBecomeOne) {
  FService->Affecter(FCours, Semaines(10, 12), "T");
  // The second call adds to the memo made by the first instead of replacing its weeks. The result
  // is one row on weeks 1 to 4 and 10 to 12, with the gap from 5 to 9 left open.
  FService->Affecter(FCours, Semaines(1, 4), "T");
  EXPECT_EQ(
      MemosDe(FCours),
      (std::vector<std::pair<std::string, TypeDomaine>>{{"T", Semaines(1, 4) + Semaines(10, 12)}}));
}

TEST_F(MemoCours, ANewTextTakesItsWeeksFromTheOtherMemo) {
  FService->Affecter(FCours, Semaines(1, 6), "A");
  // B takes weeks 3 to 5 out of the middle of A, so A stays a single memo in two pieces: weeks 1
  // to 2 and week 6.
  FService->Affecter(FCours, Semaines(3, 5), "B");
  EXPECT_EQ(MemosDe(FCours), (std::vector<std::pair<std::string, TypeDomaine>>{
                                 {"A", Semaines(1, 2) + Semaines(6, 6)}, {"B", Semaines(3, 5)}}));
  // Removal names no text: it clears the weeks from A and B alike, and a memo left without weeks
  // disappears.
  FService->Enlever(FCours, Semaines(1, 6));
  EXPECT_TRUE(MemosDe(FCours).empty());
  // Course number 0 must be accepted quietly; an exception here would fail the test.
  FService->Enlever(0, Semaines(1, 6));
}

TEST_F(MemoCours, MovingTakesTheWeeksAndCopyingLeavesThem) {
  const uint32_t autre = Cours();
  FService->Affecter(FCours, Semaines(1, 4), "A");
  FService->Affecter(FCours, Semaines(5, 8), "B");
  // The source weeks choose what is read and the last domain limits what is written. A on 1 to 4
  // cut to 3 to 6 gives 3 to 4, and B on 5 to 8 gives 5 to 6.
  FService->CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(FCours, Semaines(1, 8),
                                                                             autre, Semaines(3, 6));
  EXPECT_EQ(MemosDe(autre), (std::vector<std::pair<std::string, TypeDomaine>>{
                                {"A", Semaines(3, 4)}, {"B", Semaines(5, 6)}}));
  EXPECT_EQ(MemosDe(FCours).size(), 2u);
  // The weeks taken off the source are the third-to-last argument's, 1 to 6, not the narrower 1 to
  // 2 given for the destination. B therefore keeps 7 to 8, and A, with nothing left, loses its
  // row.
  FService->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      FCours, Semaines(1, 6), autre, Semaines(1, 2));
  EXPECT_EQ(MemosDe(FCours),
            (std::vector<std::pair<std::string, TypeDomaine>>{{"B", Semaines(7, 8)}}))
      << "A lay wholly in the moved weeks";
}

TEST_F(MemoCours, TheCoursesWeeksBoundItsMemos) {
  FService->Affecter(FCours, Semaines(38, 45), "A");
  // B first takes 43 to 44 from A, leaving A on 38 to 42 and 45. Bounding by the course's weeks 1
  // to 40 then cuts A to 38 to 40 and deletes B, which lies wholly outside.
  FService->Affecter(FCours, Semaines(43, 44) + Semaines(50, 52), "B");
  FService->CorrigerDomainesPourCours(FCours);
  EXPECT_EQ(MemosDe(FCours),
            (std::vector<std::pair<std::string, TypeDomaine>>{{"A", Semaines(38, 40)}}));
}

TEST_F(MemoCours, AnArraySetsWithATextAndRemovesWithoutOne) {
  const uint32_t autre = Cours();
  // The list starts with a stale entry on purpose: the service must clear it, so that after the
  // call it holds that call's failures alone.
  TypeCardinalDomaineDynArray echecs{{autre, Semaines(9, 9)}};
  FService->AffecterEnleverTableau({{FCours, Semaines(1, 2)}, {autre, Semaines(3, 4)}}, "A", echecs,
                                   OOT_ContinuerSiErreur);
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(MemosDe(autre),
            (std::vector<std::pair<std::string, TypeDomaine>>{{"A", Semaines(3, 4)}}));
  // FCours held weeks 1 to 2 and no others, so taking those same weeks leaves it without a memo.
  FService->AffecterEnleverTableau({{FCours, Semaines(1, 2)}}, "", echecs, OOT_AnnulerSiErreur);
  EXPECT_TRUE(MemosDe(FCours).empty());
  // Texts and domains are parallel arrays. Two texts with one domain cannot be paired, and the
  // call must throw.
  EXPECT_THROW(FService->Remplacer(FCours, Semaines(1, 52), {"A", "B"}, {Semaines(1, 2)}),
               EArgumentInvalide);
}

TEST_F(MemoCours, ReplacingAddsEachTextOnItsWeeksWithinTheGivenOnes) {
  const uint32_t autre = Cours();
  FService->Affecter(autre, Semaines(20, 21), "Z");
  // Each text is cut to the given weeks 1 to 10: B on 8 to 14 becomes 8 to 10, and C on 11 to 12
  // has nothing left and gets no memo. Z on 20 to 21 lies outside the given weeks and is
  // untouched.
  FService->Remplacer(autre, Semaines(1, 10), {"A", "B", "C"},
                      {Semaines(1, 3), Semaines(8, 14), Semaines(11, 12)});
  EXPECT_EQ(MemosDe(autre),
            (std::vector<std::pair<std::string, TypeDomaine>>{
                {"A", Semaines(1, 3)}, {"B", Semaines(8, 10)}, {"Z", Semaines(20, 21)}}));
}

// A pair naming no course fails: it is handed back among the failures, counts no success, and
// the option says whether the pair before it stays.
TEST_F(MemoCours, AFailedPairIsHandedBackAndTheOptionDecidesTheRest) {
  // FLeve tells whether the call throws instead of returning a result; FPremierReste tells whether
  // the valid first pair's memo survives the failure of the second.
  struct Cas {
    TypeOptionOperationTableau FOption;
    bool FLeve;
    bool FPremierReste;
  };
  for (const Cas& cas : {Cas{OOT_ContinuerSiErreur, false, true},
                         Cas{OOT_ContinuerSiErreurRetourSucces, false, true},
                         Cas{OOT_AnnulerSiErreur, true, false}}) {
    SCOPED_TRACE(static_cast<int>(cas.FOption));
    // Each round must start with no memo on the course. Otherwise the memo kept by an earlier
    // round would still be there in the cancelling case, which expects none.
    FService->SupprimerDeCours(FCours);
    const uint32_t absent = FCours + 1000;
    const TypeCardinalDomaineDynArray paires{{FCours, Semaines(1, 2)}, {absent, Semaines(3, 4)}};
    TypeCardinalDomaineDynArray echecs;
    TRef<IResultat> resultat;
    if (cas.FLeve)
      EXPECT_THROW(FService->AffecterEnleverTableau(paires, "A", echecs, cas.FOption), EResultat);
    else
      resultat = FService->AffecterEnleverTableau(paires, "A", echecs, cas.FOption);
    // These checks run for the throwing option too: the failures must already be in the list when
    // the exception leaves the call.
    ASSERT_EQ(echecs.size(), 1u);
    EXPECT_EQ(echecs[0].Numero, absent);
    EXPECT_EQ(echecs[0].Domaine, Semaines(3, 4));
    EXPECT_TRUE(MemosDe(absent).empty());
    EXPECT_EQ(MemosDe(FCours).size(), cas.FPremierReste ? 1u : 0u);
    // When the call threw, resultat was never assigned, so the checks on the result apply to the
    // other two options.
    if (cas.FLeve) continue;
    ASSERT_TRUE(resultat);
    // The result counts as an error as soon as one pair fails, even though the other succeeded;
    // the success count of 1 out of 2 tells the two apart.
    EXPECT_TRUE(resultat->EstErreur());
    const TRef<IResultatOperationTableau> tableau = Interroger<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->NombreSucces(), 1);
  }
}

// The array's result goes back to a remote caller. A failed pair names a course, not a memo:
// the result must still be written, and must not name a memo, not even one whose row number
// happens to be the failed course's number.
TEST_F(MemoCours, TheResultOfAFailedPairCanBeSentBackAndNamesNoMemo) {
  FService->Affecter(FCours, Semaines(1, 2), "A");
  FService->Affecter(FCours, Semaines(5, 6), "B");
  FService->Affecter(FCours, Semaines(8, 9), "C");
  auto& memos = FEssai.Table<TXiMemoCours>();
  uint32_t memoSansCours = 0;
  // Looks for a number that is a memo's row but no course's. Three texts give three distinct row
  // numbers, so a memo sharing its number with FCours still leaves others to choose from.
  for (const uint32_t memo : memos.MemosDeCours(FCours))
    if (!FEssai.Table<TXiCours>().ArticleExiste(memo)) memoSansCours = memo;
  ASSERT_NE(memoSansCours, 0u) << "some memo's row number must name no course";
  // Two kinds of failure: a number far above the course's, and one that does name a memo. The
  // second would reveal a result that looked up the failed number in the memo table.
  for (const uint32_t absent : {FCours + 1000, memoSansCours}) {
    SCOPED_TRACE(absent);
    TypeCardinalDomaineDynArray echecs;
    const TRef<IResultat> resultat = FService->AffecterEnleverTableau(
        {{FCours, Semaines(20, 21)}, {absent, Semaines(3, 4)}}, "D", echecs, OOT_ContinuerSiErreur);
    essai::VerifierEchecHorsTable(resultat, memos);
  }
}

TEST(ServiceMrvMemoCoursTable, SlotsOfTheMemoService) {
  EnregistrerServiceMemoCours();
  // The table belongs to the interface and is read without a base or a service instance, so this
  // test needs no fixture.
  const TTableServiceInvocable& table = IServiceMemoCours::Table();
  const std::vector<std::string> methodes = {
      "Affecter",
      "Enlever",
      "AffecterEnleverTableau",
      "CorrigerDomainesPourCours",
      "SupprimerDeCours",
      "TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
      "CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
      "Remplacer"};
  essai::VerifierEmplacements(table, "{653B347D-F840-4D10-8415-8B941B7E4F8A}", methodes);
}

}  // namespace
}  // namespace calvane
