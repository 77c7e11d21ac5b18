// The pupils' service: its slots travel on the wire, the photo readers carry their special
// authorisations, and once registered on a base its row-number parameters, nested ones
// included, travel as rows of the base's stored tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurArticle.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

// Keeps the last call that the proxy sends, without answering it.
class TInvocateurEleveEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  // Notes which service and which slot were called, drops the parameters and gives back no bytes.
  // A caller that expects a typed result has nothing to decode, and the proxy test relies on this
  // to end its call with an exception.
  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets, bool,
                          uint32_t) override {
    Service = AService;
    Methode = AMethode;
    return {};
  }
  // The same client type, 10, that the proxy test passes when it creates its proxy.
  uint32_t TypeDeClient() override { return 10; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  TGUID Service;
  // No slot has this number, so a call that never reached the invoker cannot be mistaken for a
  // call to slot 0.
  int32_t Methode = -1;
};

TEST(ServiceMrvEleveTable, SlotsOfThePupilsServiceFollowTheThreeOfTheBaseInterface) {
  // The interface's own methods come after the three inherited ones, which gives 182 slots in all.
  // The size is asserted before any index is used, so a shorter table stops the test instead of
  // being read past its end.
  const TTableServiceInvocable& table = IServiceEleve::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{66101DE7-68FE-43DE-9B9E-8861782EB307}"));
  ASSERT_EQ(table.Methodes.size(), 3u + 179u);
  const struct {
    // Counted from 0 among the interface's own methods, without the three inherited ones. The
    // method numbered 116 is thus at index 119 of the table, and 178 is at 181, the last one.
    size_t Numero;
    const char* Nom;
    std::vector<std::string> Parametres;
  } cas[] = {
      {0, "AffecterPhoto", {"ANumeroEleve", "AStream"}},
      {1, "Creer", {"ANom", "APrenom", "ADateNaissance", "ANumeroCree"}},
      {5, "Supprimer", {"ANumeroEleve", "ASupprimerResponsablesIsoles"}},
      {89, "ModifierNom", {"ANumeroEleve", "ANom"}},
      {116,
       "ModifierRepasMidiTableau",
       {"Result", "ATableauEleves", "AAjoutDeRepasMidi", "AOption"}},
      {117,
       "ModifierRepasSoirTableau",
       {"Result", "ATableauEleves", "AAjoutDeRepasSoir", "AOption"}},
      {132, "ReintegrerLesAnciensEleves", {"ATableauElevesHistoriques", "AOption"}},
      {178,
       "ModifierNumerosBourses",
       {"ANumeroEleve", "ATableauBoursesAAjouter", "ATableauBoursesAEnlever"}},
  };
  for (const auto& attendu : cas) {
    SCOPED_TRACE(attendu.Nom);
    // The names of the parameters are compared in order, and for the array operations the list
    // begins with the result itself. Inserting a method in the middle would shift the ones after
    // it and make their names disagree here.
    const TMethodeTable& methode = table.Methodes[3 + attendu.Numero];
    EXPECT_EQ(methode.Nom, attendu.Nom);
    std::vector<std::string> noms;
    for (const TParametreTable& parametre : methode.Parametres) noms.push_back(parametre.Nom);
    EXPECT_EQ(noms, attendu.Parametres);
    // None of these sampled methods asks for a special authorisation, in contrast with the photo
    // readers checked further down.
    EXPECT_EQ(methode.AutorisationsSpeciales, 0u);
  }
  // The parts in error of a whole class come back only.
  const TMethodeTable& changement = table.Methodes[3 + 140];
  EXPECT_EQ(changement.Nom, "TtTableauSurChangementAnneeScolaire");
  // Index 9 is the tenth parameter. Its mode matters on the wire: it is outgoing and not incoming,
  // so the caller's content is not sent.
  const TParametreTable& enErreur = changement.Parametres[9];
  EXPECT_EQ(enErreur.Nom, "AElevesEnErreur");
  EXPECT_TRUE(enErreur.Modes.Contient(mpSortant));
  EXPECT_FALSE(enErreur.Modes.Contient(mpEntrant));
}

TEST(ServiceMrvEleveTable, TheProxySendsTheMiddayMealsArrayUnderSlot119) {
  // The service's description is registered before a proxy is made for its interface. No base and
  // no real service are involved here, only the sending side.
  EnregistrerServiceEleve();
  auto proxy = TProxyGeneriqueServiceInvocable::De<IServiceEleve>(false, 10);
  auto invocateur = Creer<TInvocateurEleveEssai>();
  proxy->SetInvocateur(TRef<IInvocateurService>(invocateur));
  // The generic proxy is asked for the typed interface, so the call below is written as an
  // ordinary method call while the proxy turns it into a service and a slot number.
  TRef<IServiceEleve> service = Interroger<IServiceEleve>(proxy);
  ASSERT_TRUE(service);
  // The stand-in answers nothing, which cannot be read as the array's result.
  EXPECT_THROW(service->ModifierRepasMidiTableau({1, 2}, true, OOT_ContinuerSiErreur),
               std::exception);
  EXPECT_EQ(invocateur->Service, IServiceEleve::IID);
  // Own method 116 after three inherited slots: 116 + 3 = 119. The number was recorded before the
  // decoding failed, so the exception does not prevent this check.
  EXPECT_EQ(invocateur->Methode, 119);
  // Detaches the invoker at the end, so the proxy does not go on holding it.
  proxy->SetInvocateur({});
}

// With two methods after the three inherited ones, the readers sit at indexes 3 and 4. Both must
// carry the same authorisation value, 12, so that reading one photo or several is governed alike.
TEST(ServiceMrvEleveTable, BothPhotoReadersCarryTheSpecialAuthorisations) {
  const TTableServiceInvocable& table = IServicePhotoEleve::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{32AD4388-264F-4622-9867-4DBF8A18D6CC}"));
  ASSERT_EQ(table.Methodes.size(), 3u + 2u);
  EXPECT_EQ(table.Methodes[3].Nom, "LirePhoto");
  EXPECT_EQ(table.Methodes[4].Nom, "LirePhotos");
  EXPECT_EQ(table.Methodes[3].AutorisationsSpeciales, 12u);
  EXPECT_EQ(table.Methodes[4].AutorisationsSpeciales, 12u);
}

class ServiceEleve : public testing::Test {
 protected:
  ServiceEleve() {
    // Creating the service also places it in the list, where the tests below find it under both
    // the pupils' interface and the photo interface.
    FService = TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
  }
  // Runs before the members are destroyed, so the list lets go of its proxies while the base, the
  // image and the service still exist.
  ~ServiceEleve() override { FListe.Vider(); }

  // Gives null when the list has no proxy for the identifier or when the proxy is not a generic
  // one. The callers assert on the result before using it.
  TRef<IInfoServiceInvocable> Description(const TGUID& AGuid) {
    auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(AGuid).get());
    return proxy ? proxy->GetInfoServiceInvocable() : nullptr;
  }

  // The order of these members matters. The image is built from the base held by the first one,
  // and the service needs all three above it; destruction then runs the other way, leaving the
  // base until last.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceEleve> FService;
};

TEST_F(ServiceEleve, ItsRowNumbersTravelAsRowsOfTheBasesStoredTables) {
  const TRef<IInfoServiceInvocable> eleve = Description(IServiceEleve::IID);
  const TRef<IInfoServiceInvocable> photo = Description(IServicePhotoEleve::IID);
  ASSERT_TRUE(eleve);
  ASSERT_TRUE(photo);
  EXPECT_EQ(FListe.GetProxy(IServiceEleve::IID)->GetTypesDeClient(), 10);
  // Taken as pointers to the common table type, so that rows of three different tables fit in one
  // list and are compared by identity, not by name.
  const TXiClientServeur_* eleves = &FEssai.Table<TXiEleve>();
  const TXiClientServeur_* parties = &FEssai.Table<TXiPartieDeClasse>();
  const TXiClientServeur_* filieres = &FEssai.Table<TXiFiliere>();
  // A parameter is reached by a dotted path in which "Elements" steps into an array. The path
  // through AElevesEnErreur crosses two of them: the pupils, then each pupil's list of parts, down
  // to the number of the part.
  const struct {
    IInfoServiceInvocable* Description;
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } cas[] = {
      {eleve.get(), "Supprimer", "ANumeroEleve", eleves},
      {eleve.get(), "Creer", "ANumeroCree", eleves},
      {eleve.get(), "ModifierRepasMidiTableau", "ATableauEleves.Elements", eleves},
      {eleve.get(), "ReintegrerLesAnciensEleves", "ATableauElevesHistoriques.Elements", eleves},
      {eleve.get(), "TtTableauSurChangementAnneeScolaire",
       "AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie", parties},
      {eleve.get(), "TtSurChangementAnneeScolaire", "APartiesEnErreur.Elements.NumeroPartie",
       parties},
      {eleve.get(), "ModifierNumeroFiliereTableau", "ANumeroFiliere", filieres},
      {photo.get(), "LirePhoto", "ANumeroEleve", eleves},
      {photo.get(), "LirePhotos", "ANumerosEleves.Elements", eleves},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    // The cast gives null if the parameter travels as a plain integer or in another form. The
    // assertion then stops the test before the table is asked for.
    auto* numero =
        dynamic_cast<TSerialisateurNumeroArticle*>(c.Description->GetInfoMethodeDeNom(c.Methode)
                                                       ->GetSerialisateurParametre(c.Parametre)
                                                       .get());
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->Table(), c.Table);
  }
  // A whole row.
  EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(eleve->GetInfoMethodeDeNom("ModifierSurModele")
                                                     ->GetSerialisateurParametre("AEleve")
                                                     .get()),
            nullptr);
}

TEST_F(ServiceEleve, TheListsProxyIsTheServiceItself) {
  const TRef<IServiceEleve> service = FListe.GetProxyParInterface<IServiceEleve>();
  // The service is converted to the interface before the comparison, because the interface part of
  // an object may lie at another address than the object itself. Equality means that a call
  // through the list reaches this very instance, with no copy or relay between them.
  EXPECT_EQ(service.get(), static_cast<IServiceEleve*>(FService.get()));
}

}  // namespace
}  // namespace calvane
