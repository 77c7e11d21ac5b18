/*
 * Checks that a stored row linking a teacher to a discipline survives a full round trip, and that
 * a row with an unresolved reference is reported as an error. The base is first given one teacher
 * and one discipline, because the conversion turns their stored idents into the base's own record
 * numbers. The row then goes from bytes to stored record to article, and back to bytes.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/professeurs/RuzTableMrv_LiensEnseignants.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageRelationProfesseurDiscipline(const TypeVersion& AVersion) {
  return TBaseEtImage(AVersion, PQS_MORVEX,
                      {InstanciateurTableMrv("RELATIONPROFESSEURDISCIPLINE")});
}

// Only bases from 24.0.0.0 hold the table, whatever the product.

// Teacher 20 and discipline 30 are both required; the hours are an 8-byte
// float.
TEST(RelationsProfesseurDisciplineStockees, LigneEtReferencesObligatoires) {
  TBaseEtImage image = ImageRelationProfesseurDiscipline({24, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = 20;
  professeur.Nom = "LEROY";
  // The number returned here, not the ident 20, is what the converted article must hold.
  const uint32_t numeroProfesseur = professeurs.TCustomXi::Creer(&professeur);
  auto& disciplines = image.Base->Table<TXiDiscipline>();
  TypeDiscipline discipline = disciplines.NouvelArticle();
  discipline.Ident = 30;
  const uint32_t numeroDiscipline = disciplines.TCustomXi::Creer(&discipline);
  // The cast also gives null if the name yields a table of another type, so the assertion stops
  // the test before any dereference.
  auto* table = dynamic_cast<TRuzRelationProfesseurDiscipline*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONPROFESSEURDISCIPLINE"));
  ASSERT_NE(table, nullptr);
  // The last eight bytes are little-endian: 0x3FE8000000000000 is 1.5 × 2^-1, hence the 0.75
  // expected below.
  const Octets ligne =
      Entier(7) + Entier(20) + Entier(30) + Octets{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE8, 0x3F};
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  // Writing leaves the position at the end, so reading must start from a rewound stream.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzRelationProfesseurDiscipline ruz;
  TSerialiseurArticle::De<TypeRuzRelationProfesseurDiscipline>().Lire(lecture, &ruz);
  TypeRelationProfesseurDiscipline article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.NumeroProfesseur, numeroProfesseur);
  EXPECT_EQ(article.NumeroDiscipline, numeroDiscipline);
  EXPECT_DOUBLE_EQ(article.ApportHoraire.FValeur, 0.75);
  TypeRuzRelationProfesseurDiscipline ecrit;
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream sortie;
  TBinaryFormatter formateur(sortie);
  TSerialiseurArticle::De<TypeRuzRelationProfesseurDiscipline>().Ecrire(formateur, &ecrit);
  // Comparing whole rows also covers the leading 7, which no other expectation checks.
  EXPECT_EQ(Contenu(sortie), ligne);

  // Each pair breaks one reference and keeps the other valid: 0 refers to nothing, while 21 and 31
  // were never created.
  const struct {
    uint32_t Professeur;
    uint32_t Discipline;
  } fautifs[] = {{0, 30}, {20, 0}, {21, 30}, {20, 31}};
  for (const auto& f : fautifs) {
    ruz.IdentProfesseur = f.Professeur;
    ruz.IdentDiscipline = f.Discipline;
    // A fresh reference per pass keeps one pair's error from satisfying the next check.
    TRef<IErreur> faute;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, faute);
    EXPECT_TRUE(faute) << f.Professeur << ' ' << f.Discipline;
  }
}

}  // namespace
}  // namespace calvane
