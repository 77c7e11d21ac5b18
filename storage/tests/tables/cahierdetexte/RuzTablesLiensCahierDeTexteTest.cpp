/*
 * Exercises three link tables: entry to element, document to element, and homework to pupil.
 * Stored rows refer to other rows by ident while in-memory articles hold their numbers, so the
 * tests fill the referenced tables and register the kind-to-table associations before any
 * conversion. Round trips write a block from a source image and read it into a separate target
 * filled the same way. Other cases convert a single row directly or load a lost reference, to see
 * which fields stay at 0 and which message comes back. A parameterised suite checks which tables
 * exist for a product and version.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationCahierDeTexteElement.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDocumentJointTAF.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationTravailAFaireEleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// All three tables are requested together, so one image serves any of the tests here; which of
// them can then be found by name depends on the product and version.
TBaseEtImage ImageLiensCahierDeTexte(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONCAHIERDETEXTEELEMENT"),
                       InstanciateurTableMrv("RELATIONDOCUMENTJOINTTAF"),
                       InstanciateurTableMrv("RELATIONTRAVAILAFAIREELEVE")});
}

struct TCasLecteurLiensCahier {
  // Becomes the suffix of the generated test name, so it must be unique in the list and made of
  // letters, digits or underscores, without spaces.
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class LecteursLiensCahierDeTexte : public testing::TestWithParam<TCasLecteurLiensCahier> {};

TEST_P(LecteursLiensCahierDeTexte, SelonProduitEtVersion) {
  const TCasLecteurLiensCahier& cas = GetParam();
  TBaseEtImage image = ImageLiensCahierDeTexte(cas.Version, cas.Produit);
  // A table that this product and version do not have shows up as a null pointer from the lookup
  // by name.
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursLiensCahierDeTexte,
    testing::Values(
        TCasLecteurLiensCahier{
            "ElementCalvane19", "RELATIONCAHIERDETEXTEELEMENT", PQS_CALVANE, {19, 9, 9, 9}, false},
        TCasLecteurLiensCahier{
            "ElementCalvane20", "RELATIONCAHIERDETEXTEELEMENT", PQS_CALVANE, {20, 0, 0, 0}, true},
        // 20 alone is a beginning of 20.0.0.0: below it.
        TCasLecteurLiensCahier{
            "ElementZav20Court", "RELATIONCAHIERDETEXTEELEMENT", PQS_ZAV, {20}, false},
        TCasLecteurLiensCahier{
            "ElementOv20", "RELATIONCAHIERDETEXTEELEMENT", PQS_OV, {20, 0, 0, 0}, true},
        TCasLecteurLiensCahier{
            "DocumentMorvex19", "RELATIONDOCUMENTJOINTTAF", PQS_MORVEX, {19, 0, 0, 0}, false},
        TCasLecteurLiensCahier{
            "DocumentZav19", "RELATIONDOCUMENTJOINTTAF", PQS_ZAV, {19, 0, 0, 0}, false},
        TCasLecteurLiensCahier{
            "DocumentZav20", "RELATIONDOCUMENTJOINTTAF", PQS_ZAV, {20, 0, 0, 0}, true},
        TCasLecteurLiensCahier{
            "DocumentCalvane1", "RELATIONDOCUMENTJOINTTAF", PQS_CALVANE, {1, 0, 0, 0}, true},
        TCasLecteurLiensCahier{
            "ElevesCalvane10", "RELATIONTRAVAILAFAIREELEVE", PQS_CALVANE, {10, 9, 0, 0}, false},
        TCasLecteurLiensCahier{
            "ElevesCalvane11", "RELATIONTRAVAILAFAIREELEVE", PQS_CALVANE, {11, 0, 0, 0}, true},
        TCasLecteurLiensCahier{
            "ElevesZav19", "RELATIONTRAVAILAFAIREELEVE", PQS_ZAV, {19, 0, 0, 0}, false},
        TCasLecteurLiensCahier{
            "ElevesMorvex20", "RELATIONTRAVAILAFAIREELEVE", PQS_MORVEX, {20, 0, 0, 0}, true},
        TCasLecteurLiensCahier{
            "ElevesOv1", "RELATIONTRAVAILAFAIREELEVE", PQS_OV, {1, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasLecteurLiensCahier>& AInfo) { return AInfo.param.Nom; });

// Adds a row under an ident chosen by the caller and returns its number. The qualified call goes
// straight to the base class Creer, past any Creer of X's own, and the fields other than Ident
// keep what NouvelArticle gave them.
template <class X>
uint32_t LigneLiensCahier(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

// An entry of Ident 0x11, a lesson content 0x21, a homework 0x31, a
// progression element 0x41, a document 0x51 and a pupil 0x61, each at
// number 1; the element kinds designate their tables.
void RemplirLiensCahier(TBaseEtImage& AImage) {
  TBaseXi& base = *AImage.Base;
  auto& contenus = AImage.Base->Table<TXiContenuDeCours>();
  auto& travaux = AImage.Base->Table<TXiTravailAFaire>();
  // ASSERT macros need a void function, and a failure leaves this helper without ending the
  // calling test. The number 1 matters because the tests below use it as a literal for each
  // reference.
  ASSERT_EQ(LigneLiensCahier(AImage.Base->Table<TXiCahierDeTexte>(), 0x11), 1u);
  ASSERT_EQ(LigneLiensCahier(contenus, 0x21), 1u);
  ASSERT_EQ(LigneLiensCahier(travaux, 0x31), 1u);
  ASSERT_EQ(LigneLiensCahier(AImage.Base->Table<TXiRelationDossierProgressionElement>(), 0x41), 1u);
  ASSERT_EQ(LigneLiensCahier(AImage.Base->Table<TXiDocumentJoint>(), 0x51), 1u);
  ASSERT_EQ(LigneLiensCahier(AImage.Base->Table<TXiEleve>(), 0x61), 1u);
  // The kind stored in a link says which table its element ident belongs to. Without these two
  // associations neither kind would lead to a table, and the element could not be resolved.
  base.AssocParGenre().Associer(&InfoType<TypeGenreElementCDT>(), tGECDT_ContenuDeCours, &contenus);
  base.AssocParGenre().Associer(&InfoType<TypeGenreElementCDT>(), tGECDT_TravailAFaire, &travaux);
}

// Marker that precedes a stored row, after the block header made of the last ident and the row
// count.
const Octets kArTiLiensCahier{'A', 'r', 'T', 'i'};

TEST(LiensCahierDeTexteStockes, ElementEcritEnOctetsEtRelu) {
  TBaseEtImage source = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
  RemplirLiensCahier(source);
  auto& liens = source.Base->Table<TXiRelationCahierDeTexteElement>();
  // A new row takes the last ident plus one, so this link gets ident 0x71 but number 1, and the
  // checks below cannot confuse the two.
  liens.SetDernierIdent(0x70);
  TypeRelationCahierDeTexteElement lien = liens.NouvelArticle();
  // These fields hold numbers. Writing turns them into the idents expected in the block: entry 1
  // into 0x11, homework 1 into 0x31, progression element 1 into 0x41.
  lien.NumeroCahierDeTexte = 1;
  lien.GenreElementCDT = tGECDT_TravailAFaire;
  lien.NumeroElementCDT = 1;
  // A negative order checks that the sign survives the trip through the stored four-byte field.
  lien.Ordre = -3;
  lien.NumeroRelationDossierProgressionElement = 1;
  ASSERT_EQ(liens.Creer(lien), 1u);
  const std::string bloc = source.EcrireBloc("RELATIONCAHIERDETEXTEELEMENT");
  // The header gives last ident 0x71 and one row. After the marker come ident, entry, kind in a
  // single byte, element, order and progression element.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(0x71) + Entier(1) + kArTiLiensCahier + Entier(0x71) + Entier(0x11) +
                Octets{tGECDT_TravailAFaire} + Entier(0x31) + Entier(-3) + Entier(0x41));

  // The target needs its referenced rows and associations before the read, because idents are
  // turned back into numbers while the block is loaded.
  TBaseEtImage cible = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
  RemplirLiensCahier(cible);
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONCAHIERDETEXTEELEMENT", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationCahierDeTexteElement>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  const TypeRelationCahierDeTexteElement& lu = lus.Donnees(1);
  EXPECT_EQ(lu.Ident, 0x71u);
  EXPECT_EQ(lu.NumeroCahierDeTexte, 1u);
  EXPECT_EQ(lu.GenreElementCDT, tGECDT_TravailAFaire);
  EXPECT_EQ(lu.NumeroElementCDT, 1u);
  EXPECT_EQ(lu.Ordre, -3);
  EXPECT_EQ(lu.NumeroRelationDossierProgressionElement, 1u);
  // The entry's homework is found through the loaded link.
  EXPECT_EQ(lus.CahierDeTexteDElement(tGECDT_TravailAFaire, 1), 1u);
}

// Reading the element link: the kind chooses the element's table; a kind
// beyond the homework designates none; the progression element may be absent.
TEST(LiensCahierDeTexteStockes, ElementSelonSonGenre) {
  // The two Ident fields go in and the two Numero fields must come out. Idents differ between
  // tables, so 0x21 names a lesson content but no homework: under tGECDT_TravailAFaire it gives
  // number 0 and a message with 33, its decimal value. A progression ident of 0 means none and
  // gives 0 without error, whereas the unknown 0x99 gives 0 with a message naming 153.
  const struct {
    const char* Nom;
    uint8_t Genre;
    uint32_t IdentElement;
    uint32_t IdentElementProgression;
    uint32_t NumeroElement;
    uint32_t NumeroElementProgression;
    const char* Detail;  // nullptr: no error
  } cas[] = {
      {"contenu", tGECDT_ContenuDeCours, 0x21, 0x41, 1, 1, nullptr},
      {"travail", tGECDT_TravailAFaire, 0x31, 0, 1, 0, nullptr},
      {"travail sous l'ident d'un contenu", tGECDT_TravailAFaire, 0x21, 0, 0, 0,
       "Article inexistant TXiTravailAFaire - IDENT = 33"},
      {"genre hors bornes", 2, 0x21, 0, 0, 0, "ElementCDT inexistant"},
      {"element de progression perdu", tGECDT_ContenuDeCours, 0x21, 0x99, 1, 0,
       "Article inexistant TXiRelationDossierProgressionElement - IDENT = 153"},
  };
  // A fresh image per case keeps rows and errors from carrying over to the next one.
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
    RemplirLiensCahier(image);
    // The conversion takes this table's own row type, so the generic pointer is cast to the
    // concrete class. A missing table and a table of another class both give null and end the test
    // here.
    auto* table = dynamic_cast<TRuzRelationCahierDeTexteElement*>(
        image.Ruz->GetRuzDonneeParNom("RELATIONCAHIERDETEXTEELEMENT"));
    ASSERT_NE(table, nullptr);
    TypeRuzRelationCahierDeTexteElement ruz{0x72,
                                            0x11,
                                            static_cast<TypeGenreElementCDT>(un.Genre),
                                            un.IdentElement,
                                            4,
                                            un.IdentElementProgression};
    TypeRelationCahierDeTexteElement article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    // Entry and order are checked in all the cases: an element or progression reference that fails
    // must not keep the other fields from being converted.
    EXPECT_EQ(article.NumeroCahierDeTexte, 1u) << un.Nom;
    EXPECT_EQ(article.NumeroElementCDT, un.NumeroElement) << un.Nom;
    EXPECT_EQ(article.NumeroRelationDossierProgressionElement, un.NumeroElementProgression)
        << un.Nom;
    EXPECT_EQ(article.Ordre, 4) << un.Nom;
    // Only a fragment is searched for, so the error may carry other text around it.
    if (un.Detail)
      EXPECT_NE(Messages(erreur).find(un.Detail), std::string::npos)
          << un.Nom << ": " << Messages(erreur);
    else
      EXPECT_FALSE(erreur) << un.Nom << ": " << Messages(erreur);
  }
}

TEST(LiensCahierDeTexteStockes, DocumentEcritEnOctetsEtRelu) {
  TBaseEtImage source = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
  RemplirLiensCahier(source);
  auto& liens = source.Base->Table<TXiRelationDocumentJointTAF>();
  // The next ident is then 0x81, which the expected bytes show twice: once as the header's last
  // ident and once as the row's own.
  liens.SetDernierIdent(0x80);
  TypeRelationDocumentJointTAF lien = liens.NouvelArticle();
  lien.NumeroDocumentJoint = 1;
  lien.GenreElementCDT = tGECDT_ContenuDeCours;
  lien.NumeroElementCDT = 1;
  ASSERT_EQ(liens.Creer(lien), 1u);
  const std::string bloc = source.EcrireBloc("RELATIONDOCUMENTJOINTTAF");
  // This row has neither order nor progression element: ident, document, one-byte kind and element
  // make 4 + 4 + 1 + 4 = 13 bytes after the marker.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(0x81) + Entier(1) + kArTiLiensCahier +
                                                  Entier(0x81) + Entier(0x51) +
                                                  Octets{tGECDT_ContenuDeCours} + Entier(0x21));

  TBaseEtImage cible = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
  RemplirLiensCahier(cible);
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONDOCUMENTJOINTTAF", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationDocumentJointTAF>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroDocumentJoint, 1u);
  // The lookup takes the kind along with the number, since number 1 exists among both the contents
  // and the homework.
  EXPECT_EQ(lus.DocumentsDElement(tGECDT_ContenuDeCours, 1), std::vector<uint32_t>{1});
}

// A kind beyond the homework is refused both ways, the document still mapped.
TEST(LiensCahierDeTexteStockes, DocumentDUnGenreInconnu) {
  TBaseEtImage image = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
  RemplirLiensCahier(image);
  auto* table = dynamic_cast<TRuzRelationDocumentJointTAF*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONDOCUMENTJOINTTAF"));
  ASSERT_NE(table, nullptr);
  // Ident 0x21 does exist among the lesson contents, but kind 2 has no associated table, so the
  // element must stay at 0 and not be picked up from another table.
  TypeRuzRelationDocumentJointTAF ruz{0x82, 0x51, static_cast<TypeGenreElementCDT>(2), 0x21};
  TypeRelationDocumentJointTAF article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.NumeroDocumentJoint, 1u);
  EXPECT_EQ(article.NumeroElementCDT, 0u);
  EXPECT_NE(Messages(erreur).find("ElementCDT inexistant"), std::string::npos) << Messages(erreur);

  // Reading left the element at 0. A nonzero number is put back so that the writer faces an
  // element it cannot resolve; it must write ident 0 for it and still fill in the document's
  // ident.
  article.NumeroElementCDT = 1;
  TypeRuzRelationDocumentJointTAF ecrit;
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_EQ(ecrit.IdentDocumentJoint, 0x51u);
  EXPECT_EQ(ecrit.IdentElementCDT, 0u);
  EXPECT_NE(Messages(erreur).find("ElementCDT inexistant"), std::string::npos) << Messages(erreur);
}

// 2.0 as a Double, least significant byte first.
const Octets kDeuxDoubleLiensCahier{0, 0, 0, 0, 0, 0, 0, 0x40};

TEST(LiensCahierDeTexteStockes, EleveDeTravailEcritEnOctetsEtRelu) {
  TBaseEtImage source = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
  RemplirLiensCahier(source);
  auto& liens = source.Base->Table<TXiRelationTravailAFaireEleve>();
  liens.SetDernierIdent(0x90);
  TypeRelationTravailAFaireEleve lien = liens.NouvelArticle();
  lien.NumeroEleve = 1;
  lien.NumeroTravailAFaire = 1;
  // 2.0 is exact in binary, so both the stored bytes and the value read back can be compared for
  // strict equality.
  lien.DateRealisation = 2.0;
  ASSERT_EQ(liens.Creer(lien), 1u);
  const std::string bloc = source.EcrireBloc("RELATIONTRAVAILAFAIREELEVE");
  // No kind byte here: the pupil and the homework each come from one fixed table, and the date
  // takes the last eight bytes.
  const Octets ligne = Entier(0x91) + Entier(0x61) + Entier(0x31) + kDeuxDoubleLiensCahier;
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(0x91) + Entier(1) + kArTiLiensCahier + ligne);

  TBaseEtImage cible = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
  RemplirLiensCahier(cible);
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONTRAVAILAFAIREELEVE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationTravailAFaireEleve>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).DateRealisation, 2.0);
  EXPECT_EQ(lus.ElevesDeTravailAFaire(1), std::vector<uint32_t>{1});
}

// A pupil who left the base: the link is still loaded, with no pupil, and the
// load says which ident was lost.
TEST(LiensCahierDeTexteStockes, EleveDisparuLuSansEleve) {
  TBaseEtImage image = ImageLiensCahierDeTexte({24, 0, 0, 0}, PQS_CALVANE);
  RemplirLiensCahier(image);
  // 0x69 is 105, and the filled base has no pupil but 0x61. Homework 0x31 exists, so the row mixes
  // one lost reference with one good one.
  const Octets ligne = Entier(0x92) + Entier(0x69) + Entier(0x31) + kDeuxDoubleLiensCahier;
  const Octets bloc = Entier(0x92) + Entier(1) + kArTiLiensCahier + ligne;
  const TRef<IErreur> erreur = image.LireBloc("RELATIONTRAVAILAFAIREELEVE", std::string(Vue(bloc)));
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiEleve - IDENT = 105"), std::string::npos)
      << Messages(erreur);
  auto& lus = image.Base->Table<TXiRelationTravailAFaireEleve>();
  // The lost reference becomes 0 and the row is kept, so the count is still 1 and the homework is
  // still mapped.
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroEleve, 0u);
  EXPECT_EQ(lus.Donnees(1).NumeroTravailAFaire, 1u);
}

}  // namespace
}  // namespace calvane
