/*
 * Checks how a link between a stage and a pillar is read from a base of version 20. The fixture
 * creates one stage and one pillar with known idents, then builds the bytes of a link that names
 * them and hands the block to the image. One test names the existing stage and follows each field
 * into the live table; the other names an unknown stage and expects an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker that precedes a row in a block, after the last ident and the row count.
const Octets kArTiLien{'A', 'r', 'T', 'i'};

// A base of 20 with one stage (Ident 41) and one pillar (Ident 71).
struct TBaseLiensAvant21 {
  TBaseEtImage Image{TypeVersion{20, 0, 0, 0},
                     PQS_CALVANE,
                     {InstanciateurTableMrv("PALIER"), InstanciateurTableMrv("PILIERDECOMPETENCE"),
                      InstanciateurTableMrv("RELATIONPALIERPILIERDECOMPETENCE")}};
  // These hold row numbers, not idents: a link stores idents in the file and row numbers once in
  // memory.
  uint32_t Palier = 0;
  uint32_t Pilier = 0;

  TBaseLiensAvant21() {
    auto& paliers = Image.Base->Table<TXiPalier>();
    // The next ident given is the last one plus 1, so 40 here gives the stage 41, and 70 below
    // gives the pillar 71.
    paliers.SetDernierIdent(40);
    Palier = paliers.Creer(TypePalier{0, "Palier 3", "P3", 3, "A2", false, ""});
    auto& piliers = Image.Base->Table<TXiPilierDeCompetence>();
    piliers.SetDernierIdent(70);
    Pilier = piliers.Creer(
        TypePilierDeCompetence{0, OCPIL_Utilisateur, "MATH", "Mathématiques", "M", 1, false, false});
  }

  // Reads a block of one link with Ident 5. The pillar is fixed at 71, so the stage ident alone
  // decides whether the references can be found.
  TRef<IErreur> LireLien(uint32_t AIdentPalier) {
    const Octets ligne = Entier(5) + Entier(AIdentPalier) + Entier(71) + Octets{1} + Octets{0} +
                         Chaine("BO-3") + Octets{1} + Octets{0} + Entier(-2);
    const Octets octets = Entier(5) + Entier(1) + kArTiLien + ligne;
    return Image.LireBloc("RELATIONPALIERPILIERDECOMPETENCE",
                          std::string(octets.begin(), octets.end()));
  }
};

// A link stored before 21 has neither national identifier nor exam code: its
// other fields are read as they stand and its stage and pillar by their idents.
TEST(LiensPaliersPiliersStockes, LienAvant21LuParSesIdents) {
  TBaseLiensAvant21 base;
  // Confirms the idents first: if they were not 41 and 71, a failed read would say nothing about
  // the reader.
  ASSERT_EQ(base.Image.Base->Table<TXiPalier>().Donnees(base.Palier).Ident, 41u);
  ASSERT_EQ(base.Image.Base->Table<TXiPilierDeCompetence>().Donnees(base.Pilier).Ident, 71u);
  const TRef<IErreur> erreur = base.LireLien(41);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& liens = base.Image.Base->Table<TXiRelationPalierPilierDeCompetence>();
  ASSERT_EQ(liens.NombreArticles(), 1u);
  const TypeRelationPalierPilierDeCompetence& lu = liens.Donnees(1);
  EXPECT_EQ(lu.Ident, 5u);
  // The stored idents 41 and 71 have been turned into the row numbers the fixture kept.
  EXPECT_EQ(lu.NumeroPalier, base.Palier);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, base.Pilier);
  EXPECT_TRUE(lu.LectureSeule);
  EXPECT_FALSE(lu.AvecSousItems);
  EXPECT_EQ(lu.ReferenceBO, "BO-3");
  EXPECT_TRUE(lu.AvecValidationDomaine);
  EXPECT_FALSE(lu.DepuisXML);
  EXPECT_EQ(lu.OrdreDansPalier, -2);
  EXPECT_TRUE(lu.IdLPC.empty());
  EXPECT_TRUE(lu.CodeNOTANET.empty());
}

// The stage is required: a link naming a stage the base lacks is refused.
TEST(LiensPaliersPiliersStockes, LienAvant21SansSonPalierRefuse) {
  TBaseLiensAvant21 base;
  // The returned reference tests true when it holds an error.
  EXPECT_TRUE(base.LireLien(99));
}

}  // namespace
}  // namespace calvane
