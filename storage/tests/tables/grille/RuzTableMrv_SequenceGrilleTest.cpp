/*
 * Reads the stored table SEQUENCEGRILLE, whose rows go into the table of TXiSequenceHoraire. The
 * rows carry no sequence number: the reader counts the rows it accepts from 0 and uses that count
 * as the sequence. Rows of ident 0 are passed over, and a sequence that is already present is left
 * as it is. One shared block of three rows serves both reading tests.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "storage/tables/grille/RuzTableMrv_SequenceGrille.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// The reader is registered by its own name and factory function, where the other tests of this
// kind look theirs up by table name.
TBaseEtImage ImageSequencesGrille(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {{TInstanciateurSequenceGrille::kNomTable, &TInstanciateurSequenceGrille::Instancier}});
}

// Marker that stands before each row of a block.
const Octets kArTiSequenceGrille{'A', 'r', 'T', 'i'};

// Rows of Idents 5, 0 and 9: "S1" on screen only, an empty row, "S2" in print only.
Octets BlocSequencesGrille() {
  // The row of ident 0 has a code and both flags set, so it would be noticed if it were loaded.
  // Its zero ident is what marks it as empty.
  return Entier(9) + Entier(3) + kArTiSequenceGrille + Entier(5) + Chaine("S1") + Octets{1, 0} +
         kArTiSequenceGrille + Entier(0) + Chaine("X") + Octets{1, 1} + kArTiSequenceGrille +
         Entier(9) + Chaine("S2") + Octets{0, 1};
}

// The upper bound is exclusive: Calvane 22.9 has the table and 23.0 does not. The two other
// products lack it even at versions below 23.
TEST(SequencesGrilleStockees, SeulementDansLesBasesCalvaneAvant23) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Existe;
  } cas[] = {{PQS_CALVANE, {22, 9, 0, 0}, true},
             {PQS_CALVANE, {23, 0, 0, 0}, false},
             {PQS_ZAV, {22, 0, 0, 0}, false},
             {PQS_MORVEX, {21, 0, 0, 0}, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSequencesGrille(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("SEQUENCEGRILLE") != nullptr, un.Existe);
  }
}

TEST(SequencesGrilleStockees, LignesNumeroteesDepuisZero) {
  TBaseEtImage image = ImageSequencesGrille({22, 0, 0, 0}, PQS_CALVANE);
  // The string copies the bytes within this statement, while the temporary block still exists.
  const TRef<IErreur> erreur =
      image.LireBloc("SEQUENCEGRILLE", std::string(Vue(BlocSequencesGrille())));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& sequences = image.Base->Table<TXiSequenceHoraire>();
  ASSERT_EQ(sequences.NombreArticles(), 2u);
  // "S1" takes sequence 0 and "S2" takes sequence 1. The skipped row between them uses up no
  // number, so "S2" is not at 2.
  const uint32_t premiere = sequences.TrouverSequenceHoraire(0);
  const uint32_t seconde = sequences.TrouverSequenceHoraire(1);
  ASSERT_NE(premiere, 0u);
  ASSERT_NE(seconde, 0u);
  EXPECT_EQ(sequences.Donnees(premiere).Code, "S1");
  EXPECT_TRUE(sequences.Donnees(premiere).AffichageEcran);
  EXPECT_FALSE(sequences.Donnees(premiere).AffichageImpression);
  EXPECT_EQ(sequences.Donnees(seconde).Code, "S2");
  EXPECT_FALSE(sequences.Donnees(seconde).AffichageEcran);
  EXPECT_TRUE(sequences.Donnees(seconde).AffichageImpression);
  // A result of 0 means that no row has the sequence, since row numbers start at 1.
  EXPECT_EQ(sequences.TrouverSequenceHoraire(2), 0u);
}

// A sequence that exists already keeps its row; the counter still moves on.
TEST(SequencesGrilleStockees, SequenceExistanteGardee) {
  // Sequence 0 is taken before the block is read. "S1" would go there and is dropped, "S2" still
  // goes to sequence 1, and the base ends with two rows.
  TBaseEtImage image = ImageSequencesGrille({22, 0, 0, 0}, PQS_CALVANE);
  auto& sequences = image.Base->Table<TXiSequenceHoraire>();
  TypeSequenceHoraire existante = sequences.NouvelArticle();
  existante.Sequence = 0;
  existante.Code = "Matin";
  const uint32_t numero = sequences.Creer(existante);
  const TRef<IErreur> erreur =
      image.LireBloc("SEQUENCEGRILLE", std::string(Vue(BlocSequencesGrille())));
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(sequences.NombreArticles(), 2u);
  // The same row number shows that the row was kept in place and not replaced by a new one.
  EXPECT_EQ(sequences.TrouverSequenceHoraire(0), numero);
  EXPECT_EQ(sequences.Donnees(numero).Code, "Matin");
  EXPECT_EQ(sequences.Donnees(sequences.TrouverSequenceHoraire(1)).Code, "S2");
}

}  // namespace
}  // namespace calvane
