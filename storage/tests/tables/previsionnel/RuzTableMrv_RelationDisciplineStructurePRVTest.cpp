/*
 * Checks the stored links between forecast structures and disciplines: for which products and
 * versions the table exists, the exact bytes of a written block, and what a load makes of its
 * references. Links hold row numbers in memory and Idents in the block, so source and target bases
 * are first filled with the same structure and discipline. A link may have no discipline at all,
 * which is silent, or name one that is gone, which is reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationDisciplineStructurePRV.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageDisciplinesStructures(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONDISCIPLINESTRUCTUREPRV")});
}

TEST(DisciplinesStructuresStockees, SelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Existe;
  } cas[] = {{PQS_MORVEX, {19, 9, 9, 9}, false}, {PQS_MORVEX, {20, 0, 0, 0}, true},
             {PQS_ZAV, {1, 0, 0, 0}, true},      {PQS_CALVANE, {20}, false},
             {PQS_CALVANE, {20, 0, 0, 0}, true}, {PQS_OV, {1, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageDisciplinesStructures(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONDISCIPLINESTRUCTUREPRV") != nullptr, un.Existe)
        << int(un.Produit) << ' ' << un.Version.EnChaine();
  }
}

// A structure of Ident 0x21 and a discipline of Ident 0x31, both at number 1.
void RemplirDisciplinesStructures(TBaseEtImage& AImage) {
  // The number 1 asserted for both rows matters, since the tests write it literally in their
  // links. A failed ASSERT leaves only this helper, not the calling test, and needs it to return
  // void.
  TypeStructurePRV structure;
  structure.Ident = 0x21;
  ASSERT_EQ(AImage.Base->Table<TXiStructurePRV>().TCustomXi::Creer(&structure), 1u);
  TypeDiscipline discipline;
  discipline.Ident = 0x31;
  discipline.Nom = "MATHS";
  ASSERT_EQ(AImage.Base->Table<TXiDiscipline>().TCustomXi::Creer(&discipline), 1u);
}

// Marker bytes that come before each row of a block, the first one included.
const Octets kArTiDisciplinesStructures{'A', 'r', 'T', 'i'};

TEST(DisciplinesStructuresStockees, EcriteEnOctetsEtRelue) {
  TBaseEtImage source = ImageDisciplinesStructures({24, 0, 0, 0}, PQS_CALVANE);
  RemplirDisciplinesStructures(source);
  auto& liens = source.Base->Table<TXiRelationDisciplineStructurePRV>();
  // With the counter at 0x40, the two links created below receive Idents 0x41 and 0x42, and the
  // block opens with 0x42.
  liens.SetDernierIdent(0x40);
  for (const uint32_t discipline : {1u, 0u}) {
    TypeRelationDisciplineStructurePRV lien = liens.NouvelArticle();
    lien.NumeroStructure = 1;
    // A different index for each link tells the two rows apart in the bytes: 2 with the
    // discipline, 3 without.
    lien.IndiceStructure = discipline == 1 ? 2 : 3;
    lien.NumeroDiscipline = discipline;
    lien.GenreStructure = GS_Groupe;
    ASSERT_NE(liens.Creer(lien), 0u);
  }
  const std::string bloc = source.EcrireBloc("RELATIONDISCIPLINESTRUCTUREPRV");
  // After the last Ident and the count, each row is its marker, its Ident, the structure's Ident,
  // the index, the discipline's Ident and the kind in one byte. Row number 1 thus appears as 0x21
  // for the structure and 0x31 for the discipline, while discipline 0 stays 0.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(0x42) + Entier(2) + kArTiDisciplinesStructures + Entier(0x41) + Entier(0x21) +
                Entier(2) + Entier(0x31) + Octets{GS_Groupe} + kArTiDisciplinesStructures +
                Entier(0x42) + Entier(0x21) + Entier(3) + Entier(0) + Octets{GS_Groupe});

  TBaseEtImage cible = ImageDisciplinesStructures({24, 0, 0, 0}, PQS_CALVANE);
  // The block carries Idents only, so the target needs its own rows 0x21 and 0x31 for them to
  // resolve.
  RemplirDisciplinesStructures(cible);
  // The link without a discipline reads without a word.
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONDISCIPLINESTRUCTUREPRV", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationDisciplineStructurePRV>();
  ASSERT_EQ(lus.NombreArticles(), 2u);
  EXPECT_EQ(lus.RelationsDeStructureEtGenre(1, GS_Groupe), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(lus.Donnees(1).NumeroDiscipline, 1u);
  EXPECT_EQ(lus.Donnees(1).IndiceStructure, 2u);
  EXPECT_EQ(lus.Donnees(2).NumeroDiscipline, 0u);
}

// A discipline deleted since: the link keeps its structure and loses its
// discipline, with the ident in the load's report.
TEST(DisciplinesStructuresStockees, DisciplinePerdue) {
  TBaseEtImage image = ImageDisciplinesStructures({24, 0, 0, 0}, PQS_CALVANE);
  RemplirDisciplinesStructures(image);
  auto* table = dynamic_cast<TRuzRelationDisciplineStructurePRV*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONDISCIPLINESTRUCTUREPRV"));
  ASSERT_NE(table, nullptr);
  TypeRelationDisciplineStructurePRV article;
  TRef<IErreur> erreur;
  // One stored row is converted directly, without a block. 0x21 resolves to structure number 1,
  // but 0x39 matches no discipline; the message prints it in decimal, hence 57.
  table->ConvertirDepuisRuz({0x43, 0x21, 1, 0x39, GS_Classe}, article, TRuzXiMrv::kModeLecture,
                            erreur);
  EXPECT_EQ(article.NumeroStructure, 1u);
  EXPECT_EQ(article.NumeroDiscipline, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiDiscipline - IDENT = 57"),
            std::string::npos)
      << Messages(erreur);
}

}  // namespace
}  // namespace calvane
