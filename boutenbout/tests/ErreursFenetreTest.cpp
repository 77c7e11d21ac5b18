// An error that a window's handler lets out, in the program's own application: shown by the
// loop's error handler, and the window goes on.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "boutenbout/tests/EnvironnementBoutEnBout.h"
#include "foundation/erreurs/ExceptionSerialisable.h"

namespace calvane {
namespace {

class ErreursFenetre : public essai::EnvironnementBoutEnBout {};

// A window whose handler of a command fails each time it runs.
class TFenetreEnErreur : public QWidget {
 public:
  static constexpr QEvent::Type KCommande = QEvent::User;
  int FCommandes = 0;

 protected:
  bool event(QEvent* AEvenement) override {
    if (AEvenement->type() != KCommande) return QWidget::event(AEvenement);
    ++FCommandes;
    throw Exception("Erreur interne " + std::to_string(FCommandes));
  }
};

TEST_F(ErreursFenetre, AnErrorOfAHandlerGoesToTheErrorBoxAndTheWindowGoesOn) {
  std::vector<std::string> montrees;
  FBoucle.DefinirCrochetException([&](std::exception_ptr AErreur) {
    try {
      std::rethrow_exception(AErreur);
    } catch (const std::exception& AException) {
      montrees.emplace_back(AException.what());
    }
  });
  TFenetreEnErreur fenetre;
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  // Delivered by the toolkit's loop, as the program's events are.
  QCoreApplication::postEvent(&fenetre, new QEvent(TFenetreEnErreur::KCommande));
  QCoreApplication::postEvent(&fenetre, new QEvent(TFenetreEnErreur::KCommande));
  QCoreApplication::processEvents();
  EXPECT_EQ(fenetre.FCommandes, 2);
  EXPECT_EQ(montrees, (std::vector<std::string>{"Erreur interne 1", "Erreur interne 2"}));
  EXPECT_TRUE(fenetre.isVisible());
  FBoucle.DefinirCrochetException(nullptr);
}

}  // namespace
}  // namespace calvane
