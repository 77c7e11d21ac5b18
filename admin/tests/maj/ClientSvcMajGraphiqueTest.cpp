/*
 * Drives the graphical update client through its public calls, with a scripted low-level client
 * beneath it and a scripted message handler in front of it. The fixture registers the handler for
 * message requests and hands the low-level client to the object under test. A test sets the fields
 * of both doubles, starts a search or an offer, then compares two logs: the texts shown and the
 * calls that act, in order. Answers must be queued before the call, because the questions are
 * answered while it runs. The last test puts the program's real dialogs above the recorder and
 * clicks in them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "admin/maj/ClientSvcMajGraphique.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/administration/I_ErreurTypeMimeNonValide.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/ImplGestionMessageSimpleSkin.h"
#include "ui/dialogues/QSMessagesNCheckBox.h"

namespace calvane {
namespace {

// The scripted client reports KPropre as the running version. KPlusRecente wins on its third
// number (6 against 5) although its last is lower (1 against 17), so a comparison must stop at the
// first difference.
const TypeVersion KPropre{24, 0, 5, 17};
const TypeVersion KPlusRecente{24, 0, 6, 1};

// The messages shown, each question (a modal Yes/No confirmation) answered from a queue (no
// answer left: no); a message asked not to be shown is not kept.
class TQuestionsEnregistrees : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t AAfficher, const std::string& AMessage, const std::string&,
                        int32_t AGenre, uint16_t ABoutons, int32_t, bool, bool AModal) override {
    // Returns before the queue is touched: a hidden message counts as accepted and uses up no
    // scripted answer.
    if (AAfficher == 0) return KReponseOui;
    // The genre, the two buttons and the modal flag must all match to earn the "? " prefix. A
    // question shown without modality would be logged with "! " and fail the tests that compare
    // the whole text.
    const bool question = AGenre == KGenreMessageQuestion && ABoutons == KBoutonsOuiNon && AModal;
    FMessages.push_back((question ? "? " : "! ") + AMessage);
    // Plain information messages take an answer from the queue too, so a test that expects one
    // before a question has to queue an extra entry for it.
    if (FReponses.empty()) return KReponseNon;
    const int32_t reponse = FReponses.front();
    FReponses.pop_front();
    return reponse;
  }
  // Timed messages get their own "~ " prefix and never consume an answer.
  int32_t MessageTemporise(const std::string& AMessage, const std::string&, int32_t, int32_t,
                           uint16_t, bool) override {
    FMessages.push_back("~ " + AMessage);
    return 0;
  }

  std::deque<int32_t> FReponses;
  std::vector<std::string> FMessages;
};

// A download error that carries the body of the reply as well as a message, so that the client can
// show the page instead of a plain text.
class TErreurMime : public TErreur, public virtual IErreurTypeMimeNonValide {
  CALVANE_INTERFACES(TErreur, IErreurTypeMimeNonValide)

 public:
  std::string GetMessage() override { return "Type de contenu inattendu : text/html"; }
  std::string GetContenuReponse() override { return "<html>Proxy</html>"; }
};

// A low-level client that answers from its fields and writes down each call that acts.
class TClientBasNiveauEssai : public TObjetInterfacable, public virtual IClientBasNiveauSvcMaj {
  CALVANE_INTERFACES(TObjetInterfacable, IClientBasNiveauSvcMaj)

 public:
  TRef<IInformationApplication> GetInformationApplication() override {
    return Creer<TInformationApplicationCV>(KPropre, GA_ADMINSERVEURHTTP);
  }
  TypeParamClientSvcMaj GetParam() override { return FParam; }
  void SetParam(const TypeParamClientSvcMaj& AParam) override { FParam = AParam; }
  bool EstConnecte() override { return true; }
  bool EstLancePourMaj() override { return false; }
  TypeVersion GetMeilleureVersion() override { return FMeilleure; }
  // Only this setter writes to the log. Tests that prepare FMeilleure by assigning the field leave
  // no trace, so a "meilleure" entry comes from the client under test.
  void SetMeilleureVersion(const TypeVersion& AVersion) override {
    FMeilleure = AVersion;
    FAppels.push_back("meilleure " + AVersion.EnChaine());
  }
  TypeVersion ChercherDerniereVersion(bool AForcer) override {
    FAppels.push_back(std::string("chercher ") + (AForcer ? "1" : "0"));
    // The call is logged before the exception leaves, which lets a test see that the search was
    // tried even though it gave no version.
    if (FAbandonRecherche)
      throw EAbort("La connexion avec le service de mise à jour n'est pas établie.");
    return FDerniere;
  }
  // One flag answers for whatever version is asked about; a test cannot make one version
  // downloaded and another not.
  bool VersionDisponible(const TypeVersion&) override { return FDisponible; }
  void TelechargerVersion(const TypeVersion& AVersion) override {
    FAppels.push_back("telecharger " + AVersion.EnChaine());
    // Logged first, then thrown as a result object wrapped in EResultat, so the error travels with
    // its interfaces and the HTML body stays reachable.
    if (FErreurTelechargement) throw EResultat(TRef<IResultat>(Creer<TErreurMime>().get()));
  }
  int32_t NombreAutresClientsDeMemeExecutable() override { return FAutres; }
  void InstallerVersion(const TypeVersion& AVersion) override {
    FAppels.push_back("installer " + AVersion.EnChaine());
  }
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const std::string&) override { return true; }
  std::string GetJournal(const std::string&, int32_t) override { return {}; }
  bool InstallerVersionAEchoue(const TypeVersion&, int32_t) override { return false; }
  void Demarrer() override {}
  void Connecter() override {}
  void AttendreConnexionServiceMaj() override {}
  void Abonner(const TRef<IAbonneClientBasNiveauSvcMaj>&) override {}
  void Desabonner(const TRef<IAbonneClientBasNiveauSvcMaj>&) override {}

  TypeParamClientSvcMaj FParam;
  TypeVersion FMeilleure;
  TypeVersion FDerniere;
  bool FDisponible = false;
  bool FAbandonRecherche = false;
  bool FErreurTelechargement = false;
  int32_t FAutres = 0;
  std::vector<std::string> FAppels;
};

class ClientSvcMajGraphique : public testing::Test {
 protected:
  // The recorder goes on the stack and the stack into the extension dictionary, where message
  // requests find it. The HTML callback stands in for the dialog and joins title, error and page
  // with '|'; its second argument is dropped.
  void SetUp() override {
    FPile->Empiler(TRef<IGestionMessageSimple>(FQuestions.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
    FClient->SetAfficherMessageHtml([this](const std::string& ATitre, const std::string&,
                                           const std::string& AErreur, const std::string& AHtml) {
      FPagesHtml.push_back(ATitre + "|" + AErreur + "|" + AHtml);
    });
  }
  // The dictionary is a singleton that outlives the fixture, so the entry has to go before the
  // next test registers its own stack.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

  TRef<TQuestionsEnregistrees> FQuestions = Creer<TQuestionsEnregistrees>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  // Must stay declared before FClient, whose initialiser uses it: members are built in declaration
  // order.
  TRef<TClientBasNiveauEssai> FBasNiveau = Creer<TClientBasNiveauEssai>();
  TRef<TClientSvcMajGraphique> FClient =
      Creer<TClientSvcMajGraphique>(TRef<IClientBasNiveauSvcMaj>(FBasNiveau.get()), false);
  std::vector<std::string> FPagesHtml;
};

TEST_F(ClientSvcMajGraphique, ByHandAtTheNewestVersionSaysSoTheAutomaticSearchSaysNothing) {
  // This option is what makes the client ask for the latest version; the tests that leave it out
  // log no "chercher" entry.
  FBasNiveau->FParam.OptionsMaj.Inclure(osmDerniereVersion);
  FBasNiveau->FDerniere = KPropre;
  FClient->RechercherMiseAJour();
  EXPECT_EQ(FQuestions->FMessages,
            std::vector<std::string>{"! Vous disposez déjà de la dernière version."});
  // A search by hand is forced ("1"), and its result is stored as the best version even when it
  // equals the running one.
  EXPECT_EQ(FBasNiveau->FAppels, (std::vector<std::string>{"chercher 1", "meilleure 24.0.5.17"}));
  FQuestions->FMessages.clear();
  // With start updates on, the silence below comes from there being nothing newer and not from the
  // automatic offer being switched off.
  FBasNiveau->FParam.MajDemarrage = true;
  FClient->ProposerDerniereVersion(true);
  EXPECT_TRUE(FQuestions->FMessages.empty());
}

TEST_F(ClientSvcMajGraphique, ADownloadedVersionIsOfferedForInstallationAndNotDownloadedAgain) {
  // The best version is already known and already downloaded, so a single yes leads straight to
  // "installer", with neither "chercher" nor "telecharger" in the log.
  FBasNiveau->FMeilleure = KPlusRecente;
  FBasNiveau->FDisponible = true;
  FQuestions->FReponses = {KReponseOui};
  FClient->RechercherMiseAJour();
  EXPECT_EQ(FQuestions->FMessages,
            std::vector<std::string>{
                "? Une version plus récente est disponible. Voulez-vous l'installer ?"});
  EXPECT_EQ(FBasNiveau->FAppels,
            (std::vector<std::string>{"meilleure 24.0.6.1", "installer 24.0.6.1"}));
}

TEST_F(ClientSvcMajGraphique, OtherInstancesAreAskedAboutAndARefusalLeavesTheVersionDownloaded) {
  FBasNiveau->FParam.OptionsMaj.Inclure(osmDerniereVersion);
  FBasNiveau->FDerniere = KPlusRecente;
  FBasNiveau->FAutres = 2;
  FQuestions->FReponses = {KReponseOui, KReponseNon};
  FClient->RechercherMiseAJour();
  ASSERT_EQ(FQuestions->FMessages.size(), 2u);
  EXPECT_EQ(FQuestions->FMessages[0],
            "? Voulez-vous télécharger et installer une version plus récente ?");
  // Searched for as a fragment because the sentence begins with words this test does not fix.
  EXPECT_NE(FQuestions->FMessages[1].find("est lancé plusieurs fois. Acceptez-vous l'arrêt des "
                                          "autres processus pour mise à jour ?"),
            std::string::npos);
  EXPECT_EQ(FBasNiveau->FAppels,
            (std::vector<std::string>{"chercher 1", "meilleure 24.0.6.1", "telecharger 24.0.6.1"}));
}

TEST_F(ClientSvcMajGraphique, AProxysPageDuringTheDownloadOpensTheHtmlDialog) {
  FBasNiveau->FMeilleure = KPlusRecente;
  FBasNiveau->FErreurTelechargement = true;
  FQuestions->FReponses = {KReponseOui};
  FClient->RechercherMiseAJour();
  ASSERT_EQ(FPagesHtml.size(), 1u);
  // Cuts the joined record at its first '|' to isolate the title. The page is then looked for with
  // its leading '|', which shows it fills the last field from its start; the error text between
  // them is left unchecked.
  EXPECT_EQ(FPagesHtml[0].substr(0, FPagesHtml[0].find('|')), "Mise à jour impossible");
  EXPECT_NE(FPagesHtml[0].find("|<html>Proxy</html>"), std::string::npos);
  EXPECT_EQ(FQuestions->FMessages.size(), 1u);  // the question alone
}

TEST_F(ClientSvcMajGraphique, AnIncompatibleVersionIsAlwaysAskedARefusalInstallsNothing) {
  // Neither start updates nor a downloaded version is set, yet the question comes, unlike the
  // automatic offer, which passes true as second argument. The empty queue answers no; the version
  // has by then been stored as the best one, and nothing is downloaded.
  FClient->ProposerVersion(KPlusRecente, false, true);
  EXPECT_EQ(FQuestions->FMessages,
            std::vector<std::string>{"? Cette version ne vous permet pas de vous connecter.\n"
                                     "Voulez-vous télécharger et installer une version plus "
                                     "récente ?"});
  EXPECT_EQ(FBasNiveau->FAppels, std::vector<std::string>{"meilleure 24.0.6.1"});
}

TEST_F(ClientSvcMajGraphique, TheAutomaticOfferIsSilentWithoutStartUpdatesOrADownloadedVersion) {
  // Opens the two conditions one at a time: first neither holds, then start updates alone, then a
  // downloaded version as well. The messages add up over the calls, so the final count of 1
  // belongs to the third.
  FClient->ProposerVersion(KPlusRecente, true, true);
  FBasNiveau->FParam.MajDemarrage = true;
  FClient->ProposerVersion(KPlusRecente, true, true);
  EXPECT_TRUE(FQuestions->FMessages.empty());
  FBasNiveau->FDisponible = true;
  FClient->ProposerVersion(KPlusRecente, true, true);
  EXPECT_EQ(FQuestions->FMessages.size(), 1u);
}

TEST_F(ClientSvcMajGraphique, AnAbortedSearchEndsSilently) {
  FBasNiveau->FParam.OptionsMaj.Inclure(osmDerniereVersion);
  // The EAbort must be absorbed by the client: if it escaped, the test would fail, and if it were
  // reported, a message would be logged. No "meilleure" entry follows, since the search returned
  // no version.
  FBasNiveau->FAbandonRecherche = true;
  FClient->RechercherMiseAJour();
  EXPECT_TRUE(FQuestions->FMessages.empty());
  EXPECT_EQ(FBasNiveau->FAppels, std::vector<std::string>{"chercher 1"});
}

// The program's own dialogs: the installation question is a Yes/No confirmation the user
// answers, and "&Oui" installs.
TEST_F(ClientSvcMajGraphique, TheQuestionIsTheProgramsConfirmationWhoseYesInstalls) {
  essai::AssurerApplicationAdmin();
  const TRef<TGestionMessageSimpleSkin> messages = Creer<TGestionMessageSimpleSkin>(true);
  // Pushed above the recorder, so the real dialogs receive the question. The recorder stays
  // underneath, and its empty list at the end confirms that it was bypassed.
  FPile->Empiler(TRef<IGestionMessageSimple>(messages.get()));
  FBasNiveau->FMeilleure = KPlusRecente;
  FBasNiveau->FDisponible = true;
  TQSBDBoutons boutons;
  QString caption;
  QTimer recherche;
  // The search blocks inside the modal dialog's own event loop, so the click has to come from a
  // timer that fires within that loop. It looks through the top-level windows at each tick until
  // the confirmation is visible.
  QObject::connect(&recherche, &QTimer::timeout, [&] {
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
      auto* confirmation = dynamic_cast<TQSConfirmationNCheckBox*>(fenetre);
      if (confirmation == nullptr || !confirmation->isVisible()) continue;
      // Stopped before the click, so that no further tick can find the dialog again while it
      // closes. Buttons and text are also read first, as the click ends the dialog.
      recherche.stop();
      boutons = confirmation->Boutons();
      caption = confirmation->NCheckBox().TexteMessage();
      QTest::mouseClick(confirmation->BoutonDialogue(TQSBDBouton::QSBYes), Qt::LeftButton, {},
                        QPoint(5, 5));
      return;
    }
  });
  recherche.start(0);
  FClient->RechercherMiseAJour();
  // Covers the case where no confirmation appeared and the timer is still running; the caption
  // then stays empty and the checks below fail.
  recherche.stop();
  EXPECT_EQ(boutons, (TQSBDBoutons{TQSBDBouton::QSBYes, TQSBDBouton::QSBNo}));
  EXPECT_EQ(caption, "Une version plus récente est disponible. Voulez-vous l'installer ?");
  EXPECT_EQ(FBasNiveau->FAppels,
            (std::vector<std::string>{"meilleure 24.0.6.1", "installer 24.0.6.1"}));
  EXPECT_TRUE(FQuestions->FMessages.empty());
}

}  // namespace
}  // namespace calvane
