/*
 * Checks the small building blocks of the print engine on their own, without generating a report:
 * block geometry, the grid of copies on a sheet, the list of documents with its page range, the
 * ordered page set, file names and page-number reservations. Each test builds the object directly
 * and compares exact numbers. The block alone needs a canvas, supplied by a test class that writes
 * to a journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDocument.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

TEST(BlocImpressionTest, LaHauteurRestanteSeCompteSousLaLigneDeReferenceEtAuDessusDeLaReserve) {
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TBlocImpression bloc;
  bloc.Reset(canvas, {0, 1000, 500, 1100});
  bloc.SetHauteurCellule(10);
  bloc.FReserve = 20;
  bloc.AvancerLigneRef(3, true);
  // A negative height takes what is left. The reference line stands at 1000 + 3 x 10 = 1030 and
  // the reserve ends the usable part at 1100 - 20 = 1080, which leaves 50.
  bloc.SetHauteurCellule(-1);
  EXPECT_EQ(bloc.FHauteurCellule, 50);
  EXPECT_EQ(bloc.FNumLigneRef, 3);
  bloc.Reset(canvas, {0, 1000, 500, 1100});
  bloc.SetHauteurCellule(10);
  EXPECT_EQ(bloc.GetLignes(2, 1), (TRect{0, 1020, 500, 1030}));
  // The rectangle starts at 990, above the block's top at 1000, so it is refused and not clipped.
  EXPECT_THROW(bloc.EncadrerRect({0, 990, 500, 1010}, impTraitCadre), EExceptionImpressionAnnoncee);
}

TEST(RepartiteurBlocTest, GrillesDesCopies) {
  // Columns come first in the grid. 13 copies take 3 x 5, leaving two cells empty; 65 copies, like
  // 0, fall back to a single cell.
  const struct {
    int32_t Copies;
    TPrinterOrientation Orientation;
    TSize Grille;
  } cas[] = {
      {6, TPrinterOrientation::poLandscape, {3, 2}}, {6, TPrinterOrientation::poPortrait, {2, 3}},
      {4, TPrinterOrientation::poPortrait, {2, 2}},  {13, TPrinterOrientation::poPortrait, {3, 5}},
      {64, TPrinterOrientation::poPortrait, {8, 8}}, {65, TPrinterOrientation::poPortrait, {1, 1}},
      {0, TPrinterOrientation::poPortrait, {1, 1}}};
  const TRepartiteurBloc repartiteur;
  for (const auto& un : cas)
    EXPECT_EQ(repartiteur.RepartirBlocs(un.Copies, un.Orientation), un.Grille) << un.Copies;
}

TEST(ListeDocumentsTest, NomsPagesEtBornes) {
  TListeDocuments documents;
  EXPECT_TRUE(documents.AjouterPage("Bulletin", 1, TPrinterOrientation::poPortrait));
  EXPECT_TRUE(documents.AjouterPage("bulletin", 2, TPrinterOrientation::poPortrait));
  // A page already registered stays in its first document.
  EXPECT_FALSE(documents.AjouterPage("Autre", 1, TPrinterOrientation::poPortrait));
  EXPECT_TRUE(documents.AjouterPage("  ", 3, TPrinterOrientation::poLandscape));
  ASSERT_EQ(documents.Count(), 3);
  EXPECT_EQ(documents.GetValeur(0)->FNom, "Bulletin");
  EXPECT_EQ(documents.GetValeur(0)->FPages.Count(), 1);
  EXPECT_EQ(documents.GetValeur(1)->FNom, "bulletin");
  EXPECT_EQ(documents.GetValeur(2)->FNom, "DocumentSansNom");
  EXPECT_EQ(documents.GetValeur(3), nullptr);
  // An exact name match finds the earlier document again, even with others added since: it now
  // holds pages 1, 4 and 5.
  EXPECT_TRUE(documents.AjouterPage("Bulletin", 4, TPrinterOrientation::poPortrait));
  EXPECT_TRUE(documents.AjouterPage("Bulletin", 5, TPrinterOrientation::poPortrait));
  EXPECT_EQ(documents.NombrePagesTotal(), 5);
  // Bounds outside the registered pages are brought back to the nearest one: 99 to 5, and 0 to 1.
  documents.SetDernierePage(99);
  EXPECT_EQ(documents.NumeroDernierePage(), 5);
  documents.SetPremierePage(0);
  EXPECT_EQ(documents.NumeroPremierePage(), 1);
  documents.SetPremierePage(4);
  // The last page is now before the first one, 4, so the first follows it down to 2 and the range
  // never inverts.
  documents.SetDernierePage(2);
  EXPECT_EQ(documents.NumeroPremierePage(), 2);
}

TEST(EnsemblePagesTest, PositionsEtOperations) {
  TypeEnsemblePages pages;
  for (int32_t numero : {3, 1, 2}) pages.Add({numero});
  // The page number alone identifies an entry; another orientation does not make page 2 a new one.
  EXPECT_FALSE(pages.Add({2, TPrinterOrientation::poLandscape}));
  // A negative position counts from the end. With three pages, -3 to 2 are valid and the next
  // value on either side throws.
  EXPECT_EQ(pages.Items(-1).NumeroPage, 3);
  EXPECT_EQ(pages.Items(0).NumeroPage, 1);
  EXPECT_THROW(pages.Items(3), ERangeError);
  EXPECT_THROW(pages.Items(-4), ERangeError);
  TypeEnsemblePages un;
  un.Add({1});
  un.Add({3});
  TypeEnsemblePages deux;
  deux.Add({2});
  deux.Add({3});
  TypeEnsemblePages reunion = un;
  // Page 2 is the one newcomer, as 3 is in both sets, giving {1, 2, 3}. The union works on a copy,
  // so un still holds {1, 3} for the difference below.
  EXPECT_EQ(reunion.Union(deux), 1);
  EXPECT_TRUE(reunion.Equals(pages));
  un.SymmetricDifference(deux);
  ASSERT_EQ(un.Count(), 2);
  EXPECT_EQ(un.Items(0).NumeroPage, 1);
  EXPECT_EQ(un.Items(1).NumeroPage, 2);
}

TEST(DocumentTest, LeNomEnAsciiSertDeNomDeFichier) {
  TDocument document;
  document.FNom = "Bulletin de Zoé \"Dupont\": 1/2";
  // The accent is dropped from its letter, blanks become underscores, and quotes, colon and slash
  // disappear, so "1/2" ends as "12".
  EXPECT_EQ(document.NomEnAscii(), "Bulletin_de_Zoe_Dupont_12");
}

TEST(ReservationNumerosTest, UnePageNeSeReserveQuUneFois) {
  TReservationRectsNumeroPage reservation;
  EXPECT_TRUE(reservation.AjouterPage(2));
  // Applies to the page reserved last. The refused second reservation must not erase this
  // rectangle.
  reservation.SetDernierRect({1, 2, 3, 4});
  EXPECT_FALSE(reservation.AjouterPage(2));
  EXPECT_EQ(reservation.NombreElements(), 1);
  EXPECT_EQ(reservation.GetRectPageNumero(2), (TRect{1, 2, 3, 4}));
  // A page without a reservation answers with a default rectangle and does not throw.
  EXPECT_EQ(reservation.GetRectPageNumero(7), TRect{});
}

}  // namespace
}  // namespace calvane
