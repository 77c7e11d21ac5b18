/*
 * Checks the storage of families and of the families of sentences, which may belong to a teacher.
 * A family goes through a whole block, read into the table and written back. A family of sentences
 * goes through the steps one at a time: bytes to stored record, record to article, then back
 * again, with the teacher's ident turned into a row number on the way in and back into an ident on
 * the way out. The last test queries the table by kind and by teacher.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/familles/RuzTableMrv_Famille.h"
#include "storage/tables/familles/RuzTableMrv_FamilleGenerique.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageFamilles(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("FAMILLE"), InstanciateurTableMrv("FAMILLEGENERIQUE")});
}

// The kinds of a family are one byte, bit n for kind n.
TEST(FamillesStockees, FamilleLueEtRecriteOctetParOctet) {
  TBaseEtImage image = ImageFamilles({24, 0, 0, 0});
  // 0x0A has bits 1 and 3 on, which are the two kinds found below, FAM_Classe and FAM_Matiere.
  const Octets ligne = Entier(7) + Chaine("Sciences") + Octets{0x0A};
  const Octets bloc = Entier(7) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("FAMILLE", std::string(Vue(bloc)));
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& familles = image.Base->Table<TXiFamille>();
  const uint32_t numero = familles.NumeroDIdent(7);
  ASSERT_NE(numero, 0u);
  const TypeFamille& lue = familles.Donnees(numero);
  EXPECT_EQ(lue.Nom, "Sciences");
  EXPECT_TRUE(lue.GenresFamille.Contient(FAM_Classe));
  EXPECT_TRUE(lue.GenresFamille.Contient(FAM_Matiere));
  EXPECT_FALSE(lue.GenresFamille.Contient(FAM_Aucun));
  EXPECT_FALSE(lue.GenresFamille.Contient(FAM_Eleve));
  EXPECT_EQ(familles.FamilleDeNom("Sciences"), numero);
  // The block written back must be the one that was read, header included.
  EXPECT_EQ(image.EcrireBloc("FAMILLE"), std::string(Vue(bloc)));
}

// The teacher of a family of sentences is optional: 0 is the whole school,
// an ident without row is an error.
struct TCasFamilleGeneriqueProfesseur {
  const char* Nom;
  // The ident as stored in the bytes, not a row number.
  uint32_t IdentProfesseur;
  bool AvecProfesseur;  // the row maps to the teacher made by the test
  bool Erreur;
};

class FamilleGeneriqueProfesseur : public testing::TestWithParam<TCasFamilleGeneriqueProfesseur> {};

TEST_P(FamilleGeneriqueProfesseur, ReferenceFacultative) {
  const TCasFamilleGeneriqueProfesseur& cas = GetParam();
  TBaseEtImage image = ImageFamilles({24, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  // The ident that the "DuProfesseur" case refers to. Ident 41 is given to no teacher.
  professeur.Ident = 40;
  professeur.Nom = "MARTIN";
  const uint32_t numeroProfesseur = professeurs.TCustomXi::Creer(&professeur);
  ASSERT_NE(numeroProfesseur, 0u);
  auto* table =
      dynamic_cast<TRuzFamilleGenerique*>(image.Ruz->GetRuzDonneeParNom("FAMILLEGENERIQUE"));
  ASSERT_NE(table, nullptr);
  // The byte 7 is the kind, read back below as Avis.
  const Octets ligne = Entier(3) + Octets{7} + Chaine("Passable") + Entier(cas.IdentProfesseur);
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  // Writing leaves the position at the end of the stream, so it goes back to the start before
  // reading.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzFamilleGenerique ruz;
  TSerialiseurArticle::De<TypeRuzFamilleGenerique>().Lire(lecture, &ruz);
  TypeFamilleGenerique article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(static_cast<bool>(erreur), cas.Erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.Genre, Avis);
  EXPECT_EQ(article.Libelle, "Passable");
  // An unknown teacher gives 0, the same number as for the whole school; only the error tells the
  // two apart. The kind and the label are converted all the same.
  EXPECT_EQ(article.NumeroProfesseur, cas.AvecProfesseur ? numeroProfesseur : 0u);
  // The unknown ident 41 is lost once converted to 0, so the bytes could not come back identical.
  if (cas.Erreur) return;
  TypeRuzFamilleGenerique ecrit;
  // The teacher's row number becomes the stored ident again, 40 in the "DuProfesseur" case.
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream sortie;
  TBinaryFormatter formateur(sortie);
  TSerialiseurArticle::De<TypeRuzFamilleGenerique>().Ecrire(formateur, &ecrit);
  EXPECT_EQ(Contenu(sortie), ligne);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FamilleGeneriqueProfesseur,
    testing::Values(TCasFamilleGeneriqueProfesseur{"Commune", 0, false, false},
                    TCasFamilleGeneriqueProfesseur{"DuProfesseur", 40, true, false},
                    TCasFamilleGeneriqueProfesseur{"ProfesseurInconnu", 41, false, true}),
    [](const testing::TestParamInfo<TCasFamilleGeneriqueProfesseur>& AInfo) {
      return AInfo.param.Nom;
    });

// The families of a kind: the teacher's, and the school's when asked.
TEST(FamillesStockees, FamillesDeGenreAvecOuSansCommunes) {
  TBaseEtImage image = ImageFamilles({24, 0, 0, 0});
  auto& professeurs = image.Base->Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = 40;
  const uint32_t prof = professeurs.TCustomXi::Creer(&professeur);
  auto& familles = image.Base->Table<TXiFamilleGenerique>();
  // The values are the ident, the kind, the teacher's row number and the label. A teacher number
  // of 0 makes the family common to the school.
  const uint32_t commune = familles.Creer({0, Conseil, 0, "Encouragements"});
  const uint32_t perso = familles.Creer({0, Conseil, prof, "Mes phrases"});
  // Same teacher but another kind: it must be missing from the two lists of Conseil and yet count
  // among the teacher's families.
  familles.Creer({0, Avis, prof, "Autre genre"});
  EXPECT_EQ(familles.FamillesDeGenre(Conseil, prof, false), (std::vector<uint32_t>{perso}));
  // The order matters in this comparison: the school's family comes before the teacher's.
  EXPECT_EQ(familles.FamillesDeGenre(Conseil, prof, true), (std::vector<uint32_t>{commune, perso}));
  // Both kinds of the teacher are counted, and the school's family is not.
  EXPECT_EQ(familles.FamillesDeProfesseur(prof).size(), 2u);
}

}  // namespace
}  // namespace calvane
