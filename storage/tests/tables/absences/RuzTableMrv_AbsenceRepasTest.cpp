/*
 * Checks how meal and boarding absences are stored: which class handles each table for a product
 * and version, and which bytes make up a row. A test either fills the base and writes a block, or
 * reads a hand-made block and inspects the base. Rows refer to each other by number in memory and
 * by Ident on disk, so the pupil and motives must exist before a block is converted. Old meal rows
 * are completed in two steps, the read and then a converter, while old boarding rows get their
 * motive during the read itself.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceInternat.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRepas.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Only the two absence tables are given a stored form here. Pupils and motives exist in the base
// alone, which is why the tests create them directly instead of reading them from a block.
TBaseEtImage ImageAbsencesRepas(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("ABSENCEREPAS"), InstanciateurTableMrv("ABSENCEINTERNAT")});
}

// A pupil of Ident 201 and the motive not yet known of Ident 302; answers
// that motive's number.
uint32_t RemplirReferencesAbsenceRepas(TBaseEtImage& AImage) {
  auto& eleves = AImage.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 201;
  eleve.Nom = "Martin";
  // The qualified call selects the creation of the TCustomXi base, which takes the row by address.
  // The pupil becomes number 1, the value the tests put in NumeroEleve and expect to see stored as
  // Ident 201.
  eleves.TCustomXi::Creer(&eleve);
  auto& motifs = AImage.Base->Table<TXiMotifAbsenceEleve>();
  TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
  motif.Ident = 301;
  motif.Libelle = "Sport";
  motifs.TCustomXi::Creer(&motif);
  // The same record is reused for the second motive, so fields not set again keep their earlier
  // values. Creation order matters: 301 comes first and is number 1, which the boarding test
  // relies on.
  motif.Ident = 302;
  motif.Libelle = "Inconnu";
  motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
  return motifs.TCustomXi::Creer(&motif);
}

struct TCasLecteurAbsenceRepas {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Repas;     // empty: no stored table
  const char* Internat;  // empty: no stored table
  // True when the converter for old meal rows must be registered with the image.
  bool Convertisseur;
};

class LecteursAbsencesRepas : public testing::TestWithParam<TCasLecteurAbsenceRepas> {};

TEST_P(LecteursAbsencesRepas, SelonProduitEtVersion) {
  const TCasLecteurAbsenceRepas& cas = GetParam();
  TBaseEtImage image = ImageAbsencesRepas(cas.Version, cas.Produit);
  // A missing table becomes an empty string, so one comparison covers both the absent and the
  // present case without dereferencing null. The class name is copied into a string and therefore
  // compared by content.
  const auto lecteur = [&](const char* ANom) {
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(ANom);
    return table ? std::string(table->Classe().Nom) : std::string();
  };
  EXPECT_EQ(lecteur("ABSENCEREPAS"), cas.Repas);
  EXPECT_EQ(lecteur("ABSENCEINTERNAT"), cas.Internat);
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  // The converter list itself may be null, hence the test before the lookup; a null list counts as
  // no converter.
  EXPECT_EQ(convertisseurs && convertisseurs->ContainsKey(kNomConvertisseurAbsenceRepas),
            cas.Convertisseur);
}

// The expected pattern is no table for Zav 19, the Avant24 classes plus the converter for Morvex
// 20 and Calvane 15, and the current classes without converter from Calvane 24.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursAbsencesRepas,
    testing::Values(TCasLecteurAbsenceRepas{"Zav19", PQS_ZAV, {19, 0, 0, 0}, "", "", false},
                    TCasLecteurAbsenceRepas{"Morvex20",
                                            PQS_MORVEX,
                                            {20, 0, 0, 0},
                                            "TRuzAbsenceRepasAvant24",
                                            "TRuzAbsenceInternatAvant24",
                                            true},
                    TCasLecteurAbsenceRepas{"Calvane15",
                                            PQS_CALVANE,
                                            {15, 0, 0, 0},
                                            "TRuzAbsenceRepasAvant24",
                                            "TRuzAbsenceInternatAvant24",
                                            true},
                    TCasLecteurAbsenceRepas{"Calvane24",
                                            PQS_CALVANE,
                                            {24, 0, 0, 0},
                                            "TRuzAbsenceRepas",
                                            "TRuzAbsenceInternat",
                                            false}),
    [](const testing::TestParamInfo<TCasLecteurAbsenceRepas>& AInfo) { return AInfo.param.Nom; });

// These four bytes stand before each row of a block, after the last Ident and the row count.
const Octets kArTiAbsenceRepas{'A', 'r', 'T', 'i'};
// 3.0 as a Double, least significant byte first.
const Octets kTroisAbsenceRepas{0, 0, 0, 0, 0, 0, 0x08, 0x40};

// Ident, pupil, meal date, noon {planned, validated}, evening {effective},
// settled, letter, due date, send letter, SMS, send SMS.
Octets LigneAbsenceRepasAvant24() {
  // Each meal's states form a one-byte bit set: planned and validated together give 0x05 (bits 0
  // and 2), effective gives 0x02 (bit 1). The parentheses in Octets(8, 0) make eight zero bytes
  // for the due date, where braces would list the two bytes 8 and 0.
  return Entier(0x21) + Entier(201) + kTroisAbsenceRepas + Octets{0x05, 0x02} + Octets{1} +
         Entier(0) + Octets(8, 0) + Octets{0} + Entier(0) + Octets{1};
}

TEST(AbsencesRepasStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageAbsencesRepas({24, 0, 0, 0}, PQS_CALVANE);
  const uint32_t nonEncoreConnu = RemplirReferencesAbsenceRepas(source);
  auto& absences = source.Base->Table<TXiAbsenceRepas>();
  // The next Ident is the last one plus one, so the row gets 0x21, which the block then shows
  // twice: as last Ident in its header and as the row's own Ident.
  absences.SetDernierIdent(0x20);
  TypeAbsenceRepas absence = absences.NouvelArticle();
  absence.NumeroEleve = 1;
  absence.DateRepas = 3.0;
  absence.GenreAbsenceRepas[RepasMidi] = TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee};
  absence.GenreAbsenceRepas[RepasSoir] = TypeSetEtatAbsenceRepas{EAR_Effective};
  absence.Reglee = true;
  absence.EnvoyerSMS = true;
  // A number in memory; the writer has to turn it into the motive's Ident, 302.
  absence.NumeroMotif = nonEncoreConnu;
  ASSERT_EQ(absences.Creer(absence), 1u);
  const std::string bloc = source.EcrireBloc("ABSENCEREPAS");
  // The current row is the older row with the motive Ident added at its end, so the older builder
  // can be reused for the expected bytes.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(0x21) + Entier(1) + kArTiAbsenceRepas +
                                                  LigneAbsenceRepasAvant24() + Entier(302));
}

// An old meal absence is read without motive; after the read every meal
// absence gets the motive not yet known.
TEST(AbsencesRepasStockees, AncienneLigneRecoitLeMotifNonEncoreConnu) {
  // Version 23 selects the older reader, which expects the row to stop after the send-SMS flag.
  TBaseEtImage cible = ImageAbsencesRepas({23, 0, 0, 0}, PQS_CALVANE);
  const uint32_t nonEncoreConnu = RemplirReferencesAbsenceRepas(cible);
  const Octets bloc = Entier(0x21) + Entier(1) + kArTiAbsenceRepas + LigneAbsenceRepasAvant24();
  const TRef<IErreur> erreur = cible.LireBloc("ABSENCEREPAS", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lues = cible.Base->Table<TXiAbsenceRepas>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  const TypeAbsenceRepas& lue = lues.Donnees(1);
  // Reading alone leaves the motive at 0. It is filled in only when the converter runs further
  // down, so this check has to come before Executer.
  EXPECT_EQ(lue.NumeroMotif, 0u);
  EXPECT_EQ(lue.GenreAbsenceRepas[RepasMidi], (TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}));
  EXPECT_EQ(lue.GenreAbsenceRepas[RepasSoir], TypeSetEtatAbsenceRepas{EAR_Effective});
  EXPECT_DOUBLE_EQ(lue.DateRepas, 3.0);
  EXPECT_TRUE(lue.Reglee);
  EXPECT_TRUE(lue.EnvoyerSMS);

  // The converter is fetched by name through a general type; the cast gives access to Executer and
  // Journal of the specific class and fails the test if another class is registered.
  auto* convertisseur = dynamic_cast<TConvertisseurAbsenceRepasAvant24*>(
      cible.Ruz->Convertisseurs()->Get(kNomConvertisseurAbsenceRepas));
  ASSERT_NE(convertisseur, nullptr);
  TRef<IErreur> conversion;
  convertisseur->Executer(conversion);
  EXPECT_FALSE(conversion);
  EXPECT_EQ(lues.Donnees(1).NumeroMotif, nonEncoreConnu);
  // The journal holds one entry per changed row, made of the row number and then the new motive
  // number.
  EXPECT_EQ(convertisseur->Journal(),
            std::vector<std::string>{"ModifierMotif 1 " + std::to_string(nonEncoreConnu)});
}

// Boarding absences: the current format requires the motive, the older one
// gives the motive not yet known for a missing one.
TEST(AbsencesInternatStockees, MotifSelonLeFormat) {
  // Both formats read the same byte layout; only the treatment of motive Ident 0 differs. In 24 it
  // is an error, in 23 it is replaced, and a known Ident such as 301 is kept in both.
  const struct {
    TypeVersion Version;
    uint32_t IdentMotif;
    bool Erreur;
    bool NonEncoreConnu;
  } cas[] = {{{24, 0, 0, 0}, 301, false, false},
             {{24, 0, 0, 0}, 0, true, false},
             {{23, 0, 0, 0}, 0, false, true},
             {{23, 0, 0, 0}, 301, false, false}};
  for (const auto& un : cas) {
    // A fresh image for each case keeps rows of one read from being counted in the next.
    TBaseEtImage cible = ImageAbsencesRepas(un.Version, PQS_CALVANE);
    const uint32_t nonEncoreConnu = RemplirReferencesAbsenceRepas(cible);
    // Ident, pupil, motive, start, end, settled, letter, due date, send
    // letter, SMS, send SMS.
    const Octets ligne = Entier(0x31) + Entier(201) + Entier(static_cast<int32_t>(un.IdentMotif)) +
                         kTroisAbsenceRepas + kTroisAbsenceRepas + Octets{0} + Entier(0) +
                         Octets(8, 0) + Octets{1} + Entier(0) + Octets{0};
    const Octets bloc = Entier(0x31) + Entier(1) + kArTiAbsenceRepas + ligne;
    const TRef<IErreur> erreur = cible.LireBloc("ABSENCEINTERNAT", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    auto& lues = cible.Base->Table<TXiAbsenceInternat>();
    // For a refused row only the error is checked; the number of rows left in the table is not
    // part of the expectation.
    if (un.Erreur) continue;
    ASSERT_EQ(lues.NombreArticles(), 1u);
    // Ident 301 resolves to number 1, the first motive created. No converter is run here, so the
    // replacement for a missing motive must already have happened in the read.
    EXPECT_EQ(lues.Donnees(1).NumeroMotif, un.NonEncoreConnu ? nonEncoreConnu : 1u);
    EXPECT_TRUE(lues.Donnees(1).EnvoyerLettre);
    EXPECT_DOUBLE_EQ(lues.Donnees(1).DateFin, 3.0);
  }
}

}  // namespace
}  // namespace calvane
