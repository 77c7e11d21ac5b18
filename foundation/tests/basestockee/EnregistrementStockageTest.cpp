/*
 * Checks that one call to EnregistrerStockage makes the listed command, error and exception
 * classes available by name, and that calling it again does no harm.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/basestockee/EnregistrementStockage.h"

namespace calvane {
namespace {

TEST(EnregistrementStockage, ClassesReadFromPeersBecomeCreatable) {
  EnregistrerStockage();
  EnregistrerStockage();  // a second call changes nothing
  // Held until the test ends, so it covers all the lookups below.
  TVerrouMetaInfo verrou;
  for (const char* nom :
       {"TCOMMANDEMODIFICATIONARTICLE", "TERREURABANDONLECTUREARTICLE", "EEXCEPTIONRUZ",
        "EEXCEPTIONSERIALIZATIONRUZDONNEE", "EEXCEPTIONDESERIALIZATIONRUZDONNEE",
        "EEXCEPTIONECRITUREFICHIER", "EEXCEPTIONLECTURESTREAM"})
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(nom)) << nom;
}

}  // namespace
}  // namespace calvane
