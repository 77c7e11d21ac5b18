/*
 * Checks how availability marks are stored per fortnight and how they end up on a printed
 * timetable grid. The first tests work on the mark container and the hatching step alone; the
 * fixtures then build a teacher's week with free half-days and read either the availability matrix
 * or the drawing journal of a generated page. For the journal tests, a derived source adds marks
 * to the computed matrix, and a derived canvas logs brush colours beside the drawing commands.
 * Assertions therefore rest on text lines of the journal, parsed back into coordinates and
 * colours. Options must be complete before the pages are generated, and the journal is read before
 * the pages are released.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/grille/ParametresGrille.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/DisponibilitesImp.h"
#include "web/impression/GrilleEmploiMrv.h"
#include "web/impression/ImprimableEmploiMrv.h"
#include "web/impression/OptionsGrilleMrvDeBase.h"
#include "web/impression/RessourcesGrillesMrv.h"
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

using GIE = TypeGenreRessourceImp;

TEST(DisponibilitesImp, EveryWeekMarksBothFortnightsAndNeedsThemBoth) {
  TDisponibilitesImp dispos;
  EXPECT_FALSE(dispos.DispoPresente(impIndisponibilite, H));
  dispos.AjouterDispo(impIndisponibilite, QZ1, true);
  EXPECT_TRUE(dispos.DispoPresente(impIndisponibilite, QZ1));
  EXPECT_FALSE(dispos.DispoPresente(impIndisponibilite, QZ2));
  EXPECT_FALSE(dispos.DispoPresente(impIndisponibilite, H));
  // Both fortnights, but one only for part of the year: not every week alike.
  dispos.AjouterDispo(impIndisponibilite, QZ2, false);
  // The flag starts at the opposite of the expected answer, so the next checks prove that the call
  // writes it. It is false again before the impVoeu check, which must turn it back to true.
  bool surAnnee = true;
  EXPECT_FALSE(dispos.DispoPresente(impIndisponibilite, H, surAnnee));
  EXPECT_FALSE(surAnnee);
  dispos.AjouterDispo(impVoeu, H, true);
  EXPECT_TRUE(dispos.DispoPresente(impVoeu, QZ1));
  EXPECT_TRUE(dispos.DispoPresente(impVoeu, QZ2));
  EXPECT_TRUE(dispos.DispoPresente(impVoeu, H, surAnnee));
  EXPECT_TRUE(surAnnee);
}

// The larger side is the one divided, whichever way the cell lies: 300 / 7 = 42.9 rounds to 43,
// while 300 / 8 = 37.5 falls under 40. For 400 the answer is 400 / 8 = 50 although 400 / 10 would
// still reach 40, so the split stops at eighths. A cell of 10 by 20 cannot reach 40 at all and
// keeps its whole larger side, 20.
TEST(DisponibilitesImp, TheHatchingStepIsTheLargestSplitOfAtLeastTheMinimum) {
  struct Cas {
    int32_t Hauteur, Largeur, Minimum, Pas;
  };
  // 2 by 3 with a minimum of 0.4: eighths are too small, sevenths are not.
  for (const Cas& cas : {Cas{200, 300, 40, 43}, Cas{300, 200, 40, 43}, Cas{400, 400, 40, 50},
                         Cas{10, 20, 40, 20}, Cas{80, 10, 40, 40}})
    EXPECT_EQ(PasHachureDisponibilites(cas.Hauteur, cas.Largeur, cas.Minimum), cas.Pas)
        << cas.Hauteur << "x" << cas.Largeur;
}

// Days and hour rows count from zero, so day 2 is Wednesday and day 4 is Friday. With the midday
// limits set here, the tests expect a free afternoon to cover rows 5 to 9, and a day with both
// halves free to cover rows 0 to 9 without a gap at midday.
class DisponibilitesGrilleTest : public testing::Test, public TBaseIcalEssai {
 protected:
  DisponibilitesGrilleTest() {
    FDupont = Professeur("DUPONT", "Jean");
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    grille.SetDebutDemiPension(4);
    grille.SetFinDemiPension(5);
    // Wednesday afternoon and the whole of Friday are not worked.
    grille.SetJoursLibres(ApresMidi, 2, true);
    grille.SetJoursLibres(Matin, 4, true);
    grille.SetJoursLibres(ApresMidi, 4, true);
  }
  // Per day, the hour rows marked as not worked.
  std::vector<std::vector<int32_t>> NonTravailles(int32_t ASemaine) {
    // Follows the route of a real grid without drawing: options, then a source filled for one
    // teacher, then coordinates configured from the same options, and last the matrix built from
    // both. The five days and ten rows are fixed and the "useful only" filters are off, so an
    // index in the result is directly a day or a row.
    TOptionsImprimableEmploiMrv options;
    InitialiserOptionsGrilleMrvDeBase(options, *FBase);
    options.FEstZAVParSemaine = true;
    options.FDomaineActif.AjouterSemaine(ASemaine);
    options.FRenduGrille->FJoursUtiles = {0, 1, 2, 3, 4};
    options.FRenduGrille->FHeureDebut = 0;
    options.FRenduGrille->FHeureFin = 9;
    options.FRenduGrille->FSeulementHorairesUtiles = false;
    options.FRenduGrille->FSeulementTranchesUtiles = false;
    // The choice of marks is a bit mask with one bit per kind; here the half-days not worked are
    // the only kind asked for.
    options.FRenduGrille->FDisponibilites = 1u << impDJnonTravaillees;
    TRessourcesGrillesMrv source(*FBase);
    TypeListeRessourceImp liste;
    TypeRessourceImp ressource;
    ressource.Init(FDupont, GIE::ProfesseurImp);
    liste.Append(ressource);
    source.SetInfosSources(liste);
    source.RemplirSourcesGrilles(options);
    TCoordsUtilesEmploiMrv coords(*FBase, TypeDomaine(), 0);
    coords.ConfigurerUtiles(options);
    std::unique_ptr<TMatriceDisponibilites> matrice =
        source.GetMatriceDisponibilites(options, coords);
    // The cast to a reference throws std::bad_cast if the source returns another kind of matrix,
    // which fails the test instead of reading wrong cells.
    auto& cellules = dynamic_cast<TMatriceDisponibilitesMrv&>(*matrice);
    // One entry per day is created up front, so a day without marks stays in the result as an
    // empty list and the positions still match the days.
    std::vector<std::vector<int32_t>> jours(static_cast<size_t>(cellules.NombreTranche()));
    for (int32_t tranche = 0; tranche < cellules.NombreTranche(); ++tranche)
      for (int32_t horaire = 0; horaire < cellules.NombreHoraire(); ++horaire)
        if (cellules.Dispos(tranche, horaire).DispoPresente(impDJnonTravaillees, H))
          jours[static_cast<size_t>(tranche)].push_back(horaire);
    return jours;
  }
  uint32_t FDupont = 0;
};

TEST_F(DisponibilitesGrilleTest, TheHalfDaysTheSchoolDoesNotWorkAreMarkedButNotOnADayOff) {
  const std::vector<int32_t> apresMidi{5, 6, 7, 8, 9};
  const std::vector<int32_t> journee{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(NonTravailles(2), (std::vector<std::vector<int32_t>>{{}, {}, apresMidi, {}, journee}));
  // Wednesday 10 September 2014 off: its afternoon is a holiday, not a free half-day.
  Ferie(EncoderDate(2014, 9, 10), EncoderDate(2014, 9, 10), "Pont");
  EXPECT_EQ(NonTravailles(2), (std::vector<std::vector<int32_t>>{{}, {}, {}, {}, journee}));
  // Week 3 has no holiday, so its Wednesday afternoon is still marked: the day off acts on its own
  // week and leaves the weekly pattern alone.
  EXPECT_EQ(NonTravailles(3), (std::vector<std::vector<int32_t>>{{}, {}, apresMidi, {}, journee}));
}

TEST_F(DisponibilitesGrilleTest, ATimetablePageHatchesTheFreeHalfDaysOnlyWhenAsked) {
  const uint32_t cours = CoursSemaines(0, 1, Semaines(1, 52));
  Lien(cours, TypeGenreRessource::Professeur, FDupont);
  // Each call builds its own report, so the two counts share no page. The mask is changed after
  // Initialiser has created the printable and before GenererPages draws it; set later, it would
  // have no effect on the page read here.
  auto diagonales = [&](bool AAvecDisponibilites) {
    TRapport rapport;
    essai::TCibleEssai cible{rapport};
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    TParametresGenerationPDF_ZAV parametres;
    parametres.NumeroRessource = FDupont;
    parametres.GenreRessource = static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Enseignant);
    parametres.NumeroSemaine = 2;
    TGestionGenerationPDF_ZAV gestion(
        *FBase, parametres, 1, static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Enseignant),
        rapport);
    gestion.Initialiser();
    auto* imprimable =
        dynamic_cast<TImprimableEmploiMrv*>(rapport.Imprimable(rapport.NombreImprimables() - 1));
    // A fatal assertion cannot be used in a lambda that returns a value, so a failed cast is only
    // recorded here and the following condition keeps the null pointer from being used.
    EXPECT_NE(imprimable, nullptr);
    if (imprimable && AAvecDisponibilites)
      imprimable->OptionsEmploi().FRenduGrille->FDisponibilites = 1u << impDJnonTravaillees;
    rapport.GenererPages();
    int32_t nombre = 0;
    for (const std::string& ligne : essai::JournalPage(rapport, 1)) {
      if (!ligne.starts_with("Trait ")) continue;
      std::istringstream points(ligne.substr(6));
      int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      char virgule = 0;
      points >> x1 >> virgule >> y1 >> x2 >> virgule >> y2;
      // Grid lines keep one coordinate constant, so a stroke that changes both is hatching. "Trait
      // 0,0 40,40" counts, "Trait 0,0 40,0" does not.
      if (x1 != x2 && y1 != y2) ++nombre;
    }
    rapport.LibererPages();
    return nombre;
  };
  // The zero without marks shows that nothing else on this page is drawn slanted, which is what
  // lets the second count stand for hatching.
  EXPECT_EQ(diagonales(false), 0);
  EXPECT_GT(diagonales(true), 0);
}

// A colour from red, green and blue, in the canvas's order.
constexpr TColor Rvb(int32_t ARouge, int32_t AVert, int32_t ABleu) {
  // Red takes the low byte, so each part must lie in 0 to 255 or it spills into the next one.
  // Rvb(252, 137, 243) gives 252 + 35072 + 15925248 = 15960572, the number looked for after
  // "Couleur ".
  return ARouge | (AVert << 8) | (ABleu << 16);
}

// A canvas that writes the brush's colour before each filled rectangle.
class TCanvasCouleursEssai : public essai::TCanvasEssai {
 public:
  // The base class is initialised before the member, so the pointer is first handed to it and only
  // then moved from. Both end up writing to the same journal, which keeps colours and drawing
  // commands in one sequence.
  explicit TCanvasCouleursEssai(std::shared_ptr<essai::TypeJournal> AJournal)
      : TCanvasEssai(AJournal), FJournal(std::move(AJournal)) {}
  void FillRect(const TRect& ARect) override {
    FJournal->push_back("Couleur " + std::to_string(Brush.Couleur));
    TCanvasEssai::FillRect(ARect);
  }

 private:
  std::shared_ptr<essai::TypeJournal> FJournal;
};

class TCibleCouleursEssai : public essai::TCibleEssai {
 public:
  using TCibleEssai::TCibleEssai;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                             std::unique_ptr<TCanvas>& ACanvas) override {
    // The base target creates the pair, then the canvas alone is replaced by one that writes to
    // the journal of that same metafile. A separate journal would leave the page's own without
    // these drawings.
    TCibleEssai::CreerMetafileEtCanvas(AMetafile, ACanvas);
    ACanvas = std::make_unique<TCanvasCouleursEssai>(
        dynamic_cast<essai::TMetafileEssai&>(*AMetafile).Journal());
  }
};

// One mark to add to a cell: the column, the row, the kind and the fortnights concerned. {1, 0,
// impPriorite2, QZ2} is Tuesday's first row, in the second fortnight.
struct TypeMarque {
  int32_t Tranche, Horaire;
  TypeDisponibiliteImp Dispo;
  TypeFrequencePlace Frequence;
};

// The timetable's source, whose cells also carry the marks given.
class TRessourcesMarqueesEssai : public TRessourcesGrillesMrv {
 public:
  TRessourcesMarqueesEssai(TBaseXiMrv& ABase, std::vector<TypeMarque> AMarques)
      : TRessourcesGrillesMrv(ABase), FMarques(std::move(AMarques)) {}
  std::unique_ptr<TMatriceDisponibilites> GetMatriceDisponibilites(
      const TOptionsImprimableGrille& AOptions, TCoordsUtilesGrille& ACoordsUtiles) override {
    // The normal matrix is computed first and the marks are added to it, so the half-days not
    // worked remain in place and can compete with the added marks.
    auto matrice = TRessourcesGrillesMrv::GetMatriceDisponibilites(AOptions, ACoordsUtiles);
    auto& cellules = dynamic_cast<TMatriceDisponibilitesMrv&>(*matrice);
    for (const TypeMarque& marque : FMarques)
      cellules.Dispos(marque.Tranche, marque.Horaire)
          .AjouterDispo(marque.Dispo, marque.Frequence, true);
    return matrice;
  }

 private:
  std::vector<TypeMarque> FMarques;
};

// Dupont's week printed with every kind of mark chosen, hours down the rows: Monday to Friday,
// ten rows a day, Friday not worked (see the fixture).
class DessinDisponibilitesTest : public DisponibilitesGrilleTest {
 protected:
  // What a test needs to know of a printed page, summed over the whole page and not for one cell.
  struct TypePage {
    std::vector<int32_t> AbscissesMarques;  // of the "-" written
    int32_t Priorite1 = 0, Priorite2 = 0;   // filled rectangles of each colour
    int32_t Hachures = 0;                   // slanted strokes
  };
  TypePage Page(std::vector<TypeMarque> AMarques, int32_t ASemaine, bool AParQuinzaine) {
    TRapport rapport;
    TCibleCouleursEssai cible{rapport};
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    auto options = std::make_unique<TOptionsImprimableEmploiMrv>();
    InitialiserOptionsGrilleMrvDeBase(*options, *FBase);
    options->FEstZAVParSemaine = true;
    options->FEstZAVParQuinzaine = AParQuinzaine;
    options->FDomaineActif.AjouterSemaine(ASemaine);
    options->FRenduGrille->FJoursUtiles = {0, 1, 2, 3, 4};
    options->FRenduGrille->FHeureDebut = 0;
    options->FRenduGrille->FHeureFin = 9;
    options->FRenduGrille->FSeulementHorairesUtiles = false;
    options->FRenduGrille->FSeulementTranchesUtiles = false;
    // Sets the seven low bits, so each of those kinds of mark is allowed and what is missing from
    // the page was held back by the drawing rules.
    options->FRenduGrille->FDisponibilites = 0x7F;
    auto source = std::make_unique<TRessourcesMarqueesEssai>(*FBase, std::move(AMarques));
    TypeListeRessourceImp liste;
    TypeRessourceImp ressource;
    ressource.Init(FDupont, GIE::ProfesseurImp);
    liste.Append(ressource);
    source->SetInfosSources(liste);
    // The printable registers itself with the report, which owns it.
    new TImprimableEmploiMrv(rapport, *FBase, std::move(options), std::move(source));
    rapport.GenererPages();
    TypePage page;
    for (const std::string& ligne : essai::JournalPage(rapport, 1)) {
      int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      char virgule = 0;
      // Skips the command word to reach the numbers. A line without a space is harmless: npos + 1
      // wraps to 0 and the whole line is taken.
      std::istringstream points(ligne.substr(ligne.find(' ') + 1));
      // The trailing " -" selects texts made of the dash alone or ending with it as a separate
      // word; only the first number, the abscissa, is read.
      if (ligne.starts_with("Texte ") && ligne.ends_with(" -")) {
        points >> x1;
        page.AbscissesMarques.push_back(x1);
      } else if (ligne == "Couleur " + std::to_string(Rvb(252, 137, 243))) {
        ++page.Priorite1;
      } else if (ligne == "Couleur " + std::to_string(Rvb(142, 28, 189))) {
        ++page.Priorite2;
      } else if (ligne.starts_with("Trait ")) {
        points >> x1 >> virgule >> y1 >> x2 >> virgule >> y2;
        if (x1 != x2 && y1 != y2) ++page.Hachures;
      }
    }
    rapport.LibererPages();
    // Sorting makes front() the leftmost mark and back() the rightmost, and lets two pages be
    // compared whatever order the marks were drawn in.
    std::sort(page.AbscissesMarques.begin(), page.AbscissesMarques.end());
    return page;
  }
  // A week of each fortnight.
  int32_t SemaineDeQuinzaine(int32_t AQuinzaine) {
    return ParametresDeBase<TParametresAnnee>(*FBase)
        .GetDomaineFrequence(AQuinzaine)
        .PremiereSemaine();
  }
};

TEST_F(DessinDisponibilitesTest, AFirstFortnightUnavailabilityMarksTheLeftHalfOfAWeeklyCell) {
  const int32_t semaine = SemaineDeQuinzaine(1);
  const TypePage toutes = Page({{0, 0, impIndisponibilite, H}}, semaine, false);
  const TypePage premiere = Page({{0, 0, impIndisponibilite, QZ1}}, semaine, false);
  const TypePage seconde = Page({{0, 0, impIndisponibilite, QZ2}}, semaine, false);
  ASSERT_FALSE(premiere.AbscissesMarques.empty());
  ASSERT_FALSE(seconde.AbscissesMarques.empty());
  // Two halves alike, the first on the left, making together the every-week marks.
  EXPECT_EQ(premiere.AbscissesMarques.size(), seconde.AbscissesMarques.size());
  // Both lists are sorted, so this single comparison places every mark of the first fortnight left
  // of all those of the second. It also means the two lists joined end to end are already in order
  // for the equality below.
  EXPECT_LT(premiere.AbscissesMarques.back(), seconde.AbscissesMarques.front());
  std::vector<int32_t> ensemble = premiere.AbscissesMarques;
  ensemble.insert(ensemble.end(), seconde.AbscissesMarques.begin(), seconde.AbscissesMarques.end());
  EXPECT_EQ(ensemble, toutes.AbscissesMarques);
  // A grid of the second fortnight shows none; one of the first, the whole cell's.
  EXPECT_TRUE(Page({{0, 0, impIndisponibilite, QZ1}}, SemaineDeQuinzaine(2), true)
                  .AbscissesMarques.empty());
  // In a grid made for one fortnight the cell has no halves to share, so the same mark must now
  // reach further right than it did in the weekly cell.
  const TypePage quinzaine = Page({{0, 0, impIndisponibilite, QZ1}}, semaine, true);
  ASSERT_FALSE(quinzaine.AbscissesMarques.empty());
  EXPECT_GT(quinzaine.AbscissesMarques.back(), premiere.AbscissesMarques.back())
      << "across the whole cell";
}

TEST_F(DessinDisponibilitesTest, TheFirstPriorityHidesTheSecond) {
  const int32_t semaine = SemaineDeQuinzaine(1);
  // Both priorities sit in the same cell for every week. The first is filled once per half, hence
  // 2, and the second must not be painted at all, not even underneath.
  const TypePage deux = Page({{1, 0, impPriorite1, H}, {1, 0, impPriorite2, H}}, semaine, false);
  EXPECT_EQ(deux.Priorite1, 2) << "each fortnight's half";
  EXPECT_EQ(deux.Priorite2, 0);
  const TypePage seconde = Page({{1, 0, impPriorite2, QZ2}}, semaine, false);
  EXPECT_EQ(seconde.Priorite1, 0);
  EXPECT_EQ(seconde.Priorite2, 1);
}

TEST_F(DessinDisponibilitesTest, AHalfDayNotWorkedIsHatchedWithoutAnyOtherMark) {
  const int32_t semaine = SemaineDeQuinzaine(1);
  // Friday is not worked, Thursday is.
  const TypePage vendredi =
      Page({{4, 0, impIndisponibilite, H}, {4, 0, impPriorite1, H}}, semaine, false);
  EXPECT_TRUE(vendredi.AbscissesMarques.empty());
  EXPECT_EQ(vendredi.Priorite1, 0);
  EXPECT_GT(vendredi.Hachures, 0);
  // The same two marks on a worked day serve as the control: they do appear there, so their
  // absence on Friday comes from the day and not from the marks.
  const TypePage jeudi =
      Page({{3, 0, impIndisponibilite, H}, {3, 0, impPriorite1, H}}, semaine, false);
  EXPECT_FALSE(jeudi.AbscissesMarques.empty());
  EXPECT_EQ(jeudi.Priorite1, 2);
}

}  // namespace
}  // namespace calvane
