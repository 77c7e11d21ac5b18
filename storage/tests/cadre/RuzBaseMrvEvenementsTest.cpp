#include <gtest/gtest.h>

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

std::unique_ptr<TRuzBaseMrv> RuzBaseSur(TBaseXi& ABase, uint32_t AEtats = 0) {
  return CreerPossede<TRuzBaseMrv>(ABase, 0, Creer<essai::TListeFormatsVide>(),
                                   TypeVersion{24, 0, 0, 0}, std::vector<TInstanciateurTable>{},
                                   AEtats);
}

// The external files of a base are looked for beside its file: each new name
// of the base reaches the external-file table, except the name of a detached
// in-memory copy, which shares the tables but not the file.
TEST(RuzBaseMrvEvenements, ANewFileNameOfTheBaseReachesItsExternalFileTable) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& fichiers = base->Table<TXiFichierExterne>();
  auto ruz = RuzBaseSur(*base);
  ruz->SetNomBase("/bases/college.cvl");
  EXPECT_EQ(fichiers.GetNomFichierBase(), "/bases/college.cvl");
  ruz->SetNomBase("/bases/lycee.cvl");
  EXPECT_EQ(fichiers.GetNomFichierBase(), "/bases/lycee.cvl");

  auto copie = RuzBaseSur(*base, 1u << TRuzBase::kEtatCopieDetachee);
  copie->SetNomBase("/tmp/copie.cvl");
  EXPECT_EQ(fichiers.GetNomFichierBase(), "/bases/lycee.cvl");
  copie.reset();
  ruz.reset();
}

}  // namespace
}  // namespace calvane
