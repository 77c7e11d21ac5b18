// In a base the server makes, a deleted period link gives its alternation, through the base's
// alternation service, the weeks of the periods it keeps.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace calvane {
namespace {

using essai::TBaseRouteeEssai;

TEST(LiensPeriodesCalendriersBaseServeur, ADeletedLinkNarrowsItsAlternationThroughItsService) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
      serveur.FLocale
          ->GetProxyParInterface<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
  ASSERT_TRUE(liens);
  auto& alternances = TableDeBase<TXiAlternance>(base);
  TypeAlternance alternance = alternances.NouvelArticle();
  alternance.Code = "ZZ";
  alternance.DomaineAlternance = TypeDomaine::Plein();
  const uint32_t numeroAlternance = alternances.Creer(alternance);
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(base);
  TypePeriodeCalendrier periode = periodes.NouvelArticle();
  periode.Libelle = "Essai début";
  periode.DomainePeriode.AjouterIntervalle(1, 10);
  const uint32_t debut = periodes.Creer(periode);
  periode.Libelle = "Essai fin";
  periode.DomainePeriode = TypeDomaine();
  periode.DomainePeriode.AjouterIntervalle(30, 40);
  const uint32_t fin = periodes.Creer(periode);
  auto& calendriers = TableDeBase<TXiCalendrier>(base);
  TypeCalendrier calendrier = calendriers.NouvelArticle();
  calendrier.Libelle = "Essai";
  calendrier.ModeleCalendrier = Personnalise;
  calendrier.Rang = 90;
  const uint32_t numeroCalendrier = calendriers.Creer(calendrier);

  uint32_t premier = 0, second = 0;
  liens->Creer(OCRAPCC_Utilisateur, numeroAlternance, debut, numeroCalendrier, premier);
  liens->Creer(OCRAPCC_Utilisateur, numeroAlternance, fin, numeroCalendrier, second);
  ASSERT_NE(premier, 0u);
  liens->Supprimer(premier);

  TypeDomaine attendu;
  attendu.AjouterIntervalle(30, 40);
  EXPECT_EQ(alternances.Donnees(numeroAlternance).DomaineAlternance, attendu);
  auto& table = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(base);
  EXPECT_FALSE(table.ArticleExiste(premier));
  EXPECT_TRUE(table.ArticleExiste(second));
}

TEST(LiensPeriodesCalendriersBaseServeur, APeriodDetachedFromItsOnlyCalendarIsDeletedByItsService) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServicePeriodeCalendrier> periodes =
      serveur.FLocale->GetProxyParInterface<IServicePeriodeCalendrier>();
  const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
      serveur.FLocale
          ->GetProxyParInterface<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
  ASSERT_TRUE(periodes);
  ASSERT_TRUE(liens);
  auto& calendriers = TableDeBase<TXiCalendrier>(base);
  TypeCalendrier calendrier = calendriers.NouvelArticle();
  calendrier.Libelle = "Essai";
  calendrier.ModeleCalendrier = Personnalise;
  calendrier.Rang = 91;
  const uint32_t numeroCalendrier = calendriers.Creer(calendrier);
  // A loaded base has its empty alternation; this new one gets it here.
  auto& alternances = TableDeBase<TXiAlternance>(base);
  if (alternances.AlternancePredefinie(OCA_Vide) == 0) {
    TypeAlternance vide = alternances.NouvelArticle();
    vide.OrigineCreation = OCA_Vide;
    alternances.DefinirAlternancePredefinie(OCA_Vide, alternances.Creer(vide));
  }
  TypeDomaine semaines;
  semaines.AjouterIntervalle(5, 8);
  uint32_t periode = 0;
  periodes->Creer(OCPC_Utilisateur, "Stage", semaines, numeroCalendrier, periode);
  auto& table = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(base);
  ASSERT_EQ(table.RelationsDePeriodeEtCalendrier(periode, numeroCalendrier).size(), 1u);

  liens->DetacherPeriodeCalendrierDuCalendrier(periode, numeroCalendrier);
  EXPECT_FALSE(TableDeBase<TXiPeriodeCalendrier>(base).ArticleExiste(periode));
  EXPECT_TRUE(table.RelationsDePeriode(periode).empty());
}

}  // namespace
}  // namespace calvane
