/*
 * Starts the shared units and looks their declared names up in the process-wide meta-information
 * registry, expecting each name to give its declared GUID. The second test repeats starts and ends
 * in uneven numbers to show that neither adds nor loses a declaration. Both tests finish with an
 * end, so the next one does not begin on a start left open.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ListeMetaInfo.h"
#include "shared/demarrage/DemarrageUnitesPartagees.h"

namespace calvane {
namespace {

TRef<IMetaInfo> ParNom(const char* ANom) {
  // The lock covers the lookup alone and is released on return; the returned reference keeps the
  // object alive after that.
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfoParNom(ANom);
}

TEST(DemarrageUnitesPartagees, EveryDeclaredNameResolvesToItsGuidOnceStarted) {
  InitialiserUnitesPartagees();
  ASSERT_EQ(DeclarationsDemarrage().size(), 11u);
  for (const auto& declaration : DeclarationsDemarrage()) {
    const TRef<IMetaInfo> metaInfo = ParNom(declaration.Nom);
    ASSERT_TRUE(metaInfo) << declaration.Nom;
    // ParNom has already released its own lock, so reading the GUID needs a new one.
    TVerrouMetaInfo verrou;
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(metaInfo.get()), declaration.Guid)
        << declaration.Nom;
  }
  FinaliserUnitesPartagees();
}

TEST(DemarrageUnitesPartagees, ASecondStartDeclaresNothingTwice) {
  InitialiserUnitesPartagees();
  const TRef<IMetaInfo> avant = ParNom("IParametreCardinal");
  InitialiserUnitesPartagees();
  // A name declared twice would resolve to nothing (an ambiguous name).
  EXPECT_EQ(ParNom("IParametreCardinal"), avant);
  // Lookup by name ignores case.
  EXPECT_EQ(ParNom("IFSTout"), ParNom("ifstout"));
  FinaliserUnitesPartagees();
  FinaliserUnitesPartagees();
  // More ends than starts change nothing.
  FinaliserUnitesPartagees();
  InitialiserUnitesPartagees();
  // Holding avant keeps the first object alive, so equality here means the same object and not a
  // new one at a reused address.
  EXPECT_EQ(ParNom("IParametreCardinal"), avant);
  FinaliserUnitesPartagees();
}

}  // namespace
}  // namespace calvane
