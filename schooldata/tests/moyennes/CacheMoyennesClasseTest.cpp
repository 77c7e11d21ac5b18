/*
 * Checks that averages served from one cached pass over a class equal those computed directly for
 * each pupil, and that a pass is reused only while everything it depends on is unchanged. The
 * fixture fills class 3A with grades in two terms. Its helpers bring the cached and the direct
 * results into one comparable structure, and the count of passes tells a reuse from a new
 * calculation. Besides their arguments, the cached calls depend on shared state: the notation
 * context and the current class, which tests must set before asking. The last test compares cache
 * keys directly, without running a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/CacheMoyennesClasse.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

// What one request returns for a pupil, in a form the defaulted comparison can check whole, so a
// difference in any field or any note of the table fails the test.
struct TFigures {
  // Starts at -1, apart from the 0 that means not ranked, so a rank that was not written can be
  // told from it.
  int32_t Rang = -1;
  TypeNote Hyper = 0;
  TypeNote Nette = 0;
  TypeNote Brute = 0;
  std::vector<TypeNote> Table;
  bool operator==(const TFigures&) const = default;
};

TFigures Figures(const TypeMoyennesDesEleves& APasse, uint32_t AEleve) {
  TFigures figures;
  TypeTableauDeNotes table;
  APasse.Donner(AEleve, &table, figures.Rang, figures.Hyper, figures.Nette, figures.Brute);
  // Notes in the table are numbered from 1 to NombreTotalNotes inclusive.
  for (int i = 1; i <= table.NombreTotalNotes; ++i) figures.Table.push_back(table.Note(i));
  return figures;
}

// In 3A, Martin, then B, C, D, and E without a grade; maths and French graded in the first two
// terms, differently.
class CacheMoyennesClasseTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // The steps depend on each other: the pupils must be in FEleves before Noter, which matches
  // grades to them by position, with Martin at 0.
  CacheMoyennesClasseTest() {
    Contexte(NotationParDefaut, T(0));
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    FEleves.push_back(FEleve3A);
    for (const char* nom : {"B", "C", "D", "E"}) {
      FEleves.push_back(NouvelEleve(nom));
      Membre(FEleves.back(), TypeGenreRessource::Classe, F3A);
    }
    // In the first term E has no grade. The maths grades 12, 15, 9, 12 average 12 and the French
    // ones put C first with 16.
    Noter(FServiceT, T(0), EncoderDate(2025, 10, 6), {N(12), N(15), N(9), N(12), 0});
    Noter(FFrancais3A, T(0), EncoderDate(2025, 10, 7), {N(8), N(10), N(16), N(11), 0});
    // E is graded here, so the second term has five maths grades to the first term's four.
    Noter(FServiceT, T(1), EncoderDate(2026, 1, 12), {N(18), N(6), N(10), N(14), N(13)});
    Table<TXiClasse>().Courant().Acceder(F3A);
  }
  // Creates one assessment for the service and period, then a grade for each pupil whose entry is
  // not 0. A 0 creates no grade at all, so it cannot be used to give a pupil a zero.
  void Noter(uint32_t AService, uint32_t APeriode, TDateTime ADate,
             const std::vector<TypeNote>& ANotes) {
    const uint32_t devoir = Devoir(AService, {.Date = ADate, .Principale = APeriode});
    for (size_t i = 0; i < ANotes.size(); ++i)
      if (ANotes[i] != 0) Note(devoir, FEleves[i], ANotes[i]);
  }
  // The reference for the cached service figures: the same request made by the procedure itself,
  // which takes the pupil and knows nothing of the cache.
  TFigures Direct(uint32_t AService, uint32_t AEleve) {
    TFigures figures;
    TypeTableauDeNotes table;
    CalculerMoyennesClasseService(*FBase, AService, AEleve, true, &table, figures.Rang,
                                  figures.Hyper, figures.Nette, figures.Brute, 0);
    for (int i = 1; i <= table.NombreTotalNotes; ++i) figures.Table.push_back(table.Note(i));
    return figures;
  }
  // The same reference for the general averages, which are told the class by argument where the
  // service ones are not.
  TFigures DirectGenerales(uint32_t AEleve) {
    TFigures figures;
    TypeTableauDeNotes table;
    CalculerMoyennesGeneralesClasse(*FBase, F3A, 0, AEleve, &table, figures.Rang, figures.Hyper,
                                    figures.Nette, figures.Brute, 0);
    for (int i = 1; i <= table.NombreTotalNotes; ++i) figures.Table.push_back(table.Note(i));
    return figures;
  }

  uint32_t FFrancais3A = 0;
  std::vector<uint32_t> FEleves;
};

TEST_F(CacheMoyennesClasseTest, EveryPupilGetsFromOnePassWhatTheProcedureGivesHim) {
  TCacheMoyennesClasse cache;
  std::vector<uint32_t> eleves = FEleves;
  // Pupil 0 and a pupil of 3B are asked for as well: a pass must also answer for those it does not
  // contain just as the procedure does.
  eleves.push_back(0);
  eleves.push_back(FEleve3B);
  for (uint32_t eleve : eleves) {
    for (uint32_t service : {FServiceT, FFrancais3A})
      EXPECT_EQ(Figures(cache.ClasseService(*FBase, service, true, 0), eleve),
                Direct(service, eleve))
          << service << " " << eleve;
    EXPECT_EQ(Figures(cache.GeneralesClasse(*FBase, F3A, 0, false, 0), eleve),
              DirectGenerales(eleve))
        << eleve;
  }
  // Seven pupils with three requests each make 21 requests but three passes: maths, French and the
  // general averages. The pupil is no part of what a pass depends on.
  EXPECT_EQ(cache.NombrePasses(), 3U);
  // Each pupil's own averages, which his card takes from the passes, are the ones computed for
  // him alone; a pupil of another class is not in them.
  const TypeMoyennesDesEleves& generales = cache.GeneralesClasse(*FBase, F3A, 0, false, 0);
  for (uint32_t eleve : FEleves) {
    for (uint32_t service : {FServiceT, FFrancais3A}) {
      // The calculation below is passed a class but no pupil; it works for the current row of the
      // pupil table, which has to be moved first.
      Table<TXiEleve>().Courant().Acceder(eleve);
      TypeNote hyper = 0, nette = 0, brute = 0;
      CalculerMoyennesServiceDuContexte(*FBase, service, 0, F3A, hyper, nette, brute, 0, true,
                                        true);
      // NetteDe gives the pupil's own average and null for one who is not in the pass. E has no
      // grade in this term and is still in it, so a missing grade is not a null pointer.
      const TypeNote* passe = cache.ClasseService(*FBase, service, true, 0).NetteDe(eleve);
      ASSERT_NE(passe, nullptr) << eleve;
      EXPECT_EQ(*passe, nette) << service << " " << eleve;
    }
    TypeNote hyper = 0, nette = 0, brute = 0;
    CalculerMoyennesGeneralesDeLEleve(*FBase, eleve, F3A, brute, hyper, nette, 0);
    ASSERT_NE(generales.NetteDe(eleve), nullptr) << eleve;
    EXPECT_EQ(*generales.NetteDe(eleve), nette) << eleve;
  }
  EXPECT_EQ(generales.NetteDe(FEleve3B), nullptr);
  EXPECT_EQ(cache.ClasseService(*FBase, FServiceT, true, 0).NetteDe(0), nullptr);
  // The ranks really come from the pass: B leads maths, C French, and E is not ranked.
  EXPECT_EQ(Figures(cache.ClasseService(*FBase, FServiceT, true, 0), FEleves[1]).Rang, 1);
  EXPECT_EQ(Figures(cache.ClasseService(*FBase, FFrancais3A, true, 0), FEleves[2]).Rang, 1);
  EXPECT_EQ(Figures(cache.ClasseService(*FBase, FServiceT, true, 0), FEleves[4]).Rang, 0);
  // The requests made since the first count were all served by the same three passes.
  EXPECT_EQ(cache.NombrePasses(), 3U);
}

TEST_F(CacheMoyennesClasseTest, AnotherPeriodOrClassRunsItsOwnPass) {
  TCacheMoyennesClasse cache;
  const TFigures premier = Figures(cache.ClasseService(*FBase, FServiceT, true, 0), FEleves[0]);
  // Nette in these figures is the class average, not Martin's own: 12, 15, 9 and 12 make 48, over
  // four pupils 12.
  EXPECT_EQ(premier.Nette, N(12));
  // Martin and D are level at 12 behind B's 15, and so he is second.
  EXPECT_EQ(premier.Rang, 2);

  Contexte(NotationParDefaut, T(1));
  const TFigures second = Figures(cache.ClasseService(*FBase, FServiceT, true, 0), FEleves[0]);
  EXPECT_EQ(second, Direct(FServiceT, FEleves[0]));
  // Again the class average: 18 + 6 + 10 + 14 + 13 = 61, over five pupils 12.20. Martin himself
  // has 18 and leads.
  EXPECT_EQ(second.Nette, N(12, 20));
  EXPECT_EQ(second.Rang, 1);
  EXPECT_EQ(cache.NombrePasses(), 2U);

  Contexte(NotationParDefaut, T(0));
  EXPECT_EQ(Figures(cache.ClasseService(*FBase, FServiceT, true, 0), FEleves[0]), premier);
  // Going back to the first term runs nothing: the second pass did not push the first one out.
  EXPECT_EQ(cache.NombrePasses(), 2U);

  // 3B has none of these pupils: its pass is its own.
  Table<TXiClasse>().Courant().Acceder(F3B);
  // The arguments are the same as before and only the current class has moved, so the cache must
  // read it for itself or it would hand back the figures of 3A.
  EXPECT_EQ(Figures(cache.ClasseService(*FBase, FServiceT, true, 0), FEleves[0]),
            Direct(FServiceT, FEleves[0]));
  EXPECT_NE(Figures(cache.ClasseService(*FBase, FServiceT, true, 0), FEleves[0]).Table,
            premier.Table);
  EXPECT_EQ(cache.NombrePasses(), 3U);
}

TEST_F(CacheMoyennesClasseTest, EverySettingThePassesReadChangesTheKey) {
  using TGenre = TypeGenreMoyennesDesEleves;
  // The defaults describe the reference request, and each case overrides what it needs. Service 7
  // need not exist, as only a key is made from it.
  const auto cle = [this](TGenre AGenre = TGenre::ServiceDeClasse, uint32_t AService = 7,
                          uint32_t AClasse = 0, uint32_t AProfesseur = 0, bool ASous = true,
                          bool ARattaches = true, bool ASansRecherche = false,
                          bool AAnnuelle = false, TDateTime APublication = 0) {
    // The current class and the notation context are not passed in; Cle picks them up from the
    // base and the shared instance.
    return TCacheMoyennesClasse::Cle(*FBase, AGenre, AService, AClasse, AProfesseur, ASous,
                                     ARattaches, ASansRecherche, AAnnuelle, APublication);
  };
  const TypeCleMoyennesDesEleves reference = cle();
  EXPECT_EQ(cle(), reference);
  const struct {
    std::string Nom;
    // A function and not a ready key, so that each case changes the shared state only when its
    // turn comes and puts it back before the next.
    std::function<TypeCleMoyennesDesEleves()> Cle;
  } cas[] = {
      {"genre", [&] { return cle(TGenre::ServiceDeGroupe); }},
      {"service", [&] { return cle(TGenre::ServiceDeClasse, 8); }},
      {"classe courante",
       [&] {
         // The context guard is not used here, so the class is put back by hand, after the key has
         // been made.
         Table<TXiClasse>().Courant().Acceder(F3B);
         const auto autre = cle();
         Table<TXiClasse>().Courant().Acceder(F3A);
         return autre;
       }},
      {"classe des generales", [&] { return cle(TGenre::Generales, 0, F3B); }},
      {"professeur", [&] { return cle(TGenre::ServiceDeClasse, 7, 0, 3); }},
      {"sous-services", [&] { return cle(TGenre::ServiceDeClasse, 7, 0, 0, false); }},
      {"rattaches", [&] { return cle(TGenre::ServiceDeClasse, 7, 0, 0, true, false); }},
      {"sans recherche", [&] { return cle(TGenre::ServiceDeClasse, 7, 0, 0, true, true, true); }},
      {"annuelle", [&] { return cle(TGenre::ServiceDeClasse, 7, 0, 0, true, true, false, true); }},
      {"publication",
       [&] { return cle(TGenre::ServiceDeClasse, 7, 0, 0, true, true, false, false, 46000); }},
      {"periode",
       [&] {
         // The guard restores the context as it goes out of scope, after the returned key has been
         // built. It needs a name: an unnamed one would be destroyed at once.
         const TGardeContexteNotation garde;
         Contexte(NotationParDefaut, T(1));
         return cle();
       }},
      {"choix",
       [&] {
         const TGardeContexteNotation garde;
         // Keeps the first term and changes the choice; Contexte then rebuilds the calculation
         // period from it.
         Contexte(AnneeComplete, T(0));
         return cle();
       }},
      {"genre de notation",
       [&] {
         const TGardeContexteNotation garde;
         // Set directly and not through Contexte, which would rebuild the calculation period and
         // could change the key by that alone.
         TContexteNotation::Instance().GenreNotationCourant = Semestrielle;
         return cle();
       }},
      {"dates du calcul",
       [&] {
         const TGardeContexteNotation garde;
         // One day is enough: two requests whose end dates differ may not share a pass, even with
         // the same period number.
         TContexteNotation::Instance().PeriodeNotationCalcul.DateFinNotation += 1;
         return cle();
       }},
      {"debut du calcul",
       [&] {
         const TGardeContexteNotation garde;
         TContexteNotation::Instance().PeriodeNotationCalcul.DateDebutNotation -= 1;
         return cle();
       }},
      {"periode officielle du calcul",
       [&] {
         const TGardeContexteNotation garde;
         TContexteNotation::Instance().PeriodeNotationCalcul.InfosPeriodeNotation.GenreNotation =
             Semestrielle;
         return cle();
       }},
      {"choix par genre",
       [&] {
         const TGardeContexteNotation garde;
         TContexteNotation::Instance().ChoixParNotationParGenre[Trimestrielle] = 4;
         return cle();
       }},
      {"professeur du contexte",
       [&] {
         const TGardeContexteNotation garde;
         TContexteNotation::Instance().NumeroProfesseurCourant = 5;
         return cle();
       }},
  };
  // Nom tells which setting the key missed when two keys come out equal.
  for (const auto& c : cas) EXPECT_NE(c.Cle(), reference) << c.Nom;
  // Every case put the context back.
  EXPECT_EQ(cle(), reference);
}

}  // namespace
}  // namespace calvane
