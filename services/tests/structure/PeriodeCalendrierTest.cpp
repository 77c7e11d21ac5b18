// The calendar periods, with their links to calendars made and undone through the link service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "services/tests/structure/CalendriersEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using PeriodesCalendrier = essai::TCalendriersEssai;
using essai::Semaines;

// The links of a calendar are compared as pairs of alternation and period. A period created with a
// calendar gets one pair with the empty alternation FVide; calendar 0 means none and gives no
// link, while a number with no row throws.
TEST_F(PeriodesCalendrier, ANewPeriodInACalendarGetsTheEmptyAlternationThere) {
  uint32_t periode = 0;
  FPeriodes->Creer(OCPC_Expl_Trimestriel, "T3", Semaines(25, 36), FC1, periode);
  const TypePeriodeCalendrier& ligne = FEssai.Table<TXiPeriodeCalendrier>().Donnees(periode);
  EXPECT_EQ(ligne.Libelle, "T3");
  EXPECT_EQ(ligne.OrigineCreation, OCPC_Expl_Trimestriel);
  EXPECT_EQ(LiensDe(FC1), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, periode}}));
  // Without a calendar, no link.
  uint32_t seule = 0;
  FPeriodes->Creer(OCPC_Utilisateur, "Libre", Semaines(1, 4), 0, seule);
  EXPECT_TRUE(Liens().RelationsDePeriode(seule).empty());
  EXPECT_THROW(FPeriodes->Creer(OCPC_Utilisateur, "X", Semaines(1, 4), 4242, seule),
               EExceptionArticleInexistant);
}

// T1 is already taken, so the first copy becomes _T1. The second finds both taken and becomes
// __T1, and the fourth gets through with ____T1 after four refusals. The fifth call meets five
// taken labels, from T1 to ____T1, and gives up with an exception.
TEST_F(PeriodesCalendrier, ATakenLabelGetsUnderscoresUntilTheFifthRefusal) {
  TypePeriodeCalendrier modele = FEssai.Table<TXiPeriodeCalendrier>().NouvelArticle();
  modele.Libelle = "T1";
  modele.DomainePeriode = Semaines(1, 12);
  std::vector<std::string> libelles;
  for (int essai = 0; essai < 4; ++essai) {
    // Each round starts from a new copy of the model, so every call begins again with the label T1
    // whatever the previous one did to its own copy.
    TypePeriodeCalendrier copie = modele;
    uint32_t numero = 0;
    FPeriodes->ForcerCreerSurModele(copie, 0, numero);
    libelles.push_back(FEssai.Table<TXiPeriodeCalendrier>().Donnees(numero).Libelle);
  }
  EXPECT_EQ(libelles, (std::vector<std::string>{"_T1", "__T1", "___T1", "____T1"}));
  TypePeriodeCalendrier copie = modele;
  uint32_t numero = 0;
  EXPECT_ANY_THROW(FPeriodes->ForcerCreerSurModele(copie, 0, numero));
}

TEST_F(PeriodesCalendrier, AForcedWeekSetNeedsASingleCalendar) {
  // One link puts T1 in a single calendar, the condition under which its weeks may be forced.
  Lien(FVide, FT1, FC1);
  // Another period already has the weeks and label T1 would get: T1 takes one underscore.
  uint32_t autre = 0;
  FPeriodes->Creer(OCPC_Utilisateur, "T1", Semaines(2, 12), 0, autre);
  FPeriodes->ForcerModifierDomaine(FT1, Semaines(2, 12));
  const TypePeriodeCalendrier& ligne = FEssai.Table<TXiPeriodeCalendrier>().Donnees(FT1);
  EXPECT_EQ(ligne.Libelle, "_T1");
  EXPECT_EQ(ligne.DomainePeriode, Semaines(2, 12));

  // The link to a second calendar is the only thing that changes before the next call, so the
  // exception comes from there: new weeks would now affect two calendars at once.
  Lien(FVide, FT1, FC2);
  EXPECT_THROW(FPeriodes->ForcerModifierDomaine(FT1, Semaines(3, 12)), EArgumentInvalide);
}

// T1 is the only period of three alternations: H, U and the empty one. Deleting it removes the
// three links, but only H is given a new period, the full year; U is left without one, as the last
// check shows.
TEST_F(PeriodesCalendrier, ADeletedPeriodTakesItsLinksAndRefillsAnEmptiedPredefinedAlternation) {
  Lien(FH, FT1, FC1);
  Lien(FU, FT1, FC1);
  Lien(FVide, FT1, FC1);
  FPeriodes->Supprimer(FT1);
  EXPECT_FALSE(FEssai.Table<TXiPeriodeCalendrier>().ArticleExiste(FT1));
  EXPECT_TRUE(Liens().RelationsDePeriode(FT1).empty());
  // H lost its only period: it runs again every week of the year, in every calendar.
  ASSERT_EQ(FAlternances->Frequences.size(), 1u);
  EXPECT_EQ(FAlternances->Frequences[0].first, FH);
  EXPECT_EQ(FAlternances->Frequences[0].second, TypeChoixFrequencePlace{H});
  // Calendar 0 is checked along with the two real ones, since the alternation must be linked to
  // the full year there as well.
  for (const uint32_t calendrier : {0u, FC1, FC2})
    EXPECT_NE(Liens().RelationDe(FH, calendrier, FAnnee), 0u) << calendrier;
  EXPECT_EQ(Liens().RelationDe(FU, FC1, FAnnee), 0u);
}

// Changing the label and deleting are both refused for the full-year period, and its label is read
// again at the end to show that neither attempt left a trace. Number 0 is no row, so deleting it
// throws the error for a missing article.
TEST_F(PeriodesCalendrier, TheFullYearPeriodIsNeitherChangedNorDeleted) {
  EXPECT_ANY_THROW(FPeriodes->ModifierLibelle(FAnnee, "Toute l'année"));
  EXPECT_ANY_THROW(FPeriodes->Supprimer(FAnnee));
  EXPECT_THROW(FPeriodes->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(FEssai.Table<TXiPeriodeCalendrier>().Donnees(FAnnee).Libelle, "Année");
}

TEST_F(PeriodesCalendrier, ADuplicateTakesTheSourcesPlaceInTheCalendar) {
  // In the first calendar the source is linked only through U, and in the second only through the
  // empty alternation, so the test can tell which calendar the duplication touches.
  Lien(FU, FT1, FC1);
  Lien(FVide, FT1, FC2);
  FPeriodes->ModifierCouleur(FT1, 0x00FF00);
  uint32_t copie = 0;
  FPeriodes->Dupliquer(FT1, FC1, false, copie);
  const TypePeriodeCalendrier& ligne = FEssai.Table<TXiPeriodeCalendrier>().Donnees(copie);
  EXPECT_EQ(ligne.Libelle, "_T1");
  EXPECT_EQ(ligne.Couleur, 0x00FF00u);
  // The copy takes over the link with U and also has one with the empty alternation, which the
  // source did not have here. The source no longer appears in this calendar but keeps its place in
  // the other.
  EXPECT_EQ(LiensDe(FC1),
            (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, copie}, {FU, copie}}));
  EXPECT_EQ(LiensDe(FC2), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT1}}));
}

// Kept in the calendar, the source is still taken out of it by the detachment that follows, as
// when it is not kept; its place in the calendar, empty alternation included, goes to the copy.
TEST_F(PeriodesCalendrier, ADuplicateKeptInTheCalendarStillTakesTheSourcesPlace) {
  Lien(FVide, FT1, FC1);
  Lien(FU, FT1, FC1);
  Lien(FVide, FT1, FC2);
  uint32_t copie = 0;
  // The third argument is the only difference from the call in the test above. The expected links
  // are the same in both calendars.
  FPeriodes->Dupliquer(FT1, FC1, true, copie);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(LiensDe(FC1),
            (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, copie}, {FU, copie}}));
  EXPECT_EQ(LiensDe(FC2), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT1}}));
}

TEST_F(PeriodesCalendrier, ClosingAnArrayCountsEachPeriod) {
  // The number with no row stands between two real periods, so the closing of FT2 proves that the
  // loop went on past the failure. The result counts 2 successes out of 3 numbers.
  const TRef<IResultat> resultat = FPeriodes->ModifierEstClotureeTableau(
      {FT1, 4242, FT2}, true, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(resultat.get())->NombreSucces(), 2);
  EXPECT_TRUE(FEssai.Table<TXiPeriodeCalendrier>().Donnees(FT1).EstCloturee);
  EXPECT_TRUE(FEssai.Table<TXiPeriodeCalendrier>().Donnees(FT2).EstCloturee);
}

// A single week cannot be cut into weeks: nothing is made.
TEST_F(PeriodesCalendrier, AWeeklyCutNeedsTwoWeeks) {
  // The number of periods is taken before the call, so that the check after the exception can show
  // that no period was written before the refusal.
  const size_t periodes = FEssai.Table<TXiPeriodeCalendrier>().NombreArticles();
  try {
    FPeriodes->CreerPourCalendrier(Hebdomadaire, FC1, 0, 0, Semaines(1, 52));
    ADD_FAILURE() << "cut";
  } catch (const EArgumentInvalide& AErreur) {
    EXPECT_STREQ(AErreur.what(), "Nombre de semaines insuffisantes pour un découpage hebdomadaire");
  }
  EXPECT_EQ(FEssai.Table<TXiPeriodeCalendrier>().NombreArticles(), periodes);
  EXPECT_TRUE(Liens().RelationsDePeriode(FT1).empty());
}

TEST(ServiceMrvPeriodeCalendrierTable, SlotsOfTheCalendarPeriodService) {
  // This test uses no fixture, so it registers the service itself before reading its table.
  EnregistrerServicePeriodeCalendrier();
  essai::VerifierEmplacements(IServicePeriodeCalendrier::Table(),
                              "{683BC482-BA4C-4238-B428-23EDF83BD238}",
                              {"CreerSurModele",
                               "ForcerCreerSurModele",
                               "CreerCloneAnneeComplete",
                               "Creer",
                               "ModifierOrigineCreation",
                               "ModifierLibelle",
                               "ModifierDomaine",
                               "ForcerModifierDomaine",
                               "ModifierAlternance",
                               "ModifierAbreviation",
                               "ModifierLibelleRacine",
                               "ModifierCouleur",
                               "ModifierEstCloturee",
                               "ModifierEstClotureeTableau",
                               "DetacherDesAutresCalendriers",
                               "MettreAJourHebdoSelonFrequence",
                               "ActualiserCouleurSurModificationCouleurFrequence",
                               "ModifierDomaineAvecModificationAlternances",
                               "ActualiserCouleurSurModificationCouleurFrequenceTableau",
                               "CreerPourCalendrier",
                               "MettreAJourSurModificationAnneeScolaireEnCours",
                               "MettreAJourSurChangementAnneeScolaire",
                               "Supprimer",
                               "SupprimerTableau",
                               "Dupliquer"});
}

// The year now starts two weeks later: the periods keep their days and so lose two in their
// numbers, one left before the new start goes, its alternation follows; a calendar left with
// fewer than three periods gives up the others.
class AnneePeriodesCalendrier : public essai::TCalendriersEssai {
 protected:
  // Sets up one calendar that survives the shift and one that does not. FC1 holds T1, T2, T3 and
  // Rentrée: once Rentrée goes, three periods remain and their links are kept. FC2 holds a single
  // period, below the minimum of three, and so loses its link.
  AnneePeriodesCalendrier() {
    FT3 = Periode("T3", Semaines(25, 36));
    FDebut = Periode("Rentrée", Semaines(1, 2));
    for (const uint32_t periode : {FT2, FT3, FDebut}) Lien(FVide, periode, FC1);
    auto& alternances = FEssai.Table<TXiAlternance>();
    TypeAlternance alternance = alternances.Donnees(FU);
    // U runs in weeks 1 to 12, the same weeks as T1, the one period it is linked to here. When T1
    // is cut to weeks 1 to 10, the alternation has to be brought to the same range.
    alternance.DomaineAlternance = Semaines(1, 12);
    alternances.Modifier(FU, alternance);
    Lien(FU, FT1, FC1);
    FSeule = Periode("Seule", Semaines(5, 8));
    Lien(FVide, FSeule, FC2);
  }
  const TypePeriodeCalendrier& Lue(uint32_t APeriode) {
    return FEssai.Table<TXiPeriodeCalendrier>().Donnees(APeriode);
  }
  // Lets a test ask about a period that may have been deleted, without reading its row.
  bool Existe(uint32_t APeriode) {
    return FEssai.Table<TXiPeriodeCalendrier>().ArticleExiste(APeriode);
  }

  uint32_t FT3 = 0, FDebut = 0, FSeule = 0;
};

TEST_F(AnneePeriodesCalendrier, AYearStartingTwoWeeksLaterShiftsThePeriods) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.FBase);
  const TDateTime debut = annee.GetDateDebutPremiereSemaine();
  // The dates passed are those of the former year, 14 days before the ones the base now holds. Two
  // weeks are therefore taken off each number: T2 and T3 move down by two, T1 loses its first two
  // weeks and becomes 1 to 10, and Rentrée, weeks 1 to 2, has nothing left.
  FPeriodes->MettreAJourSurModificationAnneeScolaireEnCours(debut - 14,
                                                            annee.GetDerniereDate() - 14);
  EXPECT_EQ(Lue(FT1).DomainePeriode, Semaines(1, 10));
  EXPECT_EQ(Lue(FT2).DomainePeriode, Semaines(11, 22));
  EXPECT_EQ(Lue(FT3).DomainePeriode, Semaines(23, 34));
  EXPECT_FALSE(Existe(FDebut)) << "all its weeks fall before the new start";
  EXPECT_EQ(Lue(FAnnee).DomainePeriode, Semaines(1, 52)) << "the whole year never moves";
  std::vector<TypeDomaine> deU;
  // FAlternances records each change of weeks as a pair of alternation and range. Only those of U
  // are kept, and exactly one is expected, so a repeated or intermediate change would fail the
  // test.
  for (const auto& [alternance, semaines] : FAlternances->Domaines)
    if (alternance == FU) deU.push_back(semaines);
  EXPECT_EQ(deU, std::vector<TypeDomaine>{Semaines(1, 10)});
  EXPECT_TRUE(Liens().RelationsDePeriodeEtCalendrier(FSeule, FC2).empty());
  EXPECT_EQ(Liens().PeriodesDeCalendrier(FC1, 1), (std::vector<uint32_t>{FT1, FT2, FT3}));
}

// A change of year keeping the periods: those past the new last week go, one reaching past it
// is cut, one that ran to the old last week is stretched to the new one; all are reopened.
TEST_F(AnneePeriodesCalendrier, AChangeOfYearCutsOrStretchesThePeriods) {
  // The old year has 36 weeks. With 30 weeks T3 is cut from 25-36 to 25-30; with 40 weeks it is
  // stretched to 25-40 because it ended on the old last week. T1 ends at week 12 and keeps its
  // range in both cases.
  const struct {
    const char* Nom;
    uint32_t Semaines;
    TypeDomaine T3;
  } cas[] = {
      {"shorter year", 30, Semaines(25, 30)},
      {"longer year", 40, Semaines(25, 40)},
  };
  for (const auto& c : cas) {
    // Each round adds a period for weeks 38 to 40 under its own label. It lies past the end of the
    // 30-week year and is deleted there, but fits in the 40-week one.
    const uint32_t apres = Periode(std::string("Après ") + c.Nom, Semaines(38, 40));
    Lien(FVide, apres, FC1);
    FPeriodes->ModifierEstCloturee(FT2, true);
    // T3 is put back to weeks 25 to 36 because the first round leaves it ending at 30. It would
    // then not reach the old last week, and the second round would have nothing to stretch. FT2 is
    // closed again above for the same reason: each round reopens it.
    FPeriodes->ModifierDomaine(FT3, Semaines(25, 36));
    FPeriodes->MettreAJourSurChangementAnneeScolaire(true, c.Semaines, 36, 0, 0, {});
    EXPECT_EQ(Lue(FT3).DomainePeriode, c.T3) << c.Nom;
    EXPECT_EQ(Lue(FT1).DomainePeriode, Semaines(1, 12)) << c.Nom;
    EXPECT_FALSE(Lue(FT2).EstCloturee) << c.Nom;
    // The period starts at week 38, so it must exist only when the new year is at least that long:
    // false for 30, true for 40.
    EXPECT_EQ(Existe(apres), c.Semaines >= 38) << c.Nom;
  }
}

}  // namespace
}  // namespace calvane
