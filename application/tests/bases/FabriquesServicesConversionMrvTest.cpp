// The grid conversion on a base the server makes, reached through its generic proxy: the
// courses land at their new places with their durations and weeks, what no longer fits its
// day is put in failure, and the journal records the conversion once.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "application/tests/bases/ReferencesPendantesEssai.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "services/conversion/ServiceMrv_GestionConversionBase.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {
namespace {

class FabriquesServicesConversionMrv : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  FabriquesServicesConversionMrv() {
    FMrv = dynamic_cast<TBaseXiMrv*>(FEssai.FBase.get());
    TSetupBaseXi::SetServices(*FEssai.FBase, FEssai.FLocale.get());
    // Ten one-hour places a day, Monday to Friday.
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    Grille().InitialiserDepuis(grille);
    ParametresDeBase<TParametresAnnee>(*FEssai.FBase)
        .InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
  }
  ~FabriquesServicesConversionMrv() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FEssai.FBase); }
  TXiCours& Cours() { return TableDeBase<TXiCours>(*FEssai.FBase); }

  // A course of two places on weeks 1 to 10, placed at APlace through the course facade, or
  // left to place.
  uint32_t NouveauCours(uint32_t AIdent, const uint32_t* APlace, int32_t ADerniereSemaine = 10) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, ADerniereSemaine);
    TypeCours article = Cours().NouvelArticle();
    article.Ident = AIdent;
    article.Duree = 2;
    article.Etat = APoser;
    article.Periode = SemaineQ;
    article.DomainePotentiel = semaines;
    const uint32_t numero = Cours().TCustomXi::Creer(&article);
    article = Cours().Donnees(numero);
    article.NumeroCoursPere = numero;
    article.Place = Grille().GetPlacesParSemaine();
    Cours().Modifier(numero, article);
    if (APlace) {
      TypeResultatPlacement resultat;
      FEssai.FLocale->GetProxyParInterface<IServiceCours>()->Placer(
          TypeDateEffet{}, numero, *APlace, SemaineAB, 0, TypeDomaine::Plein(), {}, resultat);
      EXPECT_TRUE(resultat.Refus.Vide()) << TexteDeRefus(resultat.Refus);
    }
    return numero;
  }
  int32_t LignesJournal() {
    auto& journal = TableDeBase<TXiInformationBase>(*FEssai.FBase);
    int32_t nombre = 0;
    for (const uint32_t numero : journal.ListeNumeros())
      if (journal.ArticleExiste(numero) &&
          journal.Donnees(numero).Operation == IBO_ConversionGrilleHoraire)
        ++nombre;
    return nombre;
  }
  TypeParametresGrilleConversion Cible() {
    TypeParametresGrilleConversion cible;
    cible.JoursOuvres = {true, true, true, true, true, false, false};
    cible.PremierJourSemaine = Grille().GetPremierJourSemaine();
    cible.PlacesParSequence = 2;
    cible.DureeSequence = TypeDuree::Heures(1);
    return cible;
  }
  TRef<IServiceGestionConversionBase> Service() {
    const TRef<IServiceGestionConversionBase> service =
        FEssai.FLocale->GetProxyParInterface<IServiceGestionConversionBase>();
    EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(
                  FEssai.FLocale->GetProxy(IServiceGestionConversionBase::IID).get()),
              nullptr);
    return service;
  }

  essai::TBaseServeurEssai FEssai;
  TBaseXiMrv* FMrv = nullptr;
};

TEST_F(FabriquesServicesConversionMrv, EveryCourseLandsAtItsNewPlaceOrIsReportedInFailure) {
  ASSERT_NE(FMrv, nullptr);
  ASSERT_TRUE(FEssai.FLocale->ProxyRecense(IServiceGestionConversionBase::IID));
  const uint32_t lundi = 2;
  const uint32_t mardiSoir = 10 + 8;
  const uint32_t mercredi = 20 + 5;
  const uint32_t placeLundi = NouveauCours(800, &lundi);
  const uint32_t placeMardi = NouveauCours(801, &mardiSoir);
  const uint32_t placeMercredi = NouveauCours(802, &mercredi);
  const uint32_t aPlacer = NouveauCours(803, nullptr);
  ASSERT_EQ(Cours().Donnees(placeMardi).Place, mardiSoir);
  const TypeDomaine semaines = Cours().Donnees(placeLundi).DomaineCours;
  ASSERT_FALSE(semaines.EstVide());

  // Two places a sequence, the day's last sequence removed: eighteen places a day.
  TypeParametresGrilleConversion cible = Cible();
  cible.SequencesFin = -1;
  const TRef<IServiceGestionConversionBase> service = Service();
  ASSERT_TRUE(service);
  service->LancerConversion(cible);

  EXPECT_EQ(Grille().GetPlacesParSequence(), 2u);
  EXPECT_EQ(Grille().GetSequencesParJour(), 9u);
  ASSERT_EQ(Grille().GetPlacesParJour(), 18u);
  struct TCas {
    uint32_t Cours;
    uint32_t Place;
  };
  for (const TCas& cas : {TCas{placeLundi, 4}, TCas{placeMercredi, 2 * 18 + 10}}) {
    const TypeCours& cours = Cours().Donnees(cas.Cours);
    EXPECT_EQ(cours.Place, cas.Place) << cas.Cours;
    EXPECT_EQ(cours.Duree, 4u) << cas.Cours;
    EXPECT_EQ(cours.Etat, Pose) << cas.Cours;
    EXPECT_EQ(cours.DomaineCours, semaines) << cas.Cours;
  }
  // Its two hours now run past the shortened day.
  const TypeCours& tard = Cours().Donnees(placeMardi);
  EXPECT_EQ(tard.Etat, EnEchec);
  EXPECT_EQ(tard.RaisonEchec, PasDePlace);
  EXPECT_EQ(Cours().Donnees(aPlacer).Etat, APoser);
  EXPECT_EQ(Cours().Donnees(aPlacer).Place, Grille().GetPlacesParSemaine());
  EXPECT_EQ(LignesJournal(), 1);
}

TEST_F(FabriquesServicesConversionMrv, ANewFirstWeekdayWithANonAnnualCourseChangesNothing) {
  ASSERT_NE(FMrv, nullptr);
  const uint32_t lundi = 2;
  const uint32_t numero = NouveauCours(810, &lundi);
  TypeParametresGrilleConversion cible = Cible();
  cible.PremierJourSemaine = Grille().GetPremierJourSemaine() == 2 ? 3 : 2;
  try {
    Service()->LancerConversion(cible);
    ADD_FAILURE() << "conversion accepted";
  } catch (const EExceptionCoursNonAnuelSurChgtPremJour& e) {
    EXPECT_EQ(e.Message(), "");
  }
  EXPECT_EQ(Grille().GetPlacesParSequence(), 1u);
  EXPECT_EQ(Cours().Donnees(numero).Place, lundi);
  EXPECT_EQ(Cours().Donnees(numero).Duree, 2u);
  EXPECT_EQ(LignesJournal(), 0);
}

// A cancellation keeps the weeks it still shares with its course; one left without goes
// through the cancellation service.
TEST_F(FabriquesServicesConversionMrv, ACancellationOutsideItsCoursesWeeksGoes) {
  ASSERT_NE(FMrv, nullptr);
  const uint32_t lundi = 2;
  const uint32_t numero = NouveauCours(820, &lundi);
  auto& annulations = TableDeBase<TXiAnnulationCours>(*FEssai.FBase);
  const auto annulation = [&](uint32_t AIdent, int32_t APremiere, int32_t ADerniere) {
    TypeAnnulationCours article = annulations.NouvelArticle();
    article.Ident = AIdent;
    article.NumeroCours = numero;
    article.GenreCauseAnnulation = cacManuelle;
    article.NumeroCauseAnnulation = AIdent;
    article.DomaineAnnulation.AjouterIntervalle(APremiere, ADerniere);
    return annulations.TCustomXi::Creer(&article);
  };
  const uint32_t gardee = annulation(821, 3, 4);
  const uint32_t perdue = annulation(822, 20, 21);
  Service()->LancerConversion(Cible());
  ASSERT_TRUE(annulations.ArticleExiste(gardee));
  TypeDomaine semaines;
  semaines.AjouterIntervalle(3, 4);
  EXPECT_EQ(annulations.Donnees(gardee).DomaineAnnulation, semaines);
  EXPECT_FALSE(annulations.ArticleExiste(perdue));
  EXPECT_EQ(Cours().Donnees(numero).Place, 4u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The school-life rows follow the grid through the services the server lists: a lateness keeps
// its hour on half-hour places, a detention schedule its place in the day.
TEST_F(FabriquesServicesConversionMrv, LatenessAndDetentionsKeepTheirHours) {
  ASSERT_NE(FMrv, nullptr);
  auto& retards = TableDeBase<TXiRetard>(*FEssai.FBase);
  TypeRetard retard = retards.NouvelArticle();
  retard.Ident = 830;
  retard.Place = 10 + 3;
  const uint32_t numeroRetard = retards.TCustomXi::Creer(&retard);
  auto& programmations = TableDeBase<TXiProgrammationPunition>(*FEssai.FBase);
  TypeProgrammationPunition programmation = programmations.NouvelArticle();
  programmation.Ident = 831;
  programmation.PlaceExecution = 5;
  const uint32_t numeroProgrammation = programmations.TCustomXi::Creer(&programmation);
  Service()->LancerConversion(Cible());
  ASSERT_EQ(Grille().GetPlacesParJour(), 20u);
  EXPECT_EQ(retards.Donnees(numeroRetard).Place, 20u + 6u);
  EXPECT_EQ(programmations.Donnees(numeroProgrammation).PlaceExecution, 9u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// After a conversion from four places a sequence to six, the base holds no reference that
// points nowhere and every placed course lies within its day on weeks 1 to 52.
TEST_F(FabriquesServicesConversionMrv, AFourToSixConversionLeavesASoundBase) {
  ASSERT_NE(FMrv, nullptr);
  TypeGrilleParDefaut grille;
  grille.SequencesParJour = 8;
  grille.PlacesParSequence = 4;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  Grille().InitialiserDepuis(grille);
  const uint32_t lundi = 4 * 2;
  const uint32_t mercredi = 32 * 2 + 4 * 5;
  const uint32_t premier = NouveauCours(840, &lundi);
  const uint32_t second = NouveauCours(841, &mercredi);
  NouveauCours(842, nullptr);
  const TArticlesEnErreur avant = essai::ReferencesPendantes(*FEssai.FBase);
  TypeParametresGrilleConversion cible = Cible();
  cible.PlacesParSequence = 6;
  Service()->LancerConversion(cible);
  ASSERT_EQ(Grille().GetPlacesParJour(), 48u);
  EXPECT_TRUE(essai::NouvellesReferencesPendantes(avant, essai::ReferencesPendantes(*FEssai.FBase))
                  .empty());
  const uint32_t placesParJour = Grille().GetPlacesParJour();
  for (const uint32_t numero : Cours().ListeNumeros()) {
    if (!Cours().ArticleExiste(numero)) continue;
    const TypeCours& cours = Cours().Donnees(numero);
    if (!cours.DomaineCours.EstVide()) {
      EXPECT_GE(cours.DomaineCours.PremiereSemaine(), 1) << numero;
      EXPECT_LE(cours.DomaineCours.DerniereSemaine(), 52) << numero;
    }
    if (cours.Etat == Pose)
      EXPECT_LE(cours.Place % placesParJour + cours.Duree, placesParJour) << numero;
  }
  // Half an hour, three places of ten minutes.
  EXPECT_EQ(Cours().Donnees(premier).Duree, 3u);
  EXPECT_EQ(Cours().Donnees(premier).Place, 12u);
  EXPECT_EQ(Cours().Donnees(second).Place, 48u * 2 + 6u * 5);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The conversion ends by dropping the closed half-days that lie outside the year's dates,
// through the DEP service the server lists; those inside stay.
TEST_F(FabriquesServicesConversionMrv, ClosedHalfDaysOutsideTheYearGo) {
  ASSERT_NE(FMrv, nullptr);
  auto& demiJournees = TableDeBase<TXiDemiJourneeFermeeDEP>(*FEssai.FBase);
  TypeDemiJourneeFermeeDEP ligne = demiJournees.NouvelArticle();
  ligne.Ident = 850;
  ligne.Date = EncoderDate(2026, 7, 20);
  ligne.DemiJournee = Matin;
  const uint32_t apres = demiJournees.TCustomXi::Creer(&ligne);
  ligne.Ident = 851;
  ligne.Date = EncoderDate(2025, 10, 1);
  const uint32_t dedans = demiJournees.TCustomXi::Creer(&ligne);
  Service()->LancerConversion(Cible());
  EXPECT_FALSE(demiJournees.ArticleExiste(apres));
  EXPECT_TRUE(demiJournees.ArticleExiste(dedans));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// All courses annual, the week now starts on another day: the conversion goes through and
// leaves no reference pointing nowhere, every week set within the year, every placed course
// inside its day, and one journal row.
TEST_F(FabriquesServicesConversionMrv, ANewFirstWeekdayConversionLeavesASoundBase) {
  ASSERT_NE(FMrv, nullptr);
  const uint32_t lundi = 2;
  const uint32_t mardi = 10 + 4;
  NouveauCours(860, &lundi, 52);
  NouveauCours(861, &mardi, 52);
  NouveauCours(862, nullptr, 52);
  const TArticlesEnErreur avant = essai::ReferencesPendantes(*FEssai.FBase);
  TypeParametresGrilleConversion cible = Cible();
  const uint32_t premierJour = Grille().GetPremierJourSemaine() == 2 ? 3 : 2;
  cible.PremierJourSemaine = premierJour;
  Service()->LancerConversion(cible);
  EXPECT_EQ(Grille().GetPremierJourSemaine(), premierJour);
  EXPECT_TRUE(essai::NouvellesReferencesPendantes(avant, essai::ReferencesPendantes(*FEssai.FBase))
                  .empty());
  const uint32_t placesParJour = Grille().GetPlacesParJour();
  for (const uint32_t numero : Cours().ListeNumeros()) {
    if (!Cours().ArticleExiste(numero)) continue;
    const TypeCours& cours = Cours().Donnees(numero);
    for (const TypeDomaine* domaine : {&cours.DomaineCours, &cours.DomainePotentiel}) {
      if (domaine->EstVide() || *domaine == TypeDomaine::Plein()) continue;
      EXPECT_GE(domaine->PremiereSemaine(), 1) << numero;
      EXPECT_LE(domaine->DerniereSemaine(), 52) << numero;
    }
    if (cours.Etat == Pose)
      EXPECT_LE(cours.Place % placesParJour + cours.Duree, placesParJour) << numero;
  }
  EXPECT_EQ(LignesJournal(), 1);
}

}  // namespace
}  // namespace calvane
