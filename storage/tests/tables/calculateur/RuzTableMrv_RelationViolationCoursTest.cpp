/*
 * Checks the table linking a course to a violation, with the contribution of an accomplice course.
 * Stored rows hold idents, and parent courses are not stored: they are worked out on loading from
 * the course relations, so the filling helper sets up courses, one parent link and a violation
 * before any conversion. The suites cover which reader class serves a product and version, the
 * exact bytes of a current row, direct conversion with good and missing references, and older
 * rows, which are read past without being kept.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationViolationCours.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageViolationsCours(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RELATIONVIOLATIONCOURS")});
}

// Courses of Idents 7, 8, 9 (numbers 1, 2, 3), course 3 the child of course
// 1; a violation of Ident 0x41 (number 1).
void RemplirViolationsCours(TBaseEtImage& AImage) {
  AImage.Base->RemplirReferencesCours();
  auto& cours = *AImage.Base->Cours;
  // Starting from 6 is what makes the three creations receive idents 7, 8 and 9, apart from their
  // numbers 1, 2 and 3.
  cours.SetDernierIdent(6);
  for (uint32_t numero = 1; numero <= 3; ++numero)
    ASSERT_EQ(cours.Creer(cours.NouvelArticle()), numero);
  auto& relations = AImage.Base->Table<TXiRelationCours>();
  TypeRelationCours relation;
  relation.Ident = 5;
  relation.NumeroCoursPere = 1;
  relation.NumeroCoursFils = 3;
  // This link must be in place before a violation row is read, because the parent number of course
  // 3 is derived from it.
  ASSERT_NE(relations.TCustomXi::Creer(&relation), 0u);
  auto& violations = AImage.Base->Table<TXiViolation>();
  violations.SetDernierIdent(0x40);
  ASSERT_EQ(violations.Creer(TypeViolation{}), 1u);
}

struct TCasLecteurViolationCours {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: the table is not read
};

class LecteursViolationsCours : public testing::TestWithParam<TCasLecteurViolationCours> {};

TEST_P(LecteursViolationsCours, SelonProduitEtVersion) {
  const TCasLecteurViolationCours& cas = GetParam();
  TBaseEtImage image = ImageViolationsCours(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RELATIONVIOLATIONCOURS");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  // Wrapping the name in a string_view compares the text itself; two plain char pointers would be
  // compared by address.
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursViolationsCours,
    testing::Values(TCasLecteurViolationCours{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, nullptr},
                    TCasLecteurViolationCours{
                        "Zav2", PQS_ZAV, {2, 0, 0, 0}, "TRuzRelationViolationCoursAvant2400"},
                    TCasLecteurViolationCours{"Calvane23_9",
                                              PQS_CALVANE,
                                              {23, 9, 0, 0},
                                              "TRuzRelationViolationCoursAvant2400"},
                    TCasLecteurViolationCours{
                        "Calvane24Court", PQS_CALVANE, {24}, "TRuzRelationViolationCoursAvant2400"},
                    TCasLecteurViolationCours{
                        "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzRelationViolationCours"}),
    [](const testing::TestParamInfo<TCasLecteurViolationCours>& AInfo) { return AInfo.param.Nom; });

const Octets kArTiViolationCours{'A', 'r', 'T', 'i'};

// Only the first and last of the 84 bytes are set, so a field that is cut short or shifted shows
// up. Byte 0 matches SetPlaces(2), and byte 83 is filled directly in the test.
Octets QuantiteViolationCours() {
  Octets quantite(84, 0);
  quantite[0] = 2;
  quantite[83] = 0xAB;
  return quantite;
}

TEST(RelationViolationCoursStockee, LigneOctetParOctetEtCoursPeres) {
  TBaseEtImage source = ImageViolationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirViolationsCours(source);
  TypeRelationViolationCours lien;
  // Numbers here become idents in the block: course 3 is written as 9, violation 1 as 0x41 and
  // accomplice 2 as 8. No parent is set, as the row has no field for one.
  lien.FNumeroCours = 3;
  lien.FNumeroViolation = 1;
  // Weeks are stored as bits, eight to a byte from the lowest. Week 1 is bit 1 of byte 0, hence
  // 0x02; week 52 is 6 * 8 + 4, bit 4 of byte 6, hence 0x10.
  lien.FDomaineVioleSiCoursAbsent.AjouterSemaine(1);
  lien.FContribution.FNumeroCompliceEsclave = 2;
  lien.FContribution.FDomaineContribue.AjouterSemaine(52);
  lien.FContribution.FQuantiteContribuee.SetPlaces(2);
  lien.FContribution.FQuantiteContribuee.Octets[83] = 0xAB;
  auto& liens = source.Base->Table<TXiRelationViolationCours>();
  liens.SetDernierIdent(0x60);
  ASSERT_NE(liens.Creer(lien), 0u);
  // Ident, course, violation, weeks if absent; accomplice, weeks, quantity.
  const Octets ligne = Entier(0x61) + Entier(9) + Entier(0x41) + Octets{0x02, 0, 0, 0, 0, 0, 0, 0} +
                       Entier(8) + Octets{0, 0, 0, 0, 0, 0, 0x10, 0} + QuantiteViolationCours();
  const Octets attendu = Entier(0x61) + Entier(1) + kArTiViolationCours + ligne;
  const std::string bloc = source.EcrireBloc("RELATIONVIOLATIONCOURS");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  TBaseEtImage cible = ImageViolationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirViolationsCours(cible);
  // The read starts from the hand-written bytes and not from the writer's output, so an error made
  // alike in both directions cannot cancel out.
  const TRef<IErreur> erreur =
      cible.LireBloc("RELATIONVIOLATIONCOURS", std::string(attendu.begin(), attendu.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationViolationCours>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  const TypeRelationViolationCours& lu = lus.Donnees(1);
  EXPECT_EQ(lu.FNumeroCours, 3u);
  // Course 3 is the child of course 1; course 2 has no parent.
  EXPECT_EQ(lu.FNumeroCoursPere, 1u);
  EXPECT_EQ(lu.FNumeroViolation, 1u);
  EXPECT_EQ(lu.FContribution.FNumeroCompliceEsclave, 2u);
  // Course 2 has no parent link, so it counts as its own parent: the result is 2, not 0.
  EXPECT_EQ(lu.FContribution.FNumeroPereDeCompliceEsclave, 2u);
  EXPECT_EQ(lu.FContribution.FQuantiteContribuee, lien.FContribution.FQuantiteContribuee);
  EXPECT_TRUE(lu.FDomaineVioleSiCoursAbsent.Contient(1));
  EXPECT_TRUE(lu.FContribution.FDomaineContribue.Contient(52));
}

// The two Ident fields go into the stored row; the three Numero fields are expected after
// conversion, with 0 for a reference that is absent or not found.
struct TCasLectureViolationCours {
  const char* Nom;
  uint32_t IdentCours;
  uint32_t IdentComplice;
  uint32_t NumeroCours;
  uint32_t NumeroPere;
  uint32_t NumeroComplice;
  const char* Message;  // null: no error
};

class LecturesViolationsCours : public testing::TestWithParam<TCasLectureViolationCours> {};

TEST_P(LecturesViolationsCours, ReferencesEtPeres) {
  const TCasLectureViolationCours& cas = GetParam();
  TBaseEtImage image = ImageViolationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirViolationsCours(image);
  auto* table = dynamic_cast<TRuzRelationViolationCours*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONVIOLATIONCOURS"));
  ASSERT_NE(table, nullptr);
  TypeRuzRelationViolationCours ruz;
  ruz.Ident = 3;
  ruz.FIdentCours = cas.IdentCours;
  // This violation exists in all the cases, so an expected error comes from the course or the
  // accomplice.
  ruz.FIdentViolation = 0x41;
  ruz.FRuzContribution.FIdentCompliceEsclave = cas.IdentComplice;
  TypeRelationViolationCours lien;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, lien, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(lien.FNumeroCours, cas.NumeroCours);
  EXPECT_EQ(lien.FNumeroCoursPere, cas.NumeroPere);
  EXPECT_EQ(lien.FContribution.FNumeroCompliceEsclave, cas.NumeroComplice);
  if (!cas.Message) {
    EXPECT_FALSE(erreur) << Messages(erreur);
    return;
  }
  EXPECT_NE(Messages(erreur).find(cas.Message), std::string::npos) << Messages(erreur);
}

// Ident 7 is course 1, without a parent, so its parent is itself. Ident 9 is course 3, whose
// parent is 1. An unknown course 99 leaves both course and parent at 0, while an unknown
// accomplice 98 leaves course 2 and its parent intact. Accomplice ident 0 means none and raises no
// error.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecturesViolationsCours,
    testing::Values(TCasLectureViolationCours{"SansPere", 7, 0, 1, 1, 0, nullptr},
                    TCasLectureViolationCours{"Fils", 9, 7, 3, 1, 1, nullptr},
                    TCasLectureViolationCours{"CoursAbsent", 99, 0, 0, 0, 0, "IDENT = 99"},
                    TCasLectureViolationCours{"CompliceAbsent", 8, 98, 2, 2, 0, "IDENT = 98"}),
    [](const testing::TestParamInfo<TCasLectureViolationCours>& AInfo) { return AInfo.param.Nom; });

TEST(RelationViolationCoursStockee, AncienneLigneIgnoreeSansErreur) {
  TBaseEtImage image = ImageViolationsCours({23, 9, 0, 0}, PQS_CALVANE);
  RemplirViolationsCours(image);
  // The old quantity is 21 bytes.
  const Octets ligne = Entier(0x61) + Entier(9) + Entier(0x41) + Octets(8, 0) + Entier(8) +
                       Octets(8, 0) + Octets(21, 0x01);
  // An old row is 4 + 4 + 4 + 8 + 4 + 8 + 21 = 53 bytes. With two rows, the second marker lies
  // exactly one full old row after the first row's start.
  const Octets bloc =
      Entier(0x61) + Entier(2) + kArTiViolationCours + ligne + kArTiViolationCours + ligne;
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONVIOLATIONCOURS", std::string(bloc.begin(), bloc.end()));
  EXPECT_FALSE(image.Exception);
  EXPECT_FALSE(erreur) << Messages(erreur);
  // The header announces two rows, yet none may be added to the table, and skipping them must
  // raise neither an exception nor an error.
  EXPECT_EQ(image.Base->Table<TXiRelationViolationCours>().NombreArticles(), 0u);
}

}  // namespace
}  // namespace calvane
