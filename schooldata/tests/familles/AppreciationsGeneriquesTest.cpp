/*
 * Exercises the uniqueness, reference and ordering rules of tables holding teachers' sentence
 * families, sentences, bases and orientation texts. Each test starts with two teachers made by the
 * fixture, then creates rows through its helpers and compares the returned numbers with what the
 * queries list. In families and sentences, teacher number 0 stands for the school, and a boolean
 * argument decides whether its rows are added to the teacher's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "schooldata/orientation/TableMrv_CommentaireOrientation.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class AppreciationsGeneriques : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  AppreciationsGeneriques() {
    FDurand = Professeur(400, "Durand");
    FMartin = Professeur(401, "Martin");
  }
  uint32_t Professeur(uint32_t AIdent, std::string ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = AIdent;
    professeur.Nom = std::move(ANom);
    // The qualified name calls the TCustomXi member, which takes the row's address, unlike the
    // Creer calls below that take the row itself.
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  uint32_t Famille(TypeGenreFamilleGenerique AGenre, uint32_t AProfesseur, std::string ALibelle) {
    return FFamilles.Creer(TypeFamilleGenerique{0, AGenre, AProfesseur, std::move(ALibelle)});
  }
  uint32_t Phrase(uint32_t AFamille, uint32_t AProfesseur, std::string ALibelle) {
    return FPhrases.Creer(TypeAppreciationGenerique{0, AFamille, std::move(ALibelle), AProfesseur});
  }

  // These references can be bound here because the inherited base is constructed before the
  // members; the constructor body, which adds the teachers, runs after them.
  TXiFamilleGenerique& FFamilles = Table<TXiFamilleGenerique>();
  TXiAppreciationGenerique& FPhrases = Table<TXiAppreciationGenerique>();
  uint32_t FDurand = 0;
  uint32_t FMartin = 0;
};

TEST_F(AppreciationsGeneriques, ATeacherAndTheSchoolEachOwnAFamilyOfOneName) {
  const uint32_t ecole = Famille(Comportement, 0, "Attitude");
  const uint32_t durand = Famille(Comportement, FDurand, "Attitude");
  const uint32_t progression = Famille(Progression, FDurand, "Attitude");
  const uint32_t martin = Famille(Comportement, FMartin, "Attitude");
  // The key is kind, teacher and label together: durand differs from ecole by teacher alone and
  // from progression by kind alone, while this call repeats all three.
  EXPECT_ANY_THROW(Famille(Comportement, FDurand, "Attitude"));
  // The label is still free, as the next statement shows by using it for the school, so the
  // refusal comes from teacher number 77.
  EXPECT_ANY_THROW(Famille(Comportement, 77, "Sérieux"));
  const uint32_t ecoleBis = Famille(Comportement, 0, "Sérieux");

  EXPECT_EQ(FFamilles.FamillesDeGenre(Comportement, FDurand, false), Numeros{durand});
  // The flag adds the school's rows but not Martin's. The two owners are mixed, not grouped: both
  // Attitude families come before Sérieux.
  EXPECT_EQ(FFamilles.FamillesDeGenre(Comportement, FDurand, true),
            (Numeros{ecole, durand, ecoleBis}));
  EXPECT_EQ(FFamilles.FamillesDeGenre(Comportement, FMartin, true),
            (Numeros{ecole, martin, ecoleBis}));
  // This query crosses kinds and leaves out the school's families.
  EXPECT_EQ(FFamilles.FamillesDeProfesseur(FDurand), (Numeros{durand, progression}));
}

TEST_F(AppreciationsGeneriques, ATeachersSentencesComeByLabelBeforeTheSchools) {
  const uint32_t famille = Famille(Conseil, 0, "Conseils");
  const uint32_t autre = Famille(Conseil, 0, "Autres");
  const uint32_t travailler = Phrase(famille, FDurand, "Travailler davantage");
  const uint32_t apprendre = Phrase(famille, FDurand, "Apprendre ses leçons");
  const uint32_t soigner = Phrase(famille, 0, "Soigner la présentation");
  const uint32_t bilan = Phrase(famille, 0, "Bon bilan");
  const uint32_t deMartin = Phrase(famille, FMartin, "Participer");
  Phrase(autre, FDurand, "Ailleurs");
  EXPECT_ANY_THROW(Phrase(famille, FDurand, "Apprendre ses leçons"));

  EXPECT_EQ(FPhrases.AppreciationsDeFamilleEtProfesseur(famille, FDurand, false),
            (Numeros{apprendre, travailler}));
  // Two sorted runs, the teacher's and then the school's. One sort over all four labels would put
  // Bon bilan between Apprendre and Travailler.
  EXPECT_EQ(FPhrases.AppreciationsDeFamilleEtProfesseur(famille, FDurand, true),
            (Numeros{apprendre, travailler, bilan, soigner}));
  // Asking for teacher 0 with the school's sentences included lists them once, not twice.
  EXPECT_EQ(FPhrases.AppreciationsDeFamilleEtProfesseur(famille, 0, true),
            (Numeros{bilan, soigner}));
  // Two from Durand, two from the school and one from Martin make 5; the refused duplicate adds
  // nothing.
  EXPECT_EQ(FPhrases.AppreciationsDeFamille(famille).size(), 5u);
  EXPECT_EQ(FPhrases.AppreciationsDeProfesseur(FMartin), Numeros{deMartin});
  // Two sentences in famille plus Ailleurs in autre: this query is not limited to one family.
  EXPECT_EQ(FPhrases.AppreciationsDeProfesseur(FDurand).size(), 3u);
}

TEST_F(AppreciationsGeneriques, ASentenceNamesALiveFamily) {
  const uint32_t famille = Famille(Globale, 0, "Bilan");
  EXPECT_ANY_THROW(Phrase(0, FDurand, "Sans famille"));
  // A nonzero number without a row is refused just as 0 is; famille is the only family this test
  // creates.
  EXPECT_ANY_THROW(Phrase(famille + 1, FDurand, "Famille inconnue"));
  EXPECT_NE(Phrase(famille, FDurand, "Bon trimestre"), 0u);
}

TEST_F(AppreciationsGeneriques, ATeacherBaseIsOnePerGenerationAndExportDate) {
  auto& bases = Table<TXiBasesProfesseurs>();
  const auto base = [&](uint32_t AProfesseur, uint32_t AGeneration, TDateTime AExport) {
    TypeBasesProfesseurs ligne = bases.NouvelArticle();
    ligne.NumeroProfesseur = AProfesseur;
    ligne.NoGeneration = AGeneration;
    // The export date that takes part in the uniqueness rule sits in the ExportBaseProfesseur
    // entry of InfosRecuperees, so it must be set before Creer.
    ligne.InfosRecuperees[ExportBaseProfesseur].Date = AExport;
    return bases.Creer(ligne);
  };
  const uint32_t premiere = base(FDurand, 1, 46000.0);
  EXPECT_ANY_THROW(base(FDurand, 1, 46000.0));
  // One day later is enough for a new row with the same teacher and generation; the next line
  // changes only the teacher.
  const uint32_t reexport = base(FDurand, 1, 46001.0);
  const uint32_t deMartin = base(FMartin, 1, 46000.0);
  EXPECT_EQ(bases.BasesDeProfesseur(FDurand), (Numeros{premiere, reexport}));
  EXPECT_EQ(bases.BasesDeProfesseur(FMartin), Numeros{deMartin});
  // A number past the last teacher created gives an empty list, not an exception.
  EXPECT_EQ(bases.BasesDeProfesseur(FMartin + 1), Numeros{});
}

TEST_F(AppreciationsGeneriques, OrientationNoticesAndCommentsHoldEachLabelOnce) {
  auto& avis = Table<TXiAvisOrientation>();
  const uint32_t reserve = avis.Creer(TypeAvisOrientationConseil{0, "Réservé"});
  EXPECT_ANY_THROW(avis.Creer(TypeAvisOrientationConseil{0, "Réservé"}));
  EXPECT_EQ(avis.NumeroDeLibelle("Réservé"), reserve);
  // An unknown label gives 0, so callers must test for it before using the number as a row.
  EXPECT_EQ(avis.NumeroDeLibelle("Favorable"), 0u);
  auto& commentaires = Table<TXiCommentaireOrientation>();
  commentaires.Creer(TypeCommentaireOrientation{0, "À revoir"});
  EXPECT_ANY_THROW(commentaires.Creer(TypeCommentaireOrientation{0, "À revoir"}));
}

}  // namespace
}  // namespace calvane
