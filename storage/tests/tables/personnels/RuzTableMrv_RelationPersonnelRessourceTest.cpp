/*
 * Covers the links between staff members and resources from three sides: which product and version
 * of a base offers the table and the converter that fills it, what that converter adds to a
 * populated base, and how a row is written, read back and checked for bad references. Each test
 * builds its base through ImageRelationsPersonnels; those that need articles then call
 * RemplirRelationsPersonnels. The fixture keeps Idents well apart from article numbers (class 2
 * has Ident 502, staff member 1 has Ident 701), so mixing up a stored Ident and a number shows at
 * once.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/personnels/RuzTableMrv_RelationPersonnelRessource.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageRelationsPersonnels(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RELATIONPERSONNELRESSOURCE")});
}

// AClasses classes of Idents 501.. (numbers 1..), the one at AVide the base's
// empty class (0: none); APersonnels staff members of Idents 701.. (numbers
// 1..). The class kind designates the classes.
void RemplirRelationsPersonnels(TBaseEtImage& AImage, uint32_t AClasses, uint32_t AVide,
                                uint32_t APersonnels) {
  auto& base = *AImage.Base;
  auto& classes = base.Table<TXiClasse>();
  for (uint32_t rang = 1; rang <= AClasses; ++rang) {
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = "C" + std::to_string(rang);
    classe.Ident = 500 + rang;
    if (rang == AVide) classe.OrigineCreation = OCCL_Vide;
    // Numbers must equal ranks, because the tests below name classes and staff by number.
    // ASSERT_EQ can only be used in a function returning void, so this helper cannot hand back a
    // value.
    ASSERT_EQ(classes.TCustomXi::Creer(&classe), rang);
  }
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Classe, &classes);
  auto& personnels = base.Table<TXiPersonnel>();
  for (uint32_t rang = 1; rang <= APersonnels; ++rang) {
    TypePersonnel personnel = personnels.NouvelArticle();
    personnel.Ident = 700 + rang;
    personnel.Nom = "P" + std::to_string(rang);
    ASSERT_EQ(personnels.TCustomXi::Creer(&personnel), rang);
  }
}

// One product and version with two expectations that vary independently: Zav19 has the converter
// without the table, Calvane21 the table without the converter.
struct TCasLecteurRelationPersonnel {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Table;
  bool Convertisseur;
};

class LecteursRelationPersonnel : public testing::TestWithParam<TCasLecteurRelationPersonnel> {};

// A null table is the expected answer for a base that does not have it, not a failure. The
// converter dictionary itself must exist in every case, even where it lacks this converter.
TEST_P(LecteursRelationPersonnel, SelonProduitEtVersion) {
  const TCasLecteurRelationPersonnel& cas = GetParam();
  TBaseEtImage image = ImageRelationsPersonnels(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RELATIONPERSONNELRESSOURCE");
  if (cas.Table) {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Classe().Nom, std::string_view("TRuzRelationPersonnelRessource"));
  } else {
    EXPECT_EQ(table, nullptr);
  }
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  ASSERT_NE(convertisseurs, nullptr);
  EXPECT_EQ(convertisseurs->ContainsKey("RelationPersonnelRessourceAvant20"), cas.Convertisseur);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRelationPersonnel,
    testing::Values(
        // Too old for the table, yet the staff must still get their classes.
        TCasLecteurRelationPersonnel{"Zav19", PQS_ZAV, {19, 0, 0, 0}, false, true},
        TCasLecteurRelationPersonnel{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true, true},
        TCasLecteurRelationPersonnel{"Calvane20_5", PQS_CALVANE, {20, 5, 0, 0}, true, true},
        // 21 is before 21.0.0.0.
        TCasLecteurRelationPersonnel{"Calvane21Court", PQS_CALVANE, {21}, true, true},
        TCasLecteurRelationPersonnel{"Calvane21", PQS_CALVANE, {21, 0, 0, 0}, true, false},
        TCasLecteurRelationPersonnel{"Ov24", PQS_OV, {24, 0, 0, 0}, true, false}),
    [](const testing::TestParamInfo<TCasLecteurRelationPersonnel>& AInfo) {
      return AInfo.param.Nom;
    });

// Ten classes less the empty one, number 4, leave nine for each of the three staff members, so 3 x
// 9 = 27 links. Version 20.5 is one for which the converter is registered.
TEST(ConvertisseurAjoutRelations, ChaquePersonnelRecoitToutesLesClassesSaufLaVide) {
  TBaseEtImage image = ImageRelationsPersonnels({20, 5, 0, 0}, PQS_CALVANE);
  RemplirRelationsPersonnels(image, 10, 4, 3);
  auto& relations = image.Base->Table<TXiRelationPersonnelRessource>();
  // An existing link is kept, not doubled.
  ASSERT_NE(relations.Creer(TypeRelationPersonnelRessource{0, 2, Classe, 1}), 0u);
  // The dictionary is searched by name; the cast gives access to the journal, and yields null if
  // another kind of converter is registered under that name.
  auto* convertisseur = dynamic_cast<TConvertisseurAjoutRelations*>(
      image.Ruz->Convertisseurs()->Get("RelationPersonnelRessourceAvant20"));
  ASSERT_NE(convertisseur, nullptr);
  TRef<IErreur> erreur;
  convertisseur->Executer(erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  // One entry for each staff member, in number order, ending with the class numbers. Staff member
  // 2 still gets class 1 in its list although that link exists already: the duplicate is dropped
  // when links are created, which the total of 27 rather than 28 confirms.
  const std::vector<std::string> attendu = {
      "AffecterLesResourcesAuPersonnel 1 2 1,2,3,5,6,7,8,9,10",
      "AffecterLesResourcesAuPersonnel 2 2 1,2,3,5,6,7,8,9,10",
      "AffecterLesResourcesAuPersonnel 3 2 1,2,3,5,6,7,8,9,10"};
  EXPECT_EQ(convertisseur->Journal(), attendu);
  EXPECT_EQ(relations.NombreArticles(), 27u);
  for (uint32_t personnel = 1; personnel <= 3; ++personnel) {
    // The total alone could hide an uneven spread, so each staff member is counted too. Number 0
    // from the lookup means that no such link exists.
    EXPECT_EQ(relations.RessourcesDePersonnel(personnel, Classe).Count(), 9);
    EXPECT_EQ(relations.RelationDePersonnelEtRessource(personnel, Classe, 4), 0u);
  }
}

// Calls are made per staff member, so three classes without staff leave the journal empty and
// raise no error.
TEST(ConvertisseurAjoutRelations, SansPersonnelAucunAppel) {
  TBaseEtImage image = ImageRelationsPersonnels({20, 0, 0, 0}, PQS_MORVEX);
  RemplirRelationsPersonnels(image, 3, 0, 0);
  auto* convertisseur = dynamic_cast<TConvertisseurAjoutRelations*>(
      image.Ruz->Convertisseurs()->Get("RelationPersonnelRessourceAvant20"));
  ASSERT_NE(convertisseur, nullptr);
  TRef<IErreur> erreur;
  convertisseur->Executer(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(convertisseur->Journal().empty());
}

// Marker bytes that stand before the row in the block, after the header.
const Octets kArTiRelationPersonnel{'A', 'r', 'T', 'i'};

TEST(RelationPersonnelRessourceStockee, LigneOctetParOctetEtRelecture) {
  TBaseEtImage source = ImageRelationsPersonnels({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsPersonnels(source, 2, 0, 1);
  auto& relations = source.Base->Table<TXiRelationPersonnelRessource>();
  // The link is created with Ident 0 and receives the one after the last, 0x30 + 1 = 0x31. This
  // must be set before Creer for the expected bytes to match.
  relations.SetDernierIdent(0x30);
  ASSERT_NE(relations.Creer(TypeRelationPersonnelRessource{0, 1, Classe, 2}), 0u);
  // Ident, staff Ident, kind byte, resource Ident.
  const Octets attendu = Entier(0x31) + Entier(1) + kArTiRelationPersonnel + Entier(0x31) +
                         Entier(701) + Octets{Classe} + Entier(502);
  const std::string bloc = source.EcrireBloc("RELATIONPERSONNELRESSOURCE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  // The target needs the same classes and staff before the block is read, since Idents 701 and 502
  // are resolved against its own tables.
  TBaseEtImage cible = ImageRelationsPersonnels({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsPersonnels(cible, 2, 0, 1);
  const TRef<IErreur> erreur =
      cible.LireBloc("RELATIONPERSONNELRESSOURCE", std::string(attendu.begin(), attendu.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lues = cible.Base->Table<TXiRelationPersonnelRessource>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  EXPECT_EQ(lues.Donnees(1).NumeroPersonnel, 1u);
  EXPECT_EQ(lues.Donnees(1).GenreRessource, Classe);
  EXPECT_EQ(lues.Donnees(1).NumeroRessource, 2u);
}

// A stored row's Idents and kind, then the numbers expected after conversion; 0 is expected for a
// reference that cannot be resolved.
struct TCasLectureRelationPersonnel {
  const char* Nom;
  uint32_t IdentPersonnel;
  uint8_t Genre;
  uint32_t IdentRessource;
  uint32_t NumeroPersonnel;
  uint32_t NumeroRessource;
  const char* Message;  // null: no error
};

class LecturesRelationPersonnel : public testing::TestWithParam<TCasLectureRelationPersonnel> {};

TEST_P(LecturesRelationPersonnel, ReferencesEtGenres) {
  const TCasLectureRelationPersonnel& cas = GetParam();
  TBaseEtImage image = ImageRelationsPersonnels({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsPersonnels(image, 2, 0, 1);
  auto* table = dynamic_cast<TRuzRelationPersonnelRessource*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONPERSONNELRESSOURCE"));
  ASSERT_NE(table, nullptr);
  TypeRelationPersonnelRessource lien;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(
      TypeRuzRelationPersonnelRessource{9, cas.IdentPersonnel, cas.Genre, cas.IdentRessource}, lien,
      TRuzXiMrv::kModeLecture, erreur);
  // An error does not stop the conversion: the row's Ident and whichever reference did resolve are
  // still filled in, as in ClasseAbsente, which expects staff number 1 beside resource number 0.
  EXPECT_EQ(lien.Ident, 9u);
  EXPECT_EQ(lien.NumeroPersonnel, cas.NumeroPersonnel);
  EXPECT_EQ(lien.NumeroRessource, cas.NumeroRessource);
  if (!cas.Message) {
    EXPECT_FALSE(erreur) << Messages(erreur);
    return;
  }
  EXPECT_NE(Messages(erreur).find(cas.Message), std::string::npos) << Messages(erreur);
}

// The base holds classes 501 and 502 and staff member 701. A staff Ident of 0 is an error like an
// unknown one, not a way to say "none". Kind 5 leaves the resource at 0 even though 501 is a class
// Ident.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecturesRelationPersonnel,
    testing::Values(
        TCasLectureRelationPersonnel{"Classe", 701, Classe, 501, 1, 1, nullptr},
        TCasLectureRelationPersonnel{"PersonnelAbsent", 799, Classe, 502, 0, 2, "IDENT = 799"},
        TCasLectureRelationPersonnel{"PersonnelZero", 0, Classe, 502, 0, 2, "IDENT = 0"},
        TCasLectureRelationPersonnel{"ClasseAbsente", 701, Classe, 599, 1, 0, "IDENT = 599"},
        TCasLectureRelationPersonnel{"GenreHorsBornes", 701, 5, 501, 1, 0,
                                     "Ressource inexistante"}),
    [](const testing::TestParamInfo<TCasLectureRelationPersonnel>& AInfo) {
      return AInfo.param.Nom;
    });

}  // namespace
}  // namespace calvane
