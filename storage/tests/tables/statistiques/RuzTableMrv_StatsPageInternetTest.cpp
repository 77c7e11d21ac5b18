/*
 * Checks how the STATSPAGEINTERNET table is picked by product and version, how its rows are read
 * and folded, and how a row is written. The tests build an image holding that one table, feed
 * LireBloc with bytes laid out by hand or create a row directly, then look at the table of the
 * base or at the bytes from EcrireBloc. Folding needs a service reachable from the base, so one
 * test wires a recording service behind a proxy before the read and unplugs it afterwards. The
 * same two-row block is used with and without folding, which makes the results directly
 * comparable.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/statistiques/ServiceStatsPageInternet.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/statistiques/RuzTableMrv_StatsPageInternet.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiStatsPage{'A', 'r', 'T', 'i'};

// Copies the double as it lies in memory, so the bytes follow the byte order of the machine
// running the test. It also serves for the time on page, which is a double too.
Octets DateStatsPage(double AValeur) {
  Octets octets(sizeof AValeur);
  std::memcpy(octets.data(), &AValeur, sizeof AValeur);
  return octets;
}

// Records the changes asked and makes them on the table.
class TServiceStatsPageEssai : public TObjetInterfacable, public virtual IServiceStatsPageInternet {
  CALVANE_CLASSE(TServiceStatsPageEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceStatsPageInternet)

 public:
  // Keeps a reference to the table, not a copy, so the table must outlive the service.
  explicit TServiceStatsPageEssai(TXiStatsPageInternet& AStats) : FStats(AStats) {}
  void ModifierNombreDAcces(uint32_t ANumero, uint32_t ANombre) override {
    // Logged as "number=count", for instance "1=7"; the test compares this text to know what was
    // asked and how many times.
    Appels.push_back(std::to_string(ANumero) + "=" + std::to_string(ANombre));
    // The whole row is copied and one field replaced, so the other fields go back as they were at
    // the time of the call.
    TypeStatsPageInternet stats = FStats.Donnees(ANumero);
    stats.NombreDAcces = ANombre;
    // The qualified name calls the TCustomXi version directly, with no virtual dispatch to an
    // override in the derived table.
    FStats.TCustomXi::Modifier(ANumero, &stats);
  }
  // The folding of old rows only changes a count.
  void CreerSurModele(TypeStatsPageInternet&, uint32_t&) override {
    throw std::logic_error("non attendu");
  }
  void Creer(TypeGenreOngletInternet, TypeGenreEspace, TDateTime, uint32_t, uint32_t, TDateTime,
             uint32_t&) override {
    throw std::logic_error("non attendu");
  }
  // Removal is refused as well: the second row has to disappear without the service being asked
  // for it.
  void Supprimer(uint32_t) override { throw std::logic_error("non attendu"); }
  std::vector<std::string> Appels;

 private:
  TXiStatsPageInternet& FStats;
};

// The proxy does no work of its own: Executer hands its parameters back unchanged, and the calls
// that matter go to the object given to SetImplementation.
class TProxyStatsPageEssai : public TProxyServiceInvocable {
 public:
  TProxyStatsPageEssai() : TProxyServiceInvocable(IServiceStatsPageInternet::IID, false, -1) {}
  int32_t NombreMethodes() override { return 1; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

TBaseEtImage ImageStatsPage(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("STATSPAGEINTERNET")});
}

// Tab 7 of space 3 on day 45000, at 09:00 with 3 accesses and at 14:00 with 4.
Octets DeuxLignesStatsPage() {
  // The block starts with the last ident used and the number of rows, both 2 here. A row is then
  // the marker, its ident, tab and space on one byte each, date, accesses, views and time on page.
  // A fraction of 0.375 day is 09:00, and 0.5833 is about 14:00.
  return Entier(2) + Entier(2) + kArTiStatsPage + Entier(1) + Octets{7, 3} +
         DateStatsPage(45000.375) + Entier(3) + Entier(10) + DateStatsPage(0.25) + kArTiStatsPage +
         Entier(2) + Octets{7, 3} + DateStatsPage(45000.5833) + Entier(4) + Entier(5) +
         DateStatsPage(0.125);
}

// One reader case; an empty Classe means that no reader is expected for that product and version.
struct TCasLecteurStatsPage {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;
};

class LecteursStatsPage : public testing::TestWithParam<TCasLecteurStatsPage> {};

TEST_P(LecteursStatsPage, SelonProduitEtVersion) {
  const TCasLecteurStatsPage& cas = GetParam();
  TBaseEtImage image = ImageStatsPage(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("STATSPAGEINTERNET");
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    // Stops the test here on null, because the next line dereferences the pointer.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursStatsPage,
    testing::Values(
        TCasLecteurStatsPage{"Zav15", PQS_ZAV, {15, 9, 9, 9}, ""},
        TCasLecteurStatsPage{
            "Zav16", PQS_ZAV, {16, 0, 0, 0}, "TRuzStatsPageInternetAvant24_0_5_13"},
        TCasLecteurStatsPage{"Morvex19", PQS_MORVEX, {19, 9, 9, 9}, ""},
        TCasLecteurStatsPage{
            "Calvane240512", PQS_CALVANE, {24, 0, 5, 12}, "TRuzStatsPageInternetAvant24_0_5_13"},
        TCasLecteurStatsPage{"Calvane240513", PQS_CALVANE, {24, 0, 5, 13}, "TRuzStatsPageInternet"},
        TCasLecteurStatsPage{
            "Calvane24", PQS_CALVANE, {24}, "TRuzStatsPageInternetAvant24_0_5_13"}),
    [](const testing::TestParamInfo<TCasLecteurStatsPage>& AInfo) { return AInfo.param.Nom; });

// With the service, the second row of the day is folded into the first, its
// date cut to the day: 7 accesses, and its views and time added too.
TEST(StatsPageInternetStockee, DoublonDuJourCumule) {
  TBaseEtImage image = ImageStatsPage({24, 0, 5, 12}, PQS_CALVANE);
  auto& stats = image.Base->Table<TXiStatsPageInternet>();
  TListeProxiesServicesInvocables services;
  const TRef<TServiceStatsPageEssai> service = Creer<TServiceStatsPageEssai>(stats);
  const TRef<TProxyStatsPageEssai> proxy = Creer<TProxyStatsPageEssai>();
  // The implementation, the proxy and the list must all be in place before LireBloc, since the
  // folding takes place during the read.
  proxy->SetImplementation(service);
  services.SetProxy(IServiceStatsPageInternet::IID, proxy);
  TSetupBaseXi::SetServices(*image.Base, &services);
  const TRef<IErreur> erreur =
      image.LireBloc("STATSPAGEINTERNET", std::string(Vue(DeuxLignesStatsPage())));
  // The list is a local declared after the image, so it is destroyed first; resetting the pointer
  // keeps the base from referring to a dead list.
  TSetupBaseXi::SetServices(*image.Base, nullptr);
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(stats.NombreArticles(), 1u);
  const TypeStatsPageInternet& jour = stats.Donnees(1);
  EXPECT_EQ(jour.Ident, 1u);
  EXPECT_EQ(jour.Date, 45000);
  EXPECT_EQ(jour.NombreDAcces, 7u);
  EXPECT_EQ(jour.NombreDeVisualisation, 15u);
  // 0.25 + 0.125 is exact in binary, which allows a strict comparison; the views are 10 + 5 = 15.
  EXPECT_EQ(jour.TempsSurPage, 0.375);
  // One call, for row 1 with 3 + 4 = 7 accesses. The service changes nothing but that count, so
  // the day, views and time checked above reached the row by another way.
  const std::vector<std::string> appels{"1=7"};
  EXPECT_EQ(service->Appels, appels);
}

// Without the service, or at 24.0.5.13, both rows are kept as stored.
TEST(StatsPageInternetStockee, SansServiceOuVersionRecenteTousGardes) {
  // The two versions reach the same result for different reasons: the first has the folding reader
  // but no service, the second has the reader that does not fold.
  for (const TypeVersion& version : {TypeVersion{24, 0, 5, 12}, TypeVersion{24, 0, 5, 13}}) {
    TBaseEtImage image = ImageStatsPage(version, PQS_CALVANE);
    const TRef<IErreur> erreur =
        image.LireBloc("STATSPAGEINTERNET", std::string(Vue(DeuxLignesStatsPage())));
    EXPECT_FALSE(erreur) << Messages(erreur);
    const auto& stats = image.Base->Table<TXiStatsPageInternet>();
    ASSERT_EQ(stats.NombreArticles(), 2u);
    // The time of day is still there, whereas folding would have left 45000.
    EXPECT_EQ(stats.Donnees(1).Date, 45000.375);
    EXPECT_EQ(stats.Donnees(2).Date, 45000.5833);
    EXPECT_EQ(stats.Donnees(2).NombreDAcces, 4u);
  }
}

// Ident, tab, space, date, accesses, views, time on page.
TEST(StatsPageInternetStockee, EcriteEnOctets) {
  TBaseEtImage image = ImageStatsPage({24, 0, 5, 13}, PQS_CALVANE);
  auto& stats = image.Base->Table<TXiStatsPageInternet>();
  TypeStatsPageInternet ligne;
  ligne.Ident = 6;
  ligne.Onglet = 7;
  ligne.Espace = 13;
  ligne.Date = 45000;
  ligne.NombreDAcces = 2;
  ligne.NombreDeVisualisation = 9;
  ligne.TempsSurPage = 0.5;
  // The row gets number 1 although its ident is 6: the number is its place in the table, the ident
  // is what the block stores.
  ASSERT_EQ(stats.TCustomXi::Creer(&ligne), 1u);
  // Sets the value expected at the head of the block, which is separate from the ident carried by
  // the row.
  stats.SetDernierIdent(6);
  const std::string bloc = image.EcrireBloc("STATSPAGEINTERNET");
  const Octets attendu = Entier(6) + Entier(1) + kArTiStatsPage + Entier(6) + Octets{7, 13} +
                         DateStatsPage(45000) + Entier(2) + Entier(9) + DateStatsPage(0.5);
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);
}

}  // namespace
}  // namespace calvane
