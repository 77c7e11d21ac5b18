/*
 * Drives web function calls through TTraitementRequeteAppelFonction while a fake session layer
 * sends a synchronous order to the data server in the middle of the call. The registered verifier
 * must then refuse and journal the order, let it go on and journal it, or let it pass
 * unjournalled. The client has no link, so an order that is let through still fails, but with
 * another exception than the refusal, and the tests tell the outcomes apart by that exception and
 * by the journal lines. The fixture builds the loop, client, verifier, journal and fake layer in
 * that order and takes the shared registrations down again after each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "application/connexion/VerificateurEnvoiOrdresSynchrones.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/tests/EchangeEssai.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "transport/client/QsClient.h"
#include "transport/ordres/OrdreReseau.h"
#include "web/saisie/I_ServiceTrelvix.h"

namespace calvane {
namespace {

// Keeps journal lines in memory so that tests can count and compare them. The fixture creates it
// under the name "Exceptions" and hands it to no one, yet the verifier's lines arrive in
// EcrireLigne, so the name has to stay as it is.
class TJournalExceptionsEssai : public TCustomJournal {
 public:
  TJournalExceptionsEssai() : TCustomJournal("Exceptions", false, 1, true, "") {}
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return "text/plain"; }
  std::vector<std::string> Lignes;
};

// A session layer whose "Planter" call sends a synchronous order to the data server.
class TAnalyseQuiEnvoieUnOrdre : public TObjetInterfacable, public virtual IAnalyseRequeteXML {
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseRequeteXML)

 public:
  // A plain reference, which does not keep the client alive: no order may be sent through this
  // object once TearDown has reset the client.
  explicit TAnalyseQuiEnvoieUnOrdre(TQsClient& AClient) : FClient(AClient) {}
  TRef<ISessionHttpEspace> ObtenirSession(uint32_t) override { return nullptr; }
  void SupprimerSession(uint32_t) override {}
  void Polling(IConnexionHttp&, TParametresRequetePolling&) override {}
  std::string UploadFichier(IConnexionHttp&, uint32_t, std::unique_ptr<TFluxSerialisable>,
                            const std::string&, const std::string&, const std::string&,
                            const std::string&) override {
    return {};
  }
  // The function name picks the order to send. A name outside these three, such as "Lire", sends
  // nothing and gives the fixed reply. When the order throws, the exception leaves through here
  // and no reply is returned.
  std::string AppelFonction(IConnexionHttp&, TParametresAppelFonction& AParametres) override {
    if (AParametres.Nom == "Planter") EnvoyerOrdre();
    if (AParametres.Nom == "Saisir") EnvoyerOrdre(IServiceTrelvix::IID);
    if (AParametres.Nom == "LireEleve") EnvoyerOrdre(IServiceEleve::IID);
    return "{\"reponse\":1}";
  }
  bool VerifierPost(IConnexionHttp&) override { return true; }

  // An invocation order, of the given service's method 3 when one is given.
  void EnvoyerOrdre(std::optional<TGUID> AService = std::nullopt) {
    TRef<TOrdreInvocationService> ordre = Creer<TOrdreInvocationService>();
    // The service identifier goes into the request bytes. "Saisir" and "LireEleve" differ in
    // nothing else, so a different outcome for them has to come from these bytes.
    if (AService) ordre->FOctetsRequete = ConstruireRequete({}, *AService, 3, {}, {});
    TRef<IErreur> erreur;
    // The error reference is not examined afterwards: the tests go by the exception this call
    // throws.
    FClient.EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole::TCP, {}, erreur, 0, *ordre);
  }

 private:
  TQsClient& FClient;
};

class VerificateurEnvoiOrdresSynchronesTest : public ::testing::Test {
 protected:
  // The verifier is built on the client's own invoker manager, and the fake layer on the client
  // itself, so the client has to come before both.
  void SetUp() override {
    TServicesApplication::Installer(&FBoucle);
    FClient = Creer<TQsClient>();
    FVerificateur =
        Creer<TVerificateurEnvoiOrdresSynchrones>(FClient->GetGestionnaireInvocateurs());
    TSingletonDictionnaireExtensions::Ajouter<IVerificateurEnvoiOrdresSynchrones>(
        TRef<IVerificateurEnvoiOrdresSynchrones>(FVerificateur.get()));
    FJournal = Creer<TJournalExceptionsEssai>();
    FAnalyse = Creer<TAnalyseQuiEnvoieUnOrdre>(*FClient);
  }
  // Runs in the reverse sense of SetUp: the extension is withdrawn before the fixture lets go of
  // the verifier and the client, otherwise this test's verifier would stay registered for the
  // tests that follow. The loop pointer is cleared last, while FBoucle still exists, so that no
  // pointer to a destroyed member remains.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IVerificateurEnvoiOrdresSynchrones::IID);
    FVerificateur.Reset();
    FClient.Reset();
    TServicesApplication::Installer(nullptr);
  }
  // Appel("Lire") posts {"nom":"Lire","session":3,"numeroOrdre":"x"}. The name is pasted in
  // without escaping, so it must hold no quote or backslash.
  TRef<TEchangeConnexionHttp> Appel(const std::string& ANom) {
    TRequeteEssai requete;
    requete.Verbe = "POST";
    requete.Cible = "/appelfonction/";
    requete.Corps = "{\"nom\":\"" + ANom + "\",\"session\":3,\"numeroOrdre\":\"x\"}";
    return EchangeEssai(requete);
  }

  TBouclePrincipale FBoucle;
  TRef<TQsClient> FClient;
  TRef<TVerificateurEnvoiOrdresSynchrones> FVerificateur;
  TRef<TJournalExceptionsEssai> FJournal;
  TRef<TAnalyseQuiEnvoieUnOrdre> FAnalyse;
};

// Shared by the exception and the journal, where the line carries the verifier's name in brackets
// in front of this same text.
const char* const KRefus =
    "Ordre synchrone \"TORDREINVOCATIONSERVICE\" refusé : il serait envoyé au serveur pendant un "
    "appel de fonction web";

TEST_F(VerificateurEnvoiOrdresSynchronesTest, AnOrderSentDuringAWebCallEndsTheCallAndIsJournalled) {
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  auto plantee = Appel("Planter");
  try {
    traitement.ComposerReponse(*plantee);
    FAIL() << "l'appel aurait dû finir en erreur";
  } catch (const EOrdreSynchronePendantAppel& erreur) {
    EXPECT_EQ(erreur.Message(), KRefus);
  }
  // Fatal on purpose, since the next line reads element 0.
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  EXPECT_EQ(FJournal->Lignes[0], std::string("[TVerificateurEnvoiOrdresSynchrones] ") + KRefus);
  // The refusal has to come before the client counts the order as under way; otherwise later
  // orders would run into it.
  EXPECT_FALSE(FClient->OrdreEnCours());
  // The server goes on: the call is over, the next call answers, and an order sent outside a
  // call goes its usual way (here, without a link, it fails for the lost connection).
  EXPECT_FALSE(FVerificateur->AppelEnCours());
  auto suivante = Appel("Lire");
  traitement.ComposerReponse(*suivante);
  EXPECT_EQ(suivante->GetTexteReponse(), "{\"reponse\":1}");
  try {
    // Sent directly, with no web call around it, so the verifier has nothing to refuse. The
    // refusal has its own handler ahead of the general one, so it cannot pass for the lost
    // connection.
    FAnalyse->EnvoyerOrdre();
    FAIL() << "pas d'exception";
  } catch (const EOrdreSynchronePendantAppel&) {
    FAIL() << "refusé hors d'un appel";
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), TQsClientServeur::kMessagePerteConnexion);
  }
  // Still the single line of the refused call: the order sent outside a call added none.
  EXPECT_EQ(FJournal->Lignes.size(), 1u);
}

TEST_F(VerificateurEnvoiOrdresSynchronesTest,
       NotRefusingTheOrderGoesOnAndEachKindIsJournalledOnce) {
  FVerificateur->SetRefuser(false);
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  // Without a link the order then fails as it would anywhere (lost connection, then the
  // conflict with the order still waiting for its reply), never refused.
  for (int appel = 0; appel < 2; ++appel) {
    auto echange = Appel("Planter");
    try {
      traitement.ComposerReponse(*echange);
    } catch (const EOrdreSynchronePendantAppel&) {
      FAIL() << "refusé";
    } catch (const Exception&) {
    }
  }
  // Two calls send the same kind of order, yet the whole list must equal one line; a second entry
  // for the repeat would fail the comparison.
  EXPECT_EQ(FJournal->Lignes,
            std::vector<std::string>{"[TVerificateurEnvoiOrdresSynchrones] Ordre synchrone "
                                     "\"TORDREINVOCATIONSERVICE\" envoyé au serveur pendant un "
                                     "appel de fonction web"});
}

// The web dialogue's own service is called during the call on purpose: its order goes its usual
// way, unjournalled, while a school service's order in the same call is refused.
TEST_F(VerificateurEnvoiOrdresSynchronesTest, OnlyTheWebDialoguesServiceMayWaitDuringACall) {
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  struct TCas {
    const char* Appel;
    bool Refuse;
  };
  for (const TCas& cas : {TCas{"LireEleve", true}, TCas{"Saisir", false}}) {
    // The journal keeps growing across the cases, so each is measured from its own start:
    // "LireEleve" goes from 0 lines to 1, then "Saisir" stays at 1.
    const size_t lignes = FJournal->Lignes.size();
    auto echange = Appel(cas.Appel);
    bool refuse = false;
    try {
      traitement.ComposerReponse(*echange);
      // Reached if no exception came, which is wrong for both cases: one must be refused, the
      // other must fail for want of a link.
      FAIL() << cas.Appel << " : sans lien, l'ordre aurait dû échouer";
    } catch (const EOrdreSynchronePendantAppel&) {
      refuse = true;
    } catch (const Exception& erreur) {
      EXPECT_EQ(erreur.Message(), TQsClientServeur::kMessagePerteConnexion) << cas.Appel;
    }
    EXPECT_EQ(refuse, cas.Refuse) << cas.Appel;
    EXPECT_EQ(FJournal->Lignes.size(), lignes + (cas.Refuse ? 1u : 0u)) << cas.Appel;
    // Both ways out of the call are exceptions, so this shows that the mark of a running call is
    // removed even when the call does not end normally.
    EXPECT_FALSE(FVerificateur->AppelEnCours());
    EXPECT_FALSE(FClient->OrdreEnCours());
  }
}

}  // namespace
}  // namespace calvane
