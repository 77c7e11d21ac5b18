// Two adjacent periods of a calendar exchanging weeks, through the record-level course service of
// a base the server makes: the calendar's courses, their resources and their cancellations
// follow; a course left without a week goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Weeks pass between two periods and the tests check that the rows of one calendar's courses
// follow. A test places courses with CoursSur, makes one call with the first period's old and new
// weeks followed by the second's, then reads the rows back through Ligne and SemainesDeLaClasse. A
// course and its resource relations hold their weeks separately, so the set-up has to write both
// and the checks look at both.
TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine semaines;
  semaines.AjouterIntervalle(APremiere, ADerniere);
  return semaines;
}

class PeriodesCalendrierCoursBase : public essai::TSuppressionRessourcesBase {
 protected:
  PeriodesCalendrierCoursBase() {
    FDirect = FLocale->GetProxyParInterface<IServiceCoursDirect>();
    // Rank 1 becomes FCalendrier, whose periods change; rank 2 becomes FAutreCalendrier, the
    // control whose courses must not move.
    for (uint32_t rang : {1u, 2u}) {
      TypeCalendrier calendrier = Table<TXiCalendrier>().NouvelArticle();
      calendrier.Ident = ++FIdent;
      calendrier.Libelle = "Trimestres " + std::to_string(rang);
      calendrier.Rang = rang;
      (rang == 1 ? FCalendrier : FAutreCalendrier) =
          Table<TXiCalendrier>().TCustomXi::Creer(&calendrier);
    }
  }

  // A placed course of the class on the weeks, of the calendar.
  uint32_t CoursSur(const TypeDomaine& ASemaines, uint32_t ACalendrier) {
    // This call passes neither weeks nor calendar, so they are written onto the row afterwards.
    // DomainePotentiel and DomaineCours start out equal, which is why a test can expect the same
    // new range in both.
    const uint32_t numero = Cours({{TypeGenreRessource::Classe, FClasse}});
    TypeCours ligne = Table<TXiCours>().Donnees(numero);
    ligne.DomainePotentiel = ASemaines;
    ligne.DomaineCours = ASemaines;
    ligne.NumeroCalendrier = ACalendrier;
    Table<TXiCours>().TCustomXi::Modifier(numero, &ligne);
    auto& relations = Table<TXiRelationCoursRessource>();
    // Without this loop the relations would not be known to start on the course's weeks, and a
    // later check of them would prove nothing about the exchange.
    for (uint32_t relation : relations.NumerosDeCours(numero)) {
      TypeRelationCoursRessource lien = relations.Donnees(relation);
      lien.DomaineRelation = ASemaines;
      relations.TCustomXi::Modifier(relation, &lien);
    }
    return numero;
  }
  const TypeCours& Ligne(uint32_t ACours) { return Table<TXiCours>().Donnees(ACours); }
  // Reads the first relation only, which is enough because CoursSur passes the class as the sole
  // resource. A course with no relation left gives an empty domain instead of a read past the end
  // of the list.
  TypeDomaine SemainesDeLaClasse(uint32_t ACours) {
    auto& relations = Table<TXiRelationCoursRessource>();
    const std::vector<uint32_t> liens = relations.NumerosDeCours(ACours);
    return liens.empty() ? TypeDomaine() : relations.Donnees(liens.front()).DomaineRelation;
  }

  TRef<IServiceCoursDirect> FDirect;
  uint32_t FCalendrier = 0;
  uint32_t FAutreCalendrier = 0;
};

TEST_F(PeriodesCalendrierCoursBase, TheCalendarsCoursesAndTheirResourcesFollowTheExchangedWeeks) {
  const uint32_t premiere = CoursSur(Semaines(1, 10), FCalendrier);
  const uint32_t seconde = CoursSur(Semaines(11, 20), FCalendrier);
  // It has the same weeks as the first course, so only the calendar number can keep it out of the
  // exchange.
  const uint32_t ailleurs = CoursSur(Semaines(1, 10), FAutreCalendrier);

  // Weeks 11 and 12 change hands: the first period grows from 1-10 to 1-12 and the second shrinks
  // from 11-20 to 13-20. Each course fills its whole period, so its expected weeks are simply the
  // new ones of that period.
  FDirect->MajDomainesTousCoursSurModificationPeriode(FCalendrier, Semaines(1, 10), Semaines(1, 12),
                                                      Semaines(11, 20), Semaines(13, 20), false);

  EXPECT_EQ(Ligne(premiere).DomainePotentiel, Semaines(1, 12));
  EXPECT_EQ(Ligne(premiere).DomaineCours, Semaines(1, 12));
  EXPECT_EQ(SemainesDeLaClasse(premiere), Semaines(1, 12));
  EXPECT_EQ(Ligne(seconde).DomainePotentiel, Semaines(13, 20));
  EXPECT_EQ(Ligne(seconde).DomaineCours, Semaines(13, 20));
  EXPECT_EQ(SemainesDeLaClasse(seconde), Semaines(13, 20));
  EXPECT_EQ(Ligne(ailleurs).DomainePotentiel, Semaines(1, 10)) << "another calendar stays";
  EXPECT_EQ(SemainesDeLaClasse(ailleurs), Semaines(1, 10));
}

TEST_F(PeriodesCalendrierCoursBase, APeriodLeftWithoutWeeksTakesItsOwnCoursesAway) {
  const uint32_t premiere = CoursSur(Semaines(1, 10), FCalendrier);
  const uint32_t seconde = CoursSur(Semaines(11, 20), FCalendrier);

  // The empty domain is the first period's new range: its course is left with no week, while the
  // second one goes from 11-20 to 1-20.
  FDirect->MajDomainesTousCoursSurModificationPeriode(FCalendrier, Semaines(1, 10), TypeDomaine(),
                                                      Semaines(11, 20), Semaines(1, 20), false);

  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(premiere));
  // An assertion that stops the test, since the next line reads this row.
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(seconde));
  EXPECT_EQ(Ligne(seconde).DomainePotentiel, Semaines(1, 20));
}

TEST_F(PeriodesCalendrierCoursBase, ACancellationLosesTheWeeksItsCourseNoLongerRuns) {
  const uint32_t premiere = CoursSur(Semaines(1, 10), FCalendrier);
  auto& annulations = Table<TXiAnnulationCours>();
  TypeAnnulationCours annulation = annulations.NouvelArticle();
  annulation.Ident = ++FIdent;
  annulation.NumeroCours = premiere;
  annulation.GenreCauseAnnulation = cacManuelle;
  // The course shrinks from 1-10 to 1-8, so of the cancelled weeks 7-10 only 7-8 still fall within
  // it. The cancellation is therefore shortened and not deleted.
  annulation.DomaineAnnulation = Semaines(7, 10);
  const uint32_t numero = annulations.TCustomXi::Creer(&annulation);

  FDirect->MajDomainesTousCoursSurModificationPeriode(FCalendrier, Semaines(1, 10), Semaines(1, 8),
                                                      Semaines(11, 20), Semaines(9, 20), false);

  EXPECT_EQ(Ligne(premiere).DomainePotentiel, Semaines(1, 8));
  ASSERT_TRUE(annulations.ArticleExiste(numero));
  EXPECT_EQ(annulations.Donnees(numero).DomaineAnnulation, Semaines(7, 8));
}

// A substitute standing on weeks its course loses is not taken away unasked: the exchange is
// refused and nothing of it is kept.
TEST_F(PeriodesCalendrierCoursBase, ASubstituteOnLostWeeksRefusesTheExchangeUnasked) {
  const uint32_t premiere = CoursSur(Semaines(1, 10), FCalendrier);
  const uint32_t substitut =
      Cours({{TypeGenreRessource::Classe, FClasse}}, EnseignementRemplacement);
  // Weeks 9-10 are exactly the ones the first period gives up below, so the substitute stands on
  // nothing but lost weeks.
  TypeRelationCoursSubstitut lien{++FIdent, premiere, substitut, Semaines(9, 10)};
  Table<TXiRelationCoursSubstitut>().TCustomXi::Creer(&lien);

  try {
    FDirect->MajDomainesTousCoursSurModificationPeriode(
        FCalendrier, Semaines(1, 10), Semaines(1, 8), Semaines(11, 20), Semaines(9, 20), false);
    // Reached only if the call did not throw. The try block is used because the message is checked
    // as well as the exception type.
    ADD_FAILURE();
  } catch (const EDomaineRefusePourCours& e) {
    EXPECT_EQ(e.Message(), "Supprimerait sans autorisation un substitut hors domaine cours");
  }
  // Course row and relation are both read, since a refusal that came after one of them was written
  // would leave them on different weeks.
  EXPECT_EQ(Ligne(premiere).DomainePotentiel, Semaines(1, 10));
  EXPECT_EQ(SemainesDeLaClasse(premiere), Semaines(1, 10));
}

}  // namespace
}  // namespace calvane
