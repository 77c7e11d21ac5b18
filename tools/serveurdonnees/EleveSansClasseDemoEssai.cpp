/*
 * Creates a demonstration pupil, then passes the returned number on so that a 5 is recorded for
 * that same pupil.
 */
#include "tools/serveurdonnees/EleveSansClasseDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"

namespace calvane {

void AjouterEleveSansClasseDemo(TBaseXiMrv& ABase) {
  const uint32_t hugo = CreerEleveDemo(ABase, "hugo.martin", "Demo8", "MARTIN", "Hugo");
  NoterPremierDevoirDemo(ABase, hugo, 5);
}

}  // namespace calvane
