/*
 * Tests how relations between subjects and MEFs, grouped as mothers and daughters, are stored over
 * two tables. A parameterised suite checks which products and versions have a reader; the other
 * tests fill a base through two shared helpers, then write, read back or convert the relations.
 * Stored rows name each other by ident and articles by number, so ident 51 must become number 1
 * and back. While kEtatLectureDonnees is active, a daughter's mother is left empty until the links
 * block is read, so the relations block has to come first.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationMatiereMEF.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiRelationMatiereMEF{'A', 'r', 'T', 'i'};

// Both tables are registered because a daughter's mother is rebuilt from the second one; the
// product and version decide which readers really exist.
TBaseEtImage ImageRelationMatiereMEF(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONMATIEREMEF"),
                       InstanciateurTableMrv("RELATIONRELATIONSMATIEREMEF")});
}

// Subjects and weightings of Idents 101 and 102, a MEF of Ident 31.
void ReferencesRelationMatiereMEF(TBaseEtImage& AImage) {
  TBaseEtImage& image = AImage;
  image.Base->RemplirReferencesCours();
  auto& mefs = image.Base->Table<TXiMEF>();
  mefs.SetDernierIdent(30);
  TypeMEF mef = mefs.NouvelArticle();
  mef.Ident = 31;
  // The qualified name runs the base class's Creer whatever the table overrides. The row takes
  // number 1, which the relations below use as NumeroMEF.
  mefs.TCustomXi::Creer(&mef);
}

// Relations of Idents 51 (number 1) and 52 (number 2) of subject 102 in MEF 31.
void RelationsMatiereMEF(TBaseEtImage& AImage, uint32_t AMereDe1, uint32_t AMereDe2) {
  auto& relations = AImage.Base->Table<TXiRelationMatiereMEF>();
  for (uint32_t numero = 1; numero <= 2; ++numero) {
    TypeRelationMatiereMEF relation;
    relation.Ident = 50 + numero;
    relation.NumeroMatiere = 2;
    relation.NumeroMEF = 1;
    relation.NumeroPonderation = 1;
    relation.NumeroRelationMere = numero == 1 ? AMereDe1 : AMereDe2;
    relation.Effectif = 20 + numero;
    // The numbers must come out as 1 and 2, since mothers are named by them. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_EQ(relations.TCustomXi::Creer(&relation), numero);
  }
  relations.SetDernierIdent(52);
}

struct TCasLecteurRelationMatiereMEF {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class LecteursRelationMatiereMEF : public testing::TestWithParam<TCasLecteurRelationMatiereMEF> {};

TEST_P(LecteursRelationMatiereMEF, SelonProduitEtVersion) {
  const TCasLecteurRelationMatiereMEF& cas = GetParam();
  TBaseEtImage image = ImageRelationMatiereMEF(cas.Version, cas.Produit);
  // A table without a reader for this product and version is reported as a null pointer.
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRelationMatiereMEF,
    testing::Values(
        TCasLecteurRelationMatiereMEF{
            "MatiereMorvex19", "RELATIONMATIEREMEF", PQS_MORVEX, {19, 9, 9, 9}, false},
        TCasLecteurRelationMatiereMEF{
            "MatiereMorvex20", "RELATIONMATIEREMEF", PQS_MORVEX, {20, 0, 0, 0}, true},
        TCasLecteurRelationMatiereMEF{"MatiereZav1", "RELATIONMATIEREMEF", PQS_ZAV, {1, 0}, true},
        TCasLecteurRelationMatiereMEF{
            "RelationsCalvane20", "RELATIONRELATIONSMATIEREMEF", PQS_CALVANE, {20}, false},
        TCasLecteurRelationMatiereMEF{
            "RelationsOv1", "RELATIONRELATIONSMATIEREMEF", PQS_OV, {1, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasLecteurRelationMatiereMEF>& AInfo) {
      // The name becomes part of the test's name, so it must be unique and hold only letters,
      // digits and underscores.
      return AInfo.param.Nom;
    });

// In a whole base file: the mother gets itself back from its flag, the
// daughter its mother from the link that follows.
TEST(RelationMatiereMEFStockee, MereEtFilleRelues) {
  TBaseEtImage source = ImageRelationMatiereMEF({24, 0, 0, 0}, PQS_CALVANE);
  ReferencesRelationMatiereMEF(source);
  RelationsMatiereMEF(source, 1, 1);
  auto& liensSource = source.Base->Table<TXiRelationRelationsMatiereMEF>();
  TypeRelationRelationsMatiereMEF lien;
  lien.Ident = 61;
  lien.NumeroRelationMere = 1;
  lien.NumeroRelationFille = 2;
  ASSERT_EQ(liensSource.TCustomXi::Creer(&lien), 1u);
  liensSource.SetDernierIdent(61);
  const std::string relations = source.EcrireBloc("RELATIONMATIEREMEF");
  const std::string liens = source.EcrireBloc("RELATIONRELATIONSMATIEREMEF");
  // The header holds 61 and a count of one row; after the marker come the link's own ident 61,
  // then mother 51 and daughter 52, translated from numbers 1 and 2.
  EXPECT_EQ(Octets(liens.begin(), liens.end()), Entier(61) + Entier(1) + kArTiRelationMatiereMEF +
                                                    Entier(61) + Entier(51) + Entier(52));

  TBaseEtImage cible = ImageRelationMatiereMEF({24, 0, 0, 0}, PQS_CALVANE);
  // The blocks refer to the subject, MEF and weighting by ident, so the target needs the same
  // references before it reads them.
  ReferencesRelationMatiereMEF(cible);
  cible.Ruz->ActiverEtat(TRuzBase::kEtatLectureDonnees);
  EXPECT_FALSE(cible.LireBloc("RELATIONMATIEREMEF", relations));
  auto& lues = cible.Base->Table<TXiRelationMatiereMEF>();
  ASSERT_EQ(lues.NombreArticles(), 2u);
  EXPECT_EQ(lues.Donnees(1).NumeroRelationMere, 1u);
  // The daughter has no mother yet at this point: only the links block, read next, supplies it.
  EXPECT_EQ(lues.Donnees(2).NumeroRelationMere, 0u);
  EXPECT_EQ(lues.Donnees(2).Effectif, 22u);
  EXPECT_FALSE(cible.LireBloc("RELATIONRELATIONSMATIEREMEF", liens));
  cible.Ruz->DesactiverEtat(TRuzBase::kEtatLectureDonnees);
  EXPECT_EQ(lues.Donnees(2).NumeroRelationMere, 1u);
  EXPECT_EQ(lues.Donnees(1).NumeroRelationMere, 1u);
}

// Written: a mother is flagged and names itself; a daughter names its mother.
TEST(RelationMatiereMEFStockee, MereEcriteAvecSonDrapeau) {
  TBaseEtImage image = ImageRelationMatiereMEF({24, 0, 0, 0}, PQS_CALVANE);
  ReferencesRelationMatiereMEF(image);
  RelationsMatiereMEF(image, 1, 1);
  auto* table =
      dynamic_cast<TRuzRelationMatiereMEF*>(image.Ruz->GetRuzDonneeParNom("RELATIONMATIEREMEF"));
  ASSERT_NE(table, nullptr);
  const auto& relations = image.Base->Table<TXiRelationMatiereMEF>();
  // Each relation is converted with a written number of 0 and with its own number; the result must
  // be the same, so the flag depends on the article alone.
  const struct {
    uint32_t Numero;
    uint32_t NumeroEcrit;
    bool EstMere;
  } cas[] = {{1, 0, true}, {1, 1, true}, {2, 0, false}, {2, 2, false}};
  for (const auto& un : cas) {
    TypeRuzRelationMatiereMEF ruz;
    TRef<IErreur> erreur;
    table->ConvertirVersRuz(relations.Donnees(un.Numero), ruz, TRuzXiMrv::kModeLecture,
                            un.NumeroEcrit, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(ruz.EstMere, un.EstMere) << un.Numero;
    // Both relations give 51: the mother names itself and the daughter names relation 1.
    EXPECT_EQ(ruz.IdentRelationMere, 51u) << un.Numero;
    EXPECT_EQ(ruz.IdentMatiere, 102u);
    EXPECT_EQ(ruz.IdentMEF, 31u);
  }
}

// Outside a whole base file (a replayed change), the mother is looked up.
TEST(RelationMatiereMEFStockee, ModificationRejoueeCherchelaMere) {
  TBaseEtImage image = ImageRelationMatiereMEF({24, 0, 0, 0}, PQS_CALVANE);
  ReferencesRelationMatiereMEF(image);
  RelationsMatiereMEF(image, 1, 1);
  auto* table =
      dynamic_cast<TRuzRelationMatiereMEF*>(image.Ruz->GetRuzDonneeParNom("RELATIONMATIEREMEF"));
  ASSERT_NE(table, nullptr);
  TypeRuzRelationMatiereMEF ruz;
  ruz.Ident = 52;
  ruz.IdentMatiere = 102;
  ruz.IdentMEF = 31;
  ruz.IdentPonderation = 101;
  ruz.IdentRelationMere = 51;
  for (const uint8_t mode : {TRuzXiMrv::kModeLecture, TRuzXiMrv::kModeModification}) {
    // A new article for each mode keeps the mother found in the first pass from hiding a failure
    // in the second.
    TypeRelationMatiereMEF article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, mode, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(article.NumeroRelationMere, 1u) << int(mode);
  }
  // In a whole base file the mother is left for the flag and the links.
  image.Ruz->ActiverEtat(TRuzBase::kEtatLectureDonnees);
  TypeRelationMatiereMEF article;
  TRef<IErreur> erreur;
  // No relation has ident 99, so a lookup could not succeed; getting 0 without an error shows that
  // the mother is not resolved in this state.
  ruz.IdentRelationMere = 99;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.NumeroRelationMere, 0u);
  image.Ruz->DesactiverEtat(TRuzBase::kEtatLectureDonnees);
}

}  // namespace
}  // namespace calvane
