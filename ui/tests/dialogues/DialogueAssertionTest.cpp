/*
 * Checks how the assertion dialogue turns button presses into a decision, and how the skinned box
 * behind it looks and answers. The decision logic receives its boxes as a set of functions, so the
 * first test replaces them with scripted answers and reads back a trace of what was asked. The
 * later tests call the skinned functions themselves, once on the main thread with a timer pressing
 * a button inside the modal loop, and once from another thread, where no window may appear.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/DialogueAssertion.h"
#include "ui/dialogues/QSMessagesNCheckBox.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using enum TQSBDBouton;

// Boxes answered from a script; each box asked leaves a line in the trace.
struct TBoitesScriptees {
  // Answers are taken from the front, one for each box asked. A script must hold enough of them,
  // since front() on an empty deque is undefined behaviour.
  std::deque<int32_t> Assertions;
  std::deque<bool> Confirmations;
  bool Debogueur = false;
  std::vector<std::string> Trace;

  // The functions returned capture this, so the script must outlive them and stay where it is.
  TypeBoitesAssertion Boites() {
    TypeBoitesAssertion boites;
    boites.Assertion = [this](const std::string& ATitre, const std::string& ATexte) {
      Trace.push_back("assertion " + ATitre + " / " + ATexte);
      const int32_t reponse = Assertions.front();
      Assertions.pop_front();
      return reponse;
    };
    boites.Confirmation = [this](const std::string& ATexte) {
      Trace.push_back("confirmation " + ATexte);
      const bool reponse = Confirmations.front();
      Confirmations.pop_front();
      return reponse;
    };
    boites.Impossible = [this](const std::string& ATexte) { Trace.push_back("impossible " + ATexte); };
    // The flag is read when the question is asked, not when the functions are built.
    boites.DebogueurAttache = [this] { return Debogueur; };
    return boites;
  }
};

TEST(DialogueAssertion, EachButtonLeadsToItsAnswerAndTheOthersShowTheBoxAgain) {
  struct TCas {
    const char* Nom;
    std::deque<int32_t> Assertions;
    std::deque<bool> Confirmations;
    bool Debogueur;
    uint8_t Reponse;
    std::vector<char> Boites;  // a assertion, c confirmation, i impossible
  };
  // In the case without a debugger, the first answer asks to stop, the impossible message is
  // shown, the box returns and the second answer continues: a, i, a. In the last case a refused
  // confirmation brings the assertion box back, and an accepted one ends with ignore.
  const std::vector<TCas> cas = {
      {"continuer", {KReponseNon}, {}, false, KAssertionContinuer, {'a'}},
      {"fermee sans bouton", {0}, {}, false, KAssertionContinuer, {'a'}},
      {"arreter avec debogueur", {KReponseOui}, {}, true, KAssertionArreter, {'a'}},
      {"arreter sans debogueur puis continuer",
       {KReponseOui, KReponseNon}, {}, false, KAssertionContinuer, {'a', 'i', 'a'}},
      {"ignorer, non, puis ignorer, oui",
       {KReponseAnnuler, KReponseAnnuler}, {false, true}, false, KAssertionIgnorer,
       {'a', 'c', 'a', 'c'}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBoitesScriptees script;
    script.Assertions = c.Assertions;
    script.Confirmations = c.Confirmations;
    script.Debogueur = c.Debogueur;
    EXPECT_EQ(DialogueAssertion("Titre", "Texte", "Sure ?", script.Boites()), c.Reponse);
    // The sizes must match before going on, because the loop below indexes the trace by the
    // expected length.
    ASSERT_EQ(script.Trace.size(), c.Boites.size());
    // The first letter of a trace line is enough to tell the three kinds of box apart.
    for (size_t i = 0; i < c.Boites.size(); ++i) EXPECT_EQ(script.Trace[i][0], c.Boites[i]) << i;
    // Leftover answers would mean that the dialogue ended sooner than the case describes.
    EXPECT_TRUE(script.Assertions.empty());
    EXPECT_TRUE(script.Confirmations.empty());
    for (const std::string& ligne : script.Trace) {
      if (ligne[0] == 'a') EXPECT_EQ(ligne, "assertion Titre / Texte");
      if (ligne[0] == 'c')
        EXPECT_EQ(ligne,
                  "confirmation Sure ?\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran "
                  "précédent)");
      // A position of 0 means that the line starts with this text; what follows, such as the
      // process name and number, varies from run to run.
      if (ligne[0] == 'i') EXPECT_EQ(ligne.find("impossible Aucun débugger n'a été détecté."), 0u);
    }
  }
}

TEST(DialogueAssertion, WithoutADebuggerItNamesTheProcessToAttachOneTo) {
  // The process number follows the name in parentheses, and the lines are separated by \r\n.
  EXPECT_EQ(TexteAucunDebogueur("AdminServeurHttpCalvane", 4321),
            "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus "
            "actuel.\r\n\r\nAdminServeurHttpCalvane (4321)");
}

// The skinned box: its three buttons in their order under their own captions, each answering.
TEST(DialogueAssertion, TheSkinnedBoxShowsItsThreeButtonsAndAnswersTheOnePressed) {
  essai::AssurerApplication();
  struct TCas {
    QString Libelle;
    int32_t Reponse;
  };
  for (const TCas& cas : {TCas{QString::fromUtf8("Arrêter (INT3)"), KReponseOui},
                          TCas{"Continuer", KReponseNon}, TCas{"Tjs ignorer", KReponseAnnuler}}) {
    SCOPED_TRACE(cas.Libelle.toStdString());
    std::vector<QString> libelles;
    QString texte, titre;
    bool ranges = false;
    // Queued before the blocking call below, this runs inside its modal loop. Capturing the locals
    // by reference works because that call has not returned yet.
    QTimer::singleShot(0, [&] {
      // The box is created inside the call under test, so no pointer to it is at hand and it has
      // to be searched for among the application's windows.
      for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        auto* boite = dynamic_cast<TQSSkinBoiteDeDialogueNCheckBox*>(fenetre);
        // Hidden windows and windows of other types are passed over, including any left by earlier
        // tests.
        if (!boite || !boite->isVisible()) continue;
        titre = boite->Caption();
        texte = boite->NCheckBox().TexteMessage();
        TQSbsSkinButton* gauche = boite->BoutonDialogue(QSBYes);
        TQSbsSkinButton* milieu = boite->BoutonDialogue(QSBNo);
        TQSbsSkinButton* droite = boite->BoutonDialogue(QSBCancel);
        for (TQSbsSkinButton* bouton : {gauche, milieu, droite}) libelles.push_back(bouton->Caption());
        // Side by side, none over another, each as wide as its caption wants.
        ranges = gauche->geometry().right() < milieu->x() &&
                 milieu->geometry().right() < droite->x() &&
                 gauche->width() >= TQSbsSkinButton::LargeurIdeale(gauche->font(),
                                                                   gauche->Caption());
        // The click comes last, once the texts and positions have been read, since it closes the
        // box. Matching on the caption ties each label to its answer.
        for (TQSbsSkinButton* bouton : {gauche, milieu, droite})
          if (bouton->Caption() == cas.Libelle)
            QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(5, 5));
      }
    });
    EXPECT_EQ(BoitesAssertionSkin().Assertion("Assertion non valide : x", "f.cpp (ligne 3)"),
              cas.Reponse);
    EXPECT_EQ(libelles, (std::vector<QString>{QString::fromUtf8("Arrêter (INT3)"), "Continuer",
                                              "Tjs ignorer"}));
    EXPECT_TRUE(ranges);
    EXPECT_EQ(titre, "Assertion non valide : x");
    EXPECT_EQ(texte, "f.cpp (ligne 3)");
  }
}

// A window cannot open off the main thread: an assertion failing there goes on.
TEST(DialogueAssertion, OffTheMainThreadTheBoxGoesOnWithoutAWindow) {
  essai::AssurerApplication();
  // Comparing the counts before and after shows that no window was left behind, without assuming
  // that there were none at the start.
  const auto fenetres = QApplication::topLevelWidgets().size();
  int32_t reponse = -1;
  // Joining at once makes the thread's write to reponse visible here before it is read.
  std::thread([&reponse] { reponse = BoitesAssertionSkin().Assertion("t", "x"); }).join();
  // This is the answer that the decision logic turns into continuing, so a failing assertion on a
  // worker thread does not block it.
  EXPECT_EQ(reponse, KReponseNon);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres);
}

}  // namespace
}  // namespace calvane
