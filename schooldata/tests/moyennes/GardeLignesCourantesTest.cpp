#include <gtest/gtest.h>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

class GardeLignesCourantesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {};

// Five tables, one more than the guard keeps in place, the same one saved twice among them:
// every current row comes back, the one saved twice as it was before the first save.
TEST_F(GardeLignesCourantesTest, EveryTableGetsItsRowBackBeyondTheFirstFour) {
  const uint32_t devoir = Devoir(FServiceT, {.Principale = T(0)});
  const uint32_t note = Note(devoir, FEleve3A, N(12));
  auto& eleves = Table<TXiEleve>();
  auto& classes = Table<TXiClasse>();
  auto& services = Table<TXiService>();
  auto& devoirs = Table<TXiDevoir>();
  auto& notes = Table<TXiNoteDEleve>();
  eleves.Courant().Acceder(FEleve3A);
  classes.Courant().Acceder(F3A);
  services.Courant().Acceder(FServiceT);
  devoirs.Courant().Acceder(devoir);
  notes.Courant().Acceder(note);
  {
    TGardeLignesCourantes garde(eleves, classes, services, devoirs, notes);
    eleves.Courant().Acceder(FEleve3B);
    garde.Sauver(eleves);
    eleves.Courant().Acceder(0);
    classes.Courant().Acceder(F3B);
    services.Courant().Acceder(FPart3B);
    devoirs.Courant().Acceder(0);
    notes.Courant().Acceder(0);
  }
  EXPECT_EQ(eleves.Courant().NumeroArticleCourant(), FEleve3A);
  EXPECT_EQ(classes.Courant().NumeroArticleCourant(), F3A);
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceT);
  EXPECT_EQ(devoirs.Courant().NumeroArticleCourant(), devoir);
  EXPECT_EQ(notes.Courant().NumeroArticleCourant(), note);
}

}  // namespace
}  // namespace calvane
