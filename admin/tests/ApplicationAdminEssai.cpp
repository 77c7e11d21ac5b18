/*
 * Gives the administration tests a single Qt application and writes grabs of their controls to
 * disk.
 */
#include "admin/tests/ApplicationAdminEssai.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdlib>

#include "admin/tests/FinApplicationEssai.h"

namespace calvane::essai {

void AssurerApplicationAdmin() {
  LibererApplicationEnFin();
  if (QApplication::instance()) return;
  // A platform already chosen in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication keeps references to argc and argv, so both must outlive this call.
  static int argc = 1;
  static char nom[] = "calvane_admin_tests";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
}

void GarderCaptureAdmin(QWidget* AControle, const QString& ANom) {
  QDir().mkpath(CALVANE_ARTEFACTS_ADMIN);
  AControle->grab().save(QString(CALVANE_ARTEFACTS_ADMIN) + "/" + ANom + ".png");
}

}  // namespace calvane::essai
