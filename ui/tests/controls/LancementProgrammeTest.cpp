// Starting a program and waiting for its end, with or without the main loop running.

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdlib>

#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "ui/controls/QSEcranPatience.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// The loop installed as the application's, so that the waiter's waits are woken.
class LancementProgramme : public ::testing::Test {
 protected:
  LancementProgramme() {
    essai::AssurerApplication();
    TServicesApplication::Installer(&FBoucle);
  }
  ~LancementProgramme() override {
    TServicesApplication::Installer(nullptr);
    ::unsetenv("CALVANE_ELEVATION");
  }

  TBouclePrincipale FBoucle;
};

TEST_F(LancementProgramme, TheExitCodeComesBackWithOrWithoutAWaiter) {
  uint32_t code = 99;
  EXPECT_TRUE(LancerEtAttendre("/bin/sh", {"-c", "exit 7"}, {}, "open", 1, code, nullptr,
                               CreerAttenteRetourAsynchrone(FBoucle), 0));
  EXPECT_EQ(code, 7u);
  code = 99;
  EXPECT_TRUE(
      LancerEtAttendre("/bin/sh", {"-c", "exit 3"}, {}, "open", 1, code, nullptr, {}, 10000));
  EXPECT_EQ(code, 3u);
}

TEST_F(LancementProgramme, AParameterWithQuotesAndSemicolonsCrossesAsOneWord) {
  uint32_t code = 0;
  // The shell ends with 0 only when its one argument arrived exactly.
  EXPECT_TRUE(LancerEtAttendre("/bin/sh", {"-c", "[ \"$1\" = 'a \"b\"; c' ]", "sh", "a \"b\"; c"},
                               {}, "open", 1, code, nullptr, {}, 10000));
  EXPECT_EQ(code, 0u);
}

TEST_F(LancementProgramme, AProgramThatOutlivesItsDelayIsKilled) {
  // Each look at the clock moves it on by one second.
  uint32_t maintenant = 0xFFFFF000U;  // the count wraps around during the wait
  const auto horloge = [&maintenant] { return maintenant += 1000; };
  uint32_t code = 0;
  EXPECT_FALSE(LancerEtAttendre("/bin/sh", {"-c", "exec sleep 30"}, {}, "open", 1, code, nullptr,
                                CreerAttenteRetourAsynchrone(FBoucle), 5500, horloge));
  EXPECT_EQ(code, KCodeSortieDelaiDepasse);
}

TEST_F(LancementProgramme, WithoutAWaiterADelayOfZeroOnlyLooks) {
  uint32_t code = 42;
  EXPECT_TRUE(
      LancerEtAttendre("/bin/sh", {"-c", "exec sleep 1"}, {}, "open", 1, code, nullptr, {}, 0));
  // Still running: no code read.
  EXPECT_EQ(code, 0u);
}

TEST_F(LancementProgramme, TheOtherWindowsAreDisabledWhileTheProgramRuns) {
  QWidget fenetre;
  fenetre.show();
  bool desactivee = false;
  // The waiter handles the loop's events meanwhile: a timer looks at the window.
  FBoucle.DemarrerMinuterie(std::chrono::milliseconds(1), false,
                            [&] { desactivee = !fenetre.isEnabled(); });
  uint32_t code = 0;
  EXPECT_TRUE(LancerEtAttendre("/bin/sh", {"-c", "sleep 0.2"}, {}, "open", 1, code, &fenetre,
                               CreerAttenteRetourAsynchrone(FBoucle), 0));
  EXPECT_TRUE(desactivee);
  EXPECT_TRUE(fenetre.isEnabled());
}

TEST_F(LancementProgramme, ElevationRunsThroughTheCommandOfItsSetting) {
  uint32_t code = 0;
  // No command: no elevation, so no start.
  ::unsetenv("CALVANE_ELEVATION");
  EXPECT_FALSE(
      LancerEtAttendre("/bin/sh", {"-c", "exit 0"}, {}, "runas", 1, code, nullptr, {}, 10000));
  // A plain launcher in front of the program.
  ::setenv("CALVANE_ELEVATION", "/usr/bin/env -i", 1);
  EXPECT_EQ(MotsLancement("/bin/sh", {"-c", "x"}, "runas"),
            (std::vector<std::string>{"/usr/bin/env", "-i", "/bin/sh", "-c", "x"}));
  EXPECT_TRUE(LancerEtAttendre("/bin/sh", {"-c", "[ -z \"$HOME\" ] && exit 5"}, {}, "runas", 1,
                               code, nullptr, {}, 10000));
  EXPECT_EQ(code, 5u);
  // A command that cannot run is a refused elevation.
  ::setenv("CALVANE_ELEVATION", "/nonexistent/elevation", 1);
  EXPECT_FALSE(
      LancerEtAttendre("/bin/sh", {"-c", "exit 0"}, {}, "runas", 1, code, nullptr, {}, 10000));
}

TEST(MotsLancement, DocumentsAndFoldersOpenThroughTheDesktop) {
  EXPECT_EQ(MotsLancement("/tmp", {}, "explore"), (std::vector<std::string>{"xdg-open", "/tmp"}));
  EXPECT_EQ(MotsLancement("/etc/passwd", {}, "open"),
            (std::vector<std::string>{"xdg-open", "/etc/passwd"}));
  EXPECT_EQ(MotsLancement("/bin/sh", {"-c"}, "open"), (std::vector<std::string>{"/bin/sh", "-c"}));
}

}  // namespace
}  // namespace calvane
