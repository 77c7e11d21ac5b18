/*
 * Checks remote calls from end to end inside one process. A client proxy writes its arguments as
 * bytes, a loop invoker passes them to the server's list, whose proxy reads them and calls the
 * implementation, and the reply or the exception comes back the same way. The loop keeps the last
 * bytes and flags it saw, so the tests can compare the exact layout sent and tell whether a call
 * left at all. The fixture fills the client's list through the real exchange of proxies; other
 * tests drive a proxy directly, with altered descriptions or made-up replies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/ServiceEssai.h"

namespace calvane {
namespace {

// Stands for a link: hands the call to the other side's list and brings its
// result back, or the exception it raised, written and read as a peer does.
class TInvocateurBoucle : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurBoucle, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  using TCible = std::function<TOctets(const TGUID&, int32_t, const TOctets&, const TOctets&)>;

  TInvocateurBoucle(TCible ACible, uint32_t ATypeDeClient)
      : FCible(std::move(ACible)), FTypeDeClient(ATypeDeClient) {}

  // Parameters and flags are noted before the target runs, so they can be read even after a failed
  // call. Resultat changes only on success: after an exception it still holds the reply of an
  // earlier call.
  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t ADrapeaux) override {
    Parametres = AParametres;
    Drapeaux = ADrapeaux;
    // Asked for at each call, and empty when no manager is set.
    const TOctets annexes = FGestion ? FGestion->GetDonneesAnnexes() : TOctets{};
    TMemoryStream exception;
    try {
      Resultat = FCible(AService, AMethode, AParametres, annexes);
      return Resultat;
    } catch (const std::exception& e) {
      TBinaryFormatter ecriture(exception);
      EcrireException(ecriture, e);
    }
    // A second stream over the written bytes, so that reading starts at their beginning.
    TMemoryStream lecture(exception.Octets());
    TBinaryFormatter formateur(lecture);
    const std::unique_ptr<EExceptionSerialisable> relue = LireException(formateur);
    // Lever throws the exception under the class it was read back as; throwing *relue here would
    // cut it down to EExceptionSerialisable and lose, for instance, its title.
    relue->Lever();
    return {};
  }
  uint32_t TypeDeClient() override { return FTypeDeClient; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return FGestion; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes> AGestion) override {
    FGestion = std::move(AGestion);
  }

  TOctets Parametres, Resultat;
  uint32_t Drapeaux = 0;

 private:
  // Called for each invocation with the service, the method, the parameters and the annex bytes.
  TCible FCible;
  uint32_t FTypeDeClient;
  TRef<IGestionDonneesAnnexes> FGestion;
};

// The list is captured by reference, so it must outlive the invoker and the proxies that hold it.
TRef<TInvocateurBoucle> VersListe(TListeProxiesServicesInvocables& AListe, uint32_t ATypeDeClient) {
  return Creer<TInvocateurBoucle>(
      [&AListe](const TGUID& g, int32_t m, const TOctets& p, const TOctets& a) {
        return AListe.InvoquerViaProxy(g, m, nullptr, p, a);
      },
      ATypeDeClient);
}

class ProxyServiceInvocable : public ::testing::Test {
 protected:
  // The order matters. The classes and services are registered first, since objects, exceptions
  // and interfaces are found again from what the bytes name. The exchange service and the test
  // service must both be in FServeur before RecupererProxiesDistants asks for the proxies, and
  // FDistant can be taken only once FClient has received them.
  void SetUp() override {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesResultat();
    EnregistrerClassesErreur();
    EnregistrerServicesInvocables();
    TServiceInvocable::CreerService<TServiceGestionProxies>(FServeur, &FNotificationsServeur);
    FService = TServiceInvocable::CreerService<TServiceEssaiInvocable>(FServeur);
    FVersServeur = VersListe(FServeur, 10);
    RecupererProxiesDistants(FClient, FVersServeur, &FNotificationsClient);
    FDistant = FClient.GetProxyParInterface<IServiceEssai>();
  }
  // The lists are emptied while every member still exists: the proxies in FClient hold an invoker
  // that refers to FServeur.
  void TearDown() override {
    FNotificationsServeur.ViderListeProxies();
    FNotificationsClient.ViderListeProxies();
    FServeur.Vider();
    FClient.Vider();
  }

  TListeProxiesServicesInvocables FServeur, FClient;
  TGestionnaireInvocateursMultiplesCS FNotificationsServeur, FNotificationsClient;
  TRef<TServiceEssaiInvocable> FService;
  TRef<TInvocateurBoucle> FVersServeur;
  TRef<IServiceEssai> FDistant;
};

// The description of IServiceEssai as a peer sends it, with Additionner's first
// parameter declared as 64 raw bytes where this program has a 4-byte Integer.
TRef<TInfoServiceInvocable> DescriptionDuPairDivergente() {
  // Writing the local description and reading it back gives a separate copy, so the change made
  // below does not touch the description that the rest of the program uses.
  TRef<TInfoServiceInvocableAuto> locale = TInfoServiceInvocableAuto::De<IServiceEssai>();
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  locale->Serialiser(ecriture, TFSTout::Format());
  // Back to the start, or the reading would begin after the last byte written.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TRef<TInfoServiceInvocable> pair = Creer<TInfoServiceInvocable>();
  pair->Deserialiser(lecture, TFSTout::Format());
  // Only this parameter is altered; the other methods still match and must stay callable.
  pair->GetInfoMethodeDeNom("Additionner")
      ->SetSerialisateurParametre("A", Creer<TSerialisateurParametreRaw>(64));
  return pair;
}

// The client's proxy and the skeleton must both refuse with this exact text.
const std::string GRefusAdditionner =
    "La méthode Additionner de l'interface {6F3C2B1A-8D4E-4F5A-9B6C-7D8E9F0A1B2C} ne "
    "correspond pas à sa déclaration dans ce programme";

TEST_F(ProxyServiceInvocable, CallOfAMethodThatDiffersFromThePeersIsRefusedBeforeItsValuesAreRead) {
  // A second client proxy, made from the altered description but sharing the fixture's link to the
  // server.
  TRef<TProxyGeneriqueServiceInvocable> proxy =
      Creer<TProxyGeneriqueServiceInvocable>(DescriptionDuPairDivergente(), false, 10);
  proxy->SetInvocateur(FVersServeur);
  TRef<IServiceEssai> service = Interroger<IServiceEssai>(proxy);
  ASSERT_TRUE(service);
  // A marker: any call that reached the invoker would overwrite it, so finding it intact shows
  // that the refusal came before sending.
  FVersServeur->Parametres = {0xEE};
  try {
    service->Additionner(2, 3);  // 64 bytes would be read from a 4-byte argument
    ADD_FAILURE() << "called";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), GRefusAdditionner);
  }
  EXPECT_EQ(FVersServeur->Parametres, TOctets{0xEE});  // nothing was sent
  // The methods that match still go.
  EXPECT_EQ(service->Nom(), "essai");
}

TEST_F(ProxyServiceInvocable, SkeletonRefusesACallWhoseDescriptionDiffersFromTheDeclaration) {
  TRef<TProxyGeneriqueServiceInvocable> proxy =
      Creer<TProxyGeneriqueServiceInvocable>(DescriptionDuPairDivergente(), false, 10);
  // With an implementation instead of an invoker, the proxy plays the server's side, and Executer
  // reads the bytes and makes the call.
  proxy->SetImplementation(Interroger<IInterface>(static_cast<IServiceEssai*>(FService.get())));
  // Enough for the first parameter as the altered description has it; the message compared below
  // shows that the refusal concerns the declaration, not a lack of data.
  const TOctets parametres = Octets(64, 1);
  try {
    // Methods are designated by index: here 3 is Additionner, 4 is Doubler and 5 is Nom.
    proxy->Executer(3, nullptr, parametres);
    ADD_FAILURE() << "called";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), GRefusAdditionner);
  }
  // Even when a description claims to match, the skeleton checks it again.
  proxy->GetInfoServiceInvocable()->GetInfoMethodeDIndice(3)->FConforme = true;
  EXPECT_THROW(proxy->Executer(3, nullptr, parametres), Exception);
  // Nom takes nothing in and its description matches, so an empty parameter block is answered
  // normally.
  EXPECT_EQ(proxy->Executer(5, nullptr, {}), Chaine("essai"));
}

// Calls whose values are all plain bytes go straight between the values and
// the stream: a reply longer than its values reads only theirs, a shorter one
// is refused as the serialisers refuse it, and a peer's Boolean is any byte.
TEST_F(ProxyServiceInvocable, PlainValuesComeBackFromTheirBytesAndShortRepliesAreRefused) {
  // Captured by reference below: each assignment decides what the next call receives.
  Octets reponse;
  TRef<TInvocateurBoucle> invocateur = Creer<TInvocateurBoucle>(
      [&reponse](const TGUID&, int32_t, const TOctets&, const TOctets&) { return reponse; }, 10);
  TRef<TProxyGeneriqueServiceInvocable> proxy =
      TProxyGeneriqueServiceInvocable::De<IServiceEssai>(false, 10);
  proxy->SetInvocateur(invocateur);
  TRef<IServiceEssai> service = Interroger<IServiceEssai>(proxy);
  ASSERT_TRUE(service);

  // Five bytes for a 4-byte result: the first four give 5 and the last one is left unread.
  reponse = Entier(5) + Octets{0xFF};
  EXPECT_EQ(service->Additionner(2, -3), 5);
  EXPECT_EQ(invocateur->Parametres, Entier(2) + Entier(-3));
  // Two bytes where the result needs four: the call must throw rather than return a half-read
  // value.
  reponse = {0x05, 0x00};
  EXPECT_THROW(service->Additionner(2, 3), EReadError);
  // A parameter passed both ways: 21 is what goes out, and the 42 of the reply replaces it in the
  // caller's variable.
  int32_t valeur = 21;
  reponse = Entier(42);
  service->Doubler(valeur);
  EXPECT_EQ(invocateur->Parametres, Entier(21));
  EXPECT_EQ(valeur, 42);

  TRef<TProxyGeneriqueServiceInvocable> evenement =
      TProxyGeneriqueServiceInvocable::De<IEvenementDeriveEssai>(false, 10);
  evenement->SetInvocateur(invocateur);
  TRef<IEvenementDeriveEssai> accepteur = Interroger<IEvenementDeriveEssai>(evenement);
  ASSERT_TRUE(accepteur);
  // 0x02 is the telling case: it must become a true that compares equal to true, not a bool
  // holding the raw byte 2.
  for (const auto& [octet, attendu] : {std::pair{0x02, true}, {0x01, true}, {0x00, false}}) {
    reponse = {static_cast<uint8_t>(octet)};
    EXPECT_EQ(accepteur->Accepter(7), attendu) << octet;
    // The argument 7 travels as a single byte, with no padding.
    EXPECT_EQ(invocateur->Parametres, Octets{0x07});
  }
}

TEST_F(ProxyServiceInvocable, SkeletonReadsPlainValuesInPlaceAndRefusesShortOnes) {
  TRef<TProxyGeneriqueServiceInvocable> proxy =
      TProxyGeneriqueServiceInvocable::De<IServiceEssai>(false, 10);
  proxy->SetImplementation(Interroger<IInterface>(static_cast<IServiceEssai*>(FService.get())));
  // Nine bytes are given and eight are used: 2 and 3 make 5, and the trailing 0xFF is ignored.
  EXPECT_EQ(proxy->Executer(3, nullptr, Entier(2) + Entier(3) + Octets{0xFF}), Entier(5));
  // Six bytes: the first integer is whole, but the second has two bytes of its four.
  EXPECT_THROW(proxy->Executer(3, nullptr, Entier(2) + Octets{0, 0}), EReadError);
  EXPECT_EQ(proxy->Executer(4, nullptr, Entier(-21)), Entier(-42));  // in and out
  // The same proxy answers correctly after the refused call, so nothing of the failed reading
  // remains.
  EXPECT_EQ(proxy->Executer(3, nullptr, Entier(40) + Entier(2)), Entier(42));
}

TEST_F(ProxyServiceInvocable, ExchangeHandsOutTheProxiesOfTheClientType) {
  EXPECT_EQ(FVersServeur->Drapeaux, 256u);  // the exchange may run before a session key
  // The exchange has one parameter, the client type, here the 10 that SetUp gave to the invoker.
  EXPECT_EQ(FVersServeur->Parametres, Entier(10));
  ASSERT_TRUE(FDistant);
  EXPECT_TRUE(FClient.ProxyRecense(IServiceEssai::IID));
  // The server lists the exchange service too, but does not hand out its proxy.
  EXPECT_FALSE(FClient.ProxyRecense(IServiceGestionProxies::IID));
  EXPECT_EQ(FClient.TableauProxies(-1).size(), 1u);
  TRef<IProxyServiceInvocable> proxy = FClient.GetProxy(IServiceEssai::IID);
  EXPECT_EQ(proxy->GetTypesDeClient(), -1);  // the mask stays on the side that made it
  EXPECT_EQ(proxy->GetInvocateur(), TRef<IInvocateurService>(FVersServeur));
  // A received proxy has an invoker and no implementation, so each call on it must travel.
  EXPECT_FALSE(proxy->GetImplementation());
}

TEST_F(ProxyServiceInvocable, CallGoesAsItsInParametersAndComesBackAsItsResult) {
  EXPECT_EQ(FDistant->Additionner(2, 3), 5);
  // Arguments follow one another in declaration order, with neither a count nor a header.
  EXPECT_EQ(FVersServeur->Parametres, Entier(2) + Entier(3));
  EXPECT_EQ(FVersServeur->Resultat, Entier(5));
  EXPECT_EQ(FVersServeur->Drapeaux, 0u);
  EXPECT_EQ(FDistant->Nom(), "essai");
  EXPECT_TRUE(FVersServeur->Parametres.empty());
  // The flags depend on the method called: through the same proxy, Additionner went with 0 and Nom
  // goes with 256.
  EXPECT_EQ(FVersServeur->Drapeaux, 256u);
}

// The reply carries what comes back in reverse order of the parameters, the
// result last; an interface passed by value comes back as its fields into the
// caller's own object.
TEST_F(ProxyServiceInvocable, OutParametersComeBackInReverseOrder) {
  TRef<IResultat> resultat = Creer<TResultat>();
  int32_t valeur = 7;
  // Passed out only: this text is not sent, as the request bytes below show, and the reply
  // replaces it.
  std::string texte = "ignoré";
  EXPECT_EQ(FDistant->Echanger(valeur, texte, resultat), 80);
  EXPECT_EQ(valeur, 8);
  EXPECT_EQ(texte, "n=8");
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), "vu");

  // The request holds the integer 7, then the object as its class name followed by its fields,
  // here an empty list of results.
  EXPECT_EQ(FVersServeur->Parametres, Entier(7) + Chaine("TRESULTAT") + Entier(0));
  // The reply starts with the last parameter: one result, a TERREUR whose message is "vu", without
  // repeating the class name TRESULTAT since the caller's object is filled in place. The text, the
  // integer 8 and the function's own result, 80, follow.
  EXPECT_EQ(FVersServeur->Resultat, Entier(1) + Chaine("TERREUR") + Entier(0) + Chaine("vu") +
                                        Chaine("n=8") + Entier(8) + Entier(80));
}

TEST_F(ProxyServiceInvocable, RecordsArraysAndFloatsCrossTheLink) {
  int32_t v = 21;
  FDistant->Doubler(v);
  EXPECT_EQ(v, 42);
  std::string texte;
  FDistant->Decrire({1, 0, 0, 4}, 0.5, 0.25, texte);
  EXPECT_EQ(texte, "5/0.750000");
  // The record takes 16 bytes and each floating value 8, so 32 in all; the out text adds nothing
  // to the request.
  EXPECT_EQ(FVersServeur->Parametres.size(), 16u + 8u + 8u);
  const int32_t valeurs[] = {1, 2, 3, 4};
  EXPECT_EQ(FDistant->Somme(valeurs), 10);
  // An open array is preceded by its highest index, not by its length: four values give 3.
  EXPECT_EQ(FVersServeur->Parametres, Entier(3) + Entier(1) + Entier(2) + Entier(3) + Entier(4));
  EXPECT_EQ(FDistant->Somme({}), 0);
  // By the same rule an empty array has -1 as its highest index, and no element follows.
  EXPECT_EQ(FVersServeur->Parametres, Entier(-1));
  const TypeFicheEssai fiche = FDistant->Fiche("Zoé");
  EXPECT_EQ(fiche.Nom, "Zoé");
  EXPECT_TRUE(fiche.Actif);
  EXPECT_EQ(FDistant->Deplacer({1, 2}, 10).X, 11);
}

TEST_F(ProxyServiceInvocable, ExceptionsComeBackAsTheirClass) {
  try {
    FDistant->Echouer("titre:refusé");
    FAIL();
  } catch (const EExceptionSerialisableAvecTitre& e) {
    // The message and the title are both restored, so the derived class's own field crosses as
    // well.
    EXPECT_EQ(e.Message(), "refusé");
    EXPECT_EQ(e.Titre(), "Titre");
  }
  // An exception that cannot cross comes back as a serialisable one with its message.
  try {
    FDistant->Echouer("non");
    FAIL();
  } catch (const EExceptionSerialisable& e) {
    // The handler would also accept a derived class; comparing typeid requires exactly this one.
    EXPECT_EQ(typeid(e), typeid(EExceptionSerialisable));
    EXPECT_EQ(e.Message(), "non");
  }
}

TEST_F(ProxyServiceInvocable, LocalProxyAnswersWithItsImplementation) {
  TRef<IServiceEssai> local = FServeur.GetProxyParInterface<IServiceEssai>();
  // When the proxy has an implementation, the list gives that object itself: the same pointer,
  // with no bytes written or read.
  EXPECT_EQ(local.get(), static_cast<IServiceEssai*>(FService.get()));
  EXPECT_EQ(local->Additionner(1, 1), 2);
}

TEST_F(ProxyServiceInvocable, UnknownServiceIsRefusedWithItsGuid) {
  const TGUID inconnu = TGUID::Depuis("{12345678-9ABC-DEF0-1234-56789ABCDEF0}");
  try {
    FServeur.GetProxy(inconnu);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Service non recensé {12345678-9ABC-DEF0-1234-56789ABCDEF0}");
  }
  // An incoming call for an unknown service is refused like a lookup, before its empty parameters
  // matter.
  EXPECT_THROW(FServeur.InvoquerViaProxy(inconnu, 3, nullptr, {}, {}), Exception);
  EXPECT_THROW(FServeur.GetProxyParInterface<IEvenementEssai>(), Exception);
}

TEST_F(ProxyServiceInvocable, ProxiesFilteredByClientType) {
  // The argument is a mask of client types compared bit by bit: 0 shares a bit with no proxy,
  // while -1, with all bits set, finds both.
  EXPECT_TRUE(FServeur.TableauProxies(0).empty());
  EXPECT_EQ(FServeur.TableauProxies(-1).size(), 2u);  // the exchange's proxy included
  EXPECT_EQ(FServeur.TableauProxies(2).size(), 1u);
  EXPECT_TRUE(FServeur.TableauProxies(128).empty());
  // Only the sign bit is set here, so the common bits form a negative number: a filter that tested
  // for more than zero instead of non-zero would miss this proxy.
  EXPECT_EQ(FServeur.TableauProxies(INT32_MIN).size(), 1u);
}

TEST_F(ProxyServiceInvocable, SetProxyWithNullRemovesOnlyWhatIsThere) {
  const TGUID absent = TGUID::Depuis("{12345678-0000-0000-0000-000000000000}");
  // Removing a GUID that is not listed must neither throw nor disturb the two proxies present.
  FServeur.SetProxy(absent, nullptr);
  EXPECT_EQ(FServeur.TableauProxies(-1).size(), 2u);
  FServeur.SetProxy(IServiceEssai::IID, nullptr);
  EXPECT_FALSE(FServeur.ProxyRecense(IServiceEssai::IID));
}

TEST(ListeProxiesServicesInvocables, ListsHaveTheirOwnNetworkIdentifier) {
  TListeProxiesServicesInvocables a, b;
  EXPECT_NE(a.IdentifiantReseau(), b.IdentifiantReseau());
  EXPECT_FALSE(a.IdentifiantReseau().EstNul());
}

TEST_F(ProxyServiceInvocable, ProxyReadBackKeepsItsServiceAndAsynchronyButNotItsMask) {
  // Made with values that differ from those expected by default, asynchrony on and a mask of 64,
  // so that what is kept and what is lost both show after reading.
  TRef<TProxyGeneriqueServiceInvocable> proxy =
      TProxyGeneriqueServiceInvocable::De<IEvenementEssai>(true, 64);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(static_cast<IProxyServiceInvocable*>(proxy.get()), TFSTout::Format());
  const std::string_view octets = flux.Octets();
  // The class name comes first: a 4-byte length, 0x1F for 31, then 31 characters, 35 bytes in all.
  // The size is given to string_view because the literal contains zero bytes, which would
  // otherwise end it.
  EXPECT_EQ(octets.substr(0, 35),
            std::string_view("\x1F\0\0\0TPROXYGENERIQUESERVICEINVOCABLE", 35));
  const auto g = IEvenementEssai::IID.Octets();
  // The service's GUID fills bytes 35 to 50, so the asynchrony flag is byte 51.
  EXPECT_EQ(octets.substr(35, 16), std::string_view(reinterpret_cast<const char*>(g.data()), 16));
  EXPECT_EQ(octets[51], '\x01');

  TMemoryStream lecture(flux.Octets());
  TBinaryFormatter formateur(lecture);
  TRef<IProxyServiceInvocable> relu =
      Interroger<IProxyServiceInvocable>(formateur.LireObjet(TFSTout::Format()));
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->GetGuidService(), IEvenementEssai::IID);
  EXPECT_TRUE(relu->GetAsynchronePossible());
  EXPECT_EQ(relu->GetTypesDeClient(), -1);
  // The invoker is not stored: whoever reads a proxy must set one before calling through it.
  EXPECT_FALSE(relu->GetInvocateur());
  // The interface is found again from the GUID that was read, since the stream does not carry the
  // declaration.
  EXPECT_TRUE(Interroger<IEvenementEssai>(relu));
}

class TGestionAnnexes : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  CALVANE_CLASSE(TGestionAnnexes, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)

 public:
  std::vector<std::string> Journal;
  // One byte, so that "debut 1" in the journal proves that these bytes reached the other side.
  TOctets GetDonneesAnnexes() override { return {9}; }
  TRef<IInterface> DebutAppel(const TOctets& AAnnexes) override {
    Journal.push_back("debut " + std::to_string(AAnnexes.size()));
    return nullptr;
  }
  void FinAppel(const TRef<IInterface>&, bool ASucces) override {
    Journal.push_back(ASucces ? "fin succes" : "fin echec");
  }
};

TEST_F(ProxyServiceInvocable, AnnexManagerFramesEachIncomingCall) {
  TRef<TGestionAnnexes> gestion = Creer<TGestionAnnexes>();
  // One object serves both sides: on the invoker it supplies the annex bytes, on the server's list
  // it receives them and is told of the start and end of each call.
  FServeur.SetGestionDonneesAnnexes(gestion);
  FVersServeur->SetGestionDonneesAnnexes(gestion);
  FDistant->Additionner(1, 2);
  // A call that throws is closed too: FinAppel gets false, and no DebutAppel is left without its
  // end.
  EXPECT_THROW(FDistant->Echouer("non"), EExceptionSerialisable);
  EXPECT_EQ(gestion->Journal,
            (std::vector<std::string>{"debut 1", "fin succes", "debut 1", "fin echec"}));
  FServeur.SetGestionDonneesAnnexes(nullptr);
}

// Events raised on the server reach the client's subscribers: the server's
// invoker triggers its event proxy, which sends the call; the client's copy of
// that proxy triggers the client's invoker.
class TAbonneEvenementEssai : public TObjetInterfacable, public virtual IEvenementEssai {
  CALVANE_CLASSE(TAbonneEvenementEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEvenementEssai)

 public:
  std::vector<std::string> Recus;
  void Signaler(const std::string& ATexte, int32_t& ACompteur) override {
    Recus.push_back(ATexte);
    ++ACompteur;
  }
};

TEST_F(ProxyServiceInvocable, EventsCrossTheLinkThroughEventProxies) {
  // Lists of its own, apart from the fixture's; only the registrations made by SetUp are shared.
  TListeProxiesServicesInvocables serveur, client;
  TGestionnaireInvocateursMultiplesCS notifServeur, notifClient;
  TServiceInvocable::CreerService<TServiceGestionProxies>(serveur, &notifServeur);

  // The mask -1 suits every client type, so the exchange below, made as type 1, receives this
  // proxy.
  TRef<TProxyGeneriqueServiceInvocable> evenement =
      TProxyGeneriqueServiceInvocable::De<IEvenementEssai>(false, -1);
  // Events travel the opposite way to service calls: the server's proxy sends to the client's
  // notification manager, captured by reference.
  evenement->SetInvocateur(Creer<TInvocateurBoucle>(
      [&notifClient](const TGUID& g, int32_t m, const TOctets& p, const TOctets& a) {
        return notifClient.InvoquerViaProxy(g, m, nullptr, p, a);
      },
      1));
  // Must come before the exchange, which hands the client the proxies recorded at that moment.
  notifServeur.AjouterProxy(evenement, apiInvocateurDelencheProxy);
  RecupererProxiesDistants(client, VersListe(serveur, 1), &notifClient);

  TRef<TAbonneEvenementEssai> abonne = Creer<TAbonneEvenementEssai>();
  notifClient.InvocateurDe<IEvenementEssai>()->Abonner(
      Interroger<IInterface>(TRef<IEvenementEssai>(abonne)));
  int32_t compteur = 0;
  notifServeur.InvocateurDe<IEvenementEssai>()->Invocateur<IEvenementEssai>()->Signaler("x",
                                                                                        compteur);
  EXPECT_EQ(abonne->Recus, std::vector<std::string>{"x"});
  // The subscriber's increment has come back through both invokers and the link, as a parameter
  // passed both ways.
  EXPECT_EQ(compteur, 1);

  // With its proxies removed, the server's invoker still exists but no longer sends anything: "y"
  // is lost and the subscriber keeps only "x".
  notifServeur.ViderListeProxies();
  notifServeur.InvocateurDe<IEvenementEssai>()->Invocateur<IEvenementEssai>()->Signaler("y",
                                                                                        compteur);
  EXPECT_EQ(abonne->Recus, std::vector<std::string>{"x"});
  notifClient.ViderListeProxies();
  serveur.Vider();
}

}  // namespace
}  // namespace calvane
