/*
 * Checks how the rows linking services to notation periods, and pupils to those links, are chosen,
 * read, converted and written back. The tests build an in-memory base with both tables and create
 * one service, period and pupil as number 1. They then feed hand-made byte blocks through
 * LireBloc, or single records through ConvertirDepuisRuz. Stored rows refer to each other by ident
 * while rows in memory use table numbers, so the references must exist before a block is read, and
 * the period links must be read before the pupil links that point to them.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_RelationEleveService.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationService.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker bytes that stand between a block's row count and its row. A block here is the table's
// last ident, the count, this marker, then the row.
const Octets kArTiRelation{'A', 'r', 'T', 'i'};

// Registers both tables because a pupil's link refers to a period link. The version decides which
// reader, if any, is instantiated for each of them.
TBaseEtImage ImageRelationsService(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONPERIODENOTATIONSERVICE"),
                       InstanciateurTableMrv("RELATIONELEVESERVICE")});
}

// Service 0x40, period 0x50 and pupil 0x60, each at number 1.
void RemplirReferencesRelations(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  // The idents 0x40, 0x50 and 0x60 differ from the numbers 1 on purpose: a conversion that copied
  // an ident instead of looking up its number would fail the expectations.
  TypeService service = base.Table<TXiService>().NouvelArticle();
  service.Ident = 0x40;
  // The qualified call runs the base class's Creer, not the table's own. The returned number must
  // be 1, since the tests compare converted references with that number.
  ASSERT_EQ(base.Table<TXiService>().TCustomXi::Creer(&service), 1u);
  TypePeriodeNotation periode;
  periode.Ident = 0x50;
  periode.Libelle = "T1";
  ASSERT_EQ(base.Table<TXiPeriodeNotation>().TCustomXi::Creer(&periode), 1u);
  TypeEleve eleve = base.Table<TXiEleve>().NouvelArticle();
  eleve.Ident = 0x60;
  eleve.Nom = "E";
  ASSERT_EQ(base.Table<TXiEleve>().TCustomXi::Creer(&eleve), 1u);
}

// One combination of product and version, with the reader class expected for the period links and
// whether the pupil links are read at all.
struct TCasLecteurRelationPeriode {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  // Class name of the expected reader; an empty text means that the table must have no reader.
  const char* Lecteur;
  bool LienEleve;
};

class LecteursRelationsPeriode : public testing::TestWithParam<TCasLecteurRelationPeriode> {};

TEST_P(LecteursRelationsPeriode, SelonVersion) {
  const TCasLecteurRelationPeriode& cas = GetParam();
  TBaseEtImage image = ImageRelationsService(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RELATIONPERIODENOTATIONSERVICE");
  // With no reader the lookup gives null, so the class name may be compared only in the other
  // branch, after the ASSERT.
  if (*cas.Lecteur == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Lecteur);
  }
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONELEVESERVICE") != nullptr, cas.LienEleve);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRelationsPeriode,
    testing::Values(
        TCasLecteurRelationPeriode{"Morvex19", PQS_MORVEX, {19, 9, 9, 9}, "", false},
        TCasLecteurRelationPeriode{"Zav19", PQS_ZAV, {19, 9, 9, 9}, "", false},
        TCasLecteurRelationPeriode{"Calvane10",
                                   PQS_CALVANE,
                                   {10, 0, 0, 0},
                                   "TRuzRelationPeriodeNotationServiceAvant21_0_0",
                                   true},
        TCasLecteurRelationPeriode{"Morvex209",
                                   PQS_MORVEX,
                                   {20, 9, 0, 0},
                                   "TRuzRelationPeriodeNotationServiceAvant21_0_0",
                                   true},
        TCasLecteurRelationPeriode{
            "Zav21", PQS_ZAV, {21, 0, 0, 0}, "TRuzRelationPeriodeNotationServiceAvant24_0_0", true},
        TCasLecteurRelationPeriode{"Calvane23",
                                   PQS_CALVANE,
                                   {23, 9, 9, 9},
                                   "TRuzRelationPeriodeNotationServiceAvant24_0_0",
                                   true},
        TCasLecteurRelationPeriode{
            "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzRelationPeriodeNotationService", true}),
    [](const testing::TestParamInfo<TCasLecteurRelationPeriode>& AInfo) {
      // GoogleTest builds the test's name from this text, so it must be unique in the suite and
      // hold only letters, digits and underscores.
      return AInfo.param.Nom;
    });

// Ident, service, period, five flags, three weights, two roundings, volume.
Octets DebutRelationPeriode() {
  // The weights are two bytes each, low byte first: 00 02 is 0x200, 80 01 is 0x180 and 00 01 is
  // 0x100. The flags alternate between 1 and 0 so that a reader shifted by one byte gives wrong
  // values.
  return Entier(7) + Entier(0x40) + Entier(0x50) + Octets{1, 0, 1, 0, 1} +
         Octets{0x00, 0x02, 0x80, 0x01, 0x00, 0x01} + Octets{2, 5} + Entier(30);
}

// A format version, the bytes that it adds after the common start of the row, and the two values
// expected from them.
struct TCasLectureRelationPeriode {
  const char* Nom;
  TypeVersion Version;
  // End of the row, empty for the oldest format tested. It must match Version exactly, because the
  // reader takes its fields in sequence without names or lengths.
  Octets Fin;
  int32_t NombreECTS;
  uint16_t Seuil;
};

class LectureRelationsPeriode : public testing::TestWithParam<TCasLectureRelationPeriode> {};

// Older rows keep the new-row values of the fields they lack.
TEST_P(LectureRelationsPeriode, ChampsSelonLaVersion) {
  const TCasLectureRelationPeriode& cas = GetParam();
  TBaseEtImage image = ImageRelationsService(cas.Version);
  // Must come before LireBloc, which turns the idents 0x40 and 0x50 of the row into numbers.
  RemplirReferencesRelations(image);
  // Last ident 7, one row, the marker, then the row, whose own ident is also 7.
  const Octets bloc = Entier(7) + Entier(1) + kArTiRelation + DebutRelationPeriode() + cas.Fin;
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONPERIODENOTATIONSERVICE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& relations = image.Base->Table<TXiRelationPeriodeNotationService>();
  ASSERT_EQ(relations.NombreArticles(), 1u);
  const TypeRelationPeriodeNotationService& lue = relations.Donnees(1);
  // Ident 0x40 in the row has become the service's number in its table.
  EXPECT_EQ(lue.NumeroService, 1u);
  EXPECT_EQ(lue.NumeroPeriodeNotation, 1u);
  EXPECT_TRUE(lue.PeriodeActive);
  EXPECT_FALSE(lue.MoyenneParSousMatiere);
  EXPECT_TRUE(lue.AvecBonus);
  EXPECT_TRUE(lue.RefBulletinSurLaClasse);
  // Three different weights, so that swapping any two of them would be noticed.
  EXPECT_EQ(lue.CoefficientService, 0x200);
  EXPECT_EQ(lue.CoefficientNoteHaute, 0x180);
  EXPECT_EQ(lue.CoefficientNoteBasse, 0x100);
  EXPECT_EQ(static_cast<int>(lue.Arrondi), 2);
  EXPECT_EQ(static_cast<int>(lue.ArrondiMoyClasseGroupe), 5);
  EXPECT_EQ(lue.VolumeHoraire, 30u);
  EXPECT_EQ(lue.NombreECTS, cas.NombreECTS);
  EXPECT_EQ(lue.SeuilAcquisitionECTS, cas.Seuil);
}

// Each format extends the one before: 20.9 ends at the volume, 23 adds four bytes for 1500, and 24
// adds two more, 00 05, which read as 0x500 or 1280. That value differs from the new-row threshold
// of 2560, which proves that the stored one was read.
INSTANTIATE_TEST_SUITE_P(
    Cas, LectureRelationsPeriode,
    testing::Values(TCasLectureRelationPeriode{"Base209", {20, 9, 0, 0}, {}, 0, 2560},
                    TCasLectureRelationPeriode{"Base23", {23, 0, 0, 0}, Entier(1500), 1500, 2560},
                    TCasLectureRelationPeriode{
                        "Base24", {24, 0, 0, 0}, Entier(1500) + Octets{0x00, 0x05}, 1500, 0x500}),
    [](const testing::TestParamInfo<TCasLectureRelationPeriode>& AInfo) {
      return AInfo.param.Nom;
    });

// A current row is written back as it was read, and a pupil's bonus on it
// points to it by its ident.
TEST(RelationsServiceStockees, EcritureOctetParOctet) {
  TBaseEtImage image = ImageRelationsService({24, 0, 0, 0});
  RemplirReferencesRelations(image);
  // The full row of format 24, with both trailing fields, so that the block written later can be
  // compared byte by byte.
  const Octets periode = Entier(7) + Entier(1) + kArTiRelation + DebutRelationPeriode() +
                         Entier(1500) + Octets{0x00, 0x05};
  TRef<IErreur> erreur =
      image.LireBloc("RELATIONPERIODENOTATIONSERVICE", std::string(Vue(periode)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  // Link 3 joins pupil 0x60 to period link 7 with a bonus of 0x80 on two bytes. Ident 7 is found
  // only because the period block was read just before.
  const Octets bonus = Entier(3) + Entier(1) + kArTiRelation + Entier(3) + Entier(0x60) +
                       Entier(7) + Octets{0x80, 0};
  erreur = image.LireBloc("RELATIONELEVESERVICE", std::string(Vue(bonus)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& bonus1 = image.Base->Table<TXiRelationEleveService>().Donnees(1);
  EXPECT_EQ(bonus1.NumeroEleve, 1u);
  EXPECT_EQ(bonus1.NumeroRelationPeriodeNotationService, 1u);
  EXPECT_EQ(bonus1.Bonus, 0x80);

  // Writing goes the other way, from numbers back to idents: service 1 must come out as 0x40 and
  // the pupil's link 1 as 7.
  const std::string ecritPeriode = image.EcrireBloc("RELATIONPERIODENOTATIONSERVICE");
  EXPECT_EQ(Octets(ecritPeriode.begin(), ecritPeriode.end()), periode);
  const std::string ecritBonus = image.EcrireBloc("RELATIONELEVESERVICE");
  EXPECT_EQ(Octets(ecritBonus.begin(), ecritBonus.end()), bonus);
}

// The service and the pupil's link are required; the period may be 0.
TEST(RelationsServiceStockees, ReferencesRequises) {
  TBaseEtImage image = ImageRelationsService({24, 0, 0, 0});
  RemplirReferencesRelations(image);
  // The lookup returns the general table type; the cast reaches the typed conversion and also
  // confirms that version 24 chose the current reader.
  auto* periodes = dynamic_cast<TRuzRelationPeriodeNotationService*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONPERIODENOTATIONSERVICE"));
  ASSERT_NE(periodes, nullptr);
  TypeRuzRelationPeriodeNotationService ruz;
  ruz.Ident = 8;
  // The period's ident is left at its default, so this first conversion has a service but no
  // period.
  ruz.IdentService = 0x40;
  TypeRelationPeriodeNotationService article;
  TRef<IErreur> erreur;
  periodes->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroPeriodeNotation, 0u);
  // Same record, now without its service: the conversion must report an error where the absent
  // period reported none.
  ruz.IdentService = 0;
  periodes->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(erreur);

  auto* bonus = dynamic_cast<TRuzRelationEleveService*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONELEVESERVICE"));
  ASSERT_NE(bonus, nullptr);
  TypeRuzRelationEleveService lien;
  lien.Ident = 9;
  lien.IdentEleve = 0x60;
  // No period link has ident 0x77, which is 119 in decimal, the form in which the message quotes
  // it.
  lien.IdentRelationPeriodeService = 0x77;
  TypeRelationEleveService ligne;
  // The same error variable is used again and already holds the service's error, so the check
  // below searches for the new ident instead of testing that an error exists.
  bonus->ConvertirDepuisRuz(lien, ligne, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(ligne.NumeroEleve, 1u);
  EXPECT_EQ(ligne.NumeroRelationPeriodeNotationService, 0u);
  EXPECT_NE(Messages(erreur).find("IDENT = 119"), std::string::npos) << Messages(erreur);
}

}  // namespace
}  // namespace calvane
