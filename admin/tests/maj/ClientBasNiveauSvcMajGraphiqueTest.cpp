// The administration program's own update client against the stand-in update service, and the
// wait window of its calls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "admin/maj/ClientBasNiveauSvcMajGraphique.h"
#include "admin/maj/ClientSvcMajGraphique.h"
#include "admin/serveurs/PatienceInterlocuteurServiceCommunication.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/PatiencesEnregistrees.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/Processus.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/tests/communication/CanalEssai.h"
#include "ui/controls/QSFichePatience.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/ImplGestionMessageSimpleSkin.h"
#include "ui/dialogues/QSMessagesAvecDelai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The timed questions kept with their delay and answered as the test says.
class TQuestionsTemporisees : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string&, int32_t, uint16_t,
                        int32_t, bool, bool) override {
    // Untimed messages have a list of their own and so do not count as timed questions.
    FMessages.push_back(AMessage);
    return KReponseOK;
  }
  int32_t MessageTemporise(const std::string& AMessage, const std::string&, int32_t ADelai, int32_t,
                           uint16_t ABoutons, bool) override {
    // The three lists grow together, so one index gives the message, the delay and the buttons of
    // the same question.
    FTemporises.push_back(AMessage);
    FDelais.push_back(ADelai);
    FBoutons.push_back(ABoutons);
    return FReponse;
  }

  // Zero plays a delay that elapsed without an answer, as the case DelaiEcoule uses it.
  int32_t FReponse = 0;
  std::vector<std::string> FMessages;
  std::vector<std::string> FTemporises;
  std::vector<int32_t> FDelais;
  std::vector<uint16_t> FBoutons;
};

// Starts a test update service as a child process and gives the client a matching environment,
// with the files of both below the test's own folder. A test first calls LancerService, then
// creates the client, which connects to the service's pipe; what the service was answered is read
// from the lines it writes to its output file.
class ClientMajAdministration : public testing::Test {
 protected:
  ClientMajAdministration() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesInvocables();
    EnregistrerInterlocuteurServiceCommunication();
    EnregistrerClientBasNiveauSvcMajCommun();
    FDossier = fs::path(FEnv.Dossier()) / "maj";
    fs::create_directories(FDossier / "verrous");
    FPile->Empiler(TRef<IGestionMessageSimple>(FQuestions.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  ~ClientMajAdministration() override {
    // The client goes before the service it is connected to, and the extensions last. FService is
    // still -1 when no service was started.
    FClient.Reset();
    if (FService > 0) TerminerProgramme(FService);
    // Published by one test only, the elevated one, and removed here so that its client does not
    // stay registered for the next test.
    TSingletonDictionnaireExtensions::SupprimerExtension(IClientSvcMaj::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

  void LancerService(std::vector<std::string> AOptions) {
    // Both sides must name the same pipe: KTube is given to the service here and to the client in
    // Environnement.
    AOptions.insert(AOptions.end(), {"--tube", KTube, "--sortie", Sortie().string()});
    const TProgrammeEnfant programme =
        LancerProgramme(CALVANE_SERVICE_MAJ_ESSAI, AOptions, std::chrono::seconds(120));
    // Kept before the check, so the destructor ends the process even when its first line is not
    // PRET.
    FService = programme.Processus;
    ASSERT_EQ(programme.PremiereLigne, "PRET");
  }

  TypeEnvironnementClientSvcMaj Environnement() const {
    TypeEnvironnementClientSvcMaj environnement;
    environnement.CheminParametres = (FDossier / "ParametresMaj.xcfg").string();
    environnement.DossierVerrous = (FDossier / "verrous").string();
    environnement.NomTube = KTube;
    environnement.LancePourMaj = false;
    // Far above what a connection takes: the wait ends once the service says it is ready.
    environnement.DelaiConnexionMs = 20000;
    return environnement;
  }

  fs::path Sortie() const { return FDossier / "service.txt"; }

  // Reads the file anew at each turn, because the service writes while the test waits, and
  // compares whole lines. Pumping in between lets the client's own messages be handled; false
  // means that the line did not come in time.
  bool AttendreLigne(const std::string& ALigne) {
    return FEnv.Pomper([&] {
      std::ifstream flux(Sortie());
      for (std::string ligne; std::getline(flux, ligne);)
        if (ligne == ALigne) return true;
      return false;
    });
  }

  static constexpr const char* KTube = "\\\\.\\pipe\\QuelmSorbalint\\ServiceMiseAJour\\admin";
  TEnvironnementCanal FEnv;
  fs::path FDossier;
  int FService = -1;
  TRef<TQuestionsTemporisees> FQuestions = Creer<TQuestionsTemporisees>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  TRef<TClientBasNiveauSvcMajGraphique> FClient;
};

// One way to answer the service's stop request. The line is what the service writes on receiving
// the answer, and the last flag tells whether the user is asked at all.
struct CasArret {
  const char* nom;
  bool saisieEnCours;
  int32_t reponse;  // of the timed question
  const char* ligne;
  bool question;
};

class ArretDemandeParLeService : public ClientMajAdministration,
                                 public testing::WithParamInterface<CasArret> {};

TEST_P(ArretDemandeParLeService, AnEntryRefusesAtOnceACancelRefusesTheRestAccepts) {
  const CasArret& cas = GetParam();
  LancerService({"--telechargee", "24.0.6.1"});
  FClient = Creer<TClientBasNiveauSvcMajGraphique>(
      CreerInformationApplicationServeurHttp(TypeVersion{24, 0, 5, 17}), TypeParamClientSvcMaj{},
      Environnement());
  ASSERT_TRUE(FClient->EstConnecte());
  // Both answers are set before InstallerVersion, since the service's request to stop can arrive
  // during that call.
  FClient->SetSaisieEnCours([&cas] { return cas.saisieEnCours; });
  FQuestions->FReponse = cas.reponse;
  try {
    FClient->InstallerVersion(TypeVersion{24, 0, 6, 1});
  } catch (const Exception&) {
    // The call may end with the program's quit before its answer came.
  }
  // The call may have thrown, so the outcome is read from the service's own output and not from
  // the call.
  ASSERT_TRUE(AttendreLigne(cas.ligne));
  // An entry in progress refuses without asking the user, so no question may have been recorded.
  if (!cas.question) {
    EXPECT_TRUE(FQuestions->FTemporises.empty());
    return;
  }
  ASSERT_EQ(FQuestions->FTemporises.size(), 1u);
  EXPECT_EQ(FQuestions->FTemporises[0],
            "Le service de mise à jour demande l'arrêt de l'application pour installer une "
            "version plus récente. Cliquez sur \"Annuler\" si vous souhaitez annuler cette "
            "installation.");
  EXPECT_EQ(FQuestions->FDelais[0], 5000);
  EXPECT_EQ(FQuestions->FBoutons[0], KBoutonsOKAnnuler);
}

// The first case would accept if asked, with the answer 1, so its refusal can only come from the
// entry in progress. The answers 5 and KReponseAnnuler refuse; 0, for the elapsed delay, and 1
// accept.
INSTANTIATE_TEST_SUITE_P(
    Cas, ArretDemandeParLeService,
    testing::Values(CasArret{"SaisieEnCours", true, 1, "REFUS Une saisie est en cours.", false},
                    CasArret{"Annule", false, 5,
                             "REFUS L'installation a été annulée par l'utilisateur.", true},
                    CasArret{"AnnuleParLeBouton", false, KReponseAnnuler,
                             "REFUS L'installation a été annulée par l'utilisateur.", true},
                    CasArret{"DelaiEcoule", false, 0, "ARRET 1", true},
                    CasArret{"Accepte", false, 1, "ARRET 1", true}),
    [](const auto& AInfo) { return std::string(AInfo.param.nom); });

struct CasConfirmationSkin {
  const char* nom;
  bool annuler;
  const char* ligne;
};

class ArretConfirmeDansLaFenetre : public ClientMajAdministration,
                                   public testing::WithParamInterface<CasConfirmationSkin> {};

// The program's own skinned messages: the question is the timed confirmation, whose cancel
// button refuses the stop and whose elapsed delay accepts it.
TEST_P(ArretConfirmeDansLaFenetre, TheQuestionIsATimedConfirmationWhoseCancelRefuses) {
  const CasConfirmationSkin& cas = GetParam();
  essai::AssurerApplicationAdmin();
  const TRef<TGestionMessageSimpleSkin> messages = Creer<TGestionMessageSimpleSkin>(true);
  // Pushed above the recording questions of the fixture, so the skinned messages get the request;
  // the empty FTemporises at the end confirms it.
  FPile->Empiler(TRef<IGestionMessageSimple>(messages.get()));
  LancerService({"--telechargee", "24.0.6.1"});
  FClient = Creer<TClientBasNiveauSvcMajGraphique>(
      CreerInformationApplicationServeurHttp(TypeVersion{24, 0, 5, 17}), TypeParamClientSvcMaj{},
      Environnement());
  ASSERT_TRUE(FClient->EstConnecte());
  FClient->SetSaisieEnCours([] { return false; });
  bool vue = false;
  uint32_t delai = 0;
  // The test is held inside InstallerVersion while the question is open, so a timer started
  // beforehand looks for the window and answers it from the event loop.
  QTimer recherche;
  recherche.setInterval(10);
  QObject::connect(&recherche, &QTimer::timeout, [&] {
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
      auto* confirmation = dynamic_cast<TQSConfirmationNCheckBoxAvecDelai*>(fenetre);
      if (confirmation == nullptr || !confirmation->isVisible()) continue;
      // Stopped before the answer, so that another tick does not answer the same window again.
      recherche.stop();
      vue = true;
      delai = confirmation->GetDelai();
      // Either a real click on the cancel button or an immediate expiry, which spares the test the
      // wait of 5000 ms.
      if (cas.annuler)
        QTest::mouseClick(confirmation->BoutonDialogue(TQSBDBouton::QSBCancel), Qt::LeftButton, {},
                          QPoint(5, 5));
      else
        confirmation->Expirer();
      // The answer may have destroyed windows that this list still points to, so the walk ends
      // here.
      return;
    }
  });
  recherche.start();
  try {
    FClient->InstallerVersion(TypeVersion{24, 0, 6, 1});
  } catch (const Exception&) {
    // The call may end with the program's quit before its answer came.
  }
  ASSERT_TRUE(AttendreLigne(cas.ligne));
  // Without this check a stop answered by something other than the window would pass.
  EXPECT_TRUE(vue);
  EXPECT_EQ(delai, 5000u);
  EXPECT_TRUE(FQuestions->FTemporises.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ArretConfirmeDansLaFenetre,
    testing::Values(CasConfirmationSkin{"Annuler", true,
                                        "REFUS L'installation a été annulée par l'utilisateur."},
                    CasConfirmationSkin{"DelaiEcoule", false, "ARRET 1"}),
    [](const auto& AInfo) { return std::string(AInfo.param.nom); });

TEST_F(ClientMajAdministration, TheElevatedModePublishesItsClientForTheScreens) {
  // No option beyond the pipe and the output file: the test looks only at the client that gets
  // published.
  LancerService({});
  EnregistrerClientSvcMajGraphiqueEleve(
      CreerInformationApplicationServeurHttp(TypeVersion{24, 0, 5, 17}), Environnement());
  const TRef<IClientSvcMaj> client = TSingletonDictionnaireExtensions::Extension<IClientSvcMaj>();
  ASSERT_TRUE(client);
  EXPECT_TRUE(client->EstConnecte());
  // The fixture creates no ParametresMaj.xcfg, so the parameters expected here are the defaults.
  const TypeParamClientSvcMaj parametres = client->GetParam();
  EXPECT_TRUE(parametres.OptionsMaj == TypeOptionsSvcMaj{});
  EXPECT_EQ(parametres.HeureMaj, 0);
  EXPECT_FALSE(parametres.MajDemarrage);
  EXPECT_NE(dynamic_cast<TClientSvcMajGraphique*>(client.get()), nullptr);
}

// Records the interruptions it is asked for.
class TInterlocuteurPatience : public TInterlocuteur,
                               public virtual IInterlocuteurDistantServiceCommunication {
  CALVANE_CLASSE(TInterlocuteurPatience, TInterlocuteur)
  CALVANE_INTERFACES(TInterlocuteur, IInterlocuteurDistantServiceCommunication)

 public:
  TInterlocuteurPatience() : TInterlocuteur(1) {}
  // No call goes through this object in these tests; they only name it as the one being waited on.
  void InvoquerADistance(const TGUID&, const TGUID&, int32_t, TOctets&, TOctets&, uint32_t, bool,
                         TOctets&) override {}
  void InterrompreAppelSynchrone(int32_t ANumeroAppel, const std::string& AMessage) override {
    // The order is kept, because one test checks which call is interrupted first.
    FInterruptions.push_back(ANumeroAppel);
    FMessage = AMessage;
  }

  std::vector<int32_t> FInterruptions;
  std::string FMessage;
};

// The watcher with the clock the test sets.
class TPatienceEssai : public TPatienceInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TPatienceEssai, TPatienceInterlocuteurServiceCommunication)

 public:
  using TPatienceInterlocuteurServiceCommunication::TPatienceInterlocuteurServiceCommunication;
  // In milliseconds, and moved only by the tests: no time passes between two calls of Verifier
  // unless a test adds it.
  uint32_t FTick = 0;

 protected:
  uint32_t TickCount() override { return FTick; }
};

struct CasPatience {
  uint32_t duree;
  bool affichee;
};

// Shared by the TEST_P cases and by plain TEST_F tests. The latter run without a parameter and so
// must not call GetParam().
class PatienceAppels : public testing::TestWithParam<CasPatience> {
 protected:
  TEnvironnementCanal FEnv;
  TRef<TInstanciateurPatienceEnregistree> FInstanciateur =
      Creer<TInstanciateurPatienceEnregistree>();
  TRef<TInterlocuteurPatience> FInterlocuteur = Creer<TInterlocuteurPatience>();
};

TEST_P(PatienceAppels, OnlyACallOfMoreThanASecondShowsTheWindowUntilItsAnswer) {
  const TRef<TPatienceEssai> patience =
      Creer<TPatienceEssai>(true, TRef<IInstanciateurProgression>(FInstanciateur.get()));
  patience->FTick = 0xFFFFFF00u;  // the tick count wraps during the call
  patience->DebutAttente(TRef<IInterlocuteur>(FInterlocuteur.get()), 3);
  // For 1500 the sum wraps past 2^32 to 1244, since 0xFFFFFF00 is 256 short of it. The unsigned
  // difference 1244 - 0xFFFFFF00 still gives 1500, while a plain comparison of the two ticks would
  // see the clock go back.
  patience->FTick += GetParam().duree;
  patience->Verifier();
  // A second check must not open a second window for the same call.
  patience->Verifier();
  ASSERT_EQ(FInstanciateur->FPatiences.size(), GetParam().affichee ? 1u : 0u);
  EXPECT_EQ(patience->PatienceAffichee(), GetParam().affichee);
  if (!GetParam().affichee) return;
  const TQSPatienceOptions attendues{QSPOInfinie, QSPOAvecInterruption};
  EXPECT_EQ(FInstanciateur->FOptions[0], attendues);
  EXPECT_TRUE(FInstanciateur->FPatiences[0]->FVisible);
  // Ended with the same interlocutor and number as in DebutAttente. An answer hides the window and
  // interrupts nothing.
  patience->FinAttente(TRef<IInterlocuteur>(FInterlocuteur.get()), 3);
  EXPECT_FALSE(FInstanciateur->FPatiences[0]->FVisible);
  EXPECT_FALSE(patience->PatienceAffichee());
  EXPECT_TRUE(FInterlocuteur->FInterruptions.empty());
}

// The limit is strict: 1000 ms shows nothing. The test with 1001 further down holds the other side
// of it.
INSTANTIATE_TEST_SUITE_P(Cas, PatienceAppels,
                         testing::Values(CasPatience{900, false}, CasPatience{1000, false},
                                         CasPatience{1500, true}));

TEST_F(PatienceAppels, TheUsersInterruptionEndsEveryPendingCallOnce) {
  const TRef<TPatienceEssai> patience =
      Creer<TPatienceEssai>(true, TRef<IInstanciateurProgression>(FInstanciateur.get()));
  patience->DebutAttente(TRef<IInterlocuteur>(FInterlocuteur.get()), 3);
  // Two calls wait on the same interlocutor, yet one window serves both.
  patience->DebutAttente(TRef<IInterlocuteur>(FInterlocuteur.get()), 4);
  patience->FTick = 2000;
  patience->Verifier();
  ASSERT_EQ(FInstanciateur->FPatiences.size(), 1u);
  patience->Verifier();
  EXPECT_TRUE(FInterlocuteur->FInterruptions.empty());
  // Plays the user's interruption. The next Verifier interrupts both calls, the latest first, and
  // the one after it must not interrupt them again.
  FInstanciateur->FPatiences[0]->FInterrompu = true;
  patience->Verifier();
  patience->Verifier();
  EXPECT_EQ(FInterlocuteur->FInterruptions, (std::vector<int32_t>{4, 3}));
  EXPECT_EQ(FInterlocuteur->FMessage, "Appel interrompu sur demande de l'utilisateur");
}

TEST_F(PatienceAppels, AWindowThatCannotBeInterruptedIsOnlyInfinite) {
  const TRef<TPatienceEssai> patience =
      Creer<TPatienceEssai>(false, TRef<IInstanciateurProgression>(FInstanciateur.get()));
  patience->DebutAttente(TRef<IInterlocuteur>(FInterlocuteur.get()), 1);
  patience->FTick = 1001;
  patience->Verifier();
  ASSERT_EQ(FInstanciateur->FOptions.size(), 1u);
  EXPECT_EQ(FInstanciateur->FOptions[0], TQSPatienceOptions{QSPOInfinie});
}

// With no maker given nor registered, a long update call brings up the program's own skinned
// wait window, which the user may interrupt, and the answer takes it away.
TEST_F(PatienceAppels, WithoutAMakerTheProgramsSkinnedWaitWindowShows) {
  essai::AssurerApplicationAdmin();
  // A maker left registered by another test would be used instead of the default and make this
  // test meaningless.
  ASSERT_FALSE(TSingletonDictionnaireExtensions::Extension<IInstanciateurProgression>());
  const TRef<TPatienceEssai> patience = Creer<TPatienceEssai>(true);
  patience->DebutAttente(TRef<IInterlocuteur>(FInterlocuteur.get()), 3);
  patience->FTick = 1500;
  patience->Verifier();
  ASSERT_TRUE(patience->PatienceAffichee());
  // Hidden windows are left out, since a window taken away may be hidden and not yet deleted.
  const auto fenetresVisibles = [] {
    std::vector<TQSMerePatience*> fenetres;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
      if (auto* patience = dynamic_cast<TQSMerePatience*>(fenetre);
          patience != nullptr && patience->isVisible())
        fenetres.push_back(patience);
    return fenetres;
  };
  const std::vector<TQSMerePatience*> fenetres = fenetresVisibles();
  ASSERT_EQ(fenetres.size(), 1u);
  EXPECT_TRUE(fenetres[0]->AvecInterruption());
  EXPECT_NE(dynamic_cast<TQSCustomPatienceSkinnable*>(fenetres[0]), nullptr);
  patience->FinAttente(TRef<IInterlocuteur>(FInterlocuteur.get()), 3);
  EXPECT_FALSE(patience->PatienceAffichee());
  EXPECT_TRUE(fenetresVisibles().empty());
}

}  // namespace
}  // namespace calvane
