// The local invoker hands a call's bytes to a proxy list of the same process:
// the same bytes as over a link, read and answered by the same skeletons, the
// same exceptions, the list's current proxies, its annex manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/InvocateurLocal.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/ServiceEssai.h"

namespace calvane {
namespace {

class AppelsLocaux : public ::testing::Test {
 public:
  void SetUp() override {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesResultat();
    EnregistrerClassesErreur();
    EnregistrerServicesInvocables();
    TServiceInvocable::CreerService<TServiceGestionProxies>(FServeur, nullptr);
    FService = TServiceInvocable::CreerService<TServiceEssaiInvocable>(FServeur);
    FLocal = Creer<TInvocateurLocal>(FServeur, 10);
    RecupererProxiesDistants(FClient, FLocal, nullptr);
    FDistant = FClient.GetProxyParInterface<IServiceEssai>();
  }
  void TearDown() override {
    FDistant.Reset();
    FClient.Vider();
    FServeur.Vider();
    FAutre.Vider();
  }

  TListeProxiesServicesInvocables FServeur, FClient;
  // The list of services that a test makes besides.
  TListeProxiesServicesInvocables FAutre;
  TRef<TServiceEssaiInvocable> FService;
  TRef<TInvocateurLocal> FLocal;
  TRef<IServiceEssai> FDistant;
};

TEST_F(AppelsLocaux, EveryWayOfPassingValuesComesBackAsOverALink) {
  ASSERT_TRUE(FDistant);
  // Through the client's proxy, not the implementation itself.
  EXPECT_FALSE(FClient.GetProxy(IServiceEssai::IID)->GetImplementation());
  EXPECT_EQ(FDistant->Additionner(40, 2), 42);
  int32_t valeur = 21;
  FDistant->Doubler(valeur);
  EXPECT_EQ(valeur, 42);
  EXPECT_EQ(FDistant->Nom(), "essai");
  const int32_t valeurs[] = {1, 2, 3};
  EXPECT_EQ(FDistant->Somme(valeurs), 6);
  const TypeFicheEssai fiche = FDistant->Fiche("Zoé");
  EXPECT_EQ(fiche.Nom, "Zoé");
  EXPECT_TRUE(fiche.Actif);
  EXPECT_EQ(FDistant->Deplacer({1, 2}, 10).X, 11);
  TRef<IResultat> resultat = Creer<TResultat>();
  std::string texte = "ignoré";
  valeur = 7;
  EXPECT_EQ(FDistant->Echanger(valeur, texte, resultat), 80);
  EXPECT_EQ(valeur, 8);
  EXPECT_EQ(texte, "n=8");
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), "vu");
}

// The bytes a link would carry, handed in place and through the general
// operation: the same answer.
TEST_F(AppelsLocaux, TheBytesInPlaceAreAnsweredAsThroughTheGeneralOperation) {
  const int32_t additionner = 3, doubler = 4;
  struct TCas {
    int32_t Methode;
    Octets Parametres, Resultat;
  };
  const TCas cas[] = {
      {additionner, Entier(40) + Entier(2), Entier(42)},
      {additionner, Entier(-1) + Entier(1), Entier(0)},
      {doubler, Entier(21), Entier(42)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Methode);
    TOctets enPlace = c.Parametres;
    FLocal->InvoquerEnPlace(IServiceEssai::IID, c.Methode, enPlace);
    EXPECT_EQ(enPlace, c.Resultat);
    EXPECT_EQ(FLocal->InvoquerService(IServiceEssai::IID, c.Methode, c.Parametres, false, 0),
              c.Resultat);
  }
}

TEST_F(AppelsLocaux, ExceptionsComeBackAsTheirSerialisableClass) {
  for (const auto& appel : std::vector<std::function<void()>>{
           [&] { FDistant->Echouer("non"); },
           [&] {
             TOctets octets = Chaine("non");
             FLocal->InvoquerEnPlace(IServiceEssai::IID, 10, octets);
           },
       }) {
    try {
      appel();
      FAIL();
    } catch (const EExceptionSerialisable& e) {
      EXPECT_EQ(typeid(e), typeid(EExceptionSerialisable));
      EXPECT_EQ(e.Message(), "non");
    }
  }
  try {
    FDistant->Echouer("titre:refusé");
    FAIL();
  } catch (const EExceptionSerialisableAvecTitre& e) {
    EXPECT_EQ(e.Message(), "refusé");
  }
  TOctets octets;
  EXPECT_THROW(FLocal->InvoquerEnPlace(TGUID::Nouveau(), 3, octets), EExceptionSerialisable);
}

// A service whose answers differ from the test service's, to see which one a
// call reaches.
class TServiceEssaiRemplacant : public TServiceEssaiInvocable {
  CALVANE_CLASSE(TServiceEssaiRemplacant, TServiceEssaiInvocable)

 public:
  TServiceEssaiRemplacant(TListeProxiesServicesInvocables& AListe, int32_t AEnPlus)
      : TServiceEssaiInvocable(AListe), FEnPlus(AEnPlus) {}
  int32_t Additionner(int32_t APremier, int32_t ASecond) override {
    return FEnPlus + APremier + ASecond;
  }

 private:
  int32_t FEnPlus;
};

TEST_F(AppelsLocaux, CallsReachTheListsCurrentProxyAndImplementation) {
  EXPECT_EQ(FDistant->Additionner(1, 2), 3);
  TRef<IProxyServiceInvocable> proxy = FServeur.GetProxy(IServiceEssai::IID);
  TListeProxiesServicesInvocables autreListe;
  TRef<TServiceEssaiRemplacant> deuxieme =
      TServiceInvocable::CreerService<TServiceEssaiRemplacant>(autreListe, 1000);
  proxy->SetImplementation(Interroger<IInterface>(deuxieme));
  EXPECT_EQ(FDistant->Additionner(1, 2), 1003);

  TRef<IProxyServiceInvocable> remplacant = autreListe.GetProxy(IServiceEssai::IID);
  TListeProxiesServicesInvocables troisiemeListe;
  TRef<TServiceEssaiRemplacant> troisieme =
      TServiceInvocable::CreerService<TServiceEssaiRemplacant>(troisiemeListe, 2000);
  remplacant->SetImplementation(Interroger<IInterface>(troisieme));
  FServeur.SetProxy(IServiceEssai::IID, remplacant);
  EXPECT_EQ(FDistant->Additionner(1, 2), 2003);

  FServeur.SetProxy(IServiceEssai::IID, nullptr);
  try {
    FDistant->Additionner(1, 2);
    FAIL();
  } catch (const EExceptionSerialisable& e) {
    EXPECT_NE(e.Message().find("Service non recensé"), std::string::npos);
  }
  FServeur.SetProxy(IServiceEssai::IID, proxy);
  EXPECT_EQ(FDistant->Additionner(1, 2), 1003);
  autreListe.Vider();
  troisiemeListe.Vider();
}

// A service whose addition first runs what a test gives it, then reads its
// own field: a service freed by that step is seen by the address sanitizer.
class TServiceEssaiPendantAppel : public TServiceEssaiInvocable {
  CALVANE_CLASSE(TServiceEssaiPendantAppel, TServiceEssaiInvocable)

 public:
  using TServiceEssaiInvocable::TServiceEssaiInvocable;
  int32_t Additionner(int32_t APremier, int32_t ASecond) override {
    if (FPendant) std::exchange(FPendant, nullptr)();
    return FEnPlus + APremier + ASecond;
  }
  std::function<void()> FPendant;
  int32_t FEnPlus = 100;
};

// Once warm, a call of plain values goes straight to the other list's proxy;
// what the call itself does to the proxies, their lists or the caller's
// references is still seen, and nothing freed by it is touched.
TEST_F(AppelsLocaux, AWarmCallOfPlainValuesSurvivesWhatTheCallDoesToTheProxies) {
  struct TCas {
    const char* Nom;
    // Run inside the third call; the service is the proxy's only holder.
    std::function<void(AppelsLocaux&, TRef<IProxyServiceInvocable>&)> Pendant;
    int32_t ApresAppel;  // the answer of the next call, 0 when refused
  };
  const TCas cas[] = {
      {"the implementation replaced",
       [](AppelsLocaux& AEssai, TRef<IProxyServiceInvocable>& AProxy) {
         AProxy->SetImplementation(Interroger<IInterface>(AEssai.FService));
         AProxy.Reset();
       },
       3},
      {"the proxy removed from its list",
       [](AppelsLocaux& AEssai, TRef<IProxyServiceInvocable>& AProxy) {
         AProxy.Reset();
         AEssai.FServeur.SetProxy(IServiceEssai::IID, nullptr);
       },
       0},
      {"the proxy replaced in its list",
       [](AppelsLocaux& AEssai, TRef<IProxyServiceInvocable>& AProxy) {
         AProxy.Reset();
         TServiceInvocable::CreerService<TServiceEssaiRemplacant>(AEssai.FAutre, 1000);
         AEssai.FServeur.SetProxy(IServiceEssai::IID, AEssai.FAutre.GetProxy(IServiceEssai::IID));
         AEssai.FAutre.SetProxy(IServiceEssai::IID, nullptr);
       },
       1003},
      {"a nested call replacing the implementation",
       [](AppelsLocaux& AEssai, TRef<IProxyServiceInvocable>& AProxy) {
         EXPECT_EQ(AEssai.FDistant->Additionner(5, 5), 110);
         AProxy->SetImplementation(Interroger<IInterface>(AEssai.FService));
         EXPECT_EQ(AEssai.FDistant->Additionner(5, 5), 10);
         AProxy.Reset();
       },
       3},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    SetUp();
    TRef<IProxyServiceInvocable> proxy = FServeur.GetProxy(IServiceEssai::IID);
    {
      TRef<TServiceEssaiPendantAppel> service =
          TServiceInvocable::CreerService<TServiceEssaiPendantAppel>(FAutre);
      proxy->SetImplementation(Interroger<IInterface>(service));
      FAutre.SetProxy(IServiceEssai::IID, nullptr);
      EXPECT_EQ(FDistant->Additionner(1, 2), 103);  // cold
      EXPECT_EQ(FDistant->Additionner(1, 2), 103);  // warm
      service->FPendant = [this, &proxy, &c] { c.Pendant(*this, proxy); };
    }
    EXPECT_EQ(FDistant->Additionner(1, 2), 103);
    if (c.ApresAppel) {
      EXPECT_EQ(FDistant->Additionner(1, 2), c.ApresAppel);
      EXPECT_EQ(FDistant->Additionner(1, 2), c.ApresAppel);
    } else {
      EXPECT_THROW(FDistant->Additionner(1, 2), EExceptionSerialisable);
    }
  }
}

// The caller's last references may go during the call: nothing of its proxy
// is touched once the call is made.
TEST_F(AppelsLocaux, AWarmCallMayLetTheCallersProxyGo) {
  TRef<TServiceEssaiPendantAppel> service =
      TServiceInvocable::CreerService<TServiceEssaiPendantAppel>(FAutre);
  FServeur.GetProxy(IServiceEssai::IID)->SetImplementation(Interroger<IInterface>(service));
  EXPECT_EQ(FDistant->Additionner(1, 2), 103);
  EXPECT_EQ(FDistant->Additionner(1, 2), 103);
  service->FPendant = [this] {
    FDistant.Reset();
    FClient.Vider();
  };
  IServiceEssai* distant = FDistant.get();
  EXPECT_EQ(distant->Additionner(1, 2), 103);
  EXPECT_FALSE(FDistant);
}

class TGestionAnnexesLocales : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  CALVANE_CLASSE(TGestionAnnexesLocales, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)

 public:
  std::vector<std::string> Journal;
  TOctets GetDonneesAnnexes() override { return {9, 8}; }
  TRef<IInterface> DebutAppel(const TOctets& AAnnexes) override {
    Journal.push_back("debut " + std::to_string(AAnnexes.size()));
    return nullptr;
  }
  void FinAppel(const TRef<IInterface>&, bool ASucces) override {
    Journal.push_back(ASucces ? "fin succes" : "fin echec");
  }
};

TEST_F(AppelsLocaux, AnAnnexManagerOnEitherSideFramesEachCall) {
  TRef<TGestionAnnexesLocales> gestion = Creer<TGestionAnnexesLocales>();
  struct TCas {
    bool Serveur, Client;
    std::vector<std::string> Journal;
  };
  const TCas cas[] = {
      {true, true, {"debut 2", "fin succes", "debut 2", "fin echec"}},
      {true, false, {"debut 0", "fin succes", "debut 0", "fin echec"}},
      {false, true, {}},  // the client's annex bytes go, no manager receives them
  };
  for (const TCas& c : cas) {
    gestion->Journal.clear();
    FServeur.SetGestionDonneesAnnexes(c.Serveur ? gestion : nullptr);
    FLocal->SetGestionDonneesAnnexes(c.Client ? gestion : nullptr);
    EXPECT_EQ(FDistant->Additionner(1, 2), 3);
    EXPECT_THROW(FDistant->Echouer("non"), EExceptionSerialisable);
    EXPECT_EQ(gestion->Journal, c.Journal);
  }
  FServeur.SetGestionDonneesAnnexes(nullptr);
  FLocal->SetGestionDonneesAnnexes(nullptr);
}

// The proxy notes a local invoker when it is set: the one set last is the one
// used, and without one the call is refused.
TEST_F(AppelsLocaux, TheInvokerSetLastCarriesTheCalls) {
  TRef<IProxyServiceInvocable> client = FClient.GetProxy(IServiceEssai::IID);
  FLocal.Reset();  // the client's proxy holds the only reference now
  TListeProxiesServicesInvocables autreServeur;
  TServiceInvocable::CreerService<TServiceEssaiRemplacant>(autreServeur, 500);
  client->SetInvocateur(Creer<TInvocateurLocal>(autreServeur, 10));
  EXPECT_EQ(FDistant->Additionner(2, 3), 505);
  client->SetInvocateur(Creer<TInvocateurLocal>(FServeur, 10));
  EXPECT_EQ(FDistant->Additionner(2, 3), 5);
  client->SetInvocateur(nullptr);
  EXPECT_THROW(FDistant->Additionner(2, 3), Exception);
  autreServeur.Vider();
}

}  // namespace
}  // namespace calvane
