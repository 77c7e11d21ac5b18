// Recruitment zones and journeys between sites: a zone goes once nothing names it and a supplied
// zone stays; a site gets its journeys both ways with every other site.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/partenaires/ImplServiceMrv_Etablissement.h"
#include "services/sites/ServicesReferentiels.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// These tests drive the zone and journey services over a test base and judge them by the table
// rows left behind. The fixture registers the services, obtains those it needs and only then
// attaches FListe to the base, detaching it again at the end. Its helpers insert sites and
// establishments straight into their tables, so whatever else appears there comes from the service
// call under test. Zone tests look at the rows that named the zone, and journey tests compare the
// whole journey table.
class ZonesEtTrajets : public essai::TServicesDecritsEssai {
 protected:
  ZonesEtTrajets() {
    EnregistrerServicesReferentiels();
    FZones = Service<TServiceZone>();
    FTrajets = Service<TServiceTrajetSite>();
    Service<TServiceEtablissement>();
    Service<TServiceOrientationEleve>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  // Runs before the inherited members are destroyed, so the base drops its pointer to FListe while
  // both still exist.
  ~ZonesEtTrajets() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  // Inserting a site this way creates no journey, so a test must ask the journey service for them.
  uint32_t Site(const std::string& ANom) {
    TypeSite site = FEssai.Table<TXiSite>().NouvelArticle();
    site.Nom = ANom;
    return essai::CreerSansControle(FEssai.Table<TXiSite>(), site);
  }
  uint32_t Etablissement(const std::string& ANom, uint32_t AZone) {
    TypeEtablissement etablissement = FEssai.Table<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = ANom;
    etablissement.NumeroZone = AZone;
    return essai::CreerSansControle(FEssai.Table<TXiEtablissement>(), etablissement);
  }
  // The (from, to, minutes) of every journey, by number.
  std::vector<std::tuple<uint32_t, uint32_t, double>> Trajets() {
    std::vector<std::tuple<uint32_t, uint32_t, double>> trajets;
    auto& table = FEssai.Table<TXiTrajetSite>();
    // Rows are listed in number order, so comparing the result with a vector also checks the order
    // in which journeys were created.
    for (uint32_t numero : table.ListeNumeros())
      trajets.emplace_back(table.Donnees(numero).NumeroSiteA, table.Donnees(numero).NumeroSiteB,
                           static_cast<double>(table.Donnees(numero).DureeTrajet));
    return trajets;
  }

  TRef<TServiceZone> FZones;
  TRef<TServiceTrajetSite> FTrajets;
};

TEST_F(ZonesEtTrajets, AZoneGoesOnceItsEstablishmentsAndWishesLoseIt) {
  uint32_t zone = 0;
  FZones->Creer("Bassin nord", zone);
  uint32_t autre = 0;
  FZones->Creer("Bassin sud", autre);
  const uint32_t lycee = Etablissement("Lycée A", zone);
  const uint32_t college = Etablissement("Collège B", autre);
  TypeOrientationEleve voeu = FEssai.Table<TXiOrientationEleve>().NouvelArticle();
  voeu.NumeroZone = zone;
  const uint32_t souhait = essai::CreerSansControle(FEssai.Table<TXiOrientationEleve>(), voeu);

  // Unforced deletion succeeds although an establishment and a wish still name the zone: both rows
  // survive with NumeroZone set to 0.
  FZones->Supprimer(zone, false);
  EXPECT_FALSE(FEssai.Table<TXiZone>().ArticleExiste(zone));
  EXPECT_EQ(FEssai.Table<TXiEtablissement>().Donnees(lycee).NumeroZone, 0u);
  EXPECT_EQ(FEssai.Table<TXiOrientationEleve>().Donnees(souhait).NumeroZone, 0u);
  // The establishment of the other zone is the control: only references to the deleted number are
  // cleared.
  EXPECT_EQ(FEssai.Table<TXiEtablissement>().Donnees(college).NumeroZone, autre);
  EXPECT_EQ(Message([&] { FZones->Supprimer(zone, false); }), "Article inexistant");
}

TEST_F(ZonesEtTrajets, ASuppliedZoneIsRefusedEvenWhenForced) {
  TypeZone fournie = FEssai.Table<TXiZone>().NouvelArticle();
  fournie.Libelle = "Académie";
  // This origin is what makes the zone a supplied one; the zones made by Creer in the previous
  // test can be deleted.
  fournie.OrigineCreation = OCZ_Pre_PRAcademie;
  const uint32_t zone = essai::CreerSansControle(FEssai.Table<TXiZone>(), fournie);
  const uint32_t lycee = Etablissement("Lycée A", zone);
  for (const bool forcer : {false, true}) {
    try {
      FZones->Supprimer(zone, forcer);
      // A non-fatal failure lets the forced attempt and the checks after the loop still run.
      ADD_FAILURE() << "a supplied zone stays";
    } catch (EResultat& e) {
      // The refusal is recognised by the type of result it carries, not by its text; any other
      // type gives a null cast.
      EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(e.GetResultat().get()), nullptr);
    }
  }
  EXPECT_TRUE(FEssai.Table<TXiZone>().ArticleExiste(zone));
  EXPECT_EQ(FEssai.Table<TXiEtablissement>().Donnees(lycee).NumeroZone, zone);
  // Only the label differs from the stored zone, so the refusal concerns modification itself and
  // not a change of origin.
  TypeZone renommee = fournie;
  renommee.Libelle = "Autre";
  EXPECT_NE(Message([&] { FZones->Modifier(zone, renommee); }), "");
  EXPECT_EQ(FEssai.Table<TXiZone>().Donnees(zone).Libelle, "Académie");
}

TEST_F(ZonesEtTrajets, ASiteGetsItsJourneysBothWaysWithEveryOtherSite) {
  // The school's main site, and two more.
  ASSERT_EQ(NombreLignes<TXiSite>(), 1u);
  // The assertion above guarantees one row, without which dereferencing begin() would be
  // undefined.
  const uint32_t principal = *FEssai.Table<TXiSite>().ListeNumeros().begin();
  const uint32_t annexe = Site("Annexe");
  const uint32_t gymnase = Site("Gymnase");
  // Two other sites in two directions give four journeys. None links principal and annexe, since
  // neither is the site asked for.
  FTrajets->CreerDuSite(gymnase);
  using T = std::tuple<uint32_t, uint32_t, double>;
  EXPECT_EQ(Trajets(), (std::vector<T>{{principal, gymnase, 0},
                                       {gymnase, principal, 0},
                                       {annexe, gymnase, 0},
                                       {gymnase, annexe, 0}}));
  EXPECT_EQ(Message([&] { FTrajets->CreerDuSite(0); }), "Article inexistant");

  // Emptying the table first means the next expectation shows only what CreerDesSitesExistants
  // makes.
  const TypeListeCardinal numeros = FEssai.Table<TXiTrajetSite>().ListeNumeros();
  FTrajets->SupprimerTableau(std::vector<uint32_t>(numeros.begin(), numeros.end()),
                             OOT_AnnulerSiErreur);
  FTrajets->CreerDesSitesExistants();
  // Three sites with two destinations each give six journeys, grouped here by departure site,
  // whereas CreerDuSite pairs each outward journey with its return.
  EXPECT_EQ(Trajets(), (std::vector<T>{{principal, annexe, 0},
                                       {principal, gymnase, 0},
                                       {annexe, principal, 0},
                                       {annexe, gymnase, 0},
                                       {gymnase, principal, 0},
                                       {gymnase, annexe, 0}}));
}

}  // namespace
}  // namespace calvane
