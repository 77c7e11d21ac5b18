/*
 * Checks how forecast teacher rows move between their in-memory form, where references are row
 * numbers, and their stored form, where the same references are Idents. An image pairs a base with
 * the reader of one table; reference rows are created in the base first, because both directions
 * of the conversion look them up there. One test writes a row to exact bytes and loads them back,
 * another converts single rows with present, zero and missing references, and the last queries the
 * table directly.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/previsionnel/RuzTableMrv_ProfesseurPrevisionnel.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageProfesseursPrev(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("PROFESSEURPREVISIONNEL")});
}


// A teacher (Ident 57), a discipline (61) and an aligned subject (71) of
// subject 81.
struct TReferencesProfesseurPrev {
  // These four hold row numbers as returned by Creer, not Idents; 0 stands for no row. Tests
  // compare them with converted articles, while the stored bytes carry 57, 61 and 71 instead.
  uint32_t Professeur = 0;
  uint32_t Discipline = 0;
  uint32_t AlignementMatiere = 0;
  uint32_t Matiere = 0;

  explicit TReferencesProfesseurPrev(TBaseEtImage& AImage) {
    auto& base = *AImage.Base;
    TypeProfesseur professeur = base.Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 57;
    professeur.Nom = "Morel";
    // The row goes in through the base class overload, with its Ident already chosen, so the
    // expected bytes can name 57 literally.
    Professeur = base.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypeDiscipline discipline;
    discipline.Ident = 61;
    discipline.Nom = "L0422";
    Discipline = base.Table<TXiDiscipline>().TCustomXi::Creer(&discipline);
    TypeMatiere matiere = base.Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = 81;
    matiere.Libelle = matiere.Code = "MATHS";
    Matiere = base.Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    // The subject must exist by now: the alignment stores its row number, which the query from a
    // forecast teacher to its subject later follows.
    TypeAlignementMatierePrevisionnel alignement{71, Matiere, 0};
    AlignementMatiere =
        base.Table<TXiAlignementMatierePrevisionnel>().TCustomXi::Creer(&alignement);
  }
};

// The eight bytes of the double as the host lays them out in memory, with no conversion, to
// compare with what the serializer writes for a duration.
Octets DureeStockee(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

TEST(ProfesseursPrevisionnelsStockes, LigneOctetParOctetEtRelue) {
  TBaseEtImage image = ImageProfesseursPrev({24, 0, 0, 0});
  const TReferencesProfesseurPrev references(image);
  auto* table = dynamic_cast<TRuzProfesseurPrevisionnel*>(
      image.Ruz->GetRuzDonneeParNom("PROFESSEURPREVISIONNEL"));
  // The cast gives null both when the image has no such table and when its reader is of another
  // type; stopping here keeps the calls below from using a null pointer.
  ASSERT_NE(table, nullptr);
  TypeProfesseurPrevisionnel article;
  article.Ident = 3;
  article.NumeroAlignementMatiere = references.AlignementMatiere;
  article.NumeroProfPropose = references.Professeur;
  article.NumeroDiscipline = references.Discipline;
  article.ProfDeLaDiscipline = true;
  // 0.125 is a power of two, so it has an exact binary form and the plain equality after reading
  // needs no tolerance.
  article.Duree = TypeDuree(0.125);
  article.EtatService = EnEchecRepart;
  article.CauseEchec = ceMaxClasseAtteintPourNiveau;
  article.Desactive = true;
  TypeRuzProfesseurPrevisionnel ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzProfesseurPrevisionnel>().Ecrire(formateur, &ruz);
  // A row takes 33 bytes: five 4-byte integers (Ident, alignment, wished teacher, proposed
  // teacher, discipline), one flag, the 8-byte duration, then four single bytes. Those last are
  // the service state 3, the failure cause 9, EstRattache 0 and Desactive 1. The wished teacher
  // was never set, hence the 0 between 71 and 57. Reordering fields in the stored type breaks this
  // comparison.
  const Octets attendu = Entier(3) + Entier(71) + Entier(0) + Entier(57) + Entier(61) + Octets{1} +
                         DureeStockee(0.125) + Octets{3, 9, 0, 1};
  EXPECT_EQ(Contenu(flux), attendu);

  // A table block is the last Ident given, the row count, then the four marker bytes ahead of the
  // row. The converted article was never added to the table, so the row found afterwards can only
  // come from this block.
  const Octets bloc = Entier(3) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + attendu;
  const TRef<IErreur> lecture = image.LireBloc("PROFESSEURPREVISIONNEL", std::string(Vue(bloc)));
  EXPECT_FALSE(lecture) << essai::Messages(lecture);
  auto& lignes = image.Base->Table<TXiProfesseurPrevisionnel>();
  // The load chooses the row number, so it is looked up by Ident; 0 would mean the row was not
  // loaded.
  const uint32_t numero = lignes.NumeroDIdent(3);
  ASSERT_NE(numero, 0u);
  const TypeProfesseurPrevisionnel& lu = lignes.Donnees(numero);
  EXPECT_EQ(lu.NumeroAlignementMatiere, references.AlignementMatiere);
  EXPECT_EQ(lu.NumeroProfSouhaite, 0u);
  EXPECT_EQ(lu.NumeroProfPropose, references.Professeur);
  EXPECT_EQ(lu.NumeroDiscipline, references.Discipline);
  EXPECT_EQ(lu.Duree.FValeur, 0.125);
  EXPECT_EQ(lu.EtatService, EnEchecRepart);
  EXPECT_EQ(lu.CauseEchec, ceMaxClasseAtteintPourNiveau);
  EXPECT_FALSE(lu.EstRattache);
  EXPECT_TRUE(lu.Desactive);
  // The row holds no subject itself: it is reached through the alignment, 71 leading to subject
  // 81.
  EXPECT_EQ(lignes.MatiereDeProfesseurPrev(numero), references.Matiere);
  EXPECT_EQ(lignes.ProfesseursPrevDAlignementMatiere(references.AlignementMatiere),
            std::vector<uint32_t>{numero});
  EXPECT_EQ(lignes.ProfesseursPrevDeDiscipline(references.Discipline),
            std::vector<uint32_t>{numero});
}

// A wished teacher of 0 is none; one missing from the teacher table is none
// and a conversion error.
TEST(ProfesseursPrevisionnelsStockes, ProfesseurSouhaiteAbsentOuDisparu) {
  TBaseEtImage image = ImageProfesseursPrev({24, 0, 0, 0});
  const TReferencesProfesseurPrev references(image);
  auto* table = dynamic_cast<TRuzProfesseurPrevisionnel*>(
      image.Ruz->GetRuzDonneeParNom("PROFESSEURPREVISIONNEL"));
  ASSERT_NE(table, nullptr);
  // Each case gives the stored Ident, the row number expected and whether an error is due. 57
  // resolves to the teacher created above; 58 has no row, so the reference falls to 0 and is
  // reported, while 0 falls to 0 silently.
  const struct {
    uint32_t Ident;
    uint32_t Numero;
    bool Erreur;
  } cas[] = {{0, 0, false}, {57, references.Professeur, false}, {58, 0, true}};
  for (const auto& c : cas) {
    TypeRuzProfesseurPrevisionnel ruz;
    ruz.Ident = 4;
    ruz.IdentProfSouhaite = c.Ident;
    TypeProfesseurPrevisionnel article;
    // Article and error are declared inside the loop so that nothing from one case can satisfy the
    // checks of the next.
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroProfSouhaite, c.Numero) << c.Ident;
    EXPECT_EQ(static_cast<bool>(erreur), c.Erreur) << c.Ident;
  }
}

TEST(ProfesseursPrevisionnelsStockes, RequetesDeLaTable) {
  TBaseEtImage image = ImageProfesseursPrev({24, 0, 0, 0});
  const TReferencesProfesseurPrev references(image);
  auto& lignes = image.Base->Table<TXiProfesseurPrevisionnel>();
  TypeProfesseurPrevisionnel ligne = lignes.NouvelArticle();
  EXPECT_TRUE(TXiProfesseurPrevisionnel::EstSansAlignementMatiere(ligne));
  ligne.EtatService = Attribue;
  ligne.CauseEchec = ceProfsIncompatibles;
  ligne.EstRattache = true;
  ligne.Desactive = true;
  // The reset clears the outcome of the allocation (state, cause, attachment) but leaves Desactive
  // as it was, which is why all four are set beforehand.
  TXiProfesseurPrevisionnel::ReinitialiserRepartition(ligne);
  EXPECT_EQ(ligne.EtatService, NonAttribue);
  EXPECT_EQ(ligne.CauseEchec, ceInconnu);
  EXPECT_FALSE(ligne.EstRattache);
  EXPECT_TRUE(ligne.Desactive);
  const uint32_t sansAlignement = lignes.Creer(ligne);
  EXPECT_EQ(lignes.MatiereDeProfesseurPrev(sansAlignement), 0u);
  // No row has number 999: an unknown number gives 0, just as a row without an alignment gives
  // subject 0.
  EXPECT_EQ(lignes.AlignementMatiereDeProfesseurPrev(999), 0u);
  EXPECT_EQ(lignes.MatiereDeProfesseurPrev(999), 0u);
  // Rows of a discipline, the wished teacher first.
  ligne.NumeroDiscipline = references.Discipline;
  ligne.NumeroAlignementMatiere = references.AlignementMatiere;
  ligne.NumeroProfSouhaite = references.Professeur;
  const uint32_t avecSouhait = lignes.Creer(ligne);
  // Same row again, differing only in its wished teacher, so the order of the next result depends
  // on that field or on the order of creation.
  ligne.NumeroProfSouhaite = 0;
  const uint32_t sansSouhait = lignes.Creer(ligne);
  // The row whose wished teacher is 0 is expected ahead of the one with a wish, although it was
  // created after it; the list is therefore not in creation order.
  EXPECT_EQ(lignes.ProfesseursPrevDeDiscipline(references.Discipline),
            (std::vector<uint32_t>{sansSouhait, avecSouhait}));
  EXPECT_EQ(lignes.ProfesseursPrevDAlignementMatiere(references.AlignementMatiere).size(), 2u);
  // Alignment number 0 works as a key of its own and lists the rows that have no alignment.
  EXPECT_EQ(lignes.ProfesseursPrevDAlignementMatiere(0), std::vector<uint32_t>{sansAlignement});
}

}  // namespace
}  // namespace calvane
