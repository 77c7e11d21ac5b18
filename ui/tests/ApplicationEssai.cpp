#include "ui/tests/ApplicationEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

namespace calvane::essai {

namespace {

// Frees the application once the tests are run, before the toolkit's own statics go.
class TFinApplication : public testing::Environment {
 public:
  explicit TFinApplication(QApplication* AApplication) : FApplication(AApplication) {}
  void TearDown() override { delete FApplication; }

 private:
  QApplication* FApplication;
};

}  // namespace

void AssurerApplication() {
  if (QApplication::instance()) return;
  // Run outside CTest, the program still draws off screen.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "calvane_ui_tests";
  static char* argv[] = {nom, nullptr};
  testing::AddGlobalTestEnvironment(new TFinApplication(new QApplication(argc, argv)));
}

void GarderCapture(QWidget* AControle, const QString& ANom) {
  QDir().mkpath(CALVANE_ARTEFACTS_UI);
  AControle->grab().save(QString(CALVANE_ARTEFACTS_UI) + "/" + ANom + ".png");
}

}  // namespace calvane::essai
