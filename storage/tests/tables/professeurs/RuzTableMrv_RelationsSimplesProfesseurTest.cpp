/*
 * Checks the stored form of three small teacher relation tables: pairs of incompatible teachers,
 * the teacher and duty relation with its duration, and the replacement teacher and subject
 * relation. A parameterised suite first checks which product and version pairs give these tables a
 * reader at all. The stored tests then fill an image with two teachers and one subject, write or
 * read a block of bytes, and compare it field by field. In memory the relations hold row numbers,
 * in the bytes they hold Idents, so the referenced rows must exist in an image before a relation
 * block is read into it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationsSimplesProfesseur.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Only the three relation tables get a stored form here. Teachers and subjects are reached through
// Base alone, which is why the tests fill them by hand instead of reading them from a block.
TBaseEtImage ImageRelationsSimplesProfesseur(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONPROFSINCOMPATIBLES"),
                       InstanciateurTableMrv("RELATIONPROFAHE"),
                       InstanciateurTableMrv("RELATIONREMPLACANTMATIERE")});
}

// Teachers of Idents 801, 802 (numbers 1, 2); a subject of Ident 901 (number 1).
void RemplirRelationsSimplesProfesseur(TBaseEtImage& AImage) {
  // An ASSERT in this helper leaves the helper only, not the calling test, which would then go on
  // with a partly filled image.
  auto& professeurs = AImage.Base->Table<TXiProfesseur>();
  for (uint32_t rang = 1; rang <= 2; ++rang) {
    TypeProfesseur professeur = professeurs.NouvelArticle();
    // Rows 1 and 2 get Idents 801 and 802. Number and Ident differ on purpose, so a test that
    // mixes them up cannot pass by chance.
    professeur.Ident = 800 + rang;
    professeur.Nom = "P" + std::to_string(rang);
    // The qualified call runs the TCustomXi version of Creer even if the table overrides it. The
    // returned row number is asserted because the expected values further down are written as
    // fixed numbers.
    ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), rang);
  }
  auto& matieres = AImage.Base->Table<TXiMatiere>();
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Ident = 901;
  ASSERT_EQ(matieres.TCustomXi::Creer(&matiere), 1u);
}

// One product and version pair. Lue tells whether the three tables must all have a reader or must
// all be without one; the suite has no mixed case.
struct TCasLecteurRelationSimpleProfesseur {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Lue;
};

class LecteursRelationsSimplesProfesseur
    : public testing::TestWithParam<TCasLecteurRelationSimpleProfesseur> {};

TEST_P(LecteursRelationsSimplesProfesseur, SelonProduitEtVersion) {
  const TCasLecteurRelationSimpleProfesseur& cas = GetParam();
  TBaseEtImage image = ImageRelationsSimplesProfesseur(cas.Version, cas.Produit);
  const std::pair<const char*, const char*> tables[] = {
      {"RELATIONPROFSINCOMPATIBLES", "TRuzRelationProfsIncompatibles"},
      {"RELATIONPROFAHE", "TRuzRelationProfAHE"},
      {"RELATIONREMPLACANTMATIERE", "TRuzRelationRemplacantMatiere"}};
  for (const auto& [nom, classe] : tables) {
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(nom);
    // Without a reader the lookup gives null, so the loop moves on before anything is
    // dereferenced.
    if (!cas.Lue) {
      EXPECT_EQ(table, nullptr) << nom;
      continue;
    }
    ASSERT_NE(table, nullptr) << nom;
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(table->Classe().Nom, std::string_view(classe));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRelationsSimplesProfesseur,
    testing::Values(
        TCasLecteurRelationSimpleProfesseur{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, false},
        TCasLecteurRelationSimpleProfesseur{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true},
        TCasLecteurRelationSimpleProfesseur{"Zav1", PQS_ZAV, {1, 0, 0, 0}, true},
        TCasLecteurRelationSimpleProfesseur{"Calvane20Court", PQS_CALVANE, {20}, false},
        TCasLecteurRelationSimpleProfesseur{"Calvane22", PQS_CALVANE, {22, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasLecteurRelationSimpleProfesseur>& AInfo) {
      return AInfo.param.Nom;
    });

const Octets kArTiRelationsSimplesProfesseur{'A', 'r', 'T', 'i'};

// Builds a whole block for a single row: the last Ident given out, the row count 1, the four
// marker bytes, then the row itself. AIdent is therefore the Ident of that row, for instance 0x11
// for a table whose counter stood at 0x10.
Octets BlocRelationSimple(uint32_t AIdent, const Octets& ALigne) {
  return Entier(static_cast<int32_t>(AIdent)) + Entier(1) + kArTiRelationsSimplesProfesseur +
         ALigne;
}

TEST(RelationsSimplesProfesseurStockees, LignesOctetParOctetEtRelecture) {
  TBaseEtImage source = ImageRelationsSimplesProfesseur({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsSimplesProfesseur(source);
  auto& incompatibles = source.Base->Table<TXiRelationProfsIncompatibles>();
  // Sets the counter so that the next row created gets Ident 0x11. The expected bytes below carry
  // that value twice, in the block head and in the row.
  incompatibles.SetDernierIdent(0x10);
  // The pair is given as row numbers 2 and 1, in descending order, so the test also shows that the
  // two teachers are neither sorted nor swapped.
  ASSERT_NE(incompatibles.Creer(TypeRelationProfsIncompatibles{0, 2, 1}), 0u);
  auto& remplacants = source.Base->Table<TXiRelationRemplacantMatiere>();
  remplacants.SetDernierIdent(0x20);
  ASSERT_NE(remplacants.Creer(TypeRelationRemplacantMatiere{0, 1, 1}), 0u);

  // Row numbers 2 and 1 come out as the Idents 802 and 801. In the next block teacher 1 and
  // subject 1 share a number but are written as 801 and 901, each looked up in its own table.
  const Octets incompatible = BlocRelationSimple(0x11, Entier(0x11) + Entier(802) + Entier(801));
  const Octets remplacant = BlocRelationSimple(0x21, Entier(0x21) + Entier(801) + Entier(901));
  const std::string blocIncompatibles = source.EcrireBloc("RELATIONPROFSINCOMPATIBLES");
  EXPECT_EQ(Octets(blocIncompatibles.begin(), blocIncompatibles.end()), incompatible);
  const std::string blocRemplacants = source.EcrireBloc("RELATIONREMPLACANTMATIERE");
  EXPECT_EQ(Octets(blocRemplacants.begin(), blocRemplacants.end()), remplacant);

  // A second image is used, so the rows found after reading can only come from the bytes and not
  // from the rows created above.
  TBaseEtImage cible = ImageRelationsSimplesProfesseur({24, 0, 0, 0}, PQS_CALVANE);
  // The target needs the same teachers and subject before the read, since the stored Idents are
  // turned back into row numbers against these tables.
  RemplirRelationsSimplesProfesseur(cible);
  TRef<IErreur> erreur = cible.LireBloc("RELATIONPROFSINCOMPATIBLES",
                                        std::string(incompatible.begin(), incompatible.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  erreur = cible.LireBloc("RELATIONREMPLACANTMATIERE",
                          std::string(remplacant.begin(), remplacant.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lusIncompatibles = cible.Base->Table<TXiRelationProfsIncompatibles>();
  ASSERT_EQ(lusIncompatibles.NombreArticles(), 1u);
  EXPECT_EQ(lusIncompatibles.Donnees(1).NumeroProf1, 2u);
  EXPECT_EQ(lusIncompatibles.Donnees(1).NumeroProf2, 1u);
  auto& lusRemplacants = cible.Base->Table<TXiRelationRemplacantMatiere>();
  ASSERT_EQ(lusRemplacants.NombreArticles(), 1u);
  EXPECT_EQ(lusRemplacants.Donnees(1).NumeroRemplacant, 1u);
  EXPECT_EQ(lusRemplacants.Donnees(1).NumeroMatiere, 1u);
}

TEST(RelationsSimplesProfesseurStockees, DureeDeDechargeDontLaDechargeManque) {
  TBaseEtImage image = ImageRelationsSimplesProfesseur({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsSimplesProfesseur(image);
  auto* table =
      dynamic_cast<TRuzRelationProfAHE*>(image.Ruz->GetRuzDonneeParNom("RELATIONPROFAHE"));
  ASSERT_NE(table, nullptr);
  TypeRelationProfAHE lien;
  TRef<IErreur> erreur;
  // The conversion is called directly, without a block. No duty 55 exists, so its number becomes 0
  // and an error is reported, while teacher 802 is still resolved to row 2.
  table->ConvertirDepuisRuz(TypeRuzRelationProfAHE{4, 55, 802, TypeDuree::Heures(1.5)}, lien,
                            TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(lien.Ident, 4u);
  EXPECT_EQ(lien.NumeroAHE, 0u);
  EXPECT_EQ(lien.NumeroProfesseur, 2u);
  // Durations are kept as a fraction of a day: 1.5 hours is 1.5 / 24 = 0.0625.
  EXPECT_DOUBLE_EQ(lien.DureeAHE.FValeur, 1.5 / 24);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiAHE - IDENT = 55"), std::string::npos)
      << Messages(erreur);

  // Ident, duty Ident, teacher Ident, the duration as a double.
  const double duree = 0.25;
  Octets octetsDuree(8);
  // Copies the eight bytes of the double as they lie in memory, so the expected block follows the
  // byte order of the machine running the test.
  std::memcpy(octetsDuree.data(), &duree, 8);
  const Octets bloc =
      BlocRelationSimple(0x31, Entier(0x31) + Entier(0) + Entier(801) + octetsDuree);
  const TRef<IErreur> lecture =
      image.LireBloc("RELATIONPROFAHE", std::string(bloc.begin(), bloc.end()));
  // The duty is required: ident 0 is still reported, the row still loaded.
  EXPECT_NE(Messages(lecture).find("IDENT = 0"), std::string::npos) << Messages(lecture);
  auto& lus = image.Base->Table<TXiRelationProfAHE>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroProfesseur, 1u);
  // The stored double is already a fraction of a day and is taken as it is: 0.25, that is six
  // hours.
  EXPECT_DOUBLE_EQ(lus.Donnees(1).DureeAHE.FValeur, 0.25);
}

TEST(RelationsSimplesProfesseurStockees, ProfesseurAbsentSignale) {
  TBaseEtImage image = ImageRelationsSimplesProfesseur({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsSimplesProfesseur(image);
  auto* table = dynamic_cast<TRuzRelationProfsIncompatibles*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONPROFSINCOMPATIBLES"));
  ASSERT_NE(table, nullptr);
  TypeRelationProfsIncompatibles lien;
  TRef<IErreur> erreur;
  // Ident 801 resolves to row 1 and 777 matches no teacher. The valid side must survive the
  // failure of the other, and the message must name the Ident that was not found.
  table->ConvertirDepuisRuz(TypeRuzRelationProfsIncompatibles{1, 801, 777}, lien,
                            TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(lien.NumeroProf1, 1u);
  EXPECT_EQ(lien.NumeroProf2, 0u);
  EXPECT_NE(Messages(erreur).find("IDENT = 777"), std::string::npos) << Messages(erreur);
}

}  // namespace
}  // namespace calvane
