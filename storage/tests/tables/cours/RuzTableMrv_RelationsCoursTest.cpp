/*
 * Checks three stored tables that link courses: parent to child, course to resource, and normal
 * course to substitute. The tests share one set of reference rows, whose Idents differ from their
 * row numbers so that a mix-up of the two shows. Data goes from records to exact bytes and into a
 * second base filled the same way, or from hand-built bytes to records. Some tests call the
 * conversions or replay a single change, to reach errors and side effects on the courses that a
 * plain round trip does not show.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_RelationCours.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursRessource.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursSubstitut.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiRelationsCours{'A', 'r', 'T', 'i'};

// Built from iterators, so the zero bytes inside integers and week sets do not cut the text short.
std::string TexteRelationsCours(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

// All three tables are offered each time; the product and version then decide which of them the
// image really has.
TBaseEtImage ImageRelationsCours(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("RELATIONCOURS"), InstanciateurTableMrv("RELATIONCOURSRESSOURCE"),
       InstanciateurTableMrv("RELATIONCOURSSUBSTITUT")});
}

// The rows a course and its resources point to (Idents 101 and 102), courses
// of Idents 7 and 9 (numbers 1 and 2), a room of Ident 201 (number 1) that the
// room kind designates.
void RemplirRelationsCours(TBaseEtImage& AImage) {
  // Must stay a void function, because the ASSERT macros return from it on failure. The references
  // come first, as the relations in these tests point to them.
  AImage.Base->RemplirReferencesCours();
  auto& cours = *AImage.Base->Cours;
  cours.SetDernierIdent(6);
  ASSERT_EQ(cours.Creer(cours.NouvelArticle()), 1u);
  // Skips Ident 8, so the second course has Ident 9 but number 2, and an Ident used as a number
  // cannot pass unnoticed.
  cours.SetDernierIdent(8);
  ASSERT_EQ(cours.Creer(cours.NouvelArticle()), 2u);
  auto& salles = AImage.Base->Table<TXiSalle>();
  salles.SetDernierIdent(200);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "S1";
  salle.NumeroSite = 1;
  ASSERT_EQ(salles.Creer(salle), 1u);
  // A resource is stored as a kind and an Ident, and this association tells which table to search
  // for that kind. Without it, Ident 201 of kind Salle could not be turned into room number 1.
  AImage.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Salle, &salles);
}

// One product and version, with whether the table must exist there. Nom becomes the end of the
// test's name, so it must be unique in the suite.
struct TCasLecteurRelationsCours {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class LecteursRelationsCours : public testing::TestWithParam<TCasLecteurRelationsCours> {};

TEST_P(LecteursRelationsCours, SelonProduitEtVersion) {
  const TCasLecteurRelationsCours& cas = GetParam();
  TBaseEtImage image = ImageRelationsCours(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

// The cases sit on both sides of each product's limit: the resource table is missing for MORVEX at
// 19.9 and there at 20.0, missing for CALVANE at 8.9 and there at 9.0, while ZAV and OV already
// have it at 1.0.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRelationsCours,
    testing::Values(
        TCasLecteurRelationsCours{"CoursMorvex1", "RELATIONCOURS", PQS_MORVEX, {1, 0, 0, 0}, true},
        TCasLecteurRelationsCours{
            "RessourceMorvex19", "RELATIONCOURSRESSOURCE", PQS_MORVEX, {19, 9, 0, 0}, false},
        TCasLecteurRelationsCours{
            "RessourceMorvex20", "RELATIONCOURSRESSOURCE", PQS_MORVEX, {20, 0, 0, 0}, true},
        TCasLecteurRelationsCours{
            "RessourceZav1", "RELATIONCOURSRESSOURCE", PQS_ZAV, {1, 0, 0, 0}, true},
        TCasLecteurRelationsCours{
            "RessourceCalvane8", "RELATIONCOURSRESSOURCE", PQS_CALVANE, {8, 9, 0, 0}, false},
        TCasLecteurRelationsCours{
            "RessourceCalvane9", "RELATIONCOURSRESSOURCE", PQS_CALVANE, {9, 0, 0, 0}, true},
        TCasLecteurRelationsCours{
            "RessourceOv1", "RELATIONCOURSRESSOURCE", PQS_OV, {1, 0, 0, 0}, true},
        // 8.0.1 is a beginning of 8.0.1.0: below it.
        TCasLecteurRelationsCours{
            "SubstitutCalvane801", "RELATIONCOURSSUBSTITUT", PQS_CALVANE, {8, 0, 1}, false},
        TCasLecteurRelationsCours{
            "SubstitutCalvane8010", "RELATIONCOURSSUBSTITUT", PQS_CALVANE, {8, 0, 1, 0}, true},
        TCasLecteurRelationsCours{
            "SubstitutMorvex19", "RELATIONCOURSSUBSTITUT", PQS_MORVEX, {19, 0, 0, 0}, false}),
    [](const testing::TestParamInfo<TCasLecteurRelationsCours>& AInfo) { return AInfo.param.Nom; });

// Ident, course, resource, kind, group name, weeks {9}, alternance,
// weighting, subject, compulsory.
Octets LigneRelationCoursRessource(uint32_t AIdent, uint8_t AGenre, uint32_t ARessource) {
  // The course is fixed at Ident 7. Week 9 is bit 1 of the second byte, hence 0, 0x02. The three
  // integers after it are Idents of different tables, so the repeated 101 does not name the same
  // row twice.
  return Entier(static_cast<int32_t>(AIdent)) + Entier(7) +
         Entier(static_cast<int32_t>(ARessource)) + Octets{AGenre} + Chaine("G") +
         Octets{0, 0x02, 0, 0, 0, 0, 0, 0} + Entier(101) + Entier(102) + Entier(101) + Octets{1};
}

TEST(RelationsCoursStockees, RessourceEcriteEnOctetsEtRelue) {
  TBaseEtImage source = ImageRelationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsCours(source);
  auto& relations = *source.Base->Relations;
  // The relation created next gets Ident 0x41, which is also the last Ident expected in the block
  // header.
  relations.SetDernierIdent(0x40);
  TypeRelationCoursRessource relation = relations.NouvelArticle();
  relation.NumeroCours = 1;
  relation.GenreRessource = Salle;
  relation.NumeroRessource = 1;
  relation.NomGroupe = "G";
  // Starts from an empty set, so that week 9 is the only bit in the expected bytes whatever the
  // new article held.
  relation.DomaineRelation = TypeDomaine();
  relation.DomaineRelation.AjouterSemaine(9);
  relation.NumeroAlternance = 1;
  // Number 2 is stored as Ident 102 while alternance and subject number 1 are stored as 101, so
  // swapping the weighting with a neighbour would change the bytes.
  relation.NumeroPonderation = 2;
  relation.NumeroMatiere = 1;
  relation.RessourceObligatoire = true;
  ASSERT_EQ(relations.Creer(relation), 1u);
  const std::string bloc = source.EcrireBloc("RELATIONCOURSRESSOURCE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(0x41) + Entier(1) + kArTiRelationsCours +
                                                  LigneRelationCoursRessource(0x41, 4, 201));

  // A separate base with the same references: the links can only come back through the Idents in
  // the block, not through anything left in memory by the source.
  TBaseEtImage cible = ImageRelationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsCours(cible);
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONCOURSRESSOURCE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(cible.Base->Relations->NombreArticles(), 1u);
  const TypeRelationCoursRessource& lue = cible.Base->Relations->Donnees(1);
  EXPECT_EQ(lue.Ident, 0x41u);
  EXPECT_EQ(lue.NumeroCours, 1u);
  EXPECT_EQ(lue.GenreRessource, Salle);
  EXPECT_EQ(lue.NumeroRessource, 1u);
  EXPECT_EQ(lue.NomGroupe, "G");
  EXPECT_EQ(lue.DomaineRelation, relation.DomaineRelation);
  EXPECT_EQ(lue.NumeroAlternance, 1u);
  EXPECT_EQ(lue.NumeroPonderation, 2u);
  EXPECT_EQ(lue.NumeroMatiere, 1u);
  EXPECT_TRUE(lue.RessourceObligatoire);
}

// A kind above the rooms names no table: no resource, one error, and the
// other references still mapped; the next row is read as usual.
TEST(RelationsCoursStockees, GenreInvalideDonneRessourceNulle) {
  TBaseEtImage cible = ImageRelationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsCours(cible);
  // The header announces two rows and last Ident 0x40. Only the kind differs between the rows, 5
  // then 4, so the second shows that the reader stayed aligned after the error.
  const TRef<IErreur> lecture = cible.LireBloc(
      "RELATIONCOURSRESSOURCE",
      TexteRelationsCours(Entier(0x40) + Entier(2) + kArTiRelationsCours +
                          LigneRelationCoursRessource(0x3F, 5, 201) + kArTiRelationsCours +
                          LigneRelationCoursRessource(0x40, 4, 201)));
  EXPECT_NE(Messages(lecture).find("Relation cours ressource: genre invalide"), std::string::npos)
      << Messages(lecture);
  const auto& relations = *cible.Base->Relations;
  ASSERT_EQ(relations.NombreArticles(), 2u);
  EXPECT_EQ(relations.Donnees(1).NumeroRessource, 0u);
  EXPECT_EQ(relations.Donnees(1).NumeroAlternance, 1u);
  EXPECT_EQ(relations.Donnees(1).NumeroPonderation, 2u);
  EXPECT_EQ(relations.Donnees(1).NumeroMatiere, 1u);
  EXPECT_EQ(relations.Donnees(2).NumeroRessource, 1u);

  // The concrete type is needed to call the conversion directly and look at the stored record
  // before it becomes bytes.
  auto* table = dynamic_cast<TRuzRelationCoursRessource*>(
      cible.Ruz->GetRuzDonneeParNom("RELATIONCOURSRESSOURCE"));
  ASSERT_NE(table, nullptr);
  TypeRuzRelationCoursRessource ruz;
  TRef<IErreur> erreur;
  // The record read above still carries its invalid kind, so writing it must fail in the same way:
  // resource 0, one error, and the subject still turned from number 1 into Ident 101.
  table->ConvertirVersRuz(relations.Donnees(1), ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_EQ(ruz.IdentRessource, 0u);
  EXPECT_EQ(ruz.IdentMatiere, 101u);
  // Compared as a whole, not searched, so a second error or a different nesting would fail.
  // Messages puts the table's heading before the cause.
  EXPECT_EQ(Messages(erreur),
            "Erreur conversion sérialisation RELATIONCOURSRESSOURCE | "
            "Relation cours ressource: genre invalide");
}

// An unknown weighting is an error; no weighting is none.
TEST(RelationsCoursStockees, PonderationFacultative) {
  TBaseEtImage cible = ImageRelationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsCours(cible);
  auto* table = dynamic_cast<TRuzRelationCoursRessource*>(
      cible.Ruz->GetRuzDonneeParNom("RELATIONCOURSRESSOURCE"));
  ASSERT_NE(table, nullptr);
  const struct {
    uint32_t Ponderation;
    const char* Message;
  } cas[] = {{0, ""}, {999, "Article inexistant TXiPonderation - IDENT = 999"}};
  for (const auto& un : cas) {
    TypeRuzRelationCoursRessource ruz;
    // Every other reference is valid, so an error can only come from the weighting.
    ruz.IdentCours = 7;
    ruz.GenreRessource = Salle;
    ruz.IdentRessource = 201;
    ruz.IdentAlternance = 101;
    ruz.IdentMatiere = 101;
    ruz.IdentPonderation = un.Ponderation;
    TypeRelationCoursRessource article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroPonderation, 0u);
    EXPECT_EQ(article.NumeroRessource, 1u);
    // An empty message means that no error is expected.
    if (*un.Message == 0) {
      EXPECT_FALSE(erreur) << Messages(erreur);
    } else {
      EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
    }
  }
}

// Three Idents in the order relation, parent, child.
Octets LigneRelationCours(uint32_t AIdent, uint32_t APere, uint32_t AFils) {
  return Entier(static_cast<int32_t>(AIdent)) + Entier(static_cast<int32_t>(APere)) +
         Entier(static_cast<int32_t>(AFils));
}

// The child course takes its parent from the relation, whatever the course
// said; a replayed deletion of the relation leaves it.
TEST(RelationsCoursStockees, LeFilsPrendSonPere) {
  TBaseEtImage cible = ImageRelationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsCours(cible);
  auto& cours = *cible.Base->Cours;
  TypeCours fils = cours.Donnees(2);
  // Gives the child a wrong parent, itself, before the block is read. Without this, the check
  // below could not tell a parent set by the relation from one that was already there.
  fils.NumeroCoursPere = 2;
  cours.TCustomXi::Modifier(2, &fils);

  // Relation 5 links parent Ident 7 to child Ident 9, that is, course number 1 to course number 2.
  const TRef<IErreur> lecture = cible.LireBloc(
      "RELATIONCOURS", TexteRelationsCours(Entier(5) + Entier(1) + kArTiRelationsCours +
                                           LigneRelationCours(5, 7, 9)));
  EXPECT_FALSE(lecture) << Messages(lecture);
  auto& relations = cible.Base->Table<TXiRelationCours>();
  ASSERT_EQ(relations.NombreArticles(), 1u);
  EXPECT_EQ(relations.Donnees(1).NumeroCoursPere, 1u);
  EXPECT_EQ(relations.Donnees(1).NumeroCoursFils, 2u);
  EXPECT_EQ(cours.Donnees(2).NumeroCoursPere, 1u);
  // A course that is no one's child is its own father.
  EXPECT_EQ(relations.PereDeCours(2), 1u);
  EXPECT_EQ(relations.PereDeCours(1), 1u);
  // Number 0 stands for no course and gives 0, unlike a real course without a parent, which gives
  // its own number.
  EXPECT_EQ(relations.PereDeCours(0), 0u);

  auto* table = dynamic_cast<TRuzRelationCours*>(cible.Ruz->GetRuzDonneeParNom("RELATIONCOURS"));
  ASSERT_NE(table, nullptr);
  TRef<IErreur> erreur;
  // A deletion needs only the Ident, so the content is empty. The relation goes away, but the
  // parent noted in the child course is not undone.
  table->TraiterModification(TRuzXiMrv::kModeSuppression, 5, std::string(), erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relations.NombreArticles(), 0u);
  EXPECT_EQ(cours.Donnees(2).NumeroCoursPere, 1u);
}

// A replayed creation, outside a read, also sets the child's parent; a
// relation whose child is unknown changes no course.
TEST(RelationsCoursStockees, CreationRejoueeNoteLePere) {
  TBaseEtImage cible = ImageRelationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsCours(cible);
  auto& cours = *cible.Base->Cours;
  auto* table = dynamic_cast<TRuzRelationCours*>(cible.Ruz->GetRuzDonneeParNom("RELATIONCOURS"));
  ASSERT_NE(table, nullptr);
  TRef<IErreur> erreur;
  // Goes through the replay path instead of LireBloc. The row reverses the earlier roles: parent
  // Ident 9 is number 2 and child Ident 7 is number 1.
  table->TraiterModification(TRuzXiMrv::kModeLecture, 6,
                             TexteRelationsCours(LigneRelationCours(6, 9, 7)), erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(cours.Donnees(1).NumeroCoursPere, 2u);

  // Kept for comparison, because the row that follows names an unknown child and must leave this
  // course as it was.
  const uint32_t avant = cours.Donnees(2).NumeroCoursPere;
  table->TraiterModification(TRuzXiMrv::kModeLecture, 8,
                             TexteRelationsCours(LigneRelationCours(8, 7, 999)), erreur);
  // The first replay left erreur empty, so this message belongs to the second one.
  EXPECT_NE(Messages(erreur).find("IDENT = 999"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(cours.Donnees(2).NumeroCoursPere, avant);
}

// Idents of courses and a set of weeks.
TEST(RelationsCoursStockees, SubstitutEcritEnOctets) {
  TBaseEtImage source = ImageRelationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsCours(source);
  auto& substituts = source.Base->Table<TXiRelationCoursSubstitut>();
  substituts.SetDernierIdent(3);
  TypeRelationCoursSubstitut lien;
  lien.NumeroCoursNormal = 1;
  lien.NumeroCoursSubstitut = 2;
  // Weeks 1 and 52 lie far apart in the set: bit 1 of byte 0 gives 0x02, and 52 = 6 * 8 + 4 gives
  // bit 4 of byte 6, 0x10.
  lien.Domaine.AjouterSemaine(1);
  lien.Domaine.AjouterSemaine(52);
  ASSERT_EQ(substituts.Creer(lien), 1u);
  const std::string bloc = source.EcrireBloc("RELATIONCOURSSUBSTITUT");
  // Last Ident 4 and count 1, then the marker and the row: its own Ident 4, normal course 7,
  // substitute 9 and the weeks. Course numbers 1 and 2 do not appear.
  const Octets attendu = Entier(4) + Entier(1) + kArTiRelationsCours + Entier(4) + Entier(7) +
                         Entier(9) + Octets{0x02, 0, 0, 0, 0, 0, 0x10, 0};
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  TBaseEtImage cible = ImageRelationsCours({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsCours(cible);
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONCOURSSUBSTITUT", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationCoursSubstitut>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroCoursNormal, 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroCoursSubstitut, 2u);
  EXPECT_EQ(lus.Donnees(1).Domaine, lien.Domaine);
}

}  // namespace
}  // namespace calvane
