/*
 * Shows an application message in the wait screen and checks its caption, text, trace and
 * visibility, closing it by a simulated click. AfficherMessageApplication blocks until then, so
 * the checks inside the window are collected by the callback and by a timer that the callback
 * starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <string>

#include "admin/programme/MessageApplicationPatience.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "ui/controls/QSSkinMemo.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/QSFichePatienceTrace.h"

namespace calvane {
namespace {

// The program's message is the wait screen with a trace: the program's title above, the title
// as its message, the text then "Fin de traitement"; it returns when the user closes it.
TEST(MessageApplicationPatience, TheMessageWaitsInTheWaitScreenUntilTheUserClosesIt) {
  essai::AssurerApplicationAdmin();
  const TRef<IInformationApplication> information =
      Creer<TInformationApplicationCV>(TypeVersion{24, 0, 5, 17}, GA_ADMINSERVEURHTTP);
  // The registry is shared by the process, so the entry is taken out again at the end of the test.
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                     TRef<IInterface>(information.get()));
  std::string caption, texte, trace;
  bool visible = false;
  AfficherMessageApplication("Erreur", "La base est introuvable.", [&](TFichePatience& AFiche) {
    caption = AFiche.Caption().toStdString();
    texte = AFiche.PanelTexte()->text().toStdString();
    visible = AFiche.isVisible();
    TFichePatience* fiche = &AFiche;
    // A zero timer waits for the event loop, by which time the trace is filled in. Passing the
    // form as context drops the timer if the form is destroyed first.
    QTimer::singleShot(0, fiche, [fiche, &trace] {
      trace = fiche->Memo1()->toPlainText().toStdString();
      QTest::mouseClick(fiche->BtnInterrompre(), Qt::LeftButton, {}, QPoint(5, 5));
    });
  });
  EXPECT_EQ(caption, information->Titre());
  EXPECT_EQ(texte, "Erreur");
  EXPECT_TRUE(visible);
  EXPECT_EQ(trace, "La base est introuvable.\nFin de traitement\n");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

}  // namespace
}  // namespace calvane
