// Calls whose values are all plain (ordinals, Boolean, floats, Int64, GUIDs
// passed by value) go as the bytes that the values' serialisers write, both
// ways, and reach the current proxy and implementation of their service.
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/ServiceEssai.h"

namespace calvane {

enum class TypeJourSimple : uint8_t { Lundi, Mardi, Mercredi };
BOOST_DESCRIBE_ENUM(TypeJourSimple, Lundi, Mardi, Mercredi)

#define CALVANE_METHODES_IServiceValeursSimples(M)               \
  M(double, Moyenne, (double, AGauche), (float, ADroite))        \
  M(int64_t, Decaler, (int64_t, AValeur), (uint16_t, ADecalage)) \
  M(bool, Inverser, (bool, AValeur))                             \
  M(TGUID, Suivant, (TGUID, AGuid))                              \
  M(TypeJourSimple, Lendemain, (TypeJourSimple, AJour))          \
  M(void, Noter, (int8_t, AValeur), (char16_t, ACaractere))      \
  M(int64_t, Elargir, (int8_t, AValeur))
CALVANE_INTERFACE_INVOCABLE(IServiceValeursSimples, ::calvane::IInterface,
                            "{3D2C1B0A-9F8E-4D7C-B6A5-948372615A0B}",
                            CALVANE_METHODES_IServiceValeursSimples);
// Inverser is sent with special authorisations, as the proxies' exchange is.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceValeursSimples,
                                        CALVANE_METHODES_IServiceValeursSimples, (Inverser, 512))

namespace {

class TServiceValeursSimples : public TServiceInvocable, public virtual IServiceValeursSimples {
  CALVANE_CLASSE(TServiceValeursSimples, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceValeursSimples)

 public:
  TServiceValeursSimples(TListeProxiesServicesInvocables& AListe, int32_t ADecalageEnPlus)
      : TServiceInvocable(AListe), FDecalageEnPlus(ADecalageEnPlus) {}
  double Moyenne(double AGauche, float ADroite) override { return (AGauche + ADroite) / 2; }
  int64_t Decaler(int64_t AValeur, uint16_t ADecalage) override {
    if (FPendant) std::exchange(FPendant, nullptr)();
    return AValeur << (ADecalage + FDecalageEnPlus);
  }
  bool Inverser(bool AValeur) override { return !AValeur; }
  TGUID Suivant(TGUID AGuid) override {
    ++AGuid.D4[7];
    return AGuid;
  }
  TypeJourSimple Lendemain(TypeJourSimple AJour) override {
    return static_cast<TypeJourSimple>(static_cast<uint8_t>(AJour) + 1);
  }
  void Noter(int8_t AValeur, char16_t ACaractere) override {
    Notes += std::to_string(AValeur) + ":" + std::to_string(static_cast<int>(ACaractere)) + ";";
  }
  // A result longer than its parameters.
  int64_t Elargir(int8_t AValeur) override { return int64_t{AValeur} << 40; }

  std::string Notes;
  // Run once by the next Decaler, before it reads its own fields.
  std::function<void()> FPendant;

 protected:
  void DeclarerProxies() override { RecenserInterface<IServiceValeursSimples>(false, -1); }

 private:
  int32_t FDecalageEnPlus;
};

// Hands the call's bytes to the server's list and keeps both ways' bytes.
class TInvocateurValeursSimples : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurValeursSimples, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  explicit TInvocateurValeursSimples(TListeProxiesServicesInvocables& ACible) : FCible(ACible) {}
  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t ADrapeaux) override {
    Drapeaux = ADrapeaux;
    Parametres = AParametres;
    Resultat = FCible.InvoquerViaProxy(AService, AMethode, nullptr, std::move(AParametres), {});
    return Resultat;
  }
  // In place when asked (the bytes stay the proxy's), else through InvoquerService.
  void InvoquerServiceEnPlace(const TGUID& AService, int32_t AMethode, TOctets& AOctets,
                              bool AAsynchrone, uint32_t ADrapeaux) override {
    if (!EnPlace) {
      IInvocateurService::InvoquerServiceEnPlace(AService, AMethode, AOctets, AAsynchrone,
                                                 ADrapeaux);
      return;
    }
    Drapeaux = ADrapeaux;
    Parametres = AOctets;
    FCible.InvoquerViaProxyEnPlace(AService, AMethode, nullptr, AOctets, {});
    Resultat = AOctets;
  }
  uint32_t TypeDeClient() override { return 10; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  TOctets Parametres, Resultat;
  uint32_t Drapeaux = 0;
  bool EnPlace = false;

 private:
  TListeProxiesServicesInvocables& FCible;
};

template <class T>
Octets OctetsNatifs(T AValeur) {
  Octets octets(sizeof(T));
  std::memcpy(octets.data(), &AValeur, sizeof(T));
  return octets;
}

class AppelValeursSimples : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerServicesInvocables();
    TServiceInvocable::CreerService<TServiceGestionProxies>(FServeur, nullptr);
    FService = TServiceInvocable::CreerService<TServiceValeursSimples>(FServeur, 0);
    FInvocateur = Creer<TInvocateurValeursSimples>(FServeur);
    RecupererProxiesDistants(FClient, FInvocateur, nullptr);
    FDistant = FClient.GetProxyParInterface<IServiceValeursSimples>();
  }
  void TearDown() override {
    FDistant.Reset();
    FClient.Vider();
    FServeur.Vider();
  }
  // Both lists made again, the invoker taking the bytes in place or not.
  void Recommencer(bool AEnPlace) {
    TearDown();
    SetUp();
    FInvocateur->EnPlace = AEnPlace;
  }
  // The same, then Decaler called cold and warm.
  void RecommencerChaud(bool AEnPlace) {
    Recommencer(AEnPlace);
    EXPECT_EQ(FDistant->Decaler(1, 4), 16);  // cold
    EXPECT_EQ(FDistant->Decaler(1, 3), 8);   // warm
  }

  TListeProxiesServicesInvocables FServeur, FClient;
  TRef<TServiceValeursSimples> FService;
  TRef<TInvocateurValeursSimples> FInvocateur;
  TRef<IServiceValeursSimples> FDistant;
};

TEST_F(AppelValeursSimples, EachKindOfValueGoesAsItsBytesAndComesBackAsTheResultsBytes) {
  ASSERT_TRUE(FDistant);
  const TGUID guid = TGUID::Depuis("{01020304-0506-0708-090A-0B0C0D0E0F10}");
  const Octets octetsGuid{0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07,
                          0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    Octets Parametres, Resultat;
  };
  const TCas cas[] = {
      {"Moyenne", [&] { EXPECT_DOUBLE_EQ(FDistant->Moyenne(3.0, 4.0f), 3.5); },
       OctetsNatifs(3.0) + OctetsNatifs(4.0f), OctetsNatifs(3.5)},
      {"Decaler", [&] { EXPECT_EQ(FDistant->Decaler(-3, 33), int64_t{-3} << 33); },
       OctetsNatifs(int64_t{-3}) + Octets{33, 0}, OctetsNatifs(int64_t{-3} << 33)},
      {"Inverser", [&] { EXPECT_FALSE(FDistant->Inverser(true)); }, Octets{1}, Octets{0}},
      {"Suivant",
       [&] {
         TGUID attendu = guid;
         attendu.D4[7] = 0x11;
         EXPECT_EQ(FDistant->Suivant(guid), attendu);
       },
       octetsGuid, Octets(octetsGuid.begin(), octetsGuid.end() - 1) + Octets{0x11}},
      {"Lendemain",
       [&] { EXPECT_EQ(FDistant->Lendemain(TypeJourSimple::Mardi), TypeJourSimple::Mercredi); },
       Octets{1}, Octets{2}},
      {"Noter", [&] { FDistant->Noter(-2, u'é'); }, Octets{0xFE, 0xE9, 0x00}, Octets{}},
      {"Elargir", [&] { EXPECT_EQ(FDistant->Elargir(-3), int64_t{-3} << 40); }, Octets{0xFD},
       OctetsNatifs(int64_t{-3} << 40)},
  };
  // The same bytes whether the invoker takes them by value or in place.
  for (const bool enPlace : {false, true}) {
    FInvocateur->EnPlace = enPlace;
    for (const TCas& c : cas) {
      SCOPED_TRACE(std::string(c.Nom) + (enPlace ? ", in place" : ", by value"));
      for (int32_t fois = 0; fois < 2; ++fois) {  // the first call and a warm one
        FInvocateur->Parametres.clear();
        c.Appel();
        EXPECT_EQ(FInvocateur->Parametres, c.Parametres);
        EXPECT_EQ(FInvocateur->Resultat, c.Resultat);
      }
    }
  }
  EXPECT_EQ(FService->Notes, "-2:233;-2:233;-2:233;-2:233;");
}

// A method's special authorisations go as the flags of each of its calls, the
// warm ones too; the other methods' calls go without them.
TEST_F(AppelValeursSimples, EachCallCarriesItsOwnMethodsSpecialAuthorisations) {
  ASSERT_TRUE(FDistant);
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    uint32_t Drapeaux;
  };
  const TCas cas[] = {
      {"Inverser", [&] { EXPECT_TRUE(FDistant->Inverser(false)); }, 512},
      {"Moyenne", [&] { EXPECT_DOUBLE_EQ(FDistant->Moyenne(1.0, 2.0f), 1.5); }, 0},
  };
  for (const bool enPlace : {false, true}) {
    FInvocateur->EnPlace = enPlace;
    for (int32_t fois = 0; fois < 2; ++fois)  // the first calls, then warm ones in turn
      for (const TCas& c : cas) {
        SCOPED_TRACE(std::string(c.Nom) + (enPlace ? ", in place" : ", by value") +
                     (fois ? ", warm" : ", first"));
        FInvocateur->Drapeaux = 0xDEAD;
        c.Appel();
        EXPECT_EQ(FInvocateur->Drapeaux, c.Drapeaux);
      }
  }
}

// A peer's Boolean is any byte; bytes past the parameters are not read.
TEST_F(AppelValeursSimples, SkeletonReadsAnyByteAsABooleanAndIgnoresTrailingBytes) {
  TRef<IProxyServiceInvocable> proxy = FServeur.GetProxy(IServiceValeursSimples::IID);
  const int32_t inverser = 5;  // after the three slots of IInterface and two methods
  for (const auto& [octet, attendu] :
       {std::pair<uint8_t, uint8_t>{0x00, 1}, {0x01, 0}, {0x02, 0}, {0xFF, 0}}) {
    EXPECT_EQ(proxy->Executer(inverser, nullptr, Octets{octet}), Octets{attendu}) << int{octet};
  }
  EXPECT_EQ(proxy->Executer(inverser, nullptr, Octets{0x00, 0x7F, 0x7F}), Octets{1});
  EXPECT_THROW(proxy->Executer(inverser, nullptr, Octets{}), EReadError);
}

// A result longer than the parameters takes bytes grown for it, the first
// call's and a warm one's (whose bytes here have room for the parameter alone).
TEST_F(AppelValeursSimples, SkeletonGrowsTheBytesOfAResultLongerThanTheParameters) {
  TRef<IProxyServiceInvocable> proxy = FServeur.GetProxy(IServiceValeursSimples::IID);
  const int32_t elargir = 9;  // after the three slots of IInterface and six methods
  for (int32_t fois = 0; fois < 2; ++fois)
    EXPECT_EQ(proxy->Executer(elargir, nullptr, Octets{0xFD}), OctetsNatifs(int64_t{-3} << 40))
        << fois;
}

// The service's proxy and its implementation may be replaced between calls:
// the next call reaches the new ones, and a removed service is refused.
TEST_F(AppelValeursSimples, CallsReachTheServicesCurrentProxyAndImplementation) {
  EXPECT_EQ(FDistant->Decaler(1, 4), 16);
  TRef<IProxyServiceInvocable> proxy = FServeur.GetProxy(IServiceValeursSimples::IID);
  TListeProxiesServicesInvocables autreListe;
  TRef<TServiceValeursSimples> deuxieme =
      TServiceInvocable::CreerService<TServiceValeursSimples>(autreListe, 1);
  proxy->SetImplementation(Interroger<IInterface>(deuxieme));
  EXPECT_EQ(FDistant->Decaler(1, 4), 32);

  TRef<IProxyServiceInvocable> remplacant = autreListe.GetProxy(IServiceValeursSimples::IID);
  TListeProxiesServicesInvocables troisiemeListe;
  TRef<TServiceValeursSimples> troisieme =
      TServiceInvocable::CreerService<TServiceValeursSimples>(troisiemeListe, 2);
  remplacant->SetImplementation(Interroger<IInterface>(troisieme));
  FServeur.SetProxy(IServiceValeursSimples::IID, remplacant);
  EXPECT_EQ(FDistant->Decaler(1, 4), 64);

  FServeur.SetProxy(IServiceValeursSimples::IID, nullptr);
  EXPECT_THROW(FDistant->Decaler(1, 4), Exception);
  FServeur.SetProxy(IServiceValeursSimples::IID, proxy);
  EXPECT_EQ(FDistant->Decaler(1, 4), 32);
  autreListe.Vider();
  troisiemeListe.Vider();
}

// A warm call through the list may replace its service's implementation, or remove the proxy
// from its list, while it runs: it answers from the implementation it reached, which stays alive
// until it returns, and the next call sees the change.
TEST_F(AppelValeursSimples, AWarmCallSurvivesWhatItDoesToItsProxyAndImplementation) {
  struct TCas {
    const char* Nom;
    // Given the server's list, its first implementation and the proxy the call runs on.
    std::function<void(TListeProxiesServicesInvocables&, const TRef<IInterface>&,
                       IProxyServiceInvocable&)>
        Pendant;
    int64_t ApresAppel;  // the next call's answer, 0 when refused
  };
  const TCas cas[] = {
      {"the implementation replaced",
       [](TListeProxiesServicesInvocables&, const TRef<IInterface>& APremiere,
          IProxyServiceInvocable& AProxy) { AProxy.SetImplementation(APremiere); },
       16},
      {"the proxy removed from its list",
       [](TListeProxiesServicesInvocables& AServeur, const TRef<IInterface>&,
          IProxyServiceInvocable&) { AServeur.SetProxy(IServiceValeursSimples::IID, nullptr); },
       0},
  };
  // By value or in place through the invoker; on the first (cold) call or a warm one.
  for (const TCas& c : cas)
    for (const bool enPlace : {false, true})
      for (const bool froid : {false, true}) {
        SCOPED_TRACE(std::string(c.Nom) + (enPlace ? ", in place" : ", by value") +
                     (froid ? ", cold" : ", warm"));
        TearDown();
        SetUp();
        FInvocateur->EnPlace = enPlace;
        TListeProxiesServicesInvocables autre;
        {
          TRef<TServiceValeursSimples> pendant =
              TServiceInvocable::CreerService<TServiceValeursSimples>(autre, 1);
          TRef<IProxyServiceInvocable> proxy = FServeur.GetProxy(IServiceValeursSimples::IID);
          proxy->SetImplementation(Interroger<IInterface>(pendant));
          autre.Vider();
          if (!froid) {
            EXPECT_EQ(FDistant->Decaler(1, 4), 32);  // cold
            EXPECT_EQ(FDistant->Decaler(1, 4), 32);  // warm
          }
          pendant->FPendant = [this, premiere = Interroger<IInterface>(FService),
                               brut = proxy.get(), &c] { c.Pendant(FServeur, premiere, *brut); };
        }
        // The proxy is held by its list alone, the implementation by the proxy alone.
        EXPECT_EQ(FDistant->Decaler(1, 4), 32);
        EXPECT_EQ(FInvocateur->Resultat, OctetsNatifs<int64_t>(32));
        if (c.ApresAppel)
          EXPECT_EQ(FDistant->Decaler(1, 4), c.ApresAppel);
        else
          EXPECT_THROW(FDistant->Decaler(1, 4), Exception);
      }
}

// A warm call may let go of the proxy that sends it (the caller's last hold
// released by the call itself), or make another call through the same proxy
// while its own bytes are on their way: it still answers its own result, and
// the nested call its own.
TEST_F(AppelValeursSimples, AWarmCallAnswersWhateverItDoesToTheProxyThatSendsIt) {
  struct TCas {
    const char* Nom;
    std::function<void()> Pendant;
  };
  double moyenne = 0;
  const TCas cas[] = {
      {"the sending proxy let go",
       [this] {
         FDistant.Reset();
         FClient.Vider();
       }},
      {"a nested call through it", [this, &moyenne] { moyenne = FDistant->Moyenne(1.0, 4.0f); }},
  };
  for (const TCas& c : cas)
    for (const bool enPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (enPlace ? ", in place" : ", by value"));
      TearDown();
      SetUp();
      FInvocateur->EnPlace = enPlace;
      // Both methods warm first.
      EXPECT_DOUBLE_EQ(FDistant->Moyenne(2.0, 4.0f), 3.0);
      EXPECT_EQ(FDistant->Decaler(1, 4), 16);
      FService->FPendant = c.Pendant;
      // Called on the raw entries: the call may release the caller's reference.
      IServiceValeursSimples* entrees = FDistant.get();
      moyenne = 0;
      EXPECT_EQ(entrees->Decaler(3, 2), 12);
      EXPECT_EQ(FInvocateur->Resultat, OctetsNatifs(int64_t{12}));
      if (FDistant) {
        EXPECT_DOUBLE_EQ(moyenne, 2.5);
        // The kept bytes are free again for the next warm call.
        EXPECT_EQ(FDistant->Decaler(1, 1), 2);
        EXPECT_EQ(FInvocateur->Parametres, OctetsNatifs(int64_t{1}) + Octets({1, 0}));
      }
    }
}

// A warm call may make the last release of the proxy it runs on, receiving or
// sending (its list's hold, or the caller's): the proxy, kept while the call
// runs, goes with what it holds as the call returns, and so do the
// implementations that the call replaced.
TEST_F(AppelValeursSimples, AProxyLetGoByItsOwnWarmCallGoesAsTheCallReturns) {
  struct TCas {
    const char* Nom;
    bool Recevant;    // the receiving proxy, else the sending one
    bool Remplacant;  // the call also replaces the receiving proxy's implementation
  };
  const TCas cas[] = {
      {"the receiving proxy removed from its list", true, false},
      {"its implementation replaced, then the proxy removed", true, true},
      {"the sending proxy let go", false, false},
  };
  for (const TCas& c : cas)
    for (const bool enPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (enPlace ? ", in place" : ", by value"));
      RecommencerChaud(enPlace);
      // What the proxy holds: the receiving one its implementation, the
      // sending one its invoker; each also held here.
      TListeProxiesServicesInvocables autreListe;
      TRef<TServiceValeursSimples> remplacant =
          TServiceInvocable::CreerService<TServiceValeursSimples>(autreListe, 1);
      autreListe.Vider();
      const TObjetInterfacable& tenu =
          c.Recevant ? static_cast<const TObjetInterfacable&>(*FService) : *FInvocateur;
      IProxyServiceInvocable* recevant = FServeur.GetProxy(IServiceValeursSimples::IID).get();
      const int32_t avant = tenu.CompteurReferences();
      int32_t pendant = 0, remplacantPendant = 0;
      FService->FPendant = [&] {
        if (c.Recevant) {
          if (c.Remplacant) recevant->SetImplementation(Interroger<IInterface>(remplacant));
          FServeur.SetProxy(IServiceValeursSimples::IID, nullptr);
        } else {
          FDistant.Reset();
          FClient.Vider();
        }
        pendant = tenu.CompteurReferences();
        remplacantPendant = remplacant->CompteurReferences();
      };
      IServiceValeursSimples* entrees = FDistant.get();
      EXPECT_EQ(entrees->Decaler(3, 2), 12);
      // Still held by the proxy while the call ran (the receiving proxy's
      // replaced implementation too), here alone once the call returned.
      EXPECT_GT(pendant, 1);
      if (c.Recevant) EXPECT_EQ(pendant, avant);
      EXPECT_EQ(tenu.CompteurReferences(), 1);
      EXPECT_EQ(remplacantPendant, c.Remplacant ? 2 : 1);
      EXPECT_EQ(remplacant->CompteurReferences(), 1);
    }
}

// The sending proxy's invoker may change after its calls are warm: the next
// calls go through the new one, and without one they are refused.
TEST_F(AppelValeursSimples, WarmCallsGoThroughTheSendingProxysCurrentInvoker) {
  struct TCas {
    const char* Nom;
    bool AvecInvocateur;
  };
  const TCas cas[] = {{"another invoker", true}, {"no invoker", false}};
  for (const TCas& c : cas)
    for (const bool enPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (enPlace ? ", in place" : ", by value"));
      RecommencerChaud(enPlace);
      TRef<TInvocateurValeursSimples> autre;
      if (c.AvecInvocateur) {
        autre = Creer<TInvocateurValeursSimples>(FServeur);
        autre->EnPlace = enPlace;
      }
      FClient.GetProxy(IServiceValeursSimples::IID)->SetInvocateur(autre);
      // The first invoker is let go: a call through it would reach freed memory.
      FInvocateur.Reset();
      if (!c.AvecInvocateur) {
        EXPECT_THROW(FDistant->Decaler(1, 2), Exception);
        continue;
      }
      for (int32_t fois = 0; fois < 2; ++fois) {
        EXPECT_EQ(FDistant->Decaler(1, 2 + fois), int64_t{4} << fois);
        EXPECT_EQ(autre->Parametres, OctetsNatifs(int64_t{1}) + Octets({uint8_t(2 + fois), 0}));
      }
    }
}

// Counts the work contexts that the server's list opens and closes.
class TGestionAnnexesComptees : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  CALVANE_CLASSE(TGestionAnnexesComptees, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)

 public:
  int32_t Debuts = 0, Fins = 0;
  TOctets GetDonneesAnnexes() override { return {}; }
  TRef<IInterface> DebutAppel(const TOctets&) override {
    ++Debuts;
    return nullptr;
  }
  void FinAppel(const TRef<IInterface>&, bool) override { ++Fins; }
};

// The server's list runs warm calls without asking for its annex manager on
// each: one set after them still frames every call from then on, and once it
// is taken away the calls go warm again, unframed.
TEST_F(AppelValeursSimples, AnAnnexManagerSetAfterWarmCallsFramesTheCallsFromThen) {
  for (const bool enPlace : {false, true}) {
    SCOPED_TRACE(enPlace ? "in place" : "by value");
    RecommencerChaud(enPlace);
    TRef<TGestionAnnexesComptees> gestion = Creer<TGestionAnnexesComptees>();
    FServeur.SetGestionDonneesAnnexes(gestion);
    EXPECT_EQ(FDistant->Decaler(1, 2), 4);
    EXPECT_EQ(FDistant->Decaler(1, 1), 2);
    EXPECT_EQ(gestion->Debuts, 2);
    EXPECT_EQ(gestion->Fins, 2);
    FServeur.SetGestionDonneesAnnexes(nullptr);
    EXPECT_EQ(FDistant->Decaler(1, 5), 32);
    EXPECT_EQ(FDistant->Decaler(3, 1), 6);
    EXPECT_EQ(gestion->Debuts, 2);
    EXPECT_EQ(FInvocateur->Resultat, OctetsNatifs(int64_t{6}));
  }
}

}  // namespace
}  // namespace calvane
