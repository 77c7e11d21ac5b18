/*
 * Checks how the time slots of an article, with their weeks, are stored as rows that stay merged
 * and free of conflicts. Adding or removing a range of places goes through the service, which may
 * join, cut or drop existing rows; the tests then compare the whole set of rows for one teacher.
 * Later tests cover standard values copied to teachers, and the weeks of each row when the school
 * year or its frequencies change. A row left with no week is deleted throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

// An interval of a kind on its weeks, as the rows of one article read.
using IntervalleDispo = std::tuple<TypeGenreDisponibilite, uint32_t, uint32_t, std::string>;

// Both bounds are included, so (1, 10) gives the ten weeks printed as "[1..10]".
TypeDomaine SemainesDispo(int32_t ADebut, int32_t AFin) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(ADebut, AFin);
  return domaine;
}

class ServiceDisponibilite : public ::testing::Test {
 protected:
  ServiceDisponibilite() {
    FProf = FBase.Professeur("Martin");
    FService =
        TServiceInvocable::CreerService<TServiceDisponibilite>(FListe, *FBase.Image, *FBase.Base);
  }
  ~ServiceDisponibilite() override { FListe.Vider(); }

  // Adds through the service's merging path, for FProf. Tests that need a row stored exactly as
  // given, or its number, call FService->Creer instead.
  void Ajouter(TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
               const TypeDomaine& ADomaine) {
    FService->AjouterArticleNumero(GA_Professeur, FProf, AGenre, ADebut, AFin, ADomaine);
  }
  // Reads the teacher's rows back as plain values, leaving out row numbers, since merging and
  // cutting may replace rows.
  std::vector<IntervalleDispo> Lignes() {
    auto& table = FBase.Table<TXiDisponibilite>();
    std::vector<IntervalleDispo> lignes;
    for (uint32_t numero : table.DisponibilitesDArticle(GA_Professeur, FProf)) {
      const TypeDisponibilite& ligne = table.Donnees(numero);
      lignes.emplace_back(ligne.GenreDisponibilite, ligne.PlaceDebut, ligne.PlaceFin,
                          ligne.DomaineDisponibilite.ToString());
    }
    // Tuples sort by kind, then first place, last place and weeks. Expected lists must follow that
    // order, with GD_Voeu before GD_IndisponibiliteDure, whatever order the table returns.
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }

  essai::TBaseCalculEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceDisponibilite> FService;
  uint32_t FProf = 0;
  const TypeDomaine FTout = SemainesDispo(1, 10);
};

TEST_F(ServiceDisponibilite, DeuxIntervallesQuiSeTouchentNeFontQuUneLigne) {
  // Places 5 to 8 and 9 to 10 share no place but follow each other on the same weeks, so they
  // become one row from 5 to 10. Adding 6 to 7 afterwards changes nothing, as it is already
  // covered.
  Ajouter(GD_IndisponibiliteSouple, 5, 8, FTout);
  Ajouter(GD_IndisponibiliteSouple, 9, 10, FTout);
  EXPECT_EQ(Lignes(), (std::vector<IntervalleDispo>{{GD_IndisponibiliteSouple, 5, 10, "[1..10]"}}));
  Ajouter(GD_IndisponibiliteSouple, 6, 7, FTout);
  EXPECT_EQ(Lignes().size(), 1u);
}

TEST_F(ServiceDisponibilite, SurDAutresSemainesLaPartieCommuneVaSurLesDeux) {
  // The ranges overlap on places 7 and 8. Those take the union of both sets of weeks, 1 to 8,
  // while 5 to 6 keep weeks 1 to 4 and 9 to 12 keep weeks 5 to 8, giving three rows.
  Ajouter(GD_Voeu, 5, 8, SemainesDispo(1, 4));
  Ajouter(GD_Voeu, 7, 12, SemainesDispo(5, 8));
  EXPECT_EQ(Lignes(),
            (std::vector<IntervalleDispo>{
                {GD_Voeu, 5, 6, "[1..4]"}, {GD_Voeu, 7, 8, "[1..8]"}, {GD_Voeu, 9, 12, "[5..8]"}}));
}

TEST_F(ServiceDisponibilite, EnleverAuMilieuCoupeLaLigne) {
  Ajouter(GD_IndisponibiliteDure, 5, 10, FTout);
  // Taking 6 and 7 out of 5 to 10 leaves two pieces, 5 alone and 8 to 10, both on all their weeks.
  FService->EnleverArticleNumero(GA_Professeur, FProf, GD_IndisponibiliteDure, 6, 7, FTout);
  EXPECT_EQ(Lignes(), (std::vector<IntervalleDispo>{{GD_IndisponibiliteDure, 5, 5, "[1..10]"},
                                                    {GD_IndisponibiliteDure, 8, 10, "[1..10]"}}));
  // Here the cut is on weeks as well. Place 8 loses weeks 1 to 5 and keeps 6 to 10, so it must
  // part from 9 to 10, which still hold all ten weeks.
  FService->EnleverArticleNumero(GA_Professeur, FProf, GD_IndisponibiliteDure, 8, 8,
                                 SemainesDispo(1, 5));
  EXPECT_EQ(Lignes(), (std::vector<IntervalleDispo>{{GD_IndisponibiliteDure, 5, 5, "[1..10]"},
                                                    {GD_IndisponibiliteDure, 8, 8, "[6..10]"},
                                                    {GD_IndisponibiliteDure, 9, 10, "[1..10]"}}));
}

TEST_F(ServiceDisponibilite, LesGenresSExcluent) {
  Ajouter(GD_Voeu, 1, 10, FTout);
  // A hard unavailability takes places 4 and 5 from the earlier wish, which is split into 1 to 3
  // and 6 to 10.
  Ajouter(GD_IndisponibiliteDure, 4, 5, FTout);
  EXPECT_EQ(Lignes(), (std::vector<IntervalleDispo>{{GD_Voeu, 1, 3, "[1..10]"},
                                                    {GD_Voeu, 6, 10, "[1..10]"},
                                                    {GD_IndisponibiliteDure, 4, 5, "[1..10]"}}));
  // A wish under a soft unavailability is kept only outside its weeks.
  Ajouter(GD_IndisponibiliteSouple, 20, 22, SemainesDispo(1, 5));
  Ajouter(GD_Voeu, 20, 22, FTout);
  const std::vector<IntervalleDispo> lignes = Lignes();
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), IntervalleDispo{GD_Voeu, 20, 22, "[6..10]"}),
            lignes.end());
  // Exactly two rows start at place 20: the soft unavailability on weeks 1 to 5 and the wish on
  // weeks 6 to 10. A third would mean that the wish had also been kept on the weeks already taken.
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                          [](const IntervalleDispo& AUn) { return std::get<1>(AUn) == 20; }),
            2);
  // The two priorities meet on place 31. The one added last takes it, so GD_Priorite1 shrinks to
  // place 30 and GD_Priorite2 keeps 31 to 32.
  Ajouter(GD_Priorite1, 30, 31, FTout);
  Ajouter(GD_Priorite2, 31, 32, FTout);
  const std::vector<IntervalleDispo> priorites = Lignes();
  EXPECT_NE(std::find(priorites.begin(), priorites.end(),
                      IntervalleDispo{GD_Priorite1, 30, 30, "[1..10]"}),
            priorites.end());
  EXPECT_NE(std::find(priorites.begin(), priorites.end(),
                      IntervalleDispo{GD_Priorite2, 31, 32, "[1..10]"}),
            priorites.end());
}

TEST_F(ServiceDisponibilite, DomaineVideSupprimeEtCopieVersUnAutre) {
  uint32_t ligne = 0;
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 1, 2, FTout, ligne);
  const uint32_t autre = FBase.Professeur("Durand");
  FService->CopierArticle(GA_Professeur, FProf, autre, OOT_AnnulerSiErreur);
  EXPECT_EQ(FBase.Table<TXiDisponibilite>().DisponibilitesDArticle(GA_Professeur, autre).size(),
            1u);
  // An empty set of weeks acts as a deletion, which is why deleting the same row next reports it
  // as missing.
  FService->ModifierDomaine(ligne, TypeDomaine());
  EXPECT_FALSE(FBase.Table<TXiDisponibilite>().ArticleExiste(ligne));
  EXPECT_THROW(FService->Supprimer(ligne), EExceptionArticleInexistant);
}

TEST_F(ServiceDisponibilite, LesValeursStandardsNeVontQuAuxProfesseursEtAuxClasses) {
  // The kind of article is checked even when the list of rows is empty.
  EXPECT_THROW(FService->AffecterValeursStandards(GA_Salle, {}), EArgumentInvalide);
  EXPECT_THROW(FService->AffecterValeursStandards(GA_Cours, {}), EArgumentInvalide);
  TypeDisponibilite salle;
  salle.GenreArticle = GA_Salle;
  // The rows must match the kind of article named in the call: a room's row is refused among
  // teachers' values.
  EXPECT_THROW(FService->AffecterValeursStandards(GA_Professeur, {salle}), EArgumentInvalide);
  // Unlike the call above, the bulk version accepts GA_Cours without an exception.
  EXPECT_NO_THROW(FService->AffecterStandardsATousLesArticles(GA_Cours));
}

// Every teacher but the standard one and the not-yet-designated one takes the standard's rows
// in place of his own.
TEST_F(ServiceDisponibilite, LesStandardsRemplacentLesLignesDeChaqueArticle) {
  auto& professeurs = FBase.Table<TXiProfesseur>();
  auto& table = FBase.Table<TXiDisponibilite>();
  // No standard row: nothing would say what to copy.
  uint32_t ligne = 0;
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 1, 2, FTout, ligne);
  EXPECT_THROW(FService->AffecterStandardsATousLesArticles(GA_Professeur),
               EExceptionArticleInexistant);
  // The failure has to come before any row is removed, or the teacher would lose his wish and get
  // nothing in return.
  EXPECT_TRUE(table.ArticleExiste(ligne));

  professeurs.ProfesseurVide = FBase.Professeur("");
  professeurs.ProfesseurNonDesigne = FBase.Professeur("- Non encore désigné -");
  // The standard teacher's row differs from the existing wishes in kind and places, so a copied
  // row cannot be mistaken for one that was left alone.
  FService->Creer(GA_Professeur, professeurs.ProfesseurVide, GD_IndisponibiliteDure, 5, 8, FTout,
                  ligne);
  FService->Creer(GA_Professeur, professeurs.ProfesseurNonDesigne, GD_Voeu, 20, 21, FTout, ligne);
  const uint32_t sansLigne = FBase.Professeur("Durand");

  FService->AffecterStandardsATousLesArticles(GA_Professeur);

  // One teacher had a wish of his own and the other had no row. Both must end with the single
  // standard row, places 5 to 8.
  for (const uint32_t professeur : {FProf, sansLigne}) {
    const std::vector<uint32_t> lignes = table.DisponibilitesDArticle(GA_Professeur, professeur);
    ASSERT_EQ(lignes.size(), 1u) << professeur;
    EXPECT_EQ(table.Donnees(lignes[0]).GenreDisponibilite, GD_IndisponibiliteDure);
    EXPECT_EQ(table.Donnees(lignes[0]).PlaceDebut, 5u);
    EXPECT_EQ(table.Donnees(lignes[0]).PlaceFin, 8u);
  }
  EXPECT_EQ(table.DisponibilitesDArticle(GA_Professeur, professeurs.ProfesseurVide).size(), 1u);
  const std::vector<uint32_t> nonDesigne =
      table.DisponibilitesDArticle(GA_Professeur, professeurs.ProfesseurNonDesigne);
  ASSERT_EQ(nonDesigne.size(), 1u);
  // The teacher not yet designated still has his wish, so he was neither cleared nor given the
  // standard row.
  EXPECT_EQ(table.Donnees(nonDesigne[0]).GenreDisponibilite, GD_Voeu);
}

TEST_F(ServiceDisponibilite, LesValeursStandardsRemplacentCellesDeLArticleStandard) {
  auto& professeurs = FBase.Table<TXiProfesseur>();
  auto& table = FBase.Table<TXiDisponibilite>();
  professeurs.ProfesseurVide = FBase.Professeur("");
  uint32_t ancienne = 0;
  FService->Creer(GA_Professeur, professeurs.ProfesseurVide, GD_Voeu, 1, 2, FTout, ancienne);
  TypeDisponibilite nouvelle;
  nouvelle.GenreArticle = GA_Professeur;
  nouvelle.NumeroArticle = FProf;
  nouvelle.GenreDisponibilite = GD_IndisponibiliteDure;
  nouvelle.PlaceDebut = 10;
  nouvelle.PlaceFin = 12;
  nouvelle.DomaineDisponibilite = FTout;
  // Rows of another teacher than the standard one are refused whole.
  EXPECT_THROW(FService->AffecterValeursStandards(GA_Professeur, {nouvelle}), EArgumentInvalide);
  // The refusal must leave the standard teacher's former row in place, so the check precedes the
  // deletion.
  EXPECT_TRUE(table.ArticleExiste(ancienne));

  nouvelle.NumeroArticle = professeurs.ProfesseurVide;
  // The same row is passed twice to show that the list is stored as given: two identical rows
  // result, with none of the merging that AjouterArticleNumero does.
  FService->AffecterValeursStandards(GA_Professeur, {nouvelle, nouvelle});

  const std::vector<uint32_t> lignes =
      table.DisponibilitesDArticle(GA_Professeur, professeurs.ProfesseurVide);
  ASSERT_EQ(lignes.size(), 2u) << "the former wish is gone";
  for (const uint32_t ligne : lignes)
    EXPECT_EQ(table.Donnees(ligne).GenreDisponibilite, GD_IndisponibiliteDure);
  EXPECT_EQ(table.Donnees(lignes[0]).PlaceDebut, 10u);
  EXPECT_EQ(table.Donnees(lignes[1]).PlaceFin, 12u);
  EXPECT_TRUE(table.DisponibilitesDArticle(GA_Professeur, FProf).empty());
}

// A new year keeping its periods: each row loses the weeks past the new last week, and one that
// held the last week of a frequency goes on with that frequency to the new last week.
TEST_F(ServiceDisponibilite, TheNewYearCarriesEachRowsFrequenciesToItsLastWeek) {
  TypeDomainesFrequences frequences;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    // Frequency 0 holds all 52 weeks, frequency 1 the odd ones and frequency 2 the even ones.
    frequences[0].AjouterSemaine(semaine);
    frequences[semaine % 2 == 1 ? 1 : 2].AjouterSemaine(semaine);
  }
  auto& table = FBase.Table<TXiDisponibilite>();
  uint32_t annee = 0, debut = 0, impaire = 0, cours = 0;
  // The rows cover three situations around the old last week, 40: one reaches it, one stops well
  // before it, and one holds week 39, the last odd week of that year. The course row repeats week
  // 39 to show that courses are left out.
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 1, 2, SemainesDispo(1, 40), annee);
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 3, 4, SemainesDispo(1, 10), debut);
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 5, 6, SemainesDispo(39, 39), impaire);
  FService->Creer(GA_Cours, 7, GD_Voeu, 5, 6, SemainesDispo(39, 39), cours);
  // The new last week, 44, comes before the old one, 40; the second call below passes 30 and 44 in
  // the same order.
  FService->MAJDisposRessourcesSurChangementAnneeScolaire(true, {}, {}, 44, 40, frequences);

  // Week 40 ends the full frequency, so the row goes on to 44. The row for weeks 1 to 10 holds no
  // last week and stays unchanged.
  EXPECT_EQ(table.Donnees(annee).DomaineDisponibilite, SemainesDispo(1, 44));
  EXPECT_EQ(table.Donnees(debut).DomaineDisponibilite, SemainesDispo(1, 10));
  TypeDomaine impaires = SemainesDispo(39, 39);
  // Week 39 closes the odd frequency of the old year, so the row gains the odd weeks up to 44,
  // which are 41 and 43, and no even week.
  impaires.AjouterSemaine(41);
  impaires.AjouterSemaine(43);
  EXPECT_EQ(table.Donnees(impaire).DomaineDisponibilite, impaires);
  EXPECT_EQ(table.Donnees(cours).DomaineDisponibilite, SemainesDispo(39, 39)) << "a course row";

  // A shorter year cuts the rows, and empties the one left with no week.
  FService->MAJDisposRessourcesSurChangementAnneeScolaire(true, {}, {}, 30, 44, frequences);
  EXPECT_EQ(table.Donnees(annee).DomaineDisponibilite, SemainesDispo(1, 30));
  // The third row held weeks 39, 41 and 43, all past 30, so it is gone and two of the teacher's
  // three rows remain.
  EXPECT_EQ(table.DisponibilitesDArticle(GA_Professeur, FProf).size(), 2u);
}

// The current year moved by two weeks: each row's A and B weeks move with it, a week landing on
// a new bank-holiday week is lost, and a row left with no week goes.
TEST_F(ServiceDisponibilite, AMovedYearMovesEachRowsWeeksAroundTheNewBankHolidays) {
  TypeDomainesFrequences frequences;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    frequences[0].AjouterSemaine(semaine);
    frequences[semaine % 2 == 1 ? 1 : 2].AjouterSemaine(semaine);
  }
  auto& table = FBase.Table<TXiDisponibilite>();
  uint32_t longue = 0, debut = 0, cours = 0;
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 1, 2, SemainesDispo(3, 20), longue);
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 3, 4, SemainesDispo(1, 2), debut);
  FService->Creer(GA_Cours, 7, GD_Voeu, 5, 6, SemainesDispo(3, 20), cours);

  // Moving by two weeks takes week w to w - 2, so 3 to 20 becomes 1 to 18. Old week 12 lands on
  // the holiday week 10 and is dropped.
  FService->MAJDisposRessourcesSurModifAnneeScolaireEnCours(2, SemainesDispo(10, 10), frequences);

  TypeDomaine attendues = SemainesDispo(1, 18);
  attendues.EnleverSemaine(10);
  EXPECT_EQ(table.Donnees(longue).DomaineDisponibilite, attendues);
  // Weeks 1 and 2 would become -1 and 0, before the first week, so nothing is left of this row.
  EXPECT_FALSE(table.ArticleExiste(debut)) << "its weeks left the year";
  EXPECT_EQ(table.Donnees(cours).DomaineDisponibilite, SemainesDispo(3, 20)) << "a course row";
}

// A row holding every A week of the year holds every new A week once the frequencies change;
// one holding some of them only keeps nothing of that frequency.
TEST_F(ServiceDisponibilite, NewFrequenciesGoToTheRowsThatHeldTheOldOnesWhole) {
  TypeDomainesFrequences anciennes, nouvelles;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    // The new frequencies swap the two sets: index 1 goes from odd to even weeks and index 2 from
    // even to odd. Index 0 stays empty in both.
    anciennes[semaine % 2 == 1 ? 1 : 2].AjouterSemaine(semaine);
    nouvelles[semaine % 2 == 0 ? 1 : 2].AjouterSemaine(semaine);
  }
  auto& table = FBase.Table<TXiDisponibilite>();
  uint32_t semainesA = 0, quelques = 0;
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 1, 2, anciennes[1], semainesA);
  // Weeks 1 to 3 hold two odd weeks and one even week, so neither old frequency is complete. The
  // row receives nothing from the new ones and is deleted.
  FService->Creer(GA_Professeur, FProf, GD_Voeu, 3, 4, SemainesDispo(1, 3), quelques);

  FService->MettreAJourIndisponibilitesSurChangementDomainesFrequences(anciennes, nouvelles);

  // The row held all the odd weeks, the old frequency 1, so it now holds all the even weeks, the
  // new frequency 1. It follows the index, not the week numbers.
  EXPECT_EQ(table.Donnees(semainesA).DomaineDisponibilite, nouvelles[1]);
  EXPECT_FALSE(table.ArticleExiste(quelques));
}

}  // namespace
}  // namespace calvane
