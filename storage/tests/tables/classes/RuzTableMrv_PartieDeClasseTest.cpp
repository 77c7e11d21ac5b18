/*
 * Checks how the parts and partitions of classes pass between the base and their stored rows. An
 * image with both tables is built for a product and version, and TPartiesEssai fills its base with
 * two classes and a subject of known Idents. The tests convert a row to its stored form, compare
 * the written bytes with a hand-built expectation and convert it back. Rows in the base refer to
 * each other by number while stored rows use Idents, so the base must be filled before a
 * conversion. The creation of the empty part is tested on the same base.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/classes/RuzTableMrv_PartieDeClasse.h"
#include "storage/tables/classes/RuzTableMrv_Partition.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Both instantiators are offered whatever the version; whether the tables then exist in the image
// follows from AVersion and AProduit.
TBaseEtImage ImagePartiesEtPartitions(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("PARTITION"), InstanciateurTableMrv("PARTIEDECLASSE")});
}

TEST(PartiesDeClasseStockees, PremiereVersionSelonProduit) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Tables;
  } cas[] = {{PQS_MORVEX, {19, 9, 0, 0}, false},
             {PQS_MORVEX, {20, 0, 0, 0}, true},
             {PQS_CALVANE, {19, 0, 0, 0}, false},
             {PQS_CALVANE, {20, 0, 0, 0}, true},
             {PQS_ZAV, {2, 0, 0, 0}, true}};
  for (const auto& c : cas) {
    TBaseEtImage image = ImagePartiesEtPartitions(c.Version, c.Produit);
    // Comparing the presence with a bool tests both directions: 19.9 of PQS_MORVEX must lack the
    // tables just as 20.0 must have them.
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PARTIEDECLASSE") != nullptr, c.Tables);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PARTITION") != nullptr, c.Tables);
  }
}

// The empty class (Ident 50) and a class 6A (Ident 51); one subject (Ident 101).
struct TPartiesEssai {
  TBaseEtImage Image = ImagePartiesEtPartitions({24, 0, 0, 0}, PQS_CALVANE);
  uint32_t ClasseVide = 0, Classe6A = 0, Matiere = 0;

  TPartiesEssai() {
    auto& base = *Image.Base;
    base.CreerLignesSpeciales();
    base.RemplirReferencesCours();
    Matiere = base.Table<TXiMatiere>().NumeroDIdent(101);
    auto& maquettes = base.Table<TXiMaquetteReleve>();
    maquettes.MaquetteStandard = maquettes.Creer([] {
      TypeMaquetteReleve standard;
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      return standard;
    }());
    auto& classes = base.Table<TXiClasse>();
    // The next Ident is 50, so the loop gives 50 to the empty name and 51 to "6A". The byte
    // expectations below count on 51, so the order of the names matters.
    classes.SetDernierIdent(49);
    for (const char* nom : {"", "6A"}) {
      TypeClasse classe = classes.NouvelArticle();
      classe.Nom = nom;
      auto& contraintes = base.Table<TXiContraintesClasse>();
      classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
      (*nom ? Classe6A : ClasseVide) = classes.Creer(classe);
    }
    classes.NumeroClasseVide = ClasseVide;
  }
  // The dereference needs the table to exist, which version 24 of PQS_CALVANE ensures.
  TRuzPartieDeClasse& Table() {
    return *dynamic_cast<TRuzPartieDeClasse*>(Image.Ruz->GetRuzDonneeParNom("PARTIEDECLASSE"));
  }
};

Octets EcrirePartieStockee(const TypeRuzPartieDeClasse& ARuz) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzPartieDeClasse>().Ecrire(formateur, &ARuz);
  return Contenu(flux);
}

TEST(PartiesDeClasseStockees, ValeurDeGenerationSelonLeGenre) {
  TPartiesEssai essai;
  // For GAPMatiere the value is a subject's number and is stored as its Ident, so essai.Matiere
  // becomes 101; 999 matches no subject and gives 0 with an error. The other two kinds store the
  // value untouched, even 999.
  const struct {
    TypeGenreGenerationAutomatiquePartie Genre;
    uint32_t Valeur;
    uint32_t ValeurStockee;
    bool Erreur;
  } cas[] = {{GAPMatiere, essai.Matiere, 101, false},
             {GAPMatiere, 999, 0, true},
             {GAPDedoublement, 2, 2, false},
             {GAPAucun, 999, 999, false}};
  for (const auto& c : cas) {
    TypePartieDeClasse partie;
    partie.Ident = 7;
    partie.Nom = "G1";
    partie.Effectif = 12;
    partie.NumeroClasse = essai.Classe6A;
    partie.GenerationAutomatique = c.Genre;
    partie.ValeurGeneration = c.Valeur;
    partie.Fantomitude = fPartieFantomeSubstituableClasse;
    TypeRuzPartieDeClasse ruz;
    TRef<IErreur> erreur;
    essai.Table().ConvertirVersRuz(partie, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_EQ(ruz.ValeurGeneration, c.ValeurStockee) << int(c.Genre) << ' ' << c.Valeur;
    EXPECT_EQ(Messages(erreur).find("Matière inexistante") != std::string::npos, c.Erreur)
        << Messages(erreur);
    // The class goes out as Ident 51, not as the number held in partie.
    const Octets attendu = Entier(7) + Chaine("G1") + Entier(12) + Octets{0} + Entier(51) +
                           Entier(0) + Entier(0) + Chaine("") +
                           Octets{static_cast<uint8_t>(c.Genre)} +
                           Entier(static_cast<int32_t>(c.ValeurStockee));
    EXPECT_EQ(EcrirePartieStockee(ruz), attendu);
    // Read back: a ghost part comes back as a plain one.
    TypePartieDeClasse lue;
    // Starting from another ghost value proves that the conversion itself resets the field.
    lue.Fantomitude = fPartieFantomeCarToutesSoeursEnsembles;
    essai.Table().ConvertirDepuisRuz(ruz, lue, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(lue.Fantomitude, fPartieNonFantome);
    EXPECT_EQ(lue.NumeroClasse, essai.Classe6A);
    // After the failed lookup the stored value is 0, so 999 cannot be recovered.
    if (!c.Erreur) {
      EXPECT_EQ(lue.ValeurGeneration, c.Valeur);
    }
  }
}

// With true nothing is created and NumeroPartieVide stays 0; with false a nameless part of the
// empty class, without partition, is created.
TEST(PartiesDeClasseStockees, PartieVideCreeeOuRetrouvee) {
  TPartiesEssai essai;
  auto& parties = essai.Image.Base->Table<TXiPartieDeClasse>();
  TGestionnaireArticlesInitiauxPartieDeClasse gestionnaire(parties, *essai.Image.Ruz);
  gestionnaire.CreerArticlesPrealables(true);
  EXPECT_EQ(parties.NombreArticles(), 0u);
  EXPECT_EQ(parties.NumeroPartieVide, 0u);
  gestionnaire.CreerArticlesPrealables(false);
  ASSERT_EQ(parties.NombreArticles(), 1u);
  const uint32_t vide = parties.NumeroPartieVide;
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(parties.Donnees(vide).Nom, "");
  EXPECT_EQ(parties.Donnees(vide).NumeroClasse, essai.ClasseVide);
  EXPECT_EQ(parties.Donnees(vide).NumeroPartition, 0u);
  // Clearing the number makes the next call look the part up among the existing rows, where it
  // must find it instead of adding a second.
  parties.NumeroPartieVide = 0;
  gestionnaire.CreerArticlesPrealables(false);
  EXPECT_EQ(parties.NumeroPartieVide, vide);
  EXPECT_EQ(parties.NombreArticles(), 1u);
}

TEST(PartitionsStockees, LigneOctetParOctet) {
  TPartiesEssai essai;
  auto* table = dynamic_cast<TRuzPartition*>(essai.Image.Ruz->GetRuzDonneeParNom("PARTITION"));
  ASSERT_NE(table, nullptr);
  // 0x00112233 is stored low byte first, as 33 22 11 00, followed by one byte for the kind and one
  // for Gaev.
  TypePartition partition{3, "Langues", essai.Classe6A, 0x00112233, GACalvaneGAEV, true};
  TypeRuzPartition ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(partition, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzPartition>().Ecrire(formateur, &ruz);
  const Octets attendu =
      Entier(3) + Chaine("Langues") + Entier(51) + Octets{0x33, 0x22, 0x11, 0x00, GACalvaneGAEV, 1};
  EXPECT_EQ(Contenu(flux), attendu);
  TypePartition lue;
  table->ConvertirDepuisRuz(ruz, lue, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(lue.Gaev);
  EXPECT_EQ(lue.NumeroClasse, essai.Classe6A);
}

}  // namespace
}  // namespace calvane
