/*
 * Checks averages over poles, the groups of subjects that a TypeMetaMatiere row stands for, by
 * pupil, class, level and exam. The fixture ties maths to one pole and French to another and
 * grades two pupils of 3A in the first term. The tests then make a pupil, class or level current
 * and compare the net average with the expected one.
 */
#include <gtest/gtest.h>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/moyennes/MoyennesMetaMatieres.h"
#include "schooldata/moyennes/Service.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

// Maths is a science, French a letter; in the first term Martin has 10 in
// maths and 16 in French, another pupil of 3A 14 in maths.
class MoyennesMetaMatieresTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  MoyennesMetaMatieresTest() {
    Contexte(NotationParDefaut, T(0));
    FSciences = MetaMatiere("Sciences", FMaths);
    FLettres = MetaMatiere("Lettres", FFrancais);
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    FAutreEleve = NouvelEleve("AUTRE");
    Membre(FAutreEleve, TypeGenreRessource::Classe, F3A);
    const uint32_t maths = Devoir(FServiceT, {.Principale = T(0)});
    Note(maths, FEleve3A, N(10));
    Note(maths, FAutreEleve, N(14));
    Note(Devoir(FFrancais3A, {.Principale = T(0)}), FEleve3A, N(16));
  }
  // Creates the pole, then points the subject at it. A subject row holds a single pole number, so
  // a second call for the same subject would replace the first.
  uint32_t MetaMatiere(const char* ALibelle, uint32_t AMatiere) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ALibelle;
    const uint32_t numero = Table<TXiMetaMatiere>().Creer(meta);
    TypeMatiere matiere = Table<TXiMatiere>().Donnees(AMatiere);
    matiere.NumeroMetaMatiere = numero;
    Table<TXiMatiere>().Modifier(AMatiere, matiere);
    return numero;
  }
  // Martin's net average over the poles; a teacher of 0 sets no limit on whose services count.
  TypeNote DeLEleve(std::initializer_list<uint32_t> AMetaMatieres, uint32_t AProfesseur = 0) {
    TypeEnsembleCardinal metas;
    for (const uint32_t meta : AMetaMatieres) metas.Add(meta);
    Table<TXiEleve>().Courant().Acceder(FEleve3A);
    TypeNote hyper = 0, nette = 0, brute = 0;
    CalculerMoyennesGeneralesMetaMatieres(*FBase, metas, AProfesseur, F3A, hyper, nette, brute, 0);
    return nette;
  }

  uint32_t FSciences = 0;
  uint32_t FLettres = 0;
  uint32_t FFrancais3A = 0;
  uint32_t FAutreEleve = 0;
};

TEST_F(MoyennesMetaMatieresTest, APupilsAverageOverTheLinesOfItsPoles) {
  EXPECT_EQ(DeLEleve({FSciences}), N(10));
  EXPECT_EQ(DeLEleve({FLettres}), N(16));
  // One line from each pole: (10 + 16) / 2 = 13.
  EXPECT_EQ(DeLEleve({FSciences, FLettres}), N(13));
  // The two outcomes differ: a teacher who has a line but no grades gives no value, while one with
  // no line at all leaves the average not filled in.
  EXPECT_EQ(DeLEleve({FSciences}, FCoA), KNoteSansValeur)
      << "a co-teacher of maths, no grade of his";
  EXPECT_EQ(DeLEleve({FSciences}, FAutre), KNoteNonRenseignee) << "no line of his";
  // Sitting the exam through his own links, French counts as a science.
  Table<TXiRelationMetaMatiereEleve>().Creer(
      TypeRelationMetaMatiereEleve{0, FSciences, FEleve3A, 0, FFrancais});
  TypeNote hyper = 0, nette = 0, brute = 0;
  // The exam version follows the pupil's own link, so French alone makes up the pole: 16, not a
  // mean with maths. The ordinary version below still goes by the subject's pole and gives 10.
  CalculerMoyennesGeneralesMetaMatiereBrevet(*FBase, FSciences, 0, F3A, hyper, nette, brute, 0);
  EXPECT_EQ(nette, N(16));
  CalculerMoyennesGeneralesMetaMatiere(*FBase, FSciences, 0, F3A, hyper, nette, brute, 0);
  EXPECT_EQ(nette, N(10));
}

TEST_F(MoyennesMetaMatieresTest, APupilsServicesOfAPoleInAClass) {
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  EXPECT_EQ(TService::ServicesDeLElevePourMetaMatiere(*FBase, F3A, FSciences).Items(),
            std::vector<uint32_t>{FServiceT});
  EXPECT_EQ(TService::PremierServiceDeLElevePourMetaMatiere(*FBase, F3A, FLettres), FFrancais3A);
  // He has no French service in 3B, and 0 stands for none.
  EXPECT_EQ(TService::PremierServiceDeLElevePourMetaMatiere(*FBase, F3B, FLettres), 0u);
}

TEST_F(MoyennesMetaMatieresTest, AClassAndALevelAverageTheirPupilsAndClasses) {
  Table<TXiClasse>().Courant().Acceder(F3A);
  TypeNote hyper = 0, nette = 0, brute = 0;
  // Works on the current class and returns raw, hyper, net. The two pupils give (10 + 14) / 2 =
  // 12.
  CalculerMoyennesMetaMatiereClasse(*FBase, FSciences, 0, brute, hyper, nette, 0);
  EXPECT_EQ(nette, N(12));
  CalculerMoyennesMetaMatiereClasse(*FBase, FSciences, FAutre, brute, hyper, nette, 0);
  EXPECT_EQ(nette, KNoteNonRenseignee) << "no science the teacher teaches";
  Table<TXiClasse>().Courant().Acceder(F3B);
  CalculerMoyennesMetaMatiereClasse(*FBase, FSciences, 0, brute, hyper, nette, 0);
  EXPECT_EQ(nette, KNoteNonRenseignee);
  // 3B joins the level but has no science average, so it must not lower 3A's 12.
  const uint32_t niveau = Niveau(F3A, "3e");
  TypeClasse classe = Table<TXiClasse>().Donnees(F3B);
  classe.NumeroNiveau = niveau;
  Table<TXiClasse>().Modifier(F3B, classe);
  Table<TXiNiveau>().Courant().Acceder(niveau);
  CalculerMoyennesMetaMatiereNiveau(*FBase, FSciences, 0, brute, hyper, nette, 0);
  EXPECT_EQ(nette, N(12));
  // 3B was made current earlier, and the level's computation has to leave it so.
  EXPECT_EQ(Table<TXiClasse>().Courant().NumeroArticleCourant(), F3B);
}

TEST_F(MoyennesMetaMatieresTest, TheExamAverageOfAPoleIsAnnualAndRounded) {
  ReglagesClasse(F3A, T(0), N(1));
  // A grade in a second term shows that the exam average spans the year although the context is on
  // the first term: (10 + 13) / 2 = 11.50.
  Note(Devoir(FServiceT, {.Date = EncoderDate(2026, 1, 12), .Principale = T(1)}), FEleve3A, N(13));
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  TypeNote moyenne = 0;
  CalculerMoyenneBrevetMetaMatiere(*FBase, moyenne, FSciences, F3A, 0);
  EXPECT_EQ(moyenne, N(11, 50));
  EXPECT_EQ(TContexteNotation::Instance().ChoixNotationCourant, NotationParDefaut);
}

}  // namespace
}  // namespace calvane
