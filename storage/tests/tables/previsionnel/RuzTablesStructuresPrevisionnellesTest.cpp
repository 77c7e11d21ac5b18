/*
 * Feeds hand-built table blocks to an in-memory base and checks what the readers of
 * STRUCTURECLASSEPREV and STRUCTUREPRV make of them. ImageStructures sets up both tables for a
 * version and product, BlocStructures puts the block header before one row, and LireBloc returns
 * the error gathered while the row goes into the base. One case then writes the table back and
 * expects the same bytes; the other counts the references reported as missing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/previsionnel/RuzTableMrv_StructureClassePrev.h"
#include "storage/tables/previsionnel/RuzTableMrv_StructurePRV.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageStructures(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("STRUCTUREPRV"), InstanciateurTableMrv("STRUCTURECLASSEPREV")});
}

// The header is the last Ident given out (0x71), the row count 1 and a four-byte tag; the rows
// passed in carry that same Ident.
Octets BlocStructures(const Octets& ALigne) {
  return Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ALigne;
}


// No discipline, 28 pupils, split lessons, 3 structures.
TEST(StructuresPrevisionnellesStockees, StructureDeClasseRelueEtReecrite) {
  TBaseEtImage image = ImageStructures({24, 0, 0, 0});
  const Octets bloc =
      BlocStructures(Entier(0x71) + Entier(0) + Entier(-28) + Octets{gdpDedoublee} + Entier(3));
  const TRef<IErreur> erreur = image.LireBloc("STRUCTURECLASSEPREV", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const TypeStructureClassePrev& lu = image.Base->Table<TXiStructureClassePrev>().Donnees(1);
  EXPECT_EQ(lu.NumeroDiscipline, 0u);
  EXPECT_EQ(lu.Effectif, -28);
  EXPECT_EQ(lu.GenreDuree, gdpDedoublee);
  EXPECT_EQ(lu.NombreStructures, 3u);
  const std::string ecrit = image.EcrireBloc("STRUCTURECLASSEPREV");
  // Comparing the whole block also proves that the last Ident 0x71 and the count 1 survive the
  // load.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// The subject, the sub-subject and the weighting are required; a structure
// without them loads with each missing reference reported.
TEST(StructuresPrevisionnellesStockees, ReferencesObligatoiresDUneStructure) {
  TBaseEtImage image = ImageStructures({24, 0, 0, 0});
  // The double 1.5 goes in as its eight bytes in memory, so the row relies on the stored layout
  // being that of the machine running the test.
  Octets duree(8);
  const double valeur = 1.5;
  std::memcpy(duree.data(), &valeur, 8);
  const Octets ligne = Entier(0x71) + Entier(0) + Entier(0) + Entier(0) + Entier(0) + Entier(0) +
                       duree + Entier(30) + Entier(2) + Entier(1) + Octets{gdpReduite} +
                       Octets{Facultative};
  const TRef<IErreur> erreur =
      image.LireBloc("STRUCTUREPRV", std::string(Vue(BlocStructures(ligne))));
  const std::string messages = Messages(erreur);
  // Five integers after the Ident are 0 but three reports are expected: the other two zeros must
  // load without a message.
  size_t signales = 0;
  for (size_t position = messages.find("IDENT = 0"); position != std::string::npos;
       position = messages.find("IDENT = 0", position + 1))
    ++signales;
  EXPECT_EQ(signales, 3u) << messages;
  auto& structures = image.Base->Table<TXiStructurePRV>();
  ASSERT_EQ(structures.NombreArticles(), 1u);
  EXPECT_EQ(structures.Donnees(1).EffectifReel, 30u);
  EXPECT_EQ(structures.Donnees(1).Modalite, Facultative);
}

}  // namespace
}  // namespace calvane
