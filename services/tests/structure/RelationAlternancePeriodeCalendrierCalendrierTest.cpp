// The links of periods and calendars, with a double of the alternation service that records the
// week sets it is given.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/calendrier/ServiceAlternance.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

class TAlternancesEssai : public TServiceMorvex, public TServiceAlternanceNonApplicable {
  CALVANE_CLASSE(TAlternancesEssai, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAlternance)

 public:
  using TServiceMorvex::TServiceMorvex;
  void ModifierDomaineAlternance(uint32_t ANumeroAlternance,
                                 const TypeDomaine& ADomaineAlternance) override {
    Domaines.emplace_back(ANumeroAlternance, ADomaineAlternance);
  }
  std::vector<std::pair<uint32_t, TypeDomaine>> Domaines;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceAlternance::IID));
  }
};

TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

class LiensPeriodesCalendriers : public testing::Test {
 protected:
  LiensPeriodesCalendriers() {
    FService =
        TServiceInvocable::CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(
            FListe, *FImage.Ruz, *FEssai.FBase);
    FAlternances =
        TServiceInvocable::CreerService<TAlternancesEssai>(FListe, *FImage.Ruz, *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FVide = FEssai.Table<TXiAlternance>().AlternancePredefinie(OCA_Vide);
    FH = Alternance(OCA_Pre_H, "H");
    FU = Alternance(OCA_Utilisateur, "U");
    FAnnee = Periode("Année", Semaines(1, 52));
    FEssai.Table<TXiPeriodeCalendrier>().DefinirPeriodeAnneeComplete(FAnnee);
    FT1 = Periode("T1", Semaines(1, 12));
    FT2 = Periode("T2", Semaines(13, 24));
    FC1 = Calendrier("Collège", 1);
    FC2 = Calendrier("Lycée", 2);
  }
  ~LiensPeriodesCalendriers() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  uint32_t Alternance(TypeOrigineCreationAlternance AOrigine, const std::string& ACode) {
    auto& alternances = FEssai.Table<TXiAlternance>();
    TypeAlternance alternance = alternances.NouvelArticle();
    alternance.OrigineCreation = AOrigine;
    alternance.Code = ACode;
    const uint32_t numero = alternances.Creer(alternance);
    if (AOrigine != OCA_Utilisateur) alternances.DefinirAlternancePredefinie(AOrigine, numero);
    return numero;
  }
  uint32_t Periode(const std::string& ALibelle, const TypeDomaine& ASemaines) {
    auto& periodes = FEssai.Table<TXiPeriodeCalendrier>();
    TypePeriodeCalendrier periode = periodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.DomainePeriode = ASemaines;
    return periodes.Creer(periode);
  }
  // One calendar per standard model: each gets its own.
  uint32_t Calendrier(const std::string& ALibelle, uint32_t ARang) {
    auto& calendriers = FEssai.Table<TXiCalendrier>();
    TypeCalendrier calendrier = calendriers.NouvelArticle();
    calendrier.ModeleCalendrier = ARang == 1 ? Trimestriel : Semestriel;
    calendrier.Libelle = ALibelle;
    calendrier.Rang = ARang;
    return calendriers.Creer(calendrier);
  }
  uint32_t Lien(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    uint32_t numero = 0;
    FService->Creer(OCRAPCC_Utilisateur, AAlternance, APeriode, ACalendrier, numero);
    return numero;
  }
  TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() {
    return FEssai.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  }
  // The (alternation, period) pairs of a calendar, sorted.
  std::vector<std::pair<uint32_t, uint32_t>> LiensDe(uint32_t ACalendrier) {
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (const uint32_t numero : Liens().RelationsDeCalendrier(ACalendrier)) {
      const auto& lien = Liens().Donnees(numero);
      paires.emplace_back(lien.NumeroAlternance, lien.NumeroPeriodeCalendrier);
    }
    std::sort(paires.begin(), paires.end());
    return paires;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationAlternancePeriodeCalendrierCalendrier> FService;
  TRef<TAlternancesEssai> FAlternances;
  uint32_t FVide = 0, FH = 0, FU = 0, FAnnee = 0, FT1 = 0, FT2 = 0, FC1 = 0, FC2 = 0;
};

TEST_F(LiensPeriodesCalendriers, ADeletedLinkLeavesItsAlternationTheWeeksOfItsOtherPeriods) {
  const uint32_t premier = Lien(FU, FT1, FC1);
  Lien(FU, FT2, FC2);
  const uint32_t vide = Lien(FVide, FT1, FC1);
  FService->Supprimer(premier);
  FService->Supprimer(vide);
  EXPECT_FALSE(Liens().ArticleExiste(premier));
  ASSERT_EQ(FAlternances->Domaines.size(), 2u);
  EXPECT_EQ(FAlternances->Domaines[0], std::make_pair(FU, Semaines(13, 24)));
  EXPECT_EQ(FAlternances->Domaines[1], std::make_pair(FVide, TypeDomaine()));
  EXPECT_THROW(FService->Supprimer(premier), EExceptionArticleInexistant);
}

TEST_F(LiensPeriodesCalendriers, ADetachedPeriodLeavesOnlyThatCalendar) {
  Lien(FVide, FT1, FC1);
  Lien(FU, FT1, FC1);
  Lien(FVide, FT1, FC2);
  FService->DetacherPeriodeCalendrierDuCalendrier(FT1, FC1);
  EXPECT_TRUE(LiensDe(FC1).empty());
  EXPECT_EQ(LiensDe(FC2), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT1}}));
  // A period not in the calendar: nothing to do.
  FService->DetacherPeriodeCalendrierDuCalendrier(FT2, FC1);
  EXPECT_THROW(FService->DetacherPeriodeCalendrierDuCalendrier(0, FC1),
               EExceptionArticleInexistant);
}

TEST_F(LiensPeriodesCalendriers, DetachingAPeriodFromItsOnlyCalendarIsRefusedWhole) {
  Lien(FVide, FT1, FC1);
  Lien(FU, FT1, FC1);
  EXPECT_THROW(FService->DetacherPeriodeCalendrierDuCalendrier(FT1, FC1), EOperationNonApplicable);
  EXPECT_EQ(LiensDe(FC1).size(), 2u);
  EXPECT_TRUE(FAlternances->Domaines.empty());
}

TEST_F(LiensPeriodesCalendriers, AReplacedPeriodHandsItsLinksOverAndStaysInTheBase) {
  Lien(FU, FT1, FC1);
  Lien(FH, FT1, FC1);
  FService->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(FT1, FC1, FT2, false);
  EXPECT_EQ(LiensDe(FC1),
            (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT2}, {FH, FT2}, {FU, FT2}}));
  EXPECT_TRUE(FEssai.Table<TXiPeriodeCalendrier>().ArticleExiste(FT1));
}

TEST_F(LiensPeriodesCalendriers, AReplacedPeriodKeptInTheCalendarStillLeavesIt) {
  Lien(FU, FT1, FC1);
  Lien(FVide, FT1, FC2);
  FService->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(FT1, FC1, FT2, true);
  EXPECT_EQ(LiensDe(FC1), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT2}, {FU, FT2}}));
  EXPECT_EQ(LiensDe(FC2), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FT1}}));
}

TEST_F(LiensPeriodesCalendriers, TheYearLinksOfACalendarAreMadeOnce) {
  FService->CreerAnnuellesCalendrier(0);
  const uint32_t sansCalendrier = Liens().RelationDe(FVide, 0, FAnnee);
  ASSERT_NE(sansCalendrier, 0u);
  EXPECT_EQ(Liens().Donnees(sansCalendrier).OrigineCreation, OCRAPCC_Vide);

  FService->CreerAnnuellesCalendrier(FC1);
  FService->CreerAnnuellesCalendrier(FC1);
  EXPECT_EQ(LiensDe(FC1),
            (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FAnnee}, {FH, FAnnee}}));
  EXPECT_EQ(Liens().Donnees(Liens().RelationDe(FVide, FC1, FAnnee)).OrigineCreation,
            OCRAPCC_Pre_AltVidePeAnnuelle);
  EXPECT_EQ(Liens().Donnees(Liens().RelationDe(FH, FC1, FAnnee)).OrigineCreation,
            OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
}

TEST_F(LiensPeriodesCalendriers, AnAlternationOnPartOfTheYearGetsNoYearLink) {
  Lien(FH, FT1, FC2);
  FService->CreerAnnuellesCalendrier(FC1);
  EXPECT_EQ(LiensDe(FC1), (std::vector<std::pair<uint32_t, uint32_t>>{{FVide, FAnnee}}));
}

TEST_F(LiensPeriodesCalendriers, ACopyTakesOnlyTheMissingLinks) {
  Lien(FU, FT1, FC1);
  Lien(FH, FT1, FC1);
  Lien(FH, FT2, FC1);
  FService->Copier(FC1, FT1, FT2);
  EXPECT_EQ(LiensDe(FC1), (std::vector<std::pair<uint32_t, uint32_t>>{
                              {FH, FT1}, {FH, FT2}, {FU, FT1}, {FU, FT2}}));
}

TEST_F(LiensPeriodesCalendriers, ALinkMovesOnlyToAnExistingPeriod) {
  const uint32_t lien = Lien(FU, FT1, FC1);
  EXPECT_THROW(FService->ModifierPeriodeCalendrier(lien, 0), EExceptionArticleInexistant);
  const TRef<IResultat> resultat = FService->ModifierPeriodeCalendrierTableau(
      {lien, 4242}, FT2, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(resultat.get())->NombreSucces(), 1);
  EXPECT_EQ(Liens().Donnees(lien).NumeroPeriodeCalendrier, FT2);
}

TEST(ServiceMrvRelationAlternancePeriodeCalendrierCalendrierTable, SlotsOfThePeriodLinkService) {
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
