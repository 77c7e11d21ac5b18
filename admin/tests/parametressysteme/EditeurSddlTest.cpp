/*
 * Reads access lists in SDDL text into one entry per principal and writes them back, then gives
 * the reader texts that it must refuse.
 */
#include <gtest/gtest.h>

#include "admin/parametressysteme/EditeurSddl.h"

namespace calvane {
namespace {

using Droits = std::vector<TypeDroitPrincipal>;

TEST(EditeurSddl, FullAccessShowsBothRightsAndWritesBackAsBoth) {
  Droits droits;
  // GA sets both flags, GX the first and GW the second; the AR flag is accepted here but is not
  // written back.
  ASSERT_TRUE(LireDroitsSddl("D:AR(A;;GA;;;BU)(A;;GX;;;SY)(A;;GW;;;S-1-5-21-7)", droits));
  EXPECT_EQ(droits, (Droits{{"BU", true, true}, {"SY", true, false}, {"S-1-5-21-7", false, true}}));
  EXPECT_EQ(EcrireDroitsSddl(droits), "D:(A;;GXGW;;;BU)(A;;GX;;;SY)(A;;GW;;;S-1-5-21-7)");
  // A principal left without rights goes.
  droits[1].Ecouter = false;
  EXPECT_EQ(EcrireDroitsSddl(droits), "D:(A;;GXGW;;;BU)(A;;GW;;;S-1-5-21-7)");
}

TEST(EditeurSddl, OnlyTheEditableFormIsRead) {
  Droits droits;
  for (const char* sddl :
       {"", "O:BAD:(A;;GX;;;BU)", "D:(D;;GX;;;WD)", "D:(A;;GR;;;BU)", "D:(A;;GX;;;BU",
        "D:(A;CI;GX;;;BU)", "D:(A;;GX;;;B U)", "D:(A;;GX;;;BU;x)", "D:(A;;;;;BU)", "D:x"}) {
    EXPECT_FALSE(LireDroitsSddl(sddl, droits)) << sddl;
  }
  // No entry at all is valid and gives an empty list.
  EXPECT_TRUE(LireDroitsSddl("D:", droits));
  EXPECT_TRUE(droits.empty());
  std::string beaucoup = "D:";
  for (int i = 0; i < 65; ++i) beaucoup += "(A;;GX;;;BU)";
  EXPECT_FALSE(LireDroitsSddl(beaucoup, droits));
}

}  // namespace
}  // namespace calvane
