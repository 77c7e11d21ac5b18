/*
 * Runs service calls over a real local socket with the client playing both ends. The peer sends
 * each order and reply back unchanged, so a call leaves through FProxy, returns to the same
 * interlocutor, runs on the implementation in FListe, and its reply makes the same trip to end the
 * wait. The waits pump FBoucle, so the loop must be installed before anything connects. Variants
 * of the peer that close or stay silent exercise the failure paths, and later tests reuse the
 * mirror for published bases and profile downloads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/tests/ServiceEssai.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/client/ProxiesBaseCliente.h"
#include "transport/client/QsClient.h"
#include "transport/client/SignalementDechargementBase.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"
#include "transport/tests/BaseUtilisateursEssai.h"
#include "transport/tests/PairEssai.h"

namespace calvane {
namespace {

using essai::Octets;

constexpr int32_t kConnexionInvocation = 5;
constexpr int32_t kGenreServeurInvocation = 1;

// A peer that sends the connection's identifiers, then returns every order and
// reply to the client: the client answers its own invocations, through the
// same interlocutor, on both ends of a real socket.
void Miroir(TConnexionEssai& AConnexion, std::atomic<int>& AOrdres, bool AFermerAuPremier,
            bool AMuet = false) {
  essai::Ecrire(AConnexion,
                essai::OrdreClair(CM_ENVOYER_IDENT_CONNEXION, kConnexionInvocation,
                                  {0, 0, 0, 0, kConnexionInvocation, 0, 0, 0, 9, 0, 0, 0}));
  while (const auto trame = essai::LireTrame(AConnexion)) {
    const auto ordre = essai::DecoderTrame(*trame);
    if (!ordre || ordre->Ident == CM_ENVOYER_HOST) continue;
    if (ordre->Ident == CM_ENVOYER_OrdreReseau) ++AOrdres;
    if (AFermerAuPremier) return;
    if (!AMuet) essai::Ecrire(AConnexion, *trame);
  }
}

class InvocationReseauTest : public testing::Test {
 protected:
  void SetUp() override {
    TServicesApplication::Installer(&FBoucle);
    EnregistrerClassesOrdreReseau();
    EnregistrerServicesInvocables();
    FClient = Creer<TQsClient>();
    FInterlocuteur = Creer<TInterlocuteurServeur>(kGenreServeurInvocation,
                                                  std::vector<TQsClientServeur*>{FClient.get()}, 0);
    FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
    const int32_t genres[] = {kGenreServeurInvocation};
    FGestionnaire->RecenserInterlocuteur(genres, TRef<IInterlocuteur>(FInterlocuteur.get()));
    TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(
        TRef<IGestionnaireInterlocuteurs>(FGestionnaire.get()));
    // The service answered on the receiving side, in a list of its own.
    auto implementation = TProxyGeneriqueServiceInvocable::De<IServiceEssai>(false, -1);
    implementation->SetImplementation(Creer<TServiceEssai>());
    FListe.AjouterProxy(TRef<IProxyServiceInvocable>(implementation.get()));
    FInterlocuteur->AjouterListeProxies(&FListe);
    // The caller's proxy, sent through the interlocutor to that list.
    FProxy = TProxyGeneriqueServiceInvocable::De<IServiceEssai>(false, -1);
    // Carries the network identifier of FListe, by which the answering side finds the list and, in
    // it, the implementation.
    FInvocateur = Creer<TRuzInvocateurService>(*FInterlocuteur, 8, FListe.IdentifiantReseau());
    FProxy->SetInvocateur(TRef<IInvocateurService>(FInvocateur.get()));
    FService = Interroger<IServiceEssai>(FProxy);
  }

  // The release order matters. The link goes first so that no order can arrive in the middle of
  // the dismantling, the invoker is detached before the interlocutor it refers to is released, and
  // the list is withdrawn from the interlocutor before it is emptied. The main loop is uninstalled
  // last because the client was built under it.
  void TearDown() override {
    // Closing the link ends the peer's script.
    FClient->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    FPair.reset();
    FService.Reset();
    FInvocateur->Detacher();
    FProxy.Reset();
    FInvocateur.Reset();
    FInterlocuteur->RetirerListeProxies(&FListe);
    FListe.Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    FGestionnaire->Vider();
    FInterlocuteur.Reset();
    FClient.Reset();
    TServicesApplication::Installer(nullptr);
  }

  // Pumps the loop until the condition holds or ten seconds pass. The timer also wakes the
  // blocking wait, which might otherwise never return. The condition is tested once more at the
  // end, so one that becomes true together with the timeout still counts.
  bool AttendreQue(const std::function<bool()>& ACondition) {
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(10), false, [&] { echu = true; });
    while (!ACondition() && !echu) FBoucle.TraiterUnEvenement(true);
    FBoucle.ArreterMinuterie(minuterie);
    return ACondition();
  }

  // Returns once the client has taken the connection number from the peer's first frame, because
  // calls made earlier would find no identifiers. A failed ASSERT leaves only this helper, not the
  // test that called it.
  void Connecter(bool AFermerAuPremier = false, bool AMuet = false) {
    FPair = std::make_unique<TServeurEssai>(
        [this, AFermerAuPremier, AMuet](TConnexionEssai& AConnexion) {
          Miroir(AConnexion, FOrdres, AFermerAuPremier, AMuet);
        });
    FClient->ConnecterServeur("127.0.0.1", std::to_string(FPair->Port()));
    ASSERT_TRUE(
        AttendreQue([&] { return FInterlocuteur->GetIdentConnexion() == kConnexionInvocation; }));
  }

  TBouclePrincipale FBoucle;
  TRef<TQsClient> FClient;
  TRef<TInterlocuteurServeur> FInterlocuteur;
  TRef<TGestionnaireInterlocuteurs> FGestionnaire;
  TListeProxiesServicesInvocables FListe;
  TRef<TProxyGeneriqueServiceInvocable> FProxy;
  TRef<TRuzInvocateurService> FInvocateur;
  TRef<IServiceEssai> FService;
  // Atomic because the peer's script counts while the test reads.
  std::atomic<int> FOrdres = 0;
  // Declared last and so destroyed first, since its script writes to FOrdres and captures the
  // fixture.
  std::unique_ptr<TServeurEssai> FPair;
};

TEST_F(InvocationReseauTest, ResultAndOutParametersTravelBack) {
  Connecter();
  int32_t valeur = 41;
  std::string texte;
  // The value 41 travels out and comes back as 42, with 420 as the result and "n=42" as the text,
  // so in-out, out and returned values are all carried by the reply.
  EXPECT_EQ(FService->Echanger(valeur, texte, nullptr), 420);
  EXPECT_EQ(valeur, 42);
  EXPECT_EQ(texte, "n=42");
  EXPECT_EQ(FService->Additionner(2, 3), 5);
  // Two calls make two orders; the mirrored replies are of another kind and do not count.
  EXPECT_EQ(FOrdres.load(), 2);
  EXPECT_FALSE(FClient->OrdreEnCours());
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);
}

TEST_F(InvocationReseauTest, PlainExceptionOfThePeerArrivesSerialisableWithItsMessage) {
  Connecter();
  try {
    FService->Echouer("liste vide");
    FAIL() << "pas d'exception";
  } catch (const EExceptionSerialisable& e) {
    EXPECT_EQ(e.Message(), "liste vide");
    // The exact class is compared, because a derived class would also enter this handler.
    EXPECT_EQ(&e.Classe(), &EExceptionSerialisable::ClasseStatique());
  }
  EXPECT_EQ(FService->Nom(), "essai");  // the link goes on
}

TEST_F(InvocationReseauTest, SecondSynchronousOrderDuringTheWaitGetsTheConflictAndSendsNothing) {
  Connecter();
  TRef<IErreur> conflit;
  bool tente = false;
  // The posted action runs inside the wait of the call below, since that wait pumps the same loop.
  // It is therefore a second synchronous order while the first is pending: it gets an error naming
  // both orders, and the first call still returns its 42.
  FBoucle.Poster([&] {
    tente = true;
    TRef<TOrdreInvocationService> second = Creer<TOrdreInvocationService>();
    FInterlocuteur->EnvoyerSynchrone(*second, 0, conflit);
  });
  EXPECT_EQ(FService->Additionner(20, 22), 42);
  ASSERT_TRUE(tente);
  ASSERT_TRUE(conflit);
  EXPECT_EQ(conflit->GetMessage(),
            "Données techniques à transmettre au SAV :\r\nConflit d'ordres réseau :\r\n"
            "1 : TORDREINVOCATIONSERVICE\r\n2 : TORDREINVOCATIONSERVICE");
  EXPECT_EQ(FOrdres.load(), 1);
}

TEST_F(InvocationReseauTest, LostConnectionEndsTheWaitWithTheNetworkError) {
  // The peer hangs up on the first order without answering, so nothing but the loss of the link
  // can end the wait.
  Connecter(true);
  try {
    FService->Nom();
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Erreur réseau : probablement dûe à une perte de connexion");
  }
  EXPECT_FALSE(FClient->OrdreEnCours());
  EXPECT_EQ(FInterlocuteur->GetIdentConnexion(), 0);
}

TEST_F(InvocationReseauTest, APeerThatNeverAnswersEndsTheWaitAtTheDeadline) {
  Connecter(false, true);
  // Shortened after connecting so that the test lasts two seconds; the message gives the same
  // delay in seconds.
  FClient->SetDelaiMaxOrdreSynchrone(std::chrono::milliseconds(2000));
  try {
    FService->Nom();
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Le serveur n'a pas répondu à l'ordre \"TORDREINVOCATIONSERVICE\" dans le délai de "
              "2 secondes");
  }
  EXPECT_FALSE(FClient->OrdreEnCours());
  EXPECT_EQ(FOrdres.load(), 1);
  // The link stays up: the order's reply may still come, and is then taken for nobody.
  EXPECT_EQ(FInterlocuteur->GetIdentConnexion(), kConnexionInvocation);
}

// Connecter is not called, so the channel was never opened. The refusal must come at once, not
// after the deadline of a synchronous order.
TEST_F(InvocationReseauTest, WithoutAnActiveChannelNothingIsSent) {
  try {
    FService->Nom();
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Tentative d'envoi sur connexion close");
  }
  EXPECT_EQ(FInterlocuteur->ListeProxies(), nullptr);
}

// The services of a published base come from the peer's list of that base,
// and their calls carry the base's authorisation bits.
TEST_F(InvocationReseauTest, ServicesOfAPublishedBaseComeFromItsListOnThePeer) {
  Connecter();
  // Adds the management service to the list on the answering side, so that the base can ask which
  // services are there.
  TRef<TServiceGestionProxies> gestion =
      TServiceInvocable::CreerService<TServiceGestionProxies>(FListe, nullptr);
  // Base types 1 and 2 give the authorisation bits 1 and 2, and type 3 gives none.
  const std::pair<int32_t, uint32_t> cas[] = {{1, 1}, {2, 2}, {3, 0}};
  for (const auto& [typeDeBase, autorisations] : cas) {
    TProxiesBaseCliente base(*FInterlocuteur, FListe.IdentifiantReseau(), typeDeBase, 8, nullptr);
    EXPECT_EQ(base.Invocateur()->GetAutorisationsSupplementaires(), autorisations) << typeDeBase;
    ASSERT_TRUE(base.ProxyRecense(IServiceEssai::IID));
    // The management service is in the peer's list too, but is not offered as a service of the
    // base.
    EXPECT_FALSE(base.ProxyRecense(IServiceGestionProxies::IID));
    EXPECT_EQ(base.GetProxyParInterface<IServiceEssai>()->Additionner(2, 3), 5);
  }
}

TEST_F(InvocationReseauTest, PublishedBaseOfAnUnknownListFails) {
  Connecter();
  try {
    // No attached list has this identifier. The constructor itself questions the peer, so the
    // failure comes from there and not from a later call.
    TProxiesBaseCliente base(
        *FInterlocuteur, TGUID::Depuis("{00000000-0000-0000-0000-000000000001}"), 1, 8, nullptr);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Liste proxies non recensée {00000000-0000-0000-0000-000000000001}");
  }
}

TEST_F(InvocationReseauTest, UnloadSignalGoesToTheDataServerWithoutWaiting) {
  Connecter();
  EnregistrerClassesOrdresBaseUtilisateurs();
  SignalerDechargementBase();
  EXPECT_FALSE(FClient->OrdreEnCours());
  EXPECT_EQ(FClient->NombreOrdresEnAttente(), 0u);
  // Nothing waits for an answer, so the peer may not have read the order when the call returns;
  // the count is therefore awaited.
  EXPECT_TRUE(AttendreQue([&] { return FOrdres.load() == 1; }));
}

// The client answers its own download through the mirror: the users base
// writes the profiles on one side and reads them on the other.
TEST_F(InvocationReseauTest, ServerProfilesReplaceTheCopyWhenTheyCome) {
  Connecter();
  EnregistrerClassesOrdresBaseUtilisateurs();
  const int32_t genres[] = {TCommandeRecupererBaseUtilisateurs::kGenreInterlocuteur};
  // The same interlocutor is also registered under the kind that the download command asks for,
  // otherwise the command would find nobody to carry it.
  FGestionnaire->RecenserInterlocuteur(genres, TRef<IInterlocuteur>(FInterlocuteur.get()));
  TRef<essai::TBaseUtilisateursEssai> base = Creer<essai::TBaseUtilisateursEssai>();
  base->FContenu = {4, 5, 6};
  TSingletonDictionnaireExtensions::Ajouter<IBaseUtilisateursReseau>(
      TRef<IBaseUtilisateursReseau>(base.get()));
  const bool recus = FClient->DemanderInfosProfilsServeurs();
  TSingletonDictionnaireExtensions::SupprimerExtension(IBaseUtilisateursReseau::IID);
  EXPECT_TRUE(recus);
  // One base serves both sides, so its trace gives the whole sequence: the reset, the content
  // written for the answer, then the 3 bytes of FContenu read back.
  EXPECT_EQ(base->FTrace, (std::vector<std::string>{"reinitialiser", "ecrire 1", "lire 1 3"}));
  EXPECT_EQ(base->FLu, (std::vector<uint8_t>{4, 5, 6}));
}

TEST_F(InvocationReseauTest, ProfilesDownloadFailingOnThePeerRaisesItsError) {
  Connecter();
  EnregistrerClassesOrdresBaseUtilisateurs();
  const int32_t genres[] = {TCommandeRecupererBaseUtilisateurs::kGenreInterlocuteur};
  FGestionnaire->RecenserInterlocuteur(genres, TRef<IInterlocuteur>(FInterlocuteur.get()));
  // No users base on the answering side: the peer's exception comes back.
  EXPECT_THROW(FClient->DemanderInfosProfilsServeurs(), EExceptionSerialisable);
}

}  // namespace
}  // namespace calvane
