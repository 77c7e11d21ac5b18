/*
 * Covers two stored tables, SEQUENCE and SEQUENCEHORAIRE, which are registered together in one
 * test image. A parameterised test checks which products and versions have each table, and two
 * others pin down the bytes of a row. The last one runs the manager that fills an empty
 * SEQUENCEHORAIRE with default rows. The number of those rows comes from the grid parameters, so
 * these are set before the manager is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_Sequence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/grille/RuzTableMrv_Sequence.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker written before each row; it is not part of the row's own fields.
const Octets kArTiSequence{'A', 'r', 'T', 'i'};

TBaseEtImage ImageSequence(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("SEQUENCE"), InstanciateurTableMrv("SEQUENCEHORAIRE")});
}

// One product and version, with the table to look for and whether it must be there.
struct TCasLecteurSequence {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class LecteursSequence : public testing::TestWithParam<TCasLecteurSequence> {};

TEST_P(LecteursSequence, SelonProduitEtVersion) {
  const TCasLecteurSequence& cas = GetParam();
  TBaseEtImage image = ImageSequence(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursSequence,
    testing::Values(
        TCasLecteurSequence{"SequenceZav15", "SEQUENCE", PQS_ZAV, {15, 9, 9, 9}, false},
        TCasLecteurSequence{"SequenceZav16", "SEQUENCE", PQS_ZAV, {16, 0, 0, 0}, true},
        TCasLecteurSequence{"SequenceMorvex19", "SEQUENCE", PQS_MORVEX, {19}, false},
        TCasLecteurSequence{"SequenceCalvane1", "SEQUENCE", PQS_CALVANE, {1}, true},
        TCasLecteurSequence{
            "HoraireCalvane23", "SEQUENCEHORAIRE", PQS_CALVANE, {23, 9, 9, 9}, false},
        TCasLecteurSequence{"HoraireCalvane24", "SEQUENCEHORAIRE", PQS_CALVANE, {24}, false},
        TCasLecteurSequence{"HoraireZav24", "SEQUENCEHORAIRE", PQS_ZAV, {24, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasLecteurSequence>& AInfo) { return AInfo.param.Nom; });

// Ident, code, first place, length.
TEST(SequenceStockee, EcriteEnOctets) {
  TBaseEtImage image = ImageSequence({24, 0, 0, 0}, PQS_CALVANE);
  auto& sequences = image.Base->Table<TXiSequence>();
  TypeSequence sequence;
  sequence.Ident = 2;
  sequence.CodeSequence = "M1";
  sequence.PlaceDebut = 4;
  sequence.DureeSequence = 3;
  // The base class method keeps the ident 2 set above.
  ASSERT_NE(sequences.TCustomXi::Creer(&sequence), 0u);
  // The header of the block starts with the last ident, which is set by hand here to match the row
  // created with its own ident.
  sequences.SetDernierIdent(2);
  const std::string bloc = image.EcrireBloc("SEQUENCE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(2) + Entier(1) + kArTiSequence + Entier(2) +
                                                  Chaine("M1") + Entier(4) + Entier(3));
}

// Ident, sequence, code and the two flags as bytes, read back whole.
TEST(SequenceHoraireStockee, LueEnOctets) {
  TBaseEtImage image = ImageSequence({24, 0, 0, 0}, PQS_CALVANE);
  // This is a whole block despite its name: last ident 9, count 1 and marker, then the row with
  // ident 9 and sequence 3. Sequences count from 0, so the fourth one, "S4", has number 3.
  const Octets ligne =
      Entier(9) + Entier(1) + kArTiSequence + Entier(9) + Entier(3) + Chaine("S4") + Octets{1, 0};
  const TRef<IErreur> erreur = image.LireBloc("SEQUENCEHORAIRE", std::string(Vue(ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& sequences = image.Base->Table<TXiSequenceHoraire>();
  const uint32_t numero = sequences.TrouverSequenceHoraire(3);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(sequences.Donnees(numero).Code, "S4");
  EXPECT_TRUE(sequences.Donnees(numero).AffichageEcran);
  EXPECT_FALSE(sequences.Donnees(numero).AffichageImpression);
  const std::string bloc = image.EcrireBloc("SEQUENCEHORAIRE");
  // Writing must give back the same header as well as the same row, so the last ident read from
  // the block has to be kept.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), ligne);
}

// An empty table is filled by the service even when creation is forbidden;
// a table with one row is not touched.
TEST(SequenceHoraireStockee, RemplieParDefaut) {
  // The first pass starts from an empty table, the second from a table with a single row.
  for (bool unique : {false, true}) {
    TBaseEtImage image = ImageSequence({24, 0, 0, 0}, PQS_CALVANE);
    // Sets how many default rows are expected: ten sequences a day give the sequences 0 to 9.
    ParametresDeBase<TParametresGrille>(*image.Base).SetSequencesParJour(10);
    auto& sequences = image.Base->Table<TXiSequenceHoraire>();
    if (unique) {
      TypeSequenceHoraire seule = sequences.NouvelArticle();
      // The row sits at sequence 4, so the sequences 0 to 3 and 5 to 9 are missing. The manager
      // must leave these gaps, as it fills a table with no row and does not complete one.
      seule.Sequence = 4;
      seule.Code = "x";
      sequences.Creer(seule);
    }
    TGestionnaireArticlesInitiauxSequenceHoraire gestionnaire(
        sequences, ParametresDeBaseSiPresent<TParametresGrille>(*image.Base));
    gestionnaire.InitialiserArticlesObligatoires(true);
    if (unique) {
      EXPECT_EQ(sequences.NombreArticles(), 1u);
      // The journal must be empty too, which shows that nothing was created and then removed.
      EXPECT_TRUE(gestionnaire.Services().Journal().empty());
      continue;
    }
    ASSERT_EQ(sequences.NombreArticles(), 10u);
    for (uint32_t sequence = 0; sequence < 10; ++sequence) {
      const uint32_t numero = sequences.TrouverSequenceHoraire(sequence);
      ASSERT_NE(numero, 0u);
      // Codes count from 1 while sequences count from 0: sequence 0 has the code "1" and sequence
      // 9 has "10".
      EXPECT_EQ(sequences.Donnees(numero).Code, std::to_string(sequence + 1));
      EXPECT_TRUE(sequences.Donnees(numero).AffichageEcran);
      EXPECT_TRUE(sequences.Donnees(numero).AffichageImpression);
    }
  }
}

}  // namespace
}  // namespace calvane
