#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/classes/RuzTableMrv_RelationPartiesDeClasse.h"
#include "storage/tables/salles/RuzTableMrv_RelationSalles.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImagePartiesDeClasse(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("RELATIONPARTIESDECLASSE"), InstanciateurTableMrv("RELATIONSALLES")});
}

// One class; partition 1 made for the pupils' groups (Gaev), partition 2 not;
// parts of Idents 301, 302 in partition 1 and 303, 304 in partition 2
// (numbers 1 to 4).
void RemplirPartiesDeClasse(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  // A class needs the principal establishment.
  base.CreerLignesSpeciales();
  auto& maquettes = base.Table<TXiMaquetteReleve>();
  maquettes.MaquetteStandard = maquettes.Creer([] {
    TypeMaquetteReleve standard;
    standard.OrigineCreation = OCMR_Pre_Standard;
    standard.Libelle = "Standard";
    return standard;
  }());
  auto& classes = base.Table<TXiClasse>();
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "6A";
  auto& contraintes = base.Table<TXiContraintesClasse>();
  classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  const uint32_t numeroClasse = classes.Creer(classe);
  auto& partitions = base.Table<TXiPartition>();
  // The first turn makes partition 1 with Gaev and the second makes partition 2 without. The parts
  // below name these numbers directly, so the order must stay.
  for (bool gaev : {true, false}) {
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = numeroClasse;
    partition.Nom = gaev ? "G" : "P";
    partition.Gaev = gaev;
    partitions.Creer(partition);
  }
  auto& parties = base.Table<TXiPartieDeClasse>();
  // The parts receive Idents 301 to 304. Starting at 300 keeps the Idents apart from the numbers 1
  // to 4, so a conversion that mixed the two up would show.
  parties.SetDernierIdent(300);
  for (uint32_t partition : {1u, 1u, 2u, 2u}) {
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.NumeroClasse = numeroClasse;
    partie.NumeroPartition = partition;
    partie.Nom = "p" + std::to_string(parties.NombreArticles() + 1);
    // A failed ASSERT returns from this function alone; the calling test would go on.
    ASSERT_NE(parties.Creer(partie), 0u);
  }
}

struct TCasLecteurPartiesDeClasse {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  // Null means that the table must be absent for this product and version.
  const char* Classe;
};

class LecteursPartiesDeClasse : public testing::TestWithParam<TCasLecteurPartiesDeClasse> {};

TEST_P(LecteursPartiesDeClasse, SelonProduitEtVersion) {
  const TCasLecteurPartiesDeClasse& cas = GetParam();
  TBaseEtImage image = ImagePartiesDeClasse(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RELATIONPARTIESDECLASSE");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  // The string_view compares characters, where two plain char pointers would be compared by
  // address.
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

// {24} and {24, 0, 0, 0} are not interchangeable: the one-part version still selects the older
// class, the four-part one selects the new class.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursPartiesDeClasse,
    testing::Values(
        TCasLecteurPartiesDeClasse{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurPartiesDeClasse{
            "Zav2", PQS_ZAV, {2, 0, 0, 0}, "TRuzRelationPartiesDeClasseAvant2400"},
        TCasLecteurPartiesDeClasse{
            "Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzRelationPartiesDeClasseAvant2400"},
        TCasLecteurPartiesDeClasse{
            "Calvane24Court", PQS_CALVANE, {24}, "TRuzRelationPartiesDeClasseAvant2400"},
        TCasLecteurPartiesDeClasse{
            "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzRelationPartiesDeClasse"}),
    [](const testing::TestParamInfo<TCasLecteurPartiesDeClasse>& AInfo) {
      return AInfo.param.Nom;
    });

// The parts are given by Ident, as in the stored row. Obligatoire has no effect when Abandon is
// true, because the test returns before comparing it.
struct TCasAncienLienParties {
  const char* Nom;
  uint32_t IdentPartie1;
  uint32_t IdentPartie2;
  bool ObligatoireStocke;
  bool CreationManuelle;
  bool Abandon;
  bool Obligatoire;
};

class AnciensLiensParties : public testing::TestWithParam<TCasAncienLienParties> {};

// A link inside one partition is dropped unless it was made by hand. For a link that is kept, the
// stored compulsory flag does not count: the mark is true when one of the two parts belongs to a
// Gaev partition.
TEST_P(AnciensLiensParties, ObligatoireSelonPartitionsEtLiensPhysiquesSupprimes) {
  const TCasAncienLienParties& cas = GetParam();
  TBaseEtImage image = ImagePartiesDeClasse({23, 0, 0, 0}, PQS_CALVANE);
  RemplirPartiesDeClasse(image);
  auto* table = dynamic_cast<TRuzRelationPartiesDeClasseAvant2400*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONPARTIESDECLASSE"));
  ASSERT_NE(table, nullptr);
  TypeRuzRelationPartiesDeClasseAvant2400 ruz{7, cas.IdentPartie1, cas.IdentPartie2,
                                              cas.ObligatoireStocke, cas.CreationManuelle};
  TypeRelationPartiesDeClasse lien;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, lien, TRuzXiMrv::kModeLecture, erreur);
  if (cas.Abandon) {
    // The refusal arrives as an error that also offers IAbandonLectureArticle, which sets a
    // dropped row apart from an ordinary reading error.
    ASSERT_TRUE(Interroger<IAbandonLectureArticle>(erreur));
    EXPECT_EQ(erreur->GetMessage(), "Suppression des liens physique liés aux élèves");
    return;
  }
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(lien.Obligatoire, cas.Obligatoire);
}

// 303 and 304 share partition 2, which has no Gaev: not made by hand, the link is dropped; made by
// hand, it is kept and its stored true becomes false. 301 lies in Gaev partition 1, so with 303 it
// gives true from a stored false, whichever of the two comes first.
INSTANTIATE_TEST_SUITE_P(
    Cas, AnciensLiensParties,
    testing::Values(
        TCasAncienLienParties{"MemePartitionAutomatique", 303, 304, true, false, true, false},
        TCasAncienLienParties{"MemePartitionManuelle", 303, 304, true, true, false, false},
        TCasAncienLienParties{"PartitionGaev", 301, 303, false, false, false, true},
        TCasAncienLienParties{"GaevMemePartitionManuelle", 301, 302, false, true, false, true},
        TCasAncienLienParties{"SansGaevDrapeauIgnore", 303, 301, false, false, false, true}),
    [](const testing::TestParamInfo<TCasAncienLienParties>& AInfo) { return AInfo.param.Nom; });

// In the blocks built here these four bytes stand before each row.
const Octets kArTiPartiesDeClasse{'A', 'r', 'T', 'i'};

// The block holds the last Ident given, the number of rows, then the marker and the row itself:
// Ident 0x11, parts 302 and 303, and 1 for compulsory.
TEST(RelationPartiesDeClasseStockee, LigneOctetParOctet) {
  TBaseEtImage image = ImagePartiesDeClasse({24, 0, 0, 0}, PQS_CALVANE);
  RemplirPartiesDeClasse(image);
  auto& liens = image.Base->Table<TXiRelationPartiesDeClasse>();
  liens.SetDernierIdent(0x10);
  // The row is passed with Ident 0 and receives 0x11, the one after 0x10. 2 and 3 are numbers of
  // parts, written out as Idents 302 and 303.
  ASSERT_NE(liens.Creer(TypeRelationPartiesDeClasse{0, 2, 3, true}), 0u);
  const Octets attendu = Entier(0x11) + Entier(1) + kArTiPartiesDeClasse + Entier(0x11) +
                         Entier(302) + Entier(303) + Octets{1};
  const std::string bloc = image.EcrireBloc("RELATIONPARTIESDECLASSE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  // A second base with the same parts lets 302 and 303 resolve to numbers 2 and 3, without the
  // link being there already.
  TBaseEtImage cible = ImagePartiesDeClasse({24, 0, 0, 0}, PQS_CALVANE);
  RemplirPartiesDeClasse(cible);
  const TRef<IErreur> erreur =
      cible.LireBloc("RELATIONPARTIESDECLASSE", std::string(attendu.begin(), attendu.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiRelationPartiesDeClasse>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroPartie1, 2u);
  EXPECT_EQ(lus.Donnees(1).NumeroPartie2, 3u);
  EXPECT_TRUE(lus.Donnees(1).Obligatoire);
}

TEST(RelationPartiesDeClasseStockee, AncienBlocNeGardeQueLesLiensManuels) {
  TBaseEtImage image = ImagePartiesDeClasse({23, 0, 0, 0}, PQS_CALVANE);
  RemplirPartiesDeClasse(image);
  // Ident, parts, compulsory, made by hand.
  const Octets automatique = Entier(5) + Entier(303) + Entier(304) + Octets{1, 0};
  // Apart from the Ident this row differs from the automatic one in its last byte alone, so that
  // byte decides which of them is kept.
  const Octets manuel = Entier(6) + Entier(303) + Entier(304) + Octets{1, 1};
  const Octets bloc =
      Entier(6) + Entier(2) + kArTiPartiesDeClasse + automatique + kArTiPartiesDeClasse + manuel;
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONPARTIESDECLASSE", std::string(bloc.begin(), bloc.end()));
  // Dropping a row raises no exception, and the row after it is still read.
  EXPECT_FALSE(image.Exception);
  auto& lus = image.Base->Table<TXiRelationPartiesDeClasse>();
  ASSERT_EQ(lus.NombreArticles(), 1u) << Messages(erreur);
  const TypeRelationPartiesDeClasse& lien = lus.Donnees(*lus.ListeNumeros().begin());
  EXPECT_EQ(lien.Ident, 6u);
  // The row was stored with 1, but neither 303 nor 304 is in a Gaev partition.
  EXPECT_FALSE(lien.Obligatoire);
}

TEST(RelationSallesStockee, LigneOctetParOctetEtSallesAbsentes) {
  TBaseEtImage image = ImagePartiesDeClasse({24, 0, 0, 0}, PQS_CALVANE);
  auto& sites = image.Base->Table<TXiSite>();
  TypeSite site = sites.NouvelArticle();
  // RemplirPartiesDeClasse is not called here, so the test creates the principal site itself for
  // the rooms to refer to.
  site.OrigineCreation = OCS_Pre_Principal;
  const uint32_t numeroSite = sites.Creer(site);
  auto& salles = image.Base->Table<TXiSalle>();
  // "Groupe" and "S1" become Idents 201 and 202, with numbers 1 and 2.
  salles.SetDernierIdent(200);
  for (const char* nom : {"Groupe", "S1"}) {
    TypeSalle salle = salles.NouvelArticle();
    salle.Nom = nom;
    salle.NumeroSite = numeroSite;
    salles.Creer(salle);
  }
  auto& liens = image.Base->Table<TXiRelationSalles>();
  liens.SetDernierIdent(0x20);
  ASSERT_NE(liens.Creer(TypeRelationSalles{0, 1, 2, 3}), 0u);
  const Octets ligne = Entier(0x21) + Entier(201) + Entier(202) + Entier(3);
  const std::string bloc = image.EcrireBloc("RELATIONSALLES");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(0x21) + Entier(1) + kArTiPartiesDeClasse + ligne);

  auto* table = dynamic_cast<TRuzRelationSalles*>(image.Ruz->GetRuzDonneeParNom("RELATIONSALLES"));
  ASSERT_NE(table, nullptr);
  TypeRelationSalles lien;
  TRef<IErreur> erreur;
  // 201 resolves to number 1, while 999 matches no room: that side becomes 0 and the message names
  // the Ident, but the other side is still filled in.
  table->ConvertirDepuisRuz(TypeRuzRelationSalles{9, 201, 999, 4}, lien, TRuzXiMrv::kModeLecture,
                            erreur);
  EXPECT_EQ(lien.NumeroGroupe, 1u);
  EXPECT_EQ(lien.NumeroSalle, 0u);
  EXPECT_NE(Messages(erreur).find("IDENT = 999"), std::string::npos) << Messages(erreur);
}

}  // namespace
}  // namespace calvane
