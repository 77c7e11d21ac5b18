/*
 * Checks the stored form of lesson diary entries and the fixed set of their categories. One test
 * writes a record alone and compares its bytes, another converts records by hand with the reader
 * chosen for the version, and the last runs the creation of the predefined categories on a base
 * that already has one. None of them reads a whole block.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_CahierDeTexte.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_CategorieCahierDeTexte.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Both tables are registered together, as the tests below work on the entries and on their
// categories.
TBaseEtImage ImageCahiersDeTexte(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("CAHIERDETEXTE"), InstanciateurTableMrv("CATEGORIECAHIERDETEXTE")});
}

TEST(CahiersDeTexteStockes, LigneOctetParOctet) {
  TypeRuzCahierDeTexte ruz;
  ruz.Ident = 1;
  ruz.IdentCours = 2;
  // The weeks form a set of eight bytes with one bit per week, week n being bit n % 8 of byte n /
  // 8. Week 1 is bit 1 of byte 0 and week 9 is bit 1 of byte 1, hence 0x02, 0x02 and six zero
  // bytes.
  ruz.Domaine.AjouterSemaine(1);
  ruz.Domaine.AjouterSemaine(9);
  ruz.Publie = true;
  ruz.CommentairePrive = "P";
  ruz.IdentDetachementCDT = 3;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // The serialiser works from the record type alone, without a base, so this fixes the order and
  // width of the fields apart from any conversion.
  TSerialiseurArticle::De<TypeRuzCahierDeTexte>().Ecrire(formateur, &ruz);
  const Octets attendu = Entier(1) + Entier(2) + Octets{0x02, 0x02, 0, 0, 0, 0, 0, 0} + Octets{1} +
                         Chaine("P") + Entier(3);
  EXPECT_EQ(Contenu(flux), attendu);
}

TEST(CahiersDeTexteStockes, CoursObligatoireAvant24SeulementEtInconnuToujoursSignale) {
  struct Cas {
    TypeVersion Version;
    uint32_t IdentCours;
    bool Erreur;
  };
  // No course is created, so 999 is unknown in both versions and reported in both. A course of 0
  // is an error before 24 and is accepted from 24 on.
  const Cas cas[] = {
      {{23, 0, 0, 0}, 0, true},
      {{24, 0, 0, 0}, 0, false},
      {{23, 0, 0, 0}, 999, true},
      {{24, 0, 0, 0}, 999, true},
  };
  for (const Cas& c : cas) {
    TBaseEtImage image = ImageCahiersDeTexte(c.Version, PQS_CALVANE);
    TRuzXiMrv* table = dynamic_cast<TRuzXiMrv*>(image.Ruz->GetRuzDonneeParNom("CAHIERDETEXTE"));
    ASSERT_NE(table, nullptr);
    TypeCahierDeTexte article;
    // Starts from a number other than 0 so that the check below proves the conversion clears it,
    // even when it reports an error.
    article.NumeroCours = 7;
    TRef<IErreur> erreur;
    // The two formats have record types of their own, so the conversion must go through the
    // concrete reader; version 23 takes this branch and version 24 the other.
    if (auto* ancienne = dynamic_cast<TRuzCahierDeTexteAvant24*>(table)) {
      TypeRuzCahierDeTexteAvant24 ruz;
      ruz.IdentCours = c.IdentCours;
      ancienne->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    } else {
      auto* courante = dynamic_cast<TRuzCahierDeTexte*>(table);
      ASSERT_NE(courante, nullptr);
      TypeRuzCahierDeTexte ruz;
      ruz.IdentCours = c.IdentCours;
      courante->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    }
    EXPECT_EQ(article.NumeroCours, 0u);
    EXPECT_EQ(static_cast<bool>(erreur), c.Erreur)
        << int(c.Version.Numeros[0]) << " " << c.IdentCours;
  }
}

TEST(CahiersDeTexteStockes, CategoriesFixes) {
  for (const bool creationInterdite : {false, true}) {
    TBaseEtImage image = ImageCahiersDeTexte({24, 0, 0, 0}, PQS_CALVANE);
    auto& categories = image.Base->Table<TXiCategorieCahierDeTexte>();
    // A user's category already bears a predefined label. When creation is allowed it is adopted:
    // it keeps its number and takes the origin OCCCDT_Pre_Cours, and five others are added, six in
    // all. When creation is forbidden it stays alone, with its user origin.
    TypeCategorieCahierDeTexte cours = categories.NouvelArticle();
    cours.Libelle = "Cours";
    const uint32_t numeroCours = categories.Creer(cours);
    TGestionnaireArticlesInitiauxCategorieCahierDeTexte gestionnaire(categories);
    gestionnaire.CreerArticlesSysteme(creationInterdite);
    EXPECT_EQ(categories.NombreArticles(), creationInterdite ? 1u : 6u);
    EXPECT_EQ(categories.Donnees(numeroCours).OrigineCreation,
              creationInterdite ? OCCCDT_Utilisateur : OCCCDT_Pre_Cours);
    if (creationInterdite) continue;
    const struct {
      TypeOrigineCreationCategorieCahierDeTexte Origine;
      const char* Libelle;
    } attendues[] = {{OCCCDT_Pre_Correction, "Correction"},
                     {OCCCDT_Pre_Devoir, "Devoir sur table"},
                     {OCCCDT_Pre_Interro, "Interrogation orale"},
                     {OCCCDT_Pre_TD, "Travaux dirigés"},
                     {OCCCDT_Pre_TP, "Travaux pratiques"}};
    for (const auto& attendue : attendues) {
      // The categories are looked up by origin and not by number, so the order in which they are
      // created is left open.
      const uint32_t numero = categories.CategorieDOrigine(attendue.Origine);
      ASSERT_NE(numero, 0u) << attendue.Libelle;
      EXPECT_EQ(categories.Donnees(numero).Libelle, attendue.Libelle);
    }
  }
}

}  // namespace
}  // namespace calvane
