/*
 * Writes one row of the CORRESPONDANCE table to its stored block, compares the block byte for
 * byte, then loads it into a second, empty base. Since the second base gets nothing but the block,
 * the values found there must come from the bytes. The source and the target use the same product
 * and version, so both go through the same format.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageCorrespondances(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("CORRESPONDANCE")});
}


// The ident of this base's row is kept as it is: no row needs to exist.
TEST(CorrespondancesStockees, LigneEcriteEtRelueSansCorrespondanceDeLigne) {
  TBaseEtImage source = ImageCorrespondances({24, 0, 0, 0}, PQS_CALVANE);
  auto& correspondances = source.Base->Table<TXiCorrespondance>();
  // The next row created takes the last ident plus one, here 3, which is why 3 appears twice in
  // the expected bytes.
  correspondances.SetDernierIdent(2);
  TypeCorrespondance correspondance = correspondances.NouvelArticle();
  correspondance.IdentCVL = 0x0504;
  correspondance.Libelle1Zav = "a";
  correspondance.Libelle2Zav = "bc";
  correspondance.Genre = SalleZav;
  ASSERT_NE(correspondances.Creer(correspondance), 0u);
  const std::string bloc = source.EcrireBloc("CORRESPONDANCE");
  // The block holds the last ident, the row count, the marker "ArTi" and then the row. Integers
  // take four bytes, low byte first, so 0x0504 is stored as 04 05 00 00. SalleZav is stored as the
  // byte 4.
  const Octets attendu = Entier(3) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(3) +
                         Octets{0x04, 0x05, 0, 0} + Chaine("a") + Chaine("bc") + Octets{4};
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  TBaseEtImage cible = ImageCorrespondances({24, 0, 0, 0}, PQS_CALVANE);
  const TRef<IErreur> erreur = cible.LireBloc("CORRESPONDANCE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lues = cible.Base->Table<TXiCorrespondance>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  const TypeCorrespondance& lue = lues.Donnees(lues.ListeNumeros().Items()[0]);
  EXPECT_EQ(lue.IdentCVL, 0x0504u);
  EXPECT_EQ(lue.Libelle2Zav, "bc");
  EXPECT_EQ(lue.Genre, SalleZav);
}

}  // namespace
}  // namespace calvane
