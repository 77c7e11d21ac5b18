/*
 * Checks how the links between pupils and resources, with their start and end dates, are read and
 * written. One group of tests fixes which reader serves each product and version. A second passes
 * old rows directly to ConvertirDepuisRuz of the two readers for versions before 22, which treat
 * dates and resource kinds differently. The last writes one row and compares every byte. The tests
 * that need parent rows call RemplirRelationsEleves first, since idents are resolved against its
 * class and pupils.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_RelationRessourceEleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// 1 Sep 2025, 3 Sep 2025, 4 Jul 2026, 31 Aug 2026, 30 Jun 2025, 1 Mar 2026.
constexpr TDateTime k1Sep = 45901, k3Sep = 45903, k4Jul = 46207, k31Aou = 46265, k30Juin = 45838,
                    k1Mars = 46082;

TBaseEtImage ImageRelationsEleves(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RELATIONRESSOURCEELEVE")});
}

// A school year 3 Sep–4 Jul; a class of Ident 501 (number 1); pupils of
// Idents 601 (entered 1 Sep, never left) and 602 (left 1 Mar).
void RemplirRelationsEleves(TBaseEtImage& AImage) {
  // The ASSERT macros used below can only stand in a function that returns void, so the image is
  // filled through a reference.
  auto& base = *AImage.Base;
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // The school year is narrower than the span from 1 Sep to 31 Aug used by the old rows, which
  // lets the cases show whether dates are cut to it.
  annee.SetPremiereDate(k3Sep);
  annee.SetDerniereDate(k4Jul);
  auto& classes = base.Table<TXiClasse>();
  classes.SetDernierIdent(500);
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "6A";
  // Created without the reference checks, which number but give no Ident.
  classe.Ident = 501;
  // The cases expect this class under number 1, as the resolved form of ident 501.
  ASSERT_EQ(classes.TCustomXi::Creer(&classe), 1u);
  // Ties the kind Classe to this table, so that a resource given by kind and ident can be found.
  // No other kind is tied here, which is why the Groupe and Salle cases find no resource.
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Classe, &classes);
  auto& eleves = base.Table<TXiEleve>();
  eleves.SetDernierIdent(600);
  uint32_t ident = 601;
  // An exit date of 0 stands for a pupil who never left. The first turn makes ident 601, the
  // second ident 602 with an exit on 1 Mar.
  for (TDateTime sortie : {0.0, k1Mars}) {
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Ident = ident;
    eleve.Nom = "E" + std::to_string(ident);
    eleve.DateEntreeEtablissement = k1Sep;
    eleve.DateSortieEtablissement = sortie;
    ASSERT_NE(eleves.TCustomXi::Creer(&eleve), 0u);
    ++ident;
  }
}

// A null Classe means that no reader is expected for this product and version.
struct TCasLecteurRelationEleve {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;
};

class LecteursRelationsEleves : public testing::TestWithParam<TCasLecteurRelationEleve> {};

TEST_P(LecteursRelationsEleves, SelonProduitEtVersion) {
  const TCasLecteurRelationEleve& cas = GetParam();
  TBaseEtImage image = ImageRelationsEleves(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RELATIONRESSOURCEELEVE");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    // Nothing is left to check, and going on would fail on the null table.
    return;
  }
  ASSERT_NE(table, nullptr);
  // The string_view makes this a comparison of the text; two char pointers would be compared by
  // address.
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

// Morvex starts at 20 with the common reader. ZAV and Calvane each have their own reader at 21 and
// share the common one from 22.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRelationsEleves,
    testing::Values(TCasLecteurRelationEleve{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
                    TCasLecteurRelationEleve{
                        "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzRelationRessourceEleve"},
                    TCasLecteurRelationEleve{
                        "Zav21", PQS_ZAV, {21, 0, 0, 0}, "TRuzRelationRessourceEleveZAVAvant22"},
                    TCasLecteurRelationEleve{"Zav22", PQS_ZAV, {22}, "TRuzRelationRessourceEleve"},
                    TCasLecteurRelationEleve{"Calvane21",
                                             PQS_CALVANE,
                                             {21, 9, 0, 0},
                                             "TRuzRelationRessourceEleveCVLAvant22"},
                    TCasLecteurRelationEleve{
                        "Calvane22", PQS_CALVANE, {22, 0, 0, 0}, "TRuzRelationRessourceEleve"}),
    [](const testing::TestParamInfo<TCasLecteurRelationEleve>& AInfo) { return AInfo.param.Nom; });

// One old row and its expected result: the fields up to Fin are the input, the rest is what the
// conversion must give. The last three are not looked at when Abandon is true.
struct TCasAncienneRelationEleve {
  const char* Nom;
  uint8_t Produit;
  uint8_t Genre;
  uint32_t IdentEleve;
  TDateTime Debut;
  TDateTime Fin;
  bool Abandon;
  const char* Erreur;  // a part of the expected error (or of the drop's message); null: none
  uint32_t NumeroRessource;
  TDateTime DebutLu;
  TDateTime FinLu;
};

class AnciennesRelationsEleves : public testing::TestWithParam<TCasAncienneRelationEleve> {};

TEST_P(AnciennesRelationsEleves, DatesGenresEtAbandons) {
  const TCasAncienneRelationEleve& cas = GetParam();
  // Version 21 makes the image choose the old reader of the product, so the product alone selects
  // which conversion is tested.
  TBaseEtImage image = ImageRelationsEleves({21, 0, 0, 0}, cas.Produit);
  RemplirRelationsEleves(image);
  auto* table = dynamic_cast<TRuzXiMrv*>(image.Ruz->GetRuzDonneeParNom("RELATIONRESSOURCEELEVE"));
  ASSERT_NE(table, nullptr);
  // Link ident 7, then the kind, the resource ident 501, the pupil's ident and the two dates as
  // stored.
  TypeRuzRelationRessourceEleve ruz{7, cas.Genre, 501, cas.IdentEleve, cas.Debut, cas.Fin};
  TypeRelationRessourceEleve relation;
  TRef<IErreur> erreur;
  // Each old reader has its own ConvertirDepuisRuz, hence the search for the real type. In the
  // second branch the cast is to a reference, so any other reader would throw std::bad_cast rather
  // than give a null pointer.
  if (auto* zav = dynamic_cast<TRuzRelationRessourceEleveZAVAvant22*>(table))
    zav->ConvertirDepuisRuz(ruz, relation, TRuzXiMrv::kModeLecture, erreur);
  else
    dynamic_cast<TRuzRelationRessourceEleveCVLAvant22&>(*table).ConvertirDepuisRuz(
        ruz, relation, TRuzXiMrv::kModeLecture, erreur);
  // Dropping a row is signalled through the error object, which then offers
  // IAbandonLectureArticle. An error without it reports a problem but keeps the row.
  EXPECT_EQ(Interroger<IAbandonLectureArticle>(erreur) != nullptr, cas.Abandon) << Messages(erreur);
  // Three outcomes are told apart: a message with the expected text, no error at all, or a silent
  // drop whose error object has an empty message.
  if (cas.Erreur) {
    EXPECT_NE(Messages(erreur).find(cas.Erreur), std::string::npos) << Messages(erreur);
  } else if (!cas.Abandon) {
    EXPECT_FALSE(erreur) << Messages(erreur);
  } else {
    EXPECT_EQ(erreur->GetMessage(), "");
  }
  // A dropped row has no converted values to compare. A row kept with an error goes on, and its
  // resource number must be 0.
  if (cas.Abandon) return;
  EXPECT_EQ(relation.NumeroRessource, cas.NumeroRessource);
  EXPECT_EQ(relation.DateDebut, cas.DebutLu);
  EXPECT_EQ(relation.DateFin, cas.FinLu);
}

// ZAV cuts dates to the school year and to the pupil's exit: 45901 to 46265 becomes 45903 to 46207
// for pupil 601, and ends at 46082 for 602. A span that ends before the year, or an unknown pupil,
// drops the row. Calvane does not cut but removes the time of day, so 45901.75 becomes 45901 and
// 46265.5 becomes 46265. It drops Groupe rows without a message, while a Salle row is kept with an
// error.
INSTANTIATE_TEST_SUITE_P(
    Cas, AnciennesRelationsEleves,
    testing::Values(TCasAncienneRelationEleve{"ZavDansLAnnee", PQS_ZAV, Classe, 601, k1Sep, k31Aou,
                                              false, nullptr, 1, k3Sep, k4Jul},
                    TCasAncienneRelationEleve{"ZavSortieAvantFin", PQS_ZAV, Classe, 602, k1Sep,
                                              k31Aou, false, nullptr, 1, k3Sep, k1Mars},
                    TCasAncienneRelationEleve{"ZavAvantLAnnee", PQS_ZAV, Classe, 601, k30Juin - 10,
                                              k30Juin, true, "Dates incohérentes", 0, 0, 0},
                    TCasAncienneRelationEleve{"ZavEleveAbsent", PQS_ZAV, Classe, 999, k1Sep, k31Aou,
                                              true, "Dates incohérentes", 0, 0, 0},
                    TCasAncienneRelationEleve{"ZavGroupe", PQS_ZAV, Groupe, 601, k3Sep, k4Jul,
                                              false, "Ressource inexistante", 0, k3Sep, k4Jul},
                    TCasAncienneRelationEleve{"CvlJourEntier", PQS_CALVANE, Classe, 601,
                                              k1Sep + 0.75, k31Aou + 0.5, false, nullptr, 1, k1Sep,
                                              k31Aou},
                    TCasAncienneRelationEleve{"CvlGroupeJamaisGarde", PQS_CALVANE, Groupe, 601,
                                              k3Sep, k4Jul, true, nullptr, 0, 0, 0},
                    TCasAncienneRelationEleve{"CvlSalle", PQS_CALVANE, Salle, 601, k3Sep, k4Jul,
                                              false, "Ressource inexistante", 0, k3Sep, k4Jul}),
    [](const testing::TestParamInfo<TCasAncienneRelationEleve>& AInfo) { return AInfo.param.Nom; });

TEST(RelationRessourceEleveStockee, LigneOctetParOctet) {
  TBaseEtImage image = ImageRelationsEleves({24, 0, 0, 0}, PQS_CALVANE);
  RemplirRelationsEleves(image);
  auto& relations = image.Base->Table<TXiRelationRessourceEleve>();
  // The table's last ident is 0x30 while the row below gets 0x31 by hand, so the head and the row
  // can be told apart in the bytes.
  relations.SetDernierIdent(0x30);
  TypeRelationRessourceEleve relation;
  relation.GenreRessource = Classe;
  // Memory holds row numbers: class 1 and pupil 2 must be written as idents 501 and 602.
  relation.NumeroRessource = 1;
  relation.NumeroEleve = 2;
  // The two dates are chosen for their bytes, not as a real period: each has a short pattern that
  // can be checked by eye, written lowest byte first.
  relation.DateDebut = 2.0;
  relation.DateFin = 0.5;
  relation.Ident = 0x31;
  ASSERT_NE(relations.TCustomXi::Creer(&relation), 0u);
  // The head keeps the last Ident given by the table: the row was made without it.
  const Octets attendu = Entier(0x30) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(0x31) +
                         Octets{Classe} + Entier(501) + Entier(602) +
                         Octets{0, 0, 0, 0, 0, 0, 0, 0x40} +    // 2.0
                         Octets{0, 0, 0, 0, 0, 0, 0xE0, 0x3F};  // 0.5
  const std::string bloc = image.EcrireBloc("RELATIONRESSOURCEELEVE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);
}

}  // namespace
}  // namespace calvane
