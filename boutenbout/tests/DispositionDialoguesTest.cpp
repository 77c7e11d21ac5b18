// The dialogs of the administration program as a person sees them, in the program's own
// application and skin: no label's text cut, no two controls over each other, every edit
// framed. A grab of each is kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "admin/dialogues/DlgVerificationMDP.h"
#include "admin/dialogues/FicheMemo.h"
#include "admin/dialogues/Fiche_SaisieLibellesServeurAdministre.h"
#include "admin/messagerie/FicheGestionProfilsMessagerie.h"
#include "admin/messagerie/FicheParametresInternet.h"
#include "admin/pages/FicheConfigClientCasAS.h"
#include "admin/pages/FicheModaleJournalEvenements.h"
#include "admin/parametressysteme/FicheConfigAdminWindows.h"
#include "admin/parametressysteme/FicheConfigAdminWindowsSkinnee.h"
#include "admin/parametressysteme/FrameConfigAdminWindows.h"
#include "boutenbout/tests/DefautsDispositionEssai.h"
#include "boutenbout/tests/EnvironnementBoutEnBout.h"
#include "ui/controls/QSbsSkinTabs.h"

namespace calvane {
namespace {

// One dialog to test. Nom ends both the test's name and the grab's file name, so two cases must
// not share it, and GoogleTest takes only letters, digits and underscores there. Creer builds the
// window on demand because the cases are listed before the fixture has made the application, and a
// QWidget needs one.
struct TCasDialogue {
  const char* Nom;
  std::function<std::unique_ptr<QWidget>()> Creer;
};

class DispositionDialogues : public essai::EnvironnementBoutEnBout,
                             public testing::WithParamInterface<TCasDialogue> {};

// GoogleTest finds this by the argument's namespace and prints the case's name in its messages,
// instead of the raw bytes of the struct.
void PrintTo(const TCasDialogue& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

TEST_P(DispositionDialogues, TheDialogShowsItsTextsWholeItsEditsFramedAndNoControlsOverEachOther) {
  const std::unique_ptr<QWidget> dialogue = GetParam().Creer();
  ASSERT_NE(dialogue, nullptr);
  dialogue->show();
  // The checks read real geometry, which the layouts settle only once the window is shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogue.get()));
  QApplication::processEvents();
  // Taken before the checks, so that a failing dialog leaves its picture too.
  essai::GarderCapture(dialogue.get(), QString("Dialogue_") + GetParam().Nom);
  std::string defauts;
  // The faults are joined into one text, so a failure lists them all at once, one a line.
  for (const std::string& defaut : essai::DefautsDisposition(*dialogue)) defauts += defaut + "\n";
  EXPECT_EQ(defauts, "");
  dialogue->hide();
}

// The program's own Windows-settings window with all its pages, that one in front.
std::function<std::unique_ptr<QWidget>()> ParametresWindows(int APage) {
  // APage is a zero-based index, captured by value since the window is built long after this
  // function has returned.
  return [APage]() -> std::unique_ptr<QWidget> {
    auto fiche = std::make_unique<TFicheConfigAdminWindowsSkinnee>(
        nullptr, EnvironnementConfigAdminWindows());
    TypeParamConfigAdminWindows requete;
    requete.Titre = "Administration des paramètres Windows";
    requete.Affichages =
        TypeAffichagesConfigAdminWindows{cawServeurHttp, cawProxyWinhttp, cawServices};
    fiche->Appliquer(requete);
    // Chosen after the request is applied, so that APage decides last which page is in front.
    fiche->Frame()->Onglets()->SetActivePageIndex(APage);
    return fiche;
  };
}

// For a dialog whose constructor takes just a parent. T must derive from QWidget, whose virtual
// destructor lets the returned pointer free it.
template <class T>
std::function<std::unique_ptr<QWidget>()> Dialogue() {
  return [] { return std::make_unique<T>(nullptr); };
}

// The last argument names each test after its case: "Memo" gives a test ending in /Memo and the
// grab Dialogue_Memo.png.
INSTANTIATE_TEST_SUITE_P(
    Dialogues, DispositionDialogues,
    testing::Values(TCasDialogue{"MotDePasse", Dialogue<TDlgVerificationMDP>()},
                    TCasDialogue{"LibellesServeur",
                                 Dialogue<TFicheSaisieLibellesServeurAdministre>()},
                    TCasDialogue{"ParametresMessagerie", Dialogue<TFicheParametresInternet>()},
                    TCasDialogue{"ProfilsMessagerie",
                                 [] {
                                   // Its constructor takes a second argument, so Dialogue cannot
                                   // build it.
                                   return std::make_unique<TFicheGestionProfilsMessagerie>(nullptr,
                                                                                           true);
                                 }},
                    TCasDialogue{"ClientCAS", Dialogue<TFicheConfigClientCasAS>()},
                    TCasDialogue{"Memo", Dialogue<TFicheMemo>()},
                    TCasDialogue{"JournalEvenements", Dialogue<TFicheModaleJournalEvenements>()},
                    TCasDialogue{"ParametresWindows",
                                 [] {
                                   // Built directly and with no request applied, unlike the four
                                   // cases after it, which go through ParametresWindows.
                                   return std::make_unique<TFicheConfigAdminWindows>(
                                       nullptr, EnvironnementConfigAdminWindows());
                                 }},
                    TCasDialogue{"ParametresWindowsDansLeProgramme", ParametresWindows(0)},
                    TCasDialogue{"ParametresWindowsLiaisons", ParametresWindows(1)},
                    TCasDialogue{"ParametresWindowsProxy", ParametresWindows(2)},
                    TCasDialogue{"ParametresWindowsServices", ParametresWindows(3)}),
    [](const testing::TestParamInfo<TCasDialogue>& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
