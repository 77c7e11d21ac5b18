#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <string>

#include "admin/programme/PassesBoucleQt.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

using namespace std::chrono_literals;

// The application object comes before the loop and its passes.
bool AssurerApplication() {
  if (!QApplication::instance()) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nom[] = "calvane_admin_tests";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
  }
  return true;
}

class PassesBoucleQt : public ::testing::Test {
 protected:
  // Runs a Qt event loop, as a dialog does, until AFin quits it; false when only the guard
  // ended it.
  bool ExecuterBoucleQt(QEventLoop& ABoucleQt) {
    bool garde = false;
    QTimer::singleShot(10s, &ABoucleQt, [&] {
      garde = true;
      ABoucleQt.quit();
    });
    ABoucleQt.exec();
    return !garde;
  }

  bool FApplication = AssurerApplication();
  TBouclePrincipale FBoucle{cbParDefaut};
  TPassesBoucleQt FPasses{FBoucle};
};

TEST_F(PassesBoucleQt, PostedTasksAndTimersRunInQtsOwnLoop) {
  QEventLoop boucleQt;
  std::string trace;
  FBoucle.Poster([&] { trace += "P"; });
  FBoucle.DemarrerMinuterie(1ms, false, [&] {
    trace += "M";
    boucleQt.quit();
  });
  EXPECT_TRUE(ExecuterBoucleQt(boucleQt));
  EXPECT_EQ(trace, "PM");
}

TEST_F(PassesBoucleQt, IdlePassesRunBeforeQtSleepsAndWorkLeftKeepsItAwake) {
  // Two passes answer "not done" and nothing else happens: Qt must not sleep after them.
  QEventLoop boucleQt;
  std::string trace;
  int passes = 0;
  FBoucle.DefinirCrochetBouclePrincipale([&] { trace += "P"; });
  FBoucle.DefinirCrochetIdle([&] {
    trace += "I";
    if (++passes < 3) return false;
    boucleQt.quit();
    return true;
  });
  EXPECT_TRUE(ExecuterBoucleQt(boucleQt));
  FBoucle.DefinirCrochetIdle(nullptr);
  FBoucle.DefinirCrochetBouclePrincipale(nullptr);
  EXPECT_EQ(trace.substr(0, 6), "PIPIPI");
}

TEST_F(PassesBoucleQt, QtEventsRunInTheLoopsWaits) {
  bool vu = false;
  bool garde = false;
  QTimer::singleShot(0, [&] { vu = true; });
  const auto minuterie = FBoucle.DemarrerMinuterie(10s, false, [&] { garde = true; });
  while (!vu && !garde) FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(minuterie);
  EXPECT_TRUE(vu);
  EXPECT_FALSE(garde);
}

}  // namespace
}  // namespace calvane
