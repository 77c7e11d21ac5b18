// The administration program's own dialogs, driven by keys and clicks off screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <future>
#include <string>

#include "admin/dialogues/DlgVerificationMDP.h"
#include "admin/dialogues/FicheMemo.h"
#include "admin/dialogues/Fiche_SaisieLibellesServeurAdministre.h"
#include "admin/dialogues/FrameAfficHtml.h"
#include "admin/dialogues/GestionRapportErreurAdminServeur.h"
#include "admin/serveurs/GestionASMessagesServeur.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/FenetreModaleEssai.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/erreurs/Exception.h"
#include "platform/essai/ServeurEssai.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "ui/controls/QSSkinMemo.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/ImplGestionMessageSimpleSkin.h"
#include "ui/dialogues/QSMessagesAvecDelai.h"
#include "ui/dialogues/QSMessagesNCheckBox.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/saisie/SourceSourisQt.h"

namespace calvane {
namespace {

void AssurerApplicationDialogues() {
  essai::AssurerApplicationAdmin();
}

void GarderCapture(QWidget* AControle, const QString& ANom) {
  essai::GarderCaptureAdmin(AControle, ANom);
}

// Runs the gesture on the modal window once it is on screen.
void QuandAffiche(std::function<void(QWidget&)> AGeste) {
  // Must be called before the modal call, which blocks until the window closes. The timer stops
  // itself before running the gesture, so each call serves one window; a second window needs a
  // call of its own.
  essai::QuandFenetreModaleAffichee(std::move(AGeste));
}

// The cast to a reference throws std::bad_cast when another window is on screen, so a gesture does
// not go on with the wrong type.
template <class T>
T& Comme(QWidget& AFenetre) {
  return dynamic_cast<T&>(AFenetre);
}

// Sends both a press and a release, near the top left corner, so that handlers of the press and of
// the click both run.
void Cliquer(QWidget* ABouton) {
  QTest::mouseClick(ABouton, Qt::LeftButton, {}, QPoint(5, 5));
}

class DlgVerificationMDPTest : public testing::Test {
 protected:
  void SetUp() override { AssurerApplicationDialogues(); }
};

// With the name fixed, its field is disabled and the focus starts on the password. An empty
// caption is replaced by "Identification".
TEST_F(DlgVerificationMDPTest, TheFixedUserNameComesBackWithThePasswordTyped) {
  QString caption;
  // Starts at the opposite of what is expected, so a gesture that never ran would make the test
  // fail.
  bool nomModifiable = true;
  bool fermeParEntree = false;
  QuandAffiche([&](QWidget& AFenetre) {
    auto& dialogue = Comme<TDlgVerificationMDP>(AFenetre);
    caption = dialogue.Caption();
    nomModifiable = dialogue.PUserName()->isEnabled();
    EXPECT_EQ(dialogue.focusWidget(), dialogue.EditMotDePasse());
    QTest::keyClicks(dialogue.EditMotDePasse(), "secret");
    GarderCapture(&dialogue, "mot_de_passe");
    // Enter moves to "Valider" without closing; a second Enter confirms
    QTest::keyClick(dialogue.EditMotDePasse(), Qt::Key_Return);
    // Noted between the two Enter keys: the first must leave the dialog open with the focus on the
    // button.
    fermeParEntree = !dialogue.isVisible();
    EXPECT_EQ(dialogue.focusWidget(), dialogue.BtnOK());
    QTest::keyClick(dialogue.BtnOK(), Qt::Key_Return);
  });
  // Filled beforehand to show that both values are overwritten and not appended to.
  std::string utilisateur = "avant", motDePasse = "avant";
  EXPECT_TRUE(TDlgVerificationMDP::Executer({}, {}, "SPR", true, utilisateur, motDePasse));
  EXPECT_EQ(caption, "Identification");
  EXPECT_FALSE(nomModifiable);
  EXPECT_FALSE(fermeParEntree);
  EXPECT_EQ(utilisateur, "SPR");
  EXPECT_EQ(motDePasse, "secret");
}

TEST_F(DlgVerificationMDPTest, CancellingGivesFalseAndEmptyValues) {
  struct Cas {
    const char* Nom;
    std::function<void(TDlgVerificationMDP&)> Geste;
  };
  // Three ways out that must give the same result: the button, the Escape key and the cross of the
  // title bar.
  const Cas cas[] = {
      {"Annuler", [](TDlgVerificationMDP& ADialogue) { Cliquer(ADialogue.BtnCancel()); }},
      {"Echap",
       [](TDlgVerificationMDP& ADialogue) { QTest::keyClick(&ADialogue, Qt::Key_Escape); }},
      {"Fermer",
       [](TDlgVerificationMDP& ADialogue) { ADialogue.BarreDeTitre()->OnFermerClick(nullptr); }},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    QString caption;
    QuandAffiche([&](QWidget& AFenetre) {
      auto& dialogue = Comme<TDlgVerificationMDP>(AFenetre);
      caption = dialogue.Caption();
      // Something is typed before leaving, so the empty password checked afterwards shows that the
      // entry was discarded.
      QTest::keyClicks(dialogue.EditMotDePasse(), "tape");
      un.Geste(dialogue);
    });
    // Cancelling must clear these, not leave them as they were.
    std::string utilisateur = "x", motDePasse = "y";
    EXPECT_FALSE(TDlgVerificationMDP::Executer("Serveur", "Pourquoi", "SPR", false, utilisateur,
                                               motDePasse));
    EXPECT_EQ(caption, "Serveur");
    EXPECT_TRUE(utilisateur.empty());
    EXPECT_TRUE(motDePasse.empty());
  }
}

// An input left open elsewhere is ended, as validated, by a press on either button, before the
// button acts; the keyboard ends none.
TEST_F(DlgVerificationMDPTest, APressOnAButtonFirstEndsTheInputInProgress) {
  struct Cas {
    const char* Nom;
    std::function<void(TDlgVerificationMDP&)> Geste;
    bool Resultat;
    // How many times the input in progress must be ended: once for a mouse press, 0 for the
    // keyboard.
    int Fins;
  };
  const Cas cas[] = {
      {"Valider", [](TDlgVerificationMDP& ADialogue) { Cliquer(ADialogue.BtnOK()); }, true, 1},
      {"Annuler", [](TDlgVerificationMDP& ADialogue) { Cliquer(ADialogue.BtnCancel()); }, false, 1},
      {"Entree",
       [](TDlgVerificationMDP& ADialogue) {
         QTest::keyClick(ADialogue.EditMotDePasse(), Qt::Key_Return);
         QTest::keyClick(ADialogue.BtnOK(), Qt::Key_Return);
       },
       true, 0},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    int fins = 0;
    bool ouvertePendantFin = false;
    TDlgVerificationMDP* ouverte = nullptr;
    // Plays an input left open elsewhere: the procedure counts its calls and notes whether the
    // dialog was still visible at that moment.
    GestionSaisieEnCours().DefinirProcedureFin([&] {
      ++fins;
      ouvertePendantFin = ouverte != nullptr && ouverte->isVisible();
      return false;
    });
    QuandAffiche([&](QWidget& AFenetre) {
      auto& dialogue = Comme<TDlgVerificationMDP>(AFenetre);
      // Set when the dialog is on screen; until then the pointer is null and the procedure reports
      // it as not open.
      ouverte = &dialogue;
      QTest::keyClicks(dialogue.EditMotDePasse(), "mdp");
      un.Geste(dialogue);
    });
    std::string utilisateur, motDePasse;
    EXPECT_EQ(TDlgVerificationMDP::Executer({}, {}, "SPR", true, utilisateur, motDePasse),
              un.Resultat);
    // The procedure refers to variables of this turn of the loop, so it must be taken out before
    // they go.
    GestionSaisieEnCours().DefinirProcedureFin(nullptr);
    EXPECT_EQ(fins, un.Fins);
    // Ended while the dialog still stood, before the button closed it.
    EXPECT_EQ(ouvertePendantFin, un.Fins > 0);
  }
}

// The same dialog is prepared twice, without and then with an explanation, and the two layouts are
// compared.
TEST_F(DlgVerificationMDPTest, TheRowsStackFromTheTopWithTheExplanationWhenGiven) {
  TDlgVerificationMDP dialogue;
  dialogue.Preparer({}, {}, "SPR", true);
  // The dialog is never shown, so isVisible would be false for each of its controls; isHidden
  // tells whether the label itself was hidden.
  EXPECT_TRUE(dialogue.LabelExplication()->isHidden());
  const int hauteur = dialogue.ClientHeight();
  const int nom = dialogue.PUserName()->y();
  dialogue.Preparer({}, "Le serveur demande le mot de passe du super-utilisateur.", "SPR", true);
  EXPECT_FALSE(dialogue.LabelExplication()->isHidden());
  EXPECT_EQ(dialogue.LabelExplication()->y(), 5);
  EXPECT_EQ(dialogue.LabelExplication()->x(), dialogue.EditMotDePasse()->x());
  // The label's height plus a gap of 4 is what the rest must move by: a label 30 high would lower
  // the name field by 34 and make the dialog 34 taller.
  const int explication = dialogue.LabelExplication()->height() + 4;
  EXPECT_EQ(dialogue.PUserName()->y(), nom + explication);
  EXPECT_EQ(dialogue.ClientHeight(), hauteur + explication);
}

class FicheSaisieLibellesTest : public testing::Test {
 protected:
  void SetUp() override { AssurerApplicationDialogues(); }
};

// The validate button follows the name field at each change: disabled when it is empty, enabled by
// a single character, disabled again once cleared. The description does not count.
TEST_F(FicheSaisieLibellesTest, AnEmptyNameCannotBeValidated) {
  TFicheSaisieLibellesServeurAdministre fiche;
  EXPECT_EQ(fiche.Caption(), QString::fromUtf8("Saisie des libellés du serveur"));
  EXPECT_EQ(fiche.ClientWidth(), 400);
  EXPECT_EQ(fiche.ClientHeight(), 114);
  fiche.Initialiser("", "une description");
  EXPECT_FALSE(fiche.BtnValider()->isEnabled());
  QTest::keyClicks(fiche.EditNom(), "L");
  EXPECT_TRUE(fiche.BtnValider()->isEnabled());
  fiche.EditNom()->clear();
  EXPECT_FALSE(fiche.BtnValider()->isEnabled());
  // Return does not validate an empty name
  QTimer::singleShot(0, &fiche, [&] {
    // The name is empty at this point, so this Return must do nothing; the one sent from the
    // description later, with a name present, closes the window.
    QTest::keyClick(fiche.EditNom(), Qt::Key_Return);
    EXPECT_TRUE(fiche.isVisible());
    QTest::keyClicks(fiche.EditNom(), "Lyc");
    // Inserted as text and not typed, which leaves "Lycée" in the field after the three keys
    // already sent.
    fiche.EditNom()->insert(QString::fromUtf8("ée"));
    GarderCapture(&fiche, "libelles");
    QTest::keyClick(fiche.EditDescription(), Qt::Key_Return);
  });
  EXPECT_EQ(fiche.ShowModal(), 1);
  EXPECT_EQ(fiche.GetNom(), QString::fromUtf8("Lycée"));
  EXPECT_EQ(fiche.GetDescriptif(), "une description");
}

// Saisir takes its two strings as starting values and writes to them on validation.
TEST_F(FicheSaisieLibellesTest, TheEntryGivesBackTheLabelsOnlyWhenValidated) {
  struct Cas {
    const char* Nom;
    std::function<void(TFicheSaisieLibellesServeurAdministre&)> Geste;
    bool Valide;
  };
  const Cas cas[] = {
      {"Valider",
       [](TFicheSaisieLibellesServeurAdministre& AFiche) { Cliquer(AFiche.BtnValider()); }, true},
      {"Annuler",
       [](TFicheSaisieLibellesServeurAdministre& AFiche) { Cliquer(AFiche.BtnAnnuler()); }, false},
      {"Fermer",
       [](TFicheSaisieLibellesServeurAdministre& AFiche) {
         AFiche.BarreDeTitre()->OnFermerClick(nullptr);
       },
       false},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    QString montre;
    QuandAffiche([&](QWidget& AFenetre) {
      auto& fiche = Comme<TFicheSaisieLibellesServeurAdministre>(AFenetre);
      // Read on opening, to check that the caller's name is shown.
      montre = fiche.GetNom();
      fiche.EditDescription()->setText("Salle 12");
      un.Geste(fiche);
    });
    // The description starts empty, so after a cancelled entry it must still be empty, although
    // "Salle 12" was typed.
    std::string nom = "Serveur", descriptif = "";
    EXPECT_EQ(TFicheSaisieLibellesServeurAdministre::Saisir(nom, descriptif), un.Valide);
    EXPECT_EQ(montre, "Serveur");
    EXPECT_EQ(descriptif, un.Valide ? "Salle 12" : "");
  }
}

// The page goes through the text browser of the frame, and its text is read back to check the
// accents. The third argument is shown after "Erreur : ", apart from the page.
TEST_F(FicheSaisieLibellesTest, AnHtmlPageShowsItsAccentsAndFollowsNoLink) {
  QString texte;
  QString message;
  // Starts true, so that only a frame that was really examined can turn it to false.
  bool liens = true;
  QString caption;
  QuandAffiche([&](QWidget& AFenetre) {
    auto& boite = Comme<TQSCustomBoiteDeDialogue>(AFenetre);
    caption = boite.Caption();
    auto* cadre = dynamic_cast<TFrameAfficHtml*>(boite.Cadre());
    ASSERT_NE(cadre, nullptr);
    texte = cadre->WebBrowser1()->toPlainText();
    message = cadre->MessageErreurComp()->text();
    // Covers both ways a text browser can follow a link: inside itself and through an outside
    // program.
    liens = cadre->WebBrowser1()->openLinks() || cadre->WebBrowser1()->openExternalLinks();
    GarderCapture(&boite, "message_html");
    // Closing the box is what lets AfficherMessageHtml return.
    Cliquer(boite.BoutonDialogue(TQSBDBouton::QSBFermer));
  });
  TFrameAfficHtml::AfficherMessageHtml(
      QString::fromUtf8("Mise à jour"), "Le service a répondu par une page.", "Réponse inattendue",
      QString::fromUtf8("<html><body><p>Accès refusé par le mandataire</p>"
                        "<a href=\"http://ailleurs.example/\">ailleurs</a></body></html>"));
  EXPECT_EQ(caption, QString::fromUtf8("Mise à jour"));
  EXPECT_TRUE(texte.contains(QString::fromUtf8("Accès refusé par le mandataire")));
  EXPECT_EQ(message, QString::fromUtf8("Erreur : Réponse inattendue"));
  EXPECT_FALSE(liens);
}

class RapportErreurTest : public testing::Test {
 protected:
  void SetUp() override { AssurerApplicationDialogues(); }

  struct TEnvoi {
    std::string Message;
    std::string Commentaire;
    std::chrono::system_clock::time_point Date;
  };

  // Makes a manager whose sender stores each report in FEnvois and whose clock gives FMaintenant.
  // Both functions hold the fixture's address, so the manager must not outlive the test.
  TGestionRapportErreurAdminServeur Gestion() {
    return TGestionRapportErreurAdminServeur(
        [this](std::exception_ptr AErreur, const std::string& ACommentaire,
               std::chrono::system_clock::time_point ADate) {
          // The exception is reduced to its message on the spot, which makes the reports easy to
          // compare.
          FEnvois.push_back(
              {TGestionRapportErreurAdminServeur::MessageErreur(AErreur), ACommentaire, ADate});
        },
        [this] { return FMaintenant; });
  }

  std::vector<TEnvoi> FEnvois;
  // A fixed instant, so the date of a report can be compared exactly.
  std::chrono::system_clock::time_point FMaintenant{std::chrono::seconds(1'800'000'000)};
};

// With a sender given, the box offers the report button beside the close button. Closing it must
// not call the sender.
TEST_F(RapportErreurTest, TheBoxClosedWithoutTheReportButtonSendsNothing) {
  QString titre;
  QuandAffiche([&](QWidget& AFenetre) {
    auto& boite = Comme<TQSInformationNCheckBox>(AFenetre);
    EXPECT_EQ(boite.Boutons(), (TQSBDBoutons{TQSBDBouton::QSBRappErr, TQSBDBouton::QSBFermer}));
    titre = boite.NCheckBox().TitreMessage();
    EXPECT_EQ(boite.NCheckBox().TexteMessage(), "La table est introuvable");
    GarderCapture(&boite, "rapport_erreur");
    Cliquer(boite.BoutonDialogue(TQSBDBouton::QSBFermer));
  });
  Gestion().OnGestionExceptionApplication(
      std::make_exception_ptr(Exception("La table est introuvable")));
  EXPECT_EQ(titre, "Une erreur est survenue");
  EXPECT_TRUE(FEnvois.empty());
}

// Cancelling the comment does not cancel the report: one is sent in both turns, with an empty
// comment in the first and the typed text in the second.
TEST_F(RapportErreurTest, TheReportGoesWithWhatWasTypedOrNothingWhenCancelled) {
  for (const bool annuler : {true, false}) {
    SCOPED_TRACE(annuler);
    // The fixture lives through both turns, so the first report must go before the second is
    // counted.
    FEnvois.clear();
    QString caption;
    QuandAffiche([&](QWidget& AFenetre) {
      auto& boite = Comme<TQSInformationNCheckBox>(AFenetre);
      // the entry opens over the box
      QuandAffiche([&](QWidget& AMemo) {
        auto& memo = Comme<TFicheMemo>(AMemo);
        caption = memo.Caption();
        QTest::keyClicks(memo.MemoTexte(), "menu");
        // Shift with Return adds a line, whereas Return alone validates; hence "menu\nexport" in
        // the report.
        QTest::keyClick(memo.MemoTexte(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(memo.MemoTexte(), "export");
        if (annuler) {
          Cliquer(memo.BtnAnnule());
        } else {
          GarderCapture(&memo, "memo");
          QTest::keyClick(memo.MemoTexte(), Qt::Key_Return);
        }
      });
      // The gesture for the entry is armed before this click, because the click opens the entry's
      // own modal loop and comes back once it is closed.
      Cliquer(boite.BoutonDialogue(TQSBDBouton::QSBRappErr));
    });
    Gestion().OnGestionExceptionApplication(std::make_exception_ptr(Exception("Panne")));
    EXPECT_EQ(caption, "Envoi du rapport d'erreur");
    ASSERT_EQ(FEnvois.size(), 1U);
    EXPECT_EQ(FEnvois[0].Message, "Panne");
    EXPECT_EQ(FEnvois[0].Commentaire, annuler ? "" : "menu\nexport");
    EXPECT_EQ(FEnvois[0].Date, FMaintenant);
  }
}

// A null sender leaves nothing to report to, so the report button is not offered at all.
TEST_F(RapportErreurTest, WithoutASenderTheBoxOnlyCloses) {
  TQSBDBoutons boutons;
  QuandAffiche([&](QWidget& AFenetre) {
    auto& boite = Comme<TQSInformationNCheckBox>(AFenetre);
    boutons = boite.Boutons();
    Cliquer(boite.BoutonDialogue(TQSBDBouton::QSBFermer));
  });
  TGestionRapportErreurAdminServeur(nullptr).OnGestionExceptionApplication(
      std::make_exception_ptr(Exception("Panne")));
  EXPECT_EQ(boutons, TQSBDBoutons{TQSBDBouton::QSBFermer});
}

// The size is remembered from one entry to the next, even when the first was cancelled: 620 by 240
// set on the first window must be the size of the second. Cancelling also leaves the caller's text
// as it was.
TEST_F(RapportErreurTest, TheEntryReopensAtItsLastSizeAndReadOnlyOnlyCancels) {
  QuandAffiche([&](QWidget& AFenetre) {
    AFenetre.resize(620, 240);
    Cliquer(Comme<TFicheMemo>(AFenetre).BtnAnnule());
  });
  std::string texte = "avant";
  EXPECT_FALSE(TFicheMemo::Saisir("Essai", "Texte", 0, 0, 0, texte, true, {}));
  EXPECT_EQ(texte, "avant");
  EXPECT_EQ(TFicheMemo::TailleRetenue(), QSize(620, 240));
  QSize taille;
  // Both flags start true and must be turned false by the read-only window.
  bool valider = true;
  bool memo = true;
  QuandAffiche([&](QWidget& AFenetre) {
    auto& fiche = Comme<TFicheMemo>(AFenetre);
    taille = fiche.size();
    valider = fiche.BtnValider()->isEnabled();
    memo = fiche.MemoTexte()->isEnabled();
    // The field and the validate button are disabled, so the focus goes to the cancel button.
    EXPECT_EQ(fiche.focusWidget(), fiche.BtnAnnule());
    // Enter cannot confirm a text that cannot be edited
    QTest::keyClick(fiche.MemoTexte(), Qt::Key_Return);
    EXPECT_TRUE(fiche.isVisible());
    Cliquer(fiche.BtnAnnule());
  });
  EXPECT_FALSE(TFicheMemo::Saisir("Essai", "Texte", 10, 10, 0, texte, false, {}));
  EXPECT_EQ(taille, QSize(620, 240));
  EXPECT_FALSE(valider);
  EXPECT_FALSE(memo);
}

// A limit of 4 cuts the typing itself: of "abcdef" the first four characters stay, and validation
// gives "abcd". The other entries of these tests pass 0 and are not cut.
TEST_F(RapportErreurTest, TheEntryKeepsToItsMaximumLength) {
  QuandAffiche([&](QWidget& AFenetre) {
    auto& fiche = Comme<TFicheMemo>(AFenetre);
    QTest::keyClicks(fiche.MemoTexte(), "abcdef");
    Cliquer(fiche.BtnValider());
  });
  std::string texte;
  EXPECT_TRUE(TFicheMemo::Saisir("Essai", "Texte", 0, 0, 4, texte, true, "Pourquoi"));
  EXPECT_EQ(texte, "abcd");
}

// The program's own manager makes the report document and posts it over HTTP to the endpoint
// that the common options name: here a listener of the loopback address.
TEST_F(RapportErreurTest, TheReportIsPostedToTheConfiguredEndpoint) {
  // Carries the request from the listener to the test. A promise takes one value, so the listener
  // is meant for a single request.
  std::promise<std::string> recue;
  TServeurEssai ecouteur([&recue](TConnexionEssai& AConnexion) {
    // Reads the header up to its blank line; the body is read afterwards, by its announced length.
    std::string requete = AConnexion.LireJusquA("\r\n\r\n");
    const size_t position = requete.find("Content-Length: ");
    if (position != std::string::npos)
      requete += AConnexion.Lire(std::stoul(requete.substr(position + 16)));
    // Answered before the value is set, so the sender has its reply before the test moves on to
    // its checks.
    AConnexion.Ecrire("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    recue.set_value(requete);
  });
  TypeOptionsCommunProduits& options = OptionsCommunProduits();
  // The options are shared by the whole program; the address found here is put back at the end of
  // the test.
  const TypeOptionsCommunProduits::TypeUrl avant = options.RapportErreurTest;
  options.RapportErreurTest = {true,
                               "http://127.0.0.1:" + std::to_string(ecouteur.Port()) + "/rapport"};
  const TRef<IInformationApplication> information =
      Creer<TInformationApplicationCV>(TypeVersion{24, 0, 5, 17}, GA_ADMINSERVEURHTTP);
  TQSBDBoutons boutons;
  QuandAffiche([&](QWidget& AFenetre) {
    auto& boite = Comme<TQSInformationNCheckBox>(AFenetre);
    boutons = boite.Boutons();
    QuandAffiche([&](QWidget& AMemo) {
      auto& memo = Comme<TFicheMemo>(AMemo);
      // Angle brackets would break the XML of the report. Each is expected back as a space, so
      // "page <journal>" arrives as "page  journal ", with two spaces in the middle.
      QTest::keyClicks(memo.MemoTexte(), "page <journal>");
      QTest::keyClick(memo.MemoTexte(), Qt::Key_Return);
    });
    Cliquer(boite.BoutonDialogue(TQSBDBouton::QSBRappErr));
  });
  {
    // A null sender in this form makes the manager post the report by itself. The inner block
    // drops the references to it before the options are restored.
    const TRef<TGestionRapportErreurAdminServeur> gestion =
        Creer<TGestionRapportErreurAdminServeur>(information, nullptr,
                                                 [this] { return FMaintenant; });
    const TRef<IGestionRapportErreur> interface(gestion.get());
    ASSERT_TRUE(interface);
    gestion->OnGestionExceptionApplication(std::make_exception_ptr(Exception("Panne")));
    // The order does not matter: if the request came in during the dialog, the promise already
    // holds it.
    std::future<std::string> requete = recue.get_future();
    // Waits at most 20 seconds, so a report that never arrives fails the test instead of blocking
    // it.
    ASSERT_EQ(requete.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const std::string texte = requete.get();
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // request begins.
    EXPECT_EQ(texte.rfind("POST /rapport HTTP/1.1\r\n", 0), 0U) << texte;
    EXPECT_NE(texte.find("Content-Type: application/xml"), std::string::npos) << texte;
    EXPECT_NE(texte.find("NomComposant=\"" + information->CodeGenre() + "\""), std::string::npos)
        << texte;
    EXPECT_NE(texte.find("<Numero>24</Numero><Numero>0</Numero><Numero>5</Numero>"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("<ClassName>Exception</ClassName>"), std::string::npos) << texte;
    EXPECT_NE(texte.find("<CauseTechnique>Panne</CauseTechnique>"), std::string::npos) << texte;
    // What the user typed, the markup taken out.
    EXPECT_NE(texte.find("<Commentaire>page  journal </Commentaire>"), std::string::npos) << texte;
    // The expected text comes from the same conversion function, so what is compared is the
    // instant given by the clock.
    EXPECT_NE(
        texte.find("<DateMachine>" + DateMachineRapportErreur(FMaintenant) + "</DateMachine>"),
        std::string::npos)
        << texte;
  }
  options.RapportErreurTest = avant;
  EXPECT_EQ(boutons, (TQSBDBoutons{TQSBDBouton::QSBRappErr, TQSBDBouton::QSBFermer}));
}

// Uses the skinned message manager, not a recorder, so that real windows open and can be read. Two
// messages are queued before anything is shown, then a single refresh must show both in the order
// they were added.
TEST_F(RapportErreurTest, TheServersMessagesShowOneAfterTheOtherInTimedWindows) {
  const TRef<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(
      TRef<IGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(true).get()));
  // The stack must be in the dictionary before the messages are shown, and is taken out at the end
  // because the dictionary outlives this test.
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  const TRef<TGestionASMessagesServeur> messages = Creer<TGestionASMessagesServeur>([] {});
  // The text comes first and the title second; the windows are read back as title, text and delay.
  messages->SurAjoutMessage("Base chargée", "Info");
  messages->SurAjoutMessage("Publication", "Espaces");
  std::vector<std::string> vus;
  // Held in a named std::function so that the gesture can refer to itself and be armed again for
  // the next window.
  std::function<void(QWidget&)> fermer = [&](QWidget& AFenetre) {
    auto& fenetre = Comme<TQSInformationNCheckBoxAvecDelai>(AFenetre);
    vus.push_back(fenetre.NCheckBox().TitreMessage().toStdString() + "|" +
                  fenetre.NCheckBox().TexteMessage().toStdString() + "|" +
                  std::to_string(fenetre.GetDelai()));
    if (vus.size() == 1) {
      GarderCapture(&fenetre, "message_serveur");
      // Armed before the first window is closed, since the second opens as soon as the first has
      // gone. After the second window nothing is armed, so no timer is left waiting.
      QuandAffiche(fermer);
    }
    Cliquer(fenetre.BoutonDialogue(TQSBDBouton::QSBFermer));
  };
  QuandAffiche(fermer);
  // Blocks until both windows are closed.
  TAfficheurMessagesServeurAS(*messages, [] { return false; }).Actualiser();
  EXPECT_EQ(vus,
            (std::vector<std::string>{"Info|Base chargée|10000", "Espaces|Publication|10000"}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

}  // namespace
}  // namespace calvane
