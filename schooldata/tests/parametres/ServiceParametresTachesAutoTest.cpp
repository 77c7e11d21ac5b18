#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"

namespace calvane {
namespace {

// Expected modes for the two ways the operations take arguments: plain input for what is passed by
// value, and input plus by-reference for the two AInfo records passed as const references.
const TypeModesParametre KEntrantTachesAuto{mpEntrant};
const TypeModesParametre KConstReferenceTachesAuto{mpEntrant, mpParReference};

// One expected argument: its name, its place in the call's frame, and how it is passed.
struct TParametreTachesAutoAttendu {
  const char* Nom;
  int32_t Offset;
  TypeModesParametre Modes;
};

// One expected method. Slot is the direct index into the table's method list, so it also counts
// the entries that come before the service's own operations.
struct TMethodeTachesAutoAttendue {
  int32_t Slot;
  const char* Nom;
  int32_t TaillePile;
  std::vector<TParametreTachesAutoAttendu> Parametres;
};

// The numbers that the data server and its clients exchange for this service.
TEST(ServiceParametresTachesAutoTable, SlotsModesAndOffsetsFollowTheMethodList) {
  // The expected offsets can be checked by hand. The interface sits at 8 and the first argument at
  // 12, each argument takes 4 bytes, and the Double APeriodeExport takes 8, which is why
  // AExport2012 is at 48 and not 44. TaillePile counts from the interface to the end of the last
  // argument: for ModifierExportationCalVane, 48 + 4 - 8 = 44.
  const TTableServiceInvocable& table = IServiceParametresTachesAuto::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{CF57C7A5-8740-4E9E-AA43-DA9570208265}"));
  EXPECT_EQ(table.Nom, "IServiceParametresTachesAuto");
  const auto e = KEntrantTachesAuto;
  const auto r = KConstReferenceTachesAuto;
  const TMethodeTachesAutoAttendue attendues[] = {
      {3,
       "ModifierExportationCalVane",
       44,
       {{"ASurParametresClientServeur", 12, e},
        {"AActiver", 16, e},
        {"ATypeModif", 20, e},
        {"AExportOnSave", 24, e},
        {"AExportPourTousEtabs", 28, e},
        {"AHeureExport", 32, e},
        {"AHeureFixe", 36, e},
        {"APeriodeExport", 40, e},
        {"AExport2012", 48, e}}},
      {4,
       "ModifierExportationSocleEnt",
       40,
       {{"ASurParametresClientServeur", 12, e},
        {"AActiver", 16, e},
        {"ATypeModif", 20, e},
        {"AExportOnSave", 24, e},
        {"AExportPourTousEtabs", 28, e},
        {"AHeureExport", 32, e},
        {"AHeureFixe", 36, e},
        {"APeriodeExport", 40, e}}},
      {5, "ModifierInfoExportCasIdProduit", 8, {{"AInfo", 12, r}}},
      {6, "ModifierParametresExportAutoICAL", 12, {{"AType", 12, e}, {"AInfo", 16, r}}},
  };
  // Three entries precede the service's own operations, so the four operations use slots 3 to 6
  // and the list holds seven. This is an ASSERT because the loop indexes the list by slot and must
  // not run on a shorter one.
  ASSERT_EQ(table.Methodes.size(), 3 + std::size(attendues));
  for (const TMethodeTachesAutoAttendue& a : attendues) {
    SCOPED_TRACE(a.Nom);
    const TMethodeTable& m = table.Methodes[static_cast<size_t>(a.Slot)];
    EXPECT_EQ(m.Nom, a.Nom);
    EXPECT_EQ(m.TaillePile, a.TaillePile);
    EXPECT_FALSE(m.ResultatDansEax);
    EXPECT_EQ(m.OffsetInterface, 8);
    EXPECT_EQ(m.AutorisationsSpeciales, 0u);
    // Stops here on a different count, since the loop below indexes both lists with the same i.
    ASSERT_EQ(m.Parametres.size(), a.Parametres.size());
    for (size_t i = 0; i < a.Parametres.size(); ++i) {
      EXPECT_EQ(m.Parametres[i].Nom, a.Parametres[i].Nom);
      EXPECT_EQ(m.Parametres[i].Offset, a.Parametres[i].Offset) << a.Parametres[i].Nom;
      EXPECT_EQ(m.Parametres[i].Modes, a.Parametres[i].Modes) << a.Parametres[i].Nom;
    }
  }
}

// Stands for the link: the call's bytes go to the base's list of services, which runs them on
// the service; a raised exception comes back to the caller.
class TInvocateurTachesAutoEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurTachesAutoEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  // Keeps a reference and not a copy, so the list must outlive this object. The test declares the
  // list before the client proxy that holds the invoker, and locals are destroyed in reverse
  // order.
  explicit TInvocateurTachesAutoEssai(TListeProxiesServicesInvocables& AListe) : FListe(AListe) {}
  // Passes on the service's GUID, the method number and the argument bytes, which are moved and
  // not copied. The last two arguments have no effect here.
  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    return FListe.InvoquerViaProxy(AService, AMethode, nullptr, std::move(AParametres), {});
  }
  uint32_t TypeDeClient() override { return 8; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

 private:
  TListeProxiesServicesInvocables& FListe;
};

using ServiceParametresTachesAutoAuLoin = essai::BlocsEssai;

// Every kind of value the operations carry (a set, a Double, records with strings and a
// duration) crosses the link and lands in the block; a refused CAS record comes back as the
// check's message with the block unchanged.
TEST_F(ServiceParametresTachesAutoAuLoin, CallsCrossTheLinkIntoTheBlock) {
  // A reference to the block itself: the service writes to the same object that the expectations
  // read.
  auto& taches = Bloc<TParametresTachesAuto>();
  std::string etablissement = "0750001A";
  TListeProxiesServicesInvocables serveur;
  // The lambda captures the establishment string by reference, so the string is declared first and
  // stays alive as long as the service can ask for it.
  auto implementation = Creer<TServiceParametresTachesAuto>(taches, [&] { return etablissement; });
  // The same proxy class serves both ends. What it is given decides its role: an implementation
  // makes it the server side, an invoker makes it the client side.
  auto squelette = TProxyGeneriqueServiceInvocable::De<IServiceParametresTachesAuto>(false, 10);
  squelette->SetImplementation(TRef<IInterface>(implementation.get()));
  // Registered under the interface's IID, the key by which a call arriving with that GUID finds
  // its way to this proxy.
  serveur.SetProxy(IServiceParametresTachesAuto::IID, squelette);

  auto client = TProxyGeneriqueServiceInvocable::De<IServiceParametresTachesAuto>(false, 10);
  client->SetInvocateur(Creer<TInvocateurTachesAutoEssai>(serveur));
  const TRef<IServiceParametresTachesAuto> service =
      Interroger<IServiceParametresTachesAuto>(TRef<IInterface>(client.get()));
  ASSERT_TRUE(service);
  // Shows that the interface obtained is the client proxy and not the implementation. Without this
  // check the calls below could reach the service directly and the test would prove nothing about
  // the link.
  ASSERT_NE(service.get(), static_cast<IServiceParametresTachesAuto*>(implementation.get()));

  // The first argument selects the record to change, so the result is read back with the same
  // value, true. The other arguments mix true and false and use distinct numbers, so that a shift
  // by one position would be noticed.
  service->ModifierExportationCalVane(true, true, {MEACV_GAEV, MEACV_RESS}, false, true, 330, true,
                                      0.25, true);
  const TypeParametresExportAuto& cs = taches.GetParametresExportAuto(true);
  EXPECT_TRUE(cs.Activer && cs.ExportPourTousEtabs && cs.HeureFixe && cs.Export2012);
  EXPECT_FALSE(cs.ExportOnSave);
  // The extra parentheses are needed because the comma inside the braces would otherwise split the
  // macro's argument in two.
  EXPECT_TRUE(cs.TypeModif == (TypeModificationsExportAutoCV{MEACV_GAEV, MEACV_RESS}));
  EXPECT_EQ(cs.HeureExport, 330u);
  EXPECT_DOUBLE_EQ(cs.PeriodeExport.FValeur, 0.25);

  // Uses the other selector value and other flags than the call above, and the record read back is
  // the one for false.
  service->ModifierExportationSocleEnt(false, true, {MEACV_ZAV}, true, false, 61, false, 2.5);
  const TypeParametresExportAuto& ent = taches.GetParametresExportBaseENT(false);
  EXPECT_TRUE(ent.Activer && ent.ExportOnSave);
  EXPECT_TRUE(ent.TypeModif == TypeModificationsExportAutoCV{MEACV_ZAV});
  EXPECT_EQ(ent.HeureExport, 61u);
  EXPECT_DOUBLE_EQ(ent.PeriodeExport.FValeur, 2.5);

  TypeParametresExportAutoICal ical;
  ical.Activer = true;
  ical.HeureFixe = true;
  ical.HeureExport = 7;
  ical.PeriodeExport = TypeDuree(1.5);
  service->ModifierParametresExportAutoICAL(teiCal_Salle, ical);
  const TypeParametresExportAutoICal& salle = taches.GetParametresExportAutoICal(teiCal_Salle);
  EXPECT_TRUE(salle.Activer && salle.HeureFixe);
  EXPECT_FALSE(salle.ExportOnSave);
  EXPECT_EQ(salle.HeureExport, 7u);
  EXPECT_DOUBLE_EQ(salle.PeriodeExport.FValeur, 1.5);
  // Settings are kept per kind of iCal export: activating the one for rooms leaves the one for
  // groups inactive.
  EXPECT_FALSE(taches.GetParametresExportAutoICal(teiCal_Groupe).Activer);

  TypeInfoExportCasIdProduit cas{true, DEIP_Kosmos, "rapprochement", "", true};
  // A try block and not EXPECT_THROW, because the text must be compared too: it has to survive the
  // trip from the server side to the caller. ADD_FAILURE is reached only if the call returns
  // normally.
  try {
    service->ModifierInfoExportCasIdProduit(cas);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "L'URL de destination ne doit pas être vide si l'export automatique est activé.");
  }
  // The refused record had this flag set to true, so reading false shows that no part of it was
  // stored.
  EXPECT_FALSE(taches.GetInfoExportCasIdProduit().RechercheParIdProduit);
  // With the destination URL filled in, the same record passes the check and its fields can be
  // compared one by one.
  cas.UrlExport = "https://cas.exemple/export";
  service->ModifierInfoExportCasIdProduit(cas);
  const TypeInfoExportCasIdProduit& stocke = taches.GetInfoExportCasIdProduit();
  EXPECT_TRUE(stocke.RechercheParIdProduit && stocke.ExportAutoActif);
  EXPECT_EQ(stocke.Destinataire, DEIP_Kosmos);
  EXPECT_EQ(stocke.CodeRapprochement, "rapprochement");
  EXPECT_EQ(stocke.UrlExport, "https://cas.exemple/export");
}

}  // namespace
}  // namespace calvane
