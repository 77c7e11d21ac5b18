/*
 * Checks the conversion of stored history rows, whose pupil, teacher and class each come with a
 * kind that tells in which table the ident is to be looked up. TImageHistorique prepares a base
 * with one archive row of each sort and the links from kind to table; LigneHistorique builds the
 * bytes of a row and LireRuzHistorique turns them into the stored structure. The tests then
 * convert that structure to an article, and one of them converts it back and compares the bytes.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/historiques/RuzTableMrv_Historique.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Former pupil 70, former teacher 80, former class 90, each at its own row.
struct TImageHistorique {
  TImageHistorique() : Image({24, 0, 0, 0}, PQS_CALVANE, {InstanciateurTableMrv("HISTORIQUE")}) {
    auto& base = *Image.Base;
    // As the school base associates them.
    const auto associer = [&base](const TInfoType& AType, int64_t AGenre, const TClasse& AClasse) {
      // Links a pair of enumeration type and value to a table of the base. The type is part of the
      // key, so the pupil, teacher and class enumerations may use the same values without
      // clashing.
      base.AssocParGenre().Associer(&AType, AGenre, base.GetTableFromType(AClasse));
    };
    // Current and archive kinds are both linked, but only archive tables receive rows below. A
    // wrong kind therefore leads to a real table in which the ident is missing.
    associer(InfoType<TypeGenreEleveHistorique>(), EH_Eleve, TXiEleve::ClasseStatique());
    associer(InfoType<TypeGenreEleveHistorique>(), EH_EleveHistorique,
             TXiEleveHistorique::ClasseStatique());
    associer(InfoType<TypeGenreProfesseurHistorique>(), PH_Professeur,
             TXiProfesseur::ClasseStatique());
    associer(InfoType<TypeGenreProfesseurHistorique>(), PH_ProfesseurHistorique,
             TXiProfesseurHistorique::ClasseStatique());
    associer(InfoType<TypeGenreClasseHistorique>(), CH_Classe, TXiClasse::ClasseStatique());
    associer(InfoType<TypeGenreClasseHistorique>(), CH_ClasseHistorique,
             TXiClasseHistorique::ClasseStatique());
    TypeEleveHistorique eleve{70, "DURAND", "Léa", 0, ""};
    // The row number is kept because the tests compare converted references with it, not with the
    // ident 70.
    EleveHistorique = base.Table<TXiEleveHistorique>().TCustomXi::Creer(&eleve);
    TypeProfesseurHistorique professeur{80, "PETIT", "Marc", 0};
    ProfesseurHistorique = base.Table<TXiProfesseurHistorique>().TCustomXi::Creer(&professeur);
    TypeClasseHistorique classe{90, "3A", 0};
    ClasseHistorique = base.Table<TXiClasseHistorique>().TCustomXi::Creer(&classe);
    // May be null, and a constructor cannot hold an ASSERT, so each test checks Table before using
    // it.
    Table = dynamic_cast<TRuzHistorique*>(Image.Ruz->GetRuzDonneeParNom("HISTORIQUE"));
  }

  TBaseEtImage Image;
  uint32_t EleveHistorique = 0;
  uint32_t ProfesseurHistorique = 0;
  uint32_t ClasseHistorique = 0;
  // Obtained from Image and not deleted here; it is of use only as long as Image exists.
  TRuzHistorique* Table = nullptr;
};

// Bytes of one stored row, in reading order. The pupil's ident comes before its kind, whereas for
// the teacher and the class the kind comes first. The parent is 4 and the year 2023. The last two
// fields are 16-bit averages, low byte first: 2C 01 is 0x012C, or 300, and F4 01 is 0x01F4, or
// 500.
Octets LigneHistorique(uint32_t AIdentEleve, uint8_t AGenreEleve, uint8_t AGenreProfesseur,
                       uint32_t AIdentProfesseur, uint8_t AGenreClasse, uint32_t AIdentClasse) {
  return Entier(5) + Entier(4) + Octets{0} + Entier(2023) +
         Entier(static_cast<int32_t>(AIdentEleve)) + Octets{AGenreEleve} + Entier(0) + Entier(0) +
         Octets{AGenreProfesseur} + Entier(static_cast<int32_t>(AIdentProfesseur)) + Entier(0) +
         Octets{AGenreClasse} + Entier(static_cast<int32_t>(AIdentClasse)) + Entier(0) + Entier(1) +
         Octets{0x2C, 0x01} + Octets{0xF4, 0x01};
}

TypeRuzHistorique LireRuzHistorique(const Octets& ALigne) {
  TMemoryStream flux;
  flux.Write(ALigne.data(), static_cast<int64_t>(ALigne.size()));
  // Writing leaves the position at the end, so without this step the reader would start after the
  // row.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzHistorique ruz;
  TSerialiseurArticle::De<TypeRuzHistorique>().Lire(lecture, &ruz);
  return ruz;
}

// Archive rows through the archive tables; the parent keeps its stored ident
// and is written back as read.
TEST(HistoriquesStockes, LigneDArchivesLueEtRecrite) {
  TImageHistorique fixture;
  ASSERT_NE(fixture.Table, nullptr);
  const Octets ligne =
      LigneHistorique(70, EH_EleveHistorique, PH_ProfesseurHistorique, 80, CH_ClasseHistorique, 90);
  const TypeRuzHistorique ruz = LireRuzHistorique(ligne);
  TypeHistorique article;
  TRef<IErreur> erreur;
  fixture.Table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  // No history row of ident 4 exists in the base, and still no error is expected: the parent is
  // not looked up.
  EXPECT_EQ(article.IdentHistoriquePere, 4u);
  EXPECT_EQ(article.Annee, 2023u);
  EXPECT_EQ(article.GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(article.NumeroEleve, fixture.EleveHistorique);
  EXPECT_EQ(article.NumeroProfesseur, fixture.ProfesseurHistorique);
  EXPECT_EQ(article.NumeroClasse, fixture.ClasseHistorique);
  EXPECT_EQ(article.Occurrence, 1u);
  EXPECT_EQ(article.MoyenneEleve, 300u);
  EXPECT_EQ(article.MoyenneClasse, 500u);
  TypeRuzHistorique ecrit;
  // The way back has to find the idents 70, 80 and 90 again from the row numbers and the kinds.
  fixture.Table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  TMemoryStream sortie;
  TBinaryFormatter formateur(sortie);
  TSerialiseurArticle::De<TypeRuzHistorique>().Ecrire(formateur, &ecrit);
  // Comparing the whole row also covers the fields not checked one by one above, such as the zero
  // integers between the references.
  EXPECT_EQ(Contenu(sortie), ligne);
}

// The kind chooses the table: the same ident is an error in the other one;
// the pupil is required, the teacher and the class are not.
struct TCasReferencesHistorique {
  const char* Nom;
  uint32_t IdentEleve;
  uint8_t GenreEleve;
  uint8_t GenreProfesseur;
  uint32_t IdentProfesseur;
  uint8_t GenreClasse;
  uint32_t IdentClasse;
  // Whether at least one error is expected; its text is not checked.
  bool Erreur;
};

class ReferencesHistorique : public testing::TestWithParam<TCasReferencesHistorique> {};

TEST_P(ReferencesHistorique, SelonLeGenre) {
  const TCasReferencesHistorique& cas = GetParam();
  TImageHistorique fixture;
  ASSERT_NE(fixture.Table, nullptr);
  // Going through bytes lets a case carry a raw kind such as 2, which is then read as it would be
  // from a stored row.
  const TypeRuzHistorique ruz =
      LireRuzHistorique(LigneHistorique(cas.IdentEleve, cas.GenreEleve, cas.GenreProfesseur,
                                        cas.IdentProfesseur, cas.GenreClasse, cas.IdentClasse));
  TypeHistorique article;
  TRef<IErreur> erreur;
  fixture.Table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(static_cast<bool>(erreur), cas.Erreur) << essai::Messages(erreur);
}

// Each failing case changes one reference and leaves the others acceptable, so the error can only
// come from that one. Teacher 80 under PH_Professeur fails because that row is in the archive
// table, while ident 0 under the same kind passes. For the pupil, 0 fails even with the right
// kind.
INSTANTIATE_TEST_SUITE_P(
    Cas, ReferencesHistorique,
    testing::Values(TCasReferencesHistorique{"Correct", 70, EH_EleveHistorique,
                                             PH_ProfesseurHistorique, 80, CH_ClasseHistorique, 90,
                                             false},
                    TCasReferencesHistorique{"SansProfesseurNiClasse", 70, EH_EleveHistorique,
                                             PH_Professeur, 0, CH_Classe, 0, false},
                    TCasReferencesHistorique{"EleveZero", 0, EH_EleveHistorique, PH_Professeur, 0,
                                             CH_Classe, 0, true},
                    TCasReferencesHistorique{"EleveDansElevesCourants", 70, EH_Eleve, PH_Professeur,
                                             0, CH_Classe, 0, true},
                    TCasReferencesHistorique{"ProfesseurDansProfesseursCourants", 70,
                                             EH_EleveHistorique, PH_Professeur, 80, CH_Classe, 0,
                                             true},
                    TCasReferencesHistorique{"GenreEleveSansTable", 70, 2, PH_Professeur, 0,
                                             CH_Classe, 0, true},
                    TCasReferencesHistorique{"ClasseDansClassesCourantes", 70, EH_EleveHistorique,
                                             PH_Professeur, 0, CH_Classe, 90, true}),
    [](const testing::TestParamInfo<TCasReferencesHistorique>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
