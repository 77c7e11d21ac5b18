/*
 * Makes the one application object on the first call and returns that same object afterwards.
 */
#include "boutenbout/tests/EnvironnementBoutEnBout.h"

#include "admin/tests/FinApplicationEssai.h"

namespace calvane::essai {

TApplicationQtAdmin& ApplicationBoutEnBout() {
  static TApplicationQtAdmin* application = [] {
    LibererApplicationEnFin();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char nom[] = "calvane_bout_en_bout_tests";
    static char* argv[] = {nom, nullptr};
    return new TApplicationQtAdmin(argc, argv);
  }();
  return *application;
}

}  // namespace calvane::essai
