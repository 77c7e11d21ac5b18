/*
 * Checks the stored form of the table that links a medical act to a visit to the infirmary. The
 * parent rows are created straight in memory by PreparerActesPassages, and only then is a block of
 * link rows loaded, because loading replaces the stored idents by the numbers of existing rows.
 * Writing does the reverse and must give the same bytes. Other tests fix the first version that
 * stores the table and the error given when a parent is missing.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker that opens each row; LigneActePassage puts it in front of the fields.
const Octets kArTiActesPassages{'A', 'r', 'T', 'i'};

// Only the link table has a reader in this image. Pupils, visits and acts are never read from
// bytes here, so they need none.
TBaseEtImage ImageActesPassages(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONACTEMEDICALPASSAGEINFIRMERIE")});
}

// Visits of idents 0x31 and 0x32 (of pupil 0x51), acts of idents 5 and 6.
void PreparerActesPassages(TBaseEtImage& AImage) {
  TypeEleve eleve;
  eleve.Ident = 0x51;
  eleve.Nom = "ELEVE";
  // Creer returns the row number, and this is what the visits keep as their link to the pupil, not
  // the ident 0x51.
  const uint32_t numeroEleve = AImage.Base->Table<TXiEleve>().TCustomXi::Creer(&eleve);
  for (const uint32_t ident : {0x31u, 0x32u}) {
    TypePassageInfirmerie passage;
    passage.Ident = ident;
    passage.NumeroEleve = numeroEleve;
    // The ident is added so that the two visits differ in time: 46049 for 0x31 and 46050 for 0x32.
    passage.HeureDepart = 46000 + ident;
    AImage.Base->Table<TXiPassageInfirmerie>().TCustomXi::Creer(&passage);
  }
  for (const uint32_t ident : {5u, 6u}) {
    TypeActeMedical acte;
    acte.Ident = ident;
    acte.Libelle = "Acte " + std::to_string(ident);
    AImage.Base->Table<TXiActeMedical>().TCustomXi::Creer(&acte);
  }
}

// The visit comes before the act in the stored row. All three values are idents, and the marker is
// included, so a block is just the head followed by such rows.
Octets LigneActePassage(int32_t AIdent, int32_t APassage, int32_t AActe) {
  return kArTiActesPassages + Entier(AIdent) + Entier(APassage) + Entier(AActe);
}

// One case of the version test. Nom becomes the end of the test's name, so it must be unique and
// made of letters and digits; Table tells whether a reader is expected.
struct TCasVersionActesPassages {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Table;
};

class VersionsActesPassages : public testing::TestWithParam<TCasVersionActesPassages> {};

TEST_P(VersionsActesPassages, TheTableIsStoredFrom22ForEveryProduct) {
  const auto& cas = GetParam();
  TBaseEtImage image = ImageActesPassages(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONACTEMEDICALPASSAGEINFIRMERIE") != nullptr,
            cas.Table);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VersionsActesPassages,
    testing::Values(TCasVersionActesPassages{"Calvane21", PQS_CALVANE, {21, 9, 9, 9}, false},
                    TCasVersionActesPassages{"Calvane22", PQS_CALVANE, {22, 0, 0, 0}, true},
                    TCasVersionActesPassages{"Zav21", PQS_ZAV, {21, 0, 0, 0}, false},
                    TCasVersionActesPassages{"Zav24", PQS_ZAV, {24, 0, 5, 0}, true},
                    TCasVersionActesPassages{"Morvex22", PQS_MORVEX, {22, 0, 0, 0}, true},
                    TCasVersionActesPassages{"Autre21", PQS_OV, {21, 0, 0, 0}, false},
                    TCasVersionActesPassages{"Autre23", PQS_OV, {23, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasVersionActesPassages>& AInfo) { return AInfo.param.Nom; });

// Both stored fields hold idents, read as the row numbers of the visit and
// of the act; the rows written back are the bytes read.
TEST(ActesPassagesStockes, RowsReadAsLinksOfTheirVisitAndWrittenBackTheSame) {
  TBaseEtImage image = ImageActesPassages({24, 0, 0, 0}, PQS_CALVANE);
  PreparerActesPassages(image);
  // The head gives the last ident 0x44 and two rows. Links are crossed on purpose of the check:
  // the first visit goes with act 6 and the second with act 5, so pairing parents by position
  // would be noticed.
  const Octets bloc =
      Entier(0x44) + Entier(2) + LigneActePassage(0x41, 0x31, 6) + LigneActePassage(0x44, 0x32, 5);
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONACTEMEDICALPASSAGEINFIRMERIE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& liens = image.Base->Table<TXiRelationActeMedicalPassageInfirmerie>();
  auto& passages = image.Base->Table<TXiPassageInfirmerie>();
  auto& actes = image.Base->Table<TXiActeMedical>();
  ASSERT_EQ(liens.NombreArticles(), 2u);
  // The search takes the number of the visit, so ident 0x32 is converted first.
  const std::vector<uint32_t> duSecond = liens.NumerosDePassage(passages.NumeroDIdent(0x32));
  // Exactly one link is required before element 0 is used below.
  ASSERT_EQ(duSecond.size(), 1u);
  EXPECT_EQ(liens.Donnees(duSecond[0]).Ident, 0x44u);
  EXPECT_EQ(liens.Donnees(duSecond[0]).NumeroActeMedical, actes.NumeroDIdent(5));
  const uint32_t premier = liens.NumeroDIdent(0x41);
  // A zero here would mean that the first row was not loaded, and the two reads that follow would
  // be meaningless.
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(liens.Donnees(premier).NumeroPassageInfirmerie, passages.NumeroDIdent(0x31));
  EXPECT_EQ(liens.Donnees(premier).NumeroActeMedical, actes.NumeroDIdent(6));
  EXPECT_EQ(image.EcrireBloc("RELATIONACTEMEDICALPASSAGEINFIRMERIE"), std::string(Vue(bloc)));
}

// Both references are required: an ident that names no row is reported
// with the table it should be in.
TEST(ActesPassagesStockes, AnUnknownActOrVisitIsReported) {
  // Two kinds of bad reference are tried on each side: an ident that was never created (9 or 0x39)
  // and 0, which is refused as well instead of being taken as no link. The other ident of the row
  // is valid each time, so the table named in the message can only come from the bad one.
  const struct {
    int32_t Passage;
    int32_t Acte;
    const char* Table;
  } cas[] = {{0x31, 9, "TXiActeMedical"},
             {0x39, 5, "TXiPassageInfirmerie"},
             {0x31, 0, "TXiActeMedical"},
             {0, 5, "TXiPassageInfirmerie"}};
  for (const auto& un : cas) {
    // A new image for each case keeps the rows of a failed load out of the next one.
    TBaseEtImage image = ImageActesPassages({24, 0, 0, 0}, PQS_CALVANE);
    PreparerActesPassages(image);
    const Octets bloc = Entier(0x41) + Entier(1) + LigneActePassage(0x41, un.Passage, un.Acte);
    const TRef<IErreur> erreur =
        image.LireBloc("RELATIONACTEMEDICALPASSAGEINFIRMERIE", std::string(Vue(bloc)));
    ASSERT_TRUE(erreur) << un.Table;
    // Only the table's class name is searched for, so the rest of the wording may change freely.
    EXPECT_NE(Messages(erreur).find(un.Table), std::string::npos) << Messages(erreur);
  }
}

}  // namespace
}  // namespace calvane
