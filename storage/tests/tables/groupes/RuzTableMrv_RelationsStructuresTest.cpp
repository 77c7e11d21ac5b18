/*
 * Checks how relation tables between classes, groups, MEFs and calendar periods are read from and
 * written to their stored form. Each test builds a TBaseEtImage for one version and product; the
 * conversion tests then fill the base with the rows to refer to, and either convert a single
 * stored row with ConvertirDepuisRuz or pass a whole block through EcrireBloc and LireBloc. The
 * stored form names other rows by Ident while the base uses row numbers, so the referenced rows
 * must be in place before a conversion. A reference that is not found gives number 0, with an
 * error message when it was required.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calendrier/RuzTableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/tables/classes/RuzTableMrv_RelationClassePP.h"
#include "storage/tables/groupes/RuzTableMrv_RelationGroupeComposante.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationClasseMEF.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker expected in front of each row of a written block, after the two integers that open the
// block.
const Octets kArTiRelationsStructures{'A', 'r', 'T', 'i'};

// Version and product decide which of the five listed tables get a reader. For a table without one
// GetRuzDonneeParNom gives null, which is what LecteursRelationsStructures measures.
TBaseEtImage ImageRelationsStructures(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"),
       InstanciateurTableMrv("RELATIONCLASSEMEF"), InstanciateurTableMrv("RELATIONCLASSEPP"),
       InstanciateurTableMrv("RELATIONDIVISIONMEFGEP"),
       InstanciateurTableMrv("RELATIONGROUPECOMPOSANTE")});
}

// A row of AIdent put straight into the table, whatever it refers to.
template <class X>
uint32_t LigneStructure(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  // The qualified name picks the base class's Creer, which takes a pointer to the row, instead of
  // one declared by X. The row keeps the Ident set above, and the result is its row number.
  return ATable.TCustomXi::Creer(&article);
}

// A class of Ident 301, a class part of Ident 401, a group of Ident 501 and a
// MEF of Ident 601, each number 1.
void RemplirRelationsStructures(TBaseEtImage& AImage) {
  // ASSERT_EQ needs a function that returns void, and a failure leaves only this helper: the
  // calling test goes on.
  auto& base = *AImage.Base;
  // Idents and row numbers are kept far apart, 301 against 1, so a conversion that confused the
  // two would be noticed. The tables must still be empty, or the first row would not get number 1.
  ASSERT_EQ(LigneStructure(base.Table<TXiClasse>(), 301), 1u);
  ASSERT_EQ(LigneStructure(base.Table<TXiPartieDeClasse>(), 401), 1u);
  ASSERT_EQ(LigneStructure(base.Table<TXiGroupe>(), 501), 1u);
  ASSERT_EQ(LigneStructure(base.Table<TXiMEF>(), 601), 1u);
}

struct TCasLecteurRelationsStructures {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
  // letters, digits and underscores.
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // True when a base of this product and version is expected to have a reader for Table.
  bool Existe;
};

class LecteursRelationsStructures : public testing::TestWithParam<TCasLecteurRelationsStructures> {
};

TEST_P(LecteursRelationsStructures, SelonProduitEtVersion) {
  const TCasLecteurRelationsStructures& cas = GetParam();
  TBaseEtImage image = ImageRelationsStructures(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

// The first version of a table depends on the product: RELATIONCLASSEMEF is absent from PQS_MORVEX
// at 19 and present at 20, yet PQS_ZAV has it at 19 and PQS_CALVANE at 1. A change to a first
// version has to be mirrored here.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRelationsStructures,
    testing::Values(
        TCasLecteurRelationsStructures{
            "ClasseMEFMorvex19", "RELATIONCLASSEMEF", PQS_MORVEX, {19, 0, 0, 0}, false},
        TCasLecteurRelationsStructures{
            "ClasseMEFMorvex20", "RELATIONCLASSEMEF", PQS_MORVEX, {20, 0, 0, 0}, true},
        TCasLecteurRelationsStructures{
            "ClasseMEFZav19", "RELATIONCLASSEMEF", PQS_ZAV, {19, 0, 0, 0}, true},
        TCasLecteurRelationsStructures{
            "ClasseMEFCalvane1", "RELATIONCLASSEMEF", PQS_CALVANE, {1, 0, 0, 0}, true},
        TCasLecteurRelationsStructures{
            "ClassePPZav23", "RELATIONCLASSEPP", PQS_ZAV, {23, 9, 0, 0}, false},
        TCasLecteurRelationsStructures{
            "ClassePPOv24", "RELATIONCLASSEPP", PQS_OV, {24, 0, 0, 0}, true},
        TCasLecteurRelationsStructures{
            "ComposanteCalvane19", "RELATIONGROUPECOMPOSANTE", PQS_CALVANE, {19, 0, 0, 0}, false},
        TCasLecteurRelationsStructures{
            "ComposanteZav19", "RELATIONGROUPECOMPOSANTE", PQS_ZAV, {19, 0, 0, 0}, true},
        TCasLecteurRelationsStructures{
            "DivisionMEFCalvane20", "RELATIONDIVISIONMEFGEP", PQS_CALVANE, {20, 0, 0, 0}, true},
        TCasLecteurRelationsStructures{
            "DivisionMEFMorvex19", "RELATIONDIVISIONMEFGEP", PQS_MORVEX, {19, 0, 0, 0}, false},
        TCasLecteurRelationsStructures{"AlternanceMorvex1",
                                       "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
                                       PQS_MORVEX,
                                       {1, 0, 0, 0},
                                       true}),
    [](const testing::TestParamInfo<TCasLecteurRelationsStructures>& AInfo) {
      return AInfo.param.Nom;
    });

// A class component is a class; every other kind is a class part.
TEST(RelationsStructuresStockees, ComposanteSelonSonGenre) {
  TBaseEtImage image = ImageRelationsStructures({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsStructures(image);
  // The cast gives null both when the table has no reader and when the reader is of another class,
  // so the assertion below covers the two.
  auto* table = dynamic_cast<TRuzRelationGroupeComposante*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONGROUPECOMPOSANTE"));
  ASSERT_NE(table, nullptr);
  // The same two idents are tried under different kinds. Ident 401 with Salle is looked up among
  // the class parts and gives row 1; 301 with Salle is looked up there too, is not found although
  // a class has that ident, and gives 0 with a message.
  const struct {
    TypeGenreRessource Genre;
    uint32_t Ident;
    uint32_t Numero;
    const char* Message;
  } cas[] = {{TypeGenreRessource::Classe, 301, 1, ""},
             {PartieDivision, 401, 1, ""},
             {Salle, 401, 1, ""},
             {Salle, 301, 0, "Article inexistant TXiPartieDeClasse - IDENT = 301"},
             {TypeGenreRessource::Classe, 401, 0, "Article inexistant TXiClasse - IDENT = 401"}};
  for (const auto& un : cas) {
    TypeRuzRelationGroupeComposante ruz;
    ruz.IdentGroupe = 501;
    ruz.GenreComposante = un.Genre;
    ruz.IdentComposante = un.Ident;
    TypeRelationGroupeComposante article;
    // A fresh reference for each case, so that a message from one cannot satisfy or spoil the
    // next.
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    // The group and the kind must come through even when the component is not found: one bad
    // reference does not empty the rest of the row.
    EXPECT_EQ(article.NumeroGroupe, 1u);
    EXPECT_EQ(article.GenreComposante, un.Genre);
    EXPECT_EQ(article.NumeroComposante, un.Numero) << un.Ident;
    // The first character selects the check: a zero byte means no error is expected, otherwise the
    // text has to occur somewhere in the messages.
    if (*un.Message == 0) {
      EXPECT_FALSE(erreur) << Messages(erreur);
    } else {
      EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
    }
  }
}

TEST(RelationsStructuresStockees, ComposanteEcriteEnOctetsEtRelue) {
  TBaseEtImage source = ImageRelationsStructures({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsStructures(source);
  auto& relations = source.Base->Table<TXiRelationGroupeComposante>();
  TypeRelationGroupeComposante relation;
  relation.Ident = 0x21;
  relation.NumeroGroupe = 1;
  relation.NumeroComposante = 1;
  relation.GenreComposante = TypeGenreRessource::Classe;
  ASSERT_EQ(relations.TCustomXi::Creer(&relation), 1u);
  // The same variable serves for the second row. Group and component stay at number 1, but with
  // the new kind that number means the class part 401 and no longer the class 301.
  relation.Ident = 0x22;
  relation.GenreComposante = PartieDivision;
  ASSERT_EQ(relations.TCustomXi::Creer(&relation), 2u);
  // Rows created with their own Ident are followed by an explicit last ident, here that of the
  // second row; it is the first integer of the block.
  relations.SetDernierIdent(0x22);
  const std::string bloc = source.EcrireBloc("RELATIONGROUPECOMPOSANTE");
  // Layout: last ident, number of rows, then for each row the marker, its Ident, the group's
  // ident, the component's ident and one byte for the kind. Row numbers 1 and 1 are thus written
  // as 501 and 301 with kind 2, then as 501 and 401 with kind 3.
  const Octets attendu = Entier(0x22) + Entier(2) + kArTiRelationsStructures + Entier(0x21) +
                         Entier(501) + Entier(301) + Octets{2} + kArTiRelationsStructures +
                         Entier(0x22) + Entier(501) + Entier(401) + Octets{3};
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  // The block holds idents only, so the second base needs the same referenced rows for them to be
  // found again.
  TBaseEtImage cible = ImageRelationsStructures({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsStructures(cible);
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONGROUPECOMPOSANTE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lues = cible.Base->Table<TXiRelationGroupeComposante>();
  ASSERT_EQ(lues.NombreArticles(), 2u);
  EXPECT_EQ(lues.Donnees(1).GenreComposante, TypeGenreRessource::Classe);
  EXPECT_EQ(lues.Donnees(2).GenreComposante, PartieDivision);
  EXPECT_EQ(lues.Donnees(2).NumeroComposante, 1u);
}

TEST(RelationsStructuresStockees, ClasseMEFEcriteEnOctets) {
  TBaseEtImage source = ImageRelationsStructures({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsStructures(source);
  auto& relations = source.Base->Table<TXiRelationClasseMEF>();
  TypeRelationClasseMEF relation;
  relation.Ident = 9;
  relation.NumeroClasse = 1;
  relation.NumeroMEF = 1;
  ASSERT_EQ(relations.TCustomXi::Creer(&relation), 1u);
  relations.SetDernierIdent(9);
  const std::string bloc = source.EcrireBloc("RELATIONCLASSEMEF");
  // These rows have no kind byte and end with the MEF's ident, which lets the next step replace
  // the last four bytes alone.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(9) + Entier(1) + kArTiRelationsStructures +
                                                  Entier(9) + Entier(301) + Entier(601));

  // A stored MEF that no longer exists: the link is kept without MEF.
  TBaseEtImage cible = ImageRelationsStructures({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsStructures(cible);
  // The ident 601 at the end of the block becomes 602, which no row has; the length and all other
  // fields stay as written.
  const TRef<IErreur> erreur =
      cible.LireBloc("RELATIONCLASSEMEF",
                     std::string(bloc.begin(), bloc.end() - 4) + std::string(Vue(Entier(602))));
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiMEF - IDENT = 602"), std::string::npos)
      << Messages(erreur);
  auto& lues = cible.Base->Table<TXiRelationClasseMEF>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  EXPECT_EQ(lues.Donnees(1).NumeroClasse, 1u);
  EXPECT_EQ(lues.Donnees(1).NumeroMEF, 0u);
}

// The calendar is optional; the alternance and the period are not.
TEST(RelationsStructuresStockees, AlternanceSansCalendrier) {
  TBaseEtImage image = ImageRelationsStructures({24, 0, 0, 0}, PQS_CALVANE);
  auto& base = *image.Base;
  // RemplirRelationsStructures does not fill these two tables, so the test adds its own rows.
  ASSERT_EQ(LigneStructure(base.Table<TXiAlternance>(), 11), 1u);
  ASSERT_EQ(LigneStructure(base.Table<TXiPeriodeCalendrier>(), 12), 1u);
  auto* table = dynamic_cast<TRuzRelationAlternancePeriodeCalendrierCalendrier*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"));
  ASSERT_NE(table, nullptr);
  // No calendar ident is set on this row; the conversion has to give calendar number 0 without an
  // error.
  TypeRuzRelationAlternancePeriodeCalendrierCalendrier ruz;
  ruz.Ident = 3;
  ruz.OrigineCreation = OCRAPCC_Vide;
  ruz.IdentAlternance = 11;
  ruz.IdentPeriode = 12;
  TypeRelationAlternancePeriodeCalendrierCalendrier article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.OrigineCreation, OCRAPCC_Vide);
  EXPECT_EQ(article.NumeroAlternance, 1u);
  EXPECT_EQ(article.NumeroPeriodeCalendrier, 1u);
  EXPECT_EQ(article.NumeroCalendrier, 0u);

  // An ident of 0 is no way to leave the period out: it is reported like an unknown one. The error
  // reference is reused, and the check above expects it to be still empty here.
  ruz.IdentPeriode = 0;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiPeriodeCalendrier - IDENT = 0"),
            std::string::npos)
      << Messages(erreur);
}

}  // namespace
}  // namespace calvane
