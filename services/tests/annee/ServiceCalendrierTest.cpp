// The calendar service over a base with its whole year: its slots against the committed list;
// a deletion that asks the availability service first, closes up the ranks and hands classes to
// the new default calendar; a change of model at the same rank.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/ImplServiceMrv_Alternance.h"
#include "services/annee/ImplServiceMrv_Calendrier.h"
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "services/structure/ImplServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ImplServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

TEST(InterfaceCalendrier, SlotsMatchTheCommittedList) {
  EnregistrerServiceCalendrier();
  const std::string attendu = essai::ListeSlotsCommise("annee/InterfaceCalendrier.txt");
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(essai::DecrireSlots({&IServiceCalendrier::Table()}), attendu);
}

// Records the calendars whose periods' unavailabilities it was asked to drop.
class TDisponibilitesEssai : public TServiceDisponibilite {
 public:
  using TServiceDisponibilite::TServiceDisponibilite;
  TRef<IResultat> SupprimerAvantSuppressionPeriode(uint32_t ANumeroCalendrier) override {
    Calendriers.push_back(ANumeroCalendrier);
    return {};
  }
  std::vector<uint32_t> Calendriers;
};

// Gives the classes their preferred calendar as asked.
class TClassesEssai : public TServiceMorvex, public TServiceClasseNonApplicable {
  CALVANE_CLASSE(TClassesEssai, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceClasse)

 public:
  using TServiceMorvex::TServiceMorvex;
  TRef<IResultat> ModifierCalendrierPreferentielTableau(const std::vector<uint32_t>& AClasses,
                                                        uint32_t ACalendrier,
                                                        TypeOptionOperationTableau) override {
    auto& classes = TableDeBase<TXiClasse>(Base());
    for (const uint32_t classe : AClasses) {
      TypeClasse lue = classes.Donnees(classe);
      lue.NumeroCalendrierPreferentiel = ACalendrier;
      classes.Modifier(classe, lue);
    }
    return {};
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceClasse::IID));
  }
};

class ServiceCalendrier : public testing::Test {
 protected:
  ServiceCalendrier() {
    TBaseXi& base = *FEssai.FBase;
    FService = TServiceInvocable::CreerService<TServiceCalendrier>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServicePeriodeCalendrier>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(
        FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceAlternance>(FListe, *FImage.Ruz, base);
    FDisponibilites =
        TServiceInvocable::CreerService<TDisponibilitesEssai>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TClassesEssai>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    auto& periodes = FEssai.Table<TXiPeriodeCalendrier>();
    TypePeriodeCalendrier annee = periodes.NouvelArticle();
    annee.OrigineCreation = OCPC_Pre_AnneeComplete;
    annee.Libelle = "Année";
    annee.DomainePeriode = essai::SemainesBaseXiMrv(1, 52);
    periodes.DefinirPeriodeAnneeComplete(periodes.Creer(annee));
  }
  ~ServiceCalendrier() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  TXiCalendrier& Calendriers() { return FEssai.Table<TXiCalendrier>(); }
  uint32_t Rang(uint32_t ACalendrier) { return Calendriers().Donnees(ACalendrier).Rang; }
  std::vector<uint32_t> PeriodesDe(uint32_t ACalendrier) {
    return FEssai.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>().PeriodesDeCalendrier(
        ACalendrier, 1);
  }
  uint32_t Classe(const std::string& ANom, uint32_t ACalendrier) {
    auto& classes = FEssai.Table<TXiClasse>();
    const uint32_t classe = FEssai.NouvelleClasse(ANom);
    TypeClasse lue = classes.Donnees(classe);
    lue.NumeroCalendrierPreferentiel = ACalendrier;
    classes.Modifier(classe, lue);
    return classe;
  }
  uint32_t CalendrierDe(uint32_t AClasse) {
    return FEssai.Table<TXiClasse>().Donnees(AClasse).NumeroCalendrierPreferentiel;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceCalendrier> FService;
  TRef<TDisponibilitesEssai> FDisponibilites;
};

// Deleting rank 1 of three: ranks 2 and 3 become 1 and 2, the new default takes the classes of
// the deleted one and those without calendar; the deleted calendar's periods go with it.
TEST_F(ServiceCalendrier, DeletingTheDefaultOfThreeClosesUpTheRanks) {
  uint32_t trimestres = 0, semestres = 0, libre = 0;
  FService->CreerCalendrierEtPeriodes(Trimestriel, 0, trimestres);
  FService->CreerCalendrierEtPeriodes(Semestriel, 0, semestres);
  FService->CreerCalendrierEtPeriodes(Personnalise, 0, libre);
  ASSERT_EQ(Rang(trimestres), 1u);
  ASSERT_EQ(PeriodesDe(trimestres).size(), 3u);
  const std::vector<uint32_t> siennes = PeriodesDe(trimestres);
  const uint32_t suivie = Classe("6A", trimestres);
  const uint32_t sans = Classe("6B", 0);
  const uint32_t autre = Classe("6C", libre);
  // A period the semester calendar shows too stays for it.
  auto& liens = FEssai.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  const uint32_t partagee = PeriodesDe(semestres).front();
  TypeRelationAlternancePeriodeCalendrierCalendrier lien = liens.NouvelArticle();
  lien.NumeroAlternance = FEssai.Table<TXiAlternance>().AlternancePredefinie(OCA_Vide);
  lien.NumeroPeriodeCalendrier = partagee;
  lien.NumeroCalendrier = trimestres;
  liens.Creer(lien);

  FService->Supprimer(trimestres);
  EXPECT_TRUE(FEssai.Table<TXiPeriodeCalendrier>().ArticleExiste(partagee));
  EXPECT_TRUE(liens.RelationsDeCalendrier(trimestres).empty());
  EXPECT_EQ(FDisponibilites->Calendriers, std::vector<uint32_t>{trimestres});
  EXPECT_FALSE(Calendriers().ArticleExiste(trimestres));
  EXPECT_EQ(Rang(semestres), 1u);
  EXPECT_EQ(Rang(libre), 2u);
  EXPECT_EQ(CalendrierDe(suivie), semestres);
  EXPECT_EQ(CalendrierDe(sans), semestres);
  EXPECT_EQ(CalendrierDe(autre), libre);
  for (const uint32_t periode : siennes)
    EXPECT_FALSE(FEssai.Table<TXiPeriodeCalendrier>().ArticleExiste(periode)) << periode;
  EXPECT_EQ(FEssai.Table<TXiAlternance>().AlternancePredefinie(OCA_PreSiTrim_T1), 0u);
  EXPECT_EQ(PeriodesDe(semestres).size(), 2u);
}

// A calendar created at rank 1 takes the classes without calendar.
TEST_F(ServiceCalendrier, ANewDefaultCalendarTakesTheClassesWithoutOne) {
  const uint32_t sans = Classe("6B", 0);
  uint32_t semestres = 0;
  FService->CreerCalendrierEtPeriodes(Semestriel, 0, semestres);
  EXPECT_EQ(Rang(semestres), 1u);
  EXPECT_EQ(CalendrierDe(sans), semestres);
  uint32_t second = 0;
  const uint32_t autre = Classe("6C", 0);
  FService->CreerCalendrierEtPeriodes(Personnalise, 0, second);
  EXPECT_EQ(CalendrierDe(autre), 0u) << "only the default calendar adopts";
}

// A new model at the same rank: the old calendar and its periods go, the new one gets its
// own, and the classes that preferred the old one follow it.
TEST_F(ServiceCalendrier, AChangedModelTakesTheRankAndTheClasses) {
  uint32_t trimestres = 0, libre = 0;
  FService->CreerCalendrierEtPeriodes(Trimestriel, 0, trimestres);
  FService->CreerCalendrierEtPeriodes(Personnalise, 0, libre);
  const uint32_t suivie = Classe("6A", libre);
  uint32_t semestres = 0;
  FService->ChangerModele(libre, Semestriel, semestres);
  ASSERT_NE(semestres, 0u);
  EXPECT_EQ(Calendriers().Donnees(semestres).ModeleCalendrier, Semestriel);
  EXPECT_EQ(Rang(semestres), 2u);
  EXPECT_EQ(Rang(trimestres), 1u);
  EXPECT_EQ(PeriodesDe(semestres).size(), 2u);
  EXPECT_EQ(Calendriers().NombreArticles(), 2u);
  // The old calendar's classes went to the first other one before the new one came.
  EXPECT_EQ(CalendrierDe(suivie), trimestres);
}

}  // namespace
}  // namespace calvane
