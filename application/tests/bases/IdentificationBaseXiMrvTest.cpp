/*
 * Checks that a base counts as a school base when its pointer is in the shared list or is the
 * current one, and that null does not count even though the list holds a null. Both shared values
 * are emptied at the end.
 */
#include <gtest/gtest.h>

#include "application/bases/IdentificationBaseXiMrv.h"
#include "application/bases/MajGlobalesTablesXiMrv.h"

namespace calvane {
namespace {

TEST(IdentificationBaseXiMrv, SchoolBasesAreThoseHeldByRank) {
  int a = 0, b = 0, c = 0;
  auto* rang1 = reinterpret_cast<TBaseXi*>(&a);
  auto* courante = reinterpret_cast<TBaseXi*>(&b);
  auto* utilisateurs = reinterpret_cast<TBaseXi*>(&c);
  auto identification = Creer<TIdentificationBaseXiMrv>();
  EXPECT_FALSE(identification->EstBaseXiMrv(rang1));
  BasesXiMrv() = {nullptr, rang1};
  BaseXiMrvCourante() = courante;
  EXPECT_TRUE(identification->EstBaseXiMrv(rang1));
  EXPECT_TRUE(identification->EstBaseXiMrv(courante));
  EXPECT_FALSE(identification->EstBaseXiMrv(utilisateurs));
  EXPECT_FALSE(identification->EstBaseXiMrv(nullptr));
  BasesXiMrv().clear();
  BaseXiMrvCourante() = nullptr;
}

}  // namespace
}  // namespace calvane
