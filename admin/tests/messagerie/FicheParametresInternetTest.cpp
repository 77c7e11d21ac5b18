/*
 * Exercises the mail and SMS settings dialog: how settings are shown and read back, which entries
 * are demanded and in what order, and what its two test buttons report. The base fixture builds
 * the dialog over a recording message handler, and most tests follow the path Afficher, edit, then
 * Lire or Verifier. Two derived fixtures add what the connection tests need: a certificate setting
 * for SMTP, and gateway options plus the closing of the HTTP session for SMS. The servers run on
 * the loopback interface, so no outside network is used. The modal entry point is tested apart,
 * with a gesture prepared before the call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "admin/messagerie/CryptageSMS.h"
#include "admin/messagerie/FicheParametresInternet.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/FenetreModaleEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/essai/ServeurEssai.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/tests/internet/CertificatsEssai.h"
#include "shared/tests/internet/ServeurSmtpEssai.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSPuceTitre.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

// Runs the gesture on the modal window once it is on screen.
void QuandFicheInternetAffichee(std::function<void(QWidget&)> AGeste) {
  essai::QuandFenetreModaleAffichee(std::move(AGeste));
}

// A complete set of settings that passes Verifier as it stands; each test spoils only the entry it
// is about. TimeOut is in milliseconds, so 25000 appears as 25 seconds.
TypeParametresSmtp ParametresMessagerie() {
  TypeParametresSmtp parametres = ParametresSmtpDepart();
  parametres.NomServeur = "smtp.lycee.test";
  parametres.NomExpediteur = "Vie scolaire";
  parametres.AdresseExpediteur = "vs@lycee.test";
  parametres.AvecAuthentification = true;
  parametres.Identifiant.Creer("compte");
  parametres.MotDePasse.Creer("secret");
  parametres.TimeOut = 25000;
  return parametres;
}

class ParametresInternet : public testing::Test {
 protected:
  void SetUp() override {
    // Comes first because Qt cannot build a widget without an application object.
    essai::AssurerApplicationAdmin();
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
    FFiche = std::make_unique<TFicheParametresInternet>();
  }
  void TearDown() override {
    // The dialog is destroyed while the message handler is still registered, so its destruction
    // runs in the same surroundings as its life.
    FFiche.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

  TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  std::unique_ptr<TFicheParametresInternet> FFiche;
};

TEST_F(ParametresInternet, TheTimeOutShowsInSecondsAndReadsBackInMilliseconds) {
  FFiche->Afficher(ParametresMessagerie());
  TFrameParametresMessagerie& frame = FFiche->Frame();
  EXPECT_EQ(frame.RegletteTimeout().value(), 25);
  EXPECT_EQ(frame.LabelValeurTimeout().text(), "25 secondes");
  // Moving the slider must update the label at once. Reading back multiplies by 1000: 60 gives
  // 60000.
  frame.RegletteTimeout().setValue(60);
  EXPECT_EQ(frame.LabelValeurTimeout().text(), "60 secondes");
  const TypeParametresSmtp lus = FFiche->Lire();
  EXPECT_EQ(lus.TimeOut, 60000u);
  EXPECT_EQ(lus.NomServeur, "smtp.lycee.test");
  EXPECT_EQ(lus.Identifiant.EnClair(), "compte");
  EXPECT_EQ(lus.MotDePasse.EnClair(), "secret");
  EXPECT_TRUE(frame.PanelAuthentificationSMTP().isEnabled());
  FFiche->show();
  essai::GarderCaptureAdmin(FFiche.get(), "FicheParametresInternet");
}

TEST_F(ParametresInternet, WithoutAuthenticationTheStoredLoginAndPasswordAreNotShown) {
  TypeParametresSmtp parametres = ParametresMessagerie();
  // The login and password remain in the settings, but the dialog leaves both fields empty and the
  // panel disabled. Ticking the box enables the panel again without a new call to Afficher.
  parametres.AvecAuthentification = false;
  FFiche->Afficher(parametres);
  TFrameParametresMessagerie& frame = FFiche->Frame();
  EXPECT_TRUE(frame.EditNomCompteSMTP().text().isEmpty());
  EXPECT_TRUE(frame.EditMotDePasseSMTP().text().isEmpty());
  EXPECT_FALSE(frame.PanelAuthentificationSMTP().isEnabled());
  frame.CheckBoxRequiertAuthentification().SetChecked(true);
  EXPECT_TRUE(frame.PanelAuthentificationSMTP().isEnabled());
}

struct TCasTLS {
  // Becomes the suffix of the test name, so it must be unique among the cases and hold only
  // characters GoogleTest accepts there.
  const char* Nom;
  bool Implicite, Ignorer;
  bool Coche[3];  // implicit, STARTTLS, plain
  // What Lire must give back. It differs from the input only in the case where both switches are
  // set: true and true come back as true and false.
  bool LuImplicite, LuIgnorer;
};

// The inherited fixture supplies the dialog and WithParamInterface supplies GetParam, so each case
// starts with a fresh dialog.
class ModeTLS : public ParametresInternet, public testing::WithParamInterface<TCasTLS> {};

TEST_P(ModeTLS, TheModeShownIsTheOneReadBack) {
  TypeParametresSmtp parametres = ParametresMessagerie();
  parametres.TLSImplicite = GetParam().Implicite;
  parametres.IgnorerStartTls = GetParam().Ignorer;
  FFiche->Afficher(parametres);
  TFrameParametresMessagerie& frame = FFiche->Frame();
  // Checking the three buttons together also proves that exactly one is ticked, since each
  // expected row holds a single true.
  EXPECT_EQ(frame.rbTLSImplicite().Checked(), GetParam().Coche[0]);
  EXPECT_EQ(frame.rbTLSExplicite().Checked(), GetParam().Coche[1]);
  EXPECT_EQ(frame.rbIgnorerStartTls().Checked(), GetParam().Coche[2]);
  const TypeParametresSmtp lus = FFiche->Lire();
  EXPECT_EQ(lus.TLSImplicite, GetParam().LuImplicite);
  EXPECT_EQ(lus.IgnorerStartTls, GetParam().LuIgnorer);
}

// Implicit TLS with the STARTTLS switch too stays implicit: read back as plain, a confirmation
// would send the credentials in clear.
INSTANTIATE_TEST_SUITE_P(
    Cas, ModeTLS,
    testing::Values(TCasTLS{"StartTls", false, false, {false, true, false}, false, false},
                    TCasTLS{"Implicite", true, false, {true, false, false}, true, false},
                    TCasTLS{"EnClair", false, true, {false, false, true}, false, true},
                    TCasTLS{"ImpliciteEtIgnorer", true, true, {true, false, false}, true, false}),
    [](const testing::TestParamInfo<TCasTLS>& AInfo) { return AInfo.param.Nom; });

TEST_F(ParametresInternet, AnEmptyPortBecomesTheDefaultBeforeAnyOtherMessage) {
  TypeParametresSmtp parametres = ParametresMessagerie();
  // Two entries are wanting at once, the server name and, below, the port. Verifier repairs the
  // port to 25 without a message and then stops at the name, so one call shows both effects.
  parametres.NomServeur.clear();
  FFiche->Afficher(parametres);
  FFiche->Frame().EditPortSmtp().clear();
  EXPECT_FALSE(FFiche->Verifier());
  EXPECT_EQ(FFiche->Frame().EditPortSmtp().text(), "25");
  EXPECT_EQ(FMessages->FMessages,
            std::vector<std::string>{"Vous devez spécifier le nom ou l'adresse IP du serveur de "
                                     "messagerie dans la rubrique \"Courrier sortant (SMTP)\"."});
}

TEST_F(ParametresInternet, TheEntriesAreCheckedInTheirOrder) {
  TypeParametresSmtp parametres = ParametresMessagerie();
  parametres.NomExpediteur.clear();
  parametres.AdresseExpediteur.clear();
  FFiche->Afficher(parametres);
  // Verifier stops at the first missing entry: name and address are both empty here, but only the
  // name is reported. Each later step fills the entry just reported and calls again, giving four
  // refusals, four messages and then a success.
  EXPECT_FALSE(FFiche->Verifier());
  FFiche->EditName().setText("Vie scolaire");
  EXPECT_FALSE(FFiche->Verifier());
  FFiche->EditEmail().setText("vs@lycee.test");
  // The address for copies is demanded only once this box is ticked, which is why the final
  // success needs it filled in.
  FFiche->CBConserverUneCopie().SetChecked(true);
  EXPECT_FALSE(FFiche->Verifier());
  FFiche->EditAdresseDesCopies().setText("copies@lycee.test");
  // The login matters because the prepared settings ask for authentication. It is cleared only
  // now, so that the previous refusal concerns the copies alone.
  FFiche->Frame().EditNomCompteSMTP().clear();
  EXPECT_FALSE(FFiche->Verifier());
  FFiche->Frame().EditNomCompteSMTP().setText("compte");
  EXPECT_TRUE(FFiche->Verifier());
  EXPECT_EQ(FMessages->FMessages,
            (std::vector<std::string>{
                "Vous devez spécifier le nom de l'expéditeur.",
                "Vous devez spécifier l'adresse électronique de l'expéditeur.",
                "Vous devez spécifier l'adresse électronique de destination des copies.",
                "Vous devez spécifier un identifiant pour la connexion au serveur de "
                "messagerie."}));
}

TEST_F(ParametresInternet, WithoutProfilesTheFrameSitsFourPixelsBelowTheServerTitle) {
  FFiche->Afficher(ParametresMessagerie());
  // The dialog has not been shown, so isVisible would be false for every child; isVisibleTo tells
  // whether the button would appear along with its window.
  EXPECT_FALSE(FFiche->BtnRecuperationProfils().isVisibleTo(FFiche.get()));
  // QRect::bottom() is top + height - 1, the last row inside the title. Adding 1 gives the first
  // row below it, and 4 more the gap.
  EXPECT_EQ(FFiche->Frame().y(), FFiche->PuceParametresServeurSMTP().geometry().bottom() + 1 + 4);
}

TEST_F(ParametresInternet, ACancelledDialogLeavesTheSettingsUntouchedAConfirmedOneConfirms) {
  // EditerParametresInternet is called without the fixture's dialog, so that one is removed first
  // and leaves no second window of the same type.
  FFiche.reset();
  TypeParametresSmtp parametres = ParametresMessagerie();
  // Prepared before the call below, which does not return until the dialog closes. The cast to a
  // reference throws if the modal window is of another type.
  QuandFicheInternetAffichee([](QWidget& AFenetre) {
    auto& fiche = dynamic_cast<TFicheParametresInternet&>(AFenetre);
    fiche.EditName().setText("Autre nom");
    fiche.BtnAnnuler().OnClick(&fiche.BtnAnnuler());
  });
  // The edited name existed only in the dialog: after a cancel the caller's structure still holds
  // "Vie scolaire" and is not marked as confirmed.
  EXPECT_FALSE(EditerParametresInternet(parametres, nullptr, true));
  EXPECT_EQ(parametres.NomExpediteur, "Vie scolaire");
  EXPECT_FALSE(parametres.Confirmes);

  QuandFicheInternetAffichee([](QWidget& AFenetre) {
    auto& fiche = dynamic_cast<TFicheParametresInternet&>(AFenetre);
    fiche.EditName().setText("Autre nom");
    fiche.BtnValiderClick();
  });
  // Run on the same structure, so the change of name and of Confirmes can only come from this
  // confirmation.
  EXPECT_TRUE(EditerParametresInternet(parametres, nullptr, true));
  EXPECT_EQ(parametres.NomExpediteur, "Autre nom");
  EXPECT_TRUE(parametres.Confirmes);
}

class TestSmtp : public ParametresInternet {
 protected:
  void SetUp() override {
    // The base goes first to set up the application and the dialog. SSL_CERT_FILE then names the
    // test certificate as the one OpenSSL trusts by default.
    ParametresInternet::SetUp();
    ::setenv("SSL_CERT_FILE", KCertificatEssai.c_str(), 1);
  }
  // An environment variable belongs to the whole process; left in place, it would reach the tests
  // that run afterwards.
  void TearDown() override {
    ::unsetenv("SSL_CERT_FILE");
    ParametresInternet::TearDown();
  }
};

TEST_F(TestSmtp, AWholeSessionWithTheLoopbackServerIsReportedAsEstablished) {
  TServeurSmtpEssai::TOptions options;
  // The server offers no STARTTLS and the settings below ignore it, so the session runs in clear
  // and its lines can be compared as text.
  options.StartTls = false;
  TServeurSmtpEssai serveur(options);
  TypeParametresSmtp parametres = ParametresMessagerie();
  parametres.NomServeur = "localhost";
  parametres.PortTcpServeur = serveur.Serveur->Port();
  parametres.IgnorerStartTls = true;
  FFiche->Afficher(parametres);
  // Replaces the reading of the modifier keys, so the outcome does not depend on what is held down
  // on the keyboard during the run.
  FFiche->SetTouches([] { return Qt::KeyboardModifiers(); });
  FFiche->BtnTesterSmtpClick();
  ASSERT_EQ(FMessages->FTitres.size(), 1u);
  EXPECT_EQ(FMessages->FTitres[0],
            "La connexion avec le serveur de messagerie a pu être établie à partir de ce poste.");
  const std::vector<std::string> lignes = serveur.LignesRecues();
  // The login and password replies to AUTH LOGIN take indexes 2 and 3. QUIT directly follows MAIL
  // FROM, so neither a recipient nor a message is ever sent.
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_EQ(lignes[1], "AUTH LOGIN");
  EXPECT_EQ(lignes[4], "MAIL FROM: <vs@lycee.test>");
  EXPECT_EQ(lignes[5], "QUIT");
  // The test leaves the dialog's own confirmation as it was.
  EXPECT_FALSE(FFiche->Lire().Confirmes);
}

TEST_F(TestSmtp, AFailedSessionIsShownUnderItsCaption) {
  TServeurSmtpEssai serveur({});
  TypeParametresSmtp parametres = ParametresMessagerie();
  parametres.NomServeur = "localhost";
  parametres.PortTcpServeur = serveur.Serveur->Port();
  FFiche->Afficher(parametres);
  // Overwrites the working port that Afficher had filled in. The session then fails before any
  // exchange, which the server's empty list confirms.
  FFiche->Frame().EditPortSmtp().setText("pas un port");
  FFiche->SetTouches([] { return Qt::KeyboardModifiers(); });
  FFiche->BtnTesterSmtpClick();
  ASSERT_EQ(FMessages->FTitres.size(), 1u);
  EXPECT_EQ(FMessages->FTitres[0], "La connexion avec le serveur de messagerie a échoué");
  EXPECT_TRUE(serveur.LignesRecues().empty());
}

class TestSMS : public ParametresInternet {
 protected:
  // The dialog is destroyed by the base first, and only then is the shared HTTP session ended.
  void TearDown() override {
    ParametresInternet::TearDown();
    TSingletonSessionWinHttp::Finaliser();
  }
  TypeOptionsSMS Passerelle(uint16_t APort) {
    TypeOptionsSMS options;
    // Test mode sends requests to the server named here, which lets the loopback port take the
    // place of the gateway.
    options.ModeTest = true;
    options.NomServeurTest = "127.0.0.1";
    options.PortServeurTest = APort;
    return options;
  }
};

// A gateway that answers the due date, whatever the request, and counts the requests.
std::unique_ptr<TServeurEssai> PasserelleEcheance(int& ARequetes, const std::string& AReponse) {
  // The counter is captured by reference, so it must outlive the server; the tests declare it
  // first for that reason. The answer is copied and can be a temporary.
  return std::make_unique<TServeurEssai>([&ARequetes, AReponse](TConnexionEssai& c) {
    const std::string entete = c.LireJusquA("\r\n\r\n");
    const size_t p = entete.find("Content-Length: ");
    // Skips the 16 characters of "Content-Length: " and reads that many bytes, so the request is
    // fully consumed before the reply; stoul stops at the carriage return. Without the header no
    // body is read.
    if (p != std::string::npos) c.Lire(std::stoul(entete.substr(p + 16)));
    // Counted before the reply is written, so a client that has its answer finds the count already
    // up to date.
    ++ARequetes;
    std::string corps = AReponse;
    // Scrambled in place before the header is composed, so that Content-Length gives the size of
    // the bytes really sent.
    CrypterFlux(corps);
    c.Ecrire("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(corps.size()) +
             "\r\nConnection: close\r\n\r\n" + corps);
  });
}

TEST_F(TestSMS, TheSMSGroupIsShownBelowTheMailGroup) {
  // The button sits at another level of the widget tree, so its position is converted to the
  // client area's coordinates before the two heights are compared.
  EXPECT_TRUE(FFiche->GroupBoxSMS().isVisibleTo(FFiche->Client()));
  EXPECT_GT(FFiche->GroupBoxSMS().y(),
            FFiche->BtnTesterSmtp().mapTo(FFiche->Client(), QPoint()).y());
}

TEST_F(TestSMS, AGatewayThatAnswersIsReportedWhateverItsCode) {
  int requetes = 0;
  // A refused establishment still proves the gateway is reached.
  const auto serveur = PasserelleEcheance(
      requetes, "<ISMS VERSION=\"3.0\"><REPONSE>2</REPONSE><MESSAGE>x</MESSAGE></ISMS>");
  FFiche->SetOptionsSMS(Passerelle(serveur->Port()));
  // Replaces the check for Internet access, so the result does not depend on the machine that runs
  // the tests.
  FFiche->SetTesterAccesInternet([] { return true; });
  FFiche->BtnTesterSMSClick();
  EXPECT_EQ(requetes, 1);
  ASSERT_EQ(FMessages->FTitres.size(), 1u);
  EXPECT_EQ(FMessages->FTitres[0],
            "La communication avec le serveur de SMS a pu être établie à partir de ce poste");
}

TEST_F(TestSMS, AnUnreachableGatewayOrAnUnscrambledAnswerMakesSendingImpossible) {
  int requetes = 0;
  // The inner block starts a server only to learn a port number. Leaving the block destroys it, so
  // nothing listens there when the button is clicked.
  uint16_t fermee = 0;
  {
    const auto serveur = PasserelleEcheance(requetes, "");
    fermee = serveur->Port();
  }
  FFiche->SetOptionsSMS(Passerelle(fermee));
  FFiche->SetTesterAccesInternet([] { return true; });
  FFiche->BtnTesterSMSClick();
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  // This failure arrives as message text with an empty title, whereas the success above puts its
  // sentence in the title.
  EXPECT_EQ(FMessages->FMessages[0], "L'envoi de SMS est impossible");
  EXPECT_EQ(FMessages->FTitres[0], "");
}

TEST_F(TestSMS, WithoutInternetTheGatewayIsNotAsked) {
  int requetes = 0;
  // The gateway is really listening, so a count of zero proves that the access check comes first
  // and stops the test before any request. The dialog itself then shows no message.
  const auto serveur = PasserelleEcheance(requetes, "<ISMS/>");
  FFiche->SetOptionsSMS(Passerelle(serveur->Port()));
  FFiche->SetTesterAccesInternet([] { return false; });
  FFiche->BtnTesterSMSClick();
  EXPECT_EQ(requetes, 0);
  EXPECT_TRUE(FMessages->FMessages.empty());
}

}  // namespace
}  // namespace calvane
