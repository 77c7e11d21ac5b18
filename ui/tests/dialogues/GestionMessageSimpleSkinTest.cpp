/*
 * Checks the message service that shows skinned windows: its answers, captions, widths, borrowed
 * controls and timed messages. The calls block until their window closes, so a test first creates
 * a TUtilisateur, whose timer waits for the modal window, records its state and performs a gesture
 * on it. The fixture registers a service stack in the global extension dictionary for the free
 * functions, while some tests call a service object directly. After the call returns, the test
 * compares the answer with what the simulated user saw.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/dialogues/ImplGestionMessageSimpleSkin.h"
#include "ui/dialogues/QSMessagesAvecDelai.h"
#include "ui/dialogues/QSSkinCadreNCheckBox.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using enum TQSBDBouton;
using D = TSingletonDictionnaireExtensions;

// What the user does with the window that comes on screen.
using TGeste = std::function<void(TQSCustomBoiteDeDialogue&)>;

// The result is null both when no modal window is up and when the one on screen is of another
// type.
TQSCustomBoiteDeDialogue* FenetreAffichee() {
  return dynamic_cast<TQSCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
}

// Runs the gesture on the first message window on screen, keeping what it saw.
class TUtilisateur {
 public:
  // The closure keeps this, so the object must stay in place while the timer runs. The timer is a
  // member and stops when the object is destroyed.
  explicit TUtilisateur(TGeste AGeste) : FGeste(std::move(AGeste)) {
    QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
      TQSCustomBoiteDeDialogue* fenetre = FenetreAffichee();
      if (!fenetre || !fenetre->isVisible() || FFait) return;
      // Set before the gesture, because a gesture can process events and let the timer fire again;
      // the guard then keeps it from running twice.
      FFait = true;
      FBoutons = fenetre->Boutons();
      FCaption = fenetre->Caption();
      for (int i = 1; i < KNombreBoutonsDialogue; ++i) {
        const auto bouton = static_cast<TQSBDBouton>(i);
        // Testing that the button exists matters: without it, a missing button and an absent focus
        // widget would both be null and compare equal.
        if (fenetre->BoutonDialogue(bouton) &&
            fenetre->focusWidget() == fenetre->BoutonDialogue(bouton))
          FFocus = bouton;
      }
      // The guarded pointer turns null when the window is destroyed, which lets a test check that
      // the window was freed.
      FFenetre = fenetre;
      if (FGeste) FGeste(*fenetre);
    });
    // With an interval of 0 the timer fires whenever the event loop is idle, so it keeps looking
    // until a window appears.
    FMinuterie.start(0);
  }

  bool FFait = false;
  TQSBDBoutons FBoutons;
  QString FCaption;
  TQSBDBouton FFocus = TQSBDBouton::QSBAucun;
  QPointer<TQSCustomBoiteDeDialogue> FFenetre;

 private:
  TGeste FGeste;
  QTimer FMinuterie;
};

// The button must be in the window's set, since the lookup gives null for one that has no button.
TGeste Cliquer(TQSBDBouton ABouton) {
  return [ABouton](TQSCustomBoiteDeDialogue& AFenetre) {
    QTest::mouseClick(AFenetre.BoutonDialogue(ABouton), Qt::LeftButton, {}, QPoint(5, 5));
  };
}

TGeste Touche(Qt::Key ATouche) {
  return [ATouche](TQSCustomBoiteDeDialogue& AFenetre) { QTest::keyClick(&AFenetre, ATouche); };
}

class GestionMessageSimpleSkinTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    FPile = Creer<TPileGestionMessageSimple>(
        TRef<IGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(true).get()));
    // The dictionary is shared by the whole process, so the entry added here is removed in
    // TearDown; otherwise the next test would inherit this stack.
    D::AjouterExtension(IPileGestionMessageSimple::IID, TRef<IInterface>(FPile.get()));
  }
  void TearDown() override { D::SupprimerExtension(IPileGestionMessageSimple::IID); }

  TRef<TPileGestionMessageSimple> FPile;
};

struct CasReponse {
  const char* Nom;
  int32_t Genre;
  // A bit mask of the buttons asked for; Attendus is the set that the window should end up with.
  uint16_t Boutons;
  TQSBDBoutons Attendus;
  TGeste Geste;
  int32_t Reponse;
  // QSBAucun here means that the focus is not checked for this case, not that no button has it.
  TQSBDBouton Focus;
};

TEST_F(GestionMessageSimpleSkinTest, EachKindAndButtonSetAnswersThePressedButton) {
  // A lone OK is shown as QSBFermer and still answers 1. Bits 5 and 8 yield no button, so that
  // window is left by Escape with 1, whereas bits 4, 6 and 7 give the three buttons of the last
  // case.
  const CasReponse cas[] = {
      {"oui", 1, KBoutonsOuiNon, {QSBYes, QSBNo}, Cliquer(QSBYes), 6, QSBYes},
      {"non", 1, KBoutonsOuiNon, {QSBYes, QSBNo}, Cliquer(QSBNo), 7, QSBYes},
      {"echap oui/non", 1, KBoutonsOuiNon, {QSBYes, QSBNo}, Touche(Qt::Key_Escape), 7, QSBYes},
      {"valider", 5, KBoutonsOKAnnuler, {QSBOK, QSBCancel}, Cliquer(QSBOK), 1, QSBAucun},
      {"annuler", 5, KBoutonsOKAnnuler, {QSBOK, QSBCancel}, Cliquer(QSBCancel), 2, QSBAucun},
      {"echap valider",
       5,
       KBoutonsOKAnnuler,
       {QSBOK, QSBCancel},
       Touche(Qt::Key_Escape),
       2,
       QSBAucun},
      {"fermer seul", 5, KBoutonsOK, {QSBFermer}, Cliquer(QSBFermer), 1, QSBAucun},
      {"information", 3, KBoutonsOK, {QSBFermer}, Cliquer(QSBFermer), 1, QSBFermer},
      {"erreur", 0, KBoutonsOK, {QSBFermer}, Touche(Qt::Key_Escape), 1, QSBFermer},
      {"sans bouton", 5, 0, {}, Touche(Qt::Key_Escape), 1, QSBAucun},
      {"membres sans bouton", 2, (1 << 5) | (1 << 8), {}, Touche(Qt::Key_Escape), 1, QSBAucun},
      {"reessayer et tous",
       2,
       (1 << 4) | (1 << 6) | (1 << 7),
       {QSBRetry, QSBYesToAll, QSBNoToAll},
       Cliquer(QSBYesToAll),
       14,
       QSBAucun},
  };
  for (const CasReponse& un : cas) {
    SCOPED_TRACE(un.Nom);
    TUtilisateur utilisateur(un.Geste);
    EXPECT_EQ(MessageSimple(1, "Le message", "Le titre", un.Genre, un.Boutons, 0, false, true),
              un.Reponse);
    // Stops here if no window was seen, since the recorded values below would be mere defaults.
    ASSERT_TRUE(utilisateur.FFait);
    EXPECT_EQ(utilisateur.FBoutons, un.Attendus);
    if (un.Focus != QSBAucun) EXPECT_EQ(utilisateur.FFocus, un.Focus);
    // the window of a modal message is freed on return
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(utilisateur.FFenetre.isNull());
  }
}

TEST_F(GestionMessageSimpleSkinTest, NothingShownAnswersOneForInformationsAndSixOtherwise) {
  TUtilisateur utilisateur(nullptr);
  // The first argument of 0 keeps the message off the screen. Kinds 3 and 4 then answer 1 and the
  // others 6, whatever the buttons.
  for (const auto& [genre, reponse] : {std::pair{0, 6}, std::pair{1, 6}, std::pair{2, 6},
                                       std::pair{3, 1}, std::pair{4, 1}, std::pair{5, 6}})
    EXPECT_EQ(MessageSimple(0, "m", "t", genre, KBoutonsOuiNon, 0, false, true), reponse) << genre;
  // Gives the timer a chance to fire; without it FFait would stay false even if a window had been
  // left open.
  QCoreApplication::processEvents();
  EXPECT_FALSE(utilisateur.FFait);
}

TEST_F(GestionMessageSimpleSkinTest, EachKindShowsItsTextAndCaption) {
  struct Cas {
    int32_t Genre;
    QString Caption;
    QString TitreMessage;
  };
  // For kinds 0, 1 and 3 the window has a fixed caption and the title moves into the message. For
  // kinds 4 and 5 the title becomes the caption and the message has none.
  for (const Cas& cas :
       {Cas{0, "Information", "Le titre"}, Cas{1, "Confirmation", "Le titre"},
        Cas{3, "Information", "Le titre"}, Cas{4, "Le titre", ""}, Cas{5, "Le titre", ""}}) {
    SCOPED_TRACE(cas.Genre);
    QString texte;
    QString titre;
    TUtilisateur utilisateur([&](TQSCustomBoiteDeDialogue& AFenetre) {
      // A cast to a reference throws if the window does not offer this interface, so a wrong
      // window type fails the test. The texts are copied out before the window closes.
      auto& textes = dynamic_cast<INCheckBoxable&>(AFenetre).NCheckBox();
      texte = textes.TexteMessage();
      titre = textes.TitreMessage();
      essai::GarderCapture(&AFenetre, QString("message_simple_genre_%1").arg(cas.Genre));
      AFenetre.close();
    });
    MessageSimple(1, "Le message", "Le titre", cas.Genre, KBoutonsOuiNon, 0, false, true);
    EXPECT_EQ(utilisateur.FCaption, cas.Caption);
    EXPECT_EQ(texte, "Le message");
    EXPECT_EQ(titre, cas.TitreMessage);
  }
}

TEST_F(GestionMessageSimpleSkinTest, TheWidthFollowsTheWidestLineAndTheTitle) {
  // Short texts do not shrink the window below 300.
  EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAjustee("court", ""), 300);
  QFont police("Arial");
  police.setPointSize(9);
  // a line of about 500 pixels among short ones, whatever the line breaks
  QString ligne;
  while (TQSRetaillageObjet::LargeurTexteSelonPolice(police, ligne) < 500) ligne += "m";
  // The loop stops at the first width of 500 or more, so the exact value is measured again. A line
  // of 504 pixels would call for a width of 534.
  const int largeur = TQSRetaillageObjet::LargeurTexteSelonPolice(police, ligne);
  for (const QString& fin : {QString("\r\n"), QString("\r"), QString("\n")})
    EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAjustee("a" + fin + ligne + fin + "b", ""),
              largeur + 30);
  // The title is measured in bold, so the same characters can need more room than in the message.
  police.setBold(true);
  EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAjustee("a", ligne),
            TQSRetaillageObjet::LargeurTexteSelonPolice(police, ligne) + 30);
  int vue = 0;
  TUtilisateur utilisateur([&](TQSCustomBoiteDeDialogue& AFenetre) {
    vue = AFenetre.Cadre()->width();
    AFenetre.close();
  });
  MessageSimple(1, ligne.toStdString(), "", 3, KBoutonsOK, 0, true, true);
  // The same formula must hold for the frame of a window really shown, not just for the static
  // computation.
  EXPECT_EQ(vue, largeur + 30);
}

TEST_F(GestionMessageSimpleSkinTest, ACallersControlIsShownThenGivenBack) {
  QWidget parent;
  parent.resize(400, 300);
  auto* controle = new QLabel("contenu", &parent);
  controle->setGeometry(10, 20, 250, 80);
  TGestionMessageSimpleSkin service(true);
  QWidget* parentPendant = nullptr;
  bool dansLaFenetre = false;
  int hauteur = 0;
  TUtilisateur utilisateur([&](TQSCustomBoiteDeDialogue& AFenetre) {
    // This pointer is only compared afterwards and never followed, as the window may be gone by
    // then.
    parentPendant = controle->parentWidget();
    dansLaFenetre = TQSCustomBoiteDeDialogue::TrouverBoiteDeDialogue(controle) == &AFenetre;
    hauteur = AFenetre.ClientHeight();
    // Cliquer builds a gesture, and the second pair of parentheses runs it at once on this window.
    Cliquer(QSBYes)(AFenetre);
  });
  EXPECT_EQ(service.AfficherMessage(true, "inutile", "t", 1, KBoutonsOuiNon, controle, false, true),
            6);
  ASSERT_NE(parentPendant, nullptr);
  EXPECT_NE(parentPendant, &parent);
  EXPECT_TRUE(dansLaFenetre);
  // The client height comes from the control's own 80 pixels, not from the message text.
  EXPECT_EQ(hauteur, 80);
  // The control goes back to its former parent at its former place, so the caller's layout is
  // unchanged and the parent still owns it.
  EXPECT_EQ(controle->parentWidget(), &parent);
  EXPECT_EQ(controle->geometry(), QRect(10, 20, 250, 80));
}

TEST_F(GestionMessageSimpleSkinTest, ATimedMessageAnswersItsButtonOrZeroOnExpiry) {
  TGestionMessageSimpleSkin service(true);
  {
    // Each case sits in its own block so that its timer is destroyed before the next one starts
    // looking for a window.
    TUtilisateur utilisateur(Cliquer(QSBCancel));
    EXPECT_EQ(service.AfficherMessageAvecDelai("m", "t", 5000, 5, KBoutonsOKAnnuler, true), 2);
  }
  {
    uint32_t delai = 0;
    TUtilisateur utilisateur([&](TQSCustomBoiteDeDialogue& AFenetre) {
      auto& timed = dynamic_cast<IDelai&>(AFenetre);
      delai = timed.GetDelai();
      essai::GarderCapture(&AFenetre, "message_avec_delai");
      // Expiry is triggered by hand instead of waiting five seconds. It answers 0, which sets it
      // apart from the buttons' 1 and 2.
      timed.Expirer();
    });
    EXPECT_EQ(service.AfficherMessageAvecDelai("m", "t", 5000, 1, KBoutonsOKAnnuler, true), 0);
    EXPECT_EQ(delai, 5000U);
  }
  {
    // no delay: no timer, the window waits for a button
    uint32_t delai = 1;
    // The variable starts at 1, so reading 0 afterwards proves that the value came from the
    // window.
    TUtilisateur utilisateur([&](TQSCustomBoiteDeDialogue& AFenetre) {
      delai = dynamic_cast<IDelai&>(AFenetre).GetDelai();
      Cliquer(QSBOK)(AFenetre);
    });
    EXPECT_EQ(MessageTemporise("m", "t", 0, 5, KBoutonsOKAnnuler, true), 1);
    EXPECT_EQ(delai, 0U);
  }
}

}  // namespace
}  // namespace calvane
