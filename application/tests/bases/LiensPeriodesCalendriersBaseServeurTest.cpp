// In a base the server makes, a deleted period link gives its alternation, through the base's
// alternation service, the weeks of the periods it keeps.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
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

}  // namespace
}  // namespace calvane
