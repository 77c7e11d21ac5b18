#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "printing/grille/RenvoisCoursImp.h"
#include "printing/grille/SourcesGrilles.h"
#include "printing/moteur/ImpressionMecanisme.h"

namespace calvane {

// Column 0 is the left legend, 1 to N the grid, and the right legend is addressed as N + 2
// (N + 1 starts where it does and has no width).
class TColonnesImprimableGrille : public TColonnesImprimable {
 public:
  int32_t GetNbColonnes() const override { return FNbColonnesGrille; }
  int32_t GetOffsetColonne(int32_t ANum) const override;
  int32_t GetLargeurColonne(int32_t ANum) const override;
  void SetLargeurVisible(int32_t AValeur) override;
  // Fewer shown columns keep the width they would have among ANbColTotal.
  void SetNbColonnesGrille(int32_t ANbColTotal, int32_t ANbColVisible);

  int32_t FLargeurColonneGauche = 0;
  int32_t FLargeurColonneDroite = 0;
  int32_t FLargeurColonneGrille = 0;
  int32_t FNbColonnesGrille = 1;
  int32_t FLargeurTotale = 0;
};

struct TypeRectJour {
  TRect Rect;
  uint32_t Jour = 0;
};

// Prints timetable grids from a grid source, one grid a block: title, tranche labels, hour
// legend, lines, availabilities, course cells with their fitted contents, foot and footnotes.
// The school side gives the source, the title and the availability drawing.
class TImprimableGrille : public TImprimable {
 public:
  // Takes the source.
  TImprimableGrille(TRapport& ARapport, std::unique_ptr<TSourcesGrilles> ASourcesGrilles);
  ~TImprimableGrille() override;

  bool ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) override;
  void CalculerTailleBloc(bool APageVierge, bool AModeRenvois, TSize& ATailleBloc,
                          TypePositionnementBloc& APositionnementBloc) override;
  void InitialiserImpression() override;
  void LibererDonnees() override;
  void AvancerBloc() override { FSourcesGrilles->Avancer(); }
  bool DonneesEpuisees() override { return FSourcesGrilles->EstEpuise(); }
  bool AvecRenvoisEnAttente() override { return FRenvois.GetNumeroGrilleATraiter() != 0; }
  void ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente) override;
  void ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage, TSize& ATaillePage) override;
  std::optional<int32_t> EspacementSerreContenu() const override;
  std::string MarqueContenuTropLong(const TypeInfosCoursImp& AInfos) override;

  virtual void ImprimerTitreGrille(TBlocImpression& ABloc) = 0;
  virtual std::vector<std::string> GetLignesEntete() { return {}; }
  virtual void DessinerGrilleHorairesEnLignes(TBlocImpression& ABloc,
                                              TCoordsUtilesGrille& ACoordsUtiles);
  virtual void DessinerGrilleHorairesEnColonnes(TBlocImpression& ABloc,
                                                TCoordsUtilesGrille& ACoordsUtiles);
  virtual void DessinerJoursFeries(bool AVertical, TBlocImpression& ABloc,
                                   TCoordsUtilesGrille& ACoordsUtiles);
  virtual void DessinerDisponibilites(bool AHorairesEnLignes, bool AAvantQuadrillage,
                                      TCoordsUtilesGrille& ACoordsUtiles,
                                      TMatriceDisponibilites* AMatrice, TBlocImpression& ABloc) = 0;
  virtual bool DessinerQuadrillage(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                   bool ATousTraitsVerticaux, bool ATousTraitsHorizontaux);
  virtual int32_t GetNbLignesPiedGrille(TBlocImpression& ABloc, TCoursDansGrille& ACoursDansGrille,
                                        int32_t& ANbColonnes);
  virtual void ImprimerPiedGrille(TBlocImpression& ABloc);
  virtual void PropagerPoliceImprimable();

  // EInvalidCast when the options are of another class.
  TOptionsImprimableGrille& OptionsGrille() const;
  TSourcesGrilles& SourcesGrilles() const { return *FSourcesGrilles; }
  int32_t TailleReserveSousGrille(int32_t ANbLigneReserveSousGrille) const;
  // The content's number among the current grid's footnotes.
  int32_t AjouterRenvoi(const TypeInfosCoursImp& AInfos);
  // False when the grid's footnotes need more than ANbLignes rows.
  bool ImprimerRenvoisSousGrille(TBlocImpression& ABloc, int32_t ANbLignes);
  TRenvoisCoursImp& Renvois() { return FRenvois; }

 protected:
  void DessinerCours(TBlocImpression& ABloc, TCoursDansGrille& ACours, const TRect& ARect);
  // The grid's rectangle of rows and columns; the row height and reference are the block's.
  void DessinerTexteGrisAjuste(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte,
                               bool AVertical);
  int32_t HauteurLigneDePolice(const TPoliceImpression& APolice, double AFacteur) const;
  // Hours across the columns: the hour legend in the row from AHaut of AHauteur pixels, above
  // (AEnHaut) or below the tranche rows, and the height it needs below them (its crowded labels
  // staggered over levels).
  void DessinerLegendeHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                         const TypeSegmentsHoraires& ASegments, int32_t AHaut,
                                         int32_t AHauteur, bool AEnHaut);
  int32_t HauteurLegendeHorairesEnColonnes(TBlocImpression& ABloc,
                                           const TypeSegmentsHoraires& ASegments,
                                           int32_t AHauteurLigne);
  // Each segment's level from the grid (0 when its labels fit it), and the number of levels.
  std::pair<std::vector<int32_t>, int32_t> NiveauxLegendeHoraires(
      TBlocImpression& ABloc, const TypeSegmentsHoraires& ASegments);
  // A sequence of the hour legend: its first hour row, that row's place in the day, its rows,
  // and whether it spans a whole sequence.
  struct TypeSequenceLegende {
    int32_t Horaire = 0;
    int32_t Place = 0;
    int32_t Longueur = 1;
    bool Pleine = false;
  };
  std::vector<TypeSequenceLegende> SequencesLegende(TCoordsUtilesGrille& ACoordsUtiles) const;
  // The rectangle of ANombre hour rows from AHoraire in the columns given: with a date per day
  // down the rows, a day's rows spread under its date strip.
  TRect RectHoraires(TBlocImpression& ABloc, int32_t AHoraire, int32_t ANombre, int32_t AColonne,
                     int32_t ANbColonnes) const;
  // Hours down the rows with a date per day: the days' runs of rows and the strip's height, then
  // the strips with their dates at the top of each day of each tranche.
  void PreparerDatesJoursEnLignes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
  void DessinerDatesJoursEnLignes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
  // Hours across the columns with a date per day: a white strip with its date at the top of
  // each tranche row's run of hours of one day; the courses start under it.
  void DessinerDatesJoursEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
  // The outer strip of an hour legend column that holds the days' names.
  TRect BandeJoursLegende(const TRect& ALegende, bool ACoteGauche) const;
  // The tranche labels of hours across the columns, in the legend column AColonne (0 left,
  // N + 2 right): one cell a tranche row, framed top and bottom.
  void DessinerLibellesTranchesEnColonne(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                         int32_t AColonne);
  // A footnote title broken at blanks into lines of the width less the text margins.
  std::vector<std::string> LignesTitre(TCanvas& ACanvas, const std::string& ATitre,
                                       int32_t ALargeur) const;
  // Asked once a run, unless questions are off: stopping raises EExceptionImpressionInterruption.
  void DemanderSiRenvoisIllisibles();

  std::vector<TypeRectJour> FRectsJours;
  TColonnesImprimableGrille FColonnes;
  std::unique_ptr<TSourcesGrilles> FSourcesGrilles;
  int32_t FNbGrillesSurPageCourante = 0;
  TRenvoisCoursImp FRenvois;
  int32_t FIndiceBlocSurPageCourante = 0;
  bool FRenvoisIllisiblesDemande = false;
  // With footnotes per block, the grid blocks of the current page: their size, placement and
  // grid, which the footnote blocks of the next page follow.
  struct TypeBlocHistorique {
    TSize Taille;
    TypePositionnementBloc Positionnement = 0;
    int32_t Grille = 0;
  };
  std::vector<TypeBlocHistorique> FHistorique;
  // With a date per day down the rows: each day's first and last hour row, the dates' size.
  std::vector<std::pair<int32_t, int32_t>> FRunsJours;
  int32_t FTailleDates = 0;
  // Hours across the columns: the legends whose day-name row is written.
  bool FLegendeJoursEnHaut = true;
  bool FLegendeJoursEnBas = false;
  int32_t FTailleDatesDansGrille = 0;
  int32_t FHauteurCelluleDate = 0;
  // The grid being drawn, for the rows of its courses.
  TCoursDansGrille* FCoursCourants = nullptr;
  int32_t FPremiereLigneHoraire = 0;

 private:
  int32_t CompterGrillesPage();
  void DessinerLibellesTranches(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                int32_t ALigne, bool AEnHaut);
  // The largest size, from ASouhaitee down, at which every line of every tranche label (long
  // or short) fits the width ALargeur gives its rank.
  int32_t TailleLibellesTranchesQuiTient(TCanvas& ACanvas, TCoordsUtilesGrille& ACoordsUtiles,
                                         bool ALong, int32_t ASouhaitee,
                                         const std::function<int32_t(int32_t)>& ALargeur);
  void DessinerLegendeHoraires(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                               int32_t AColonne);
  void DessinerTraitsJours(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
  void DessinerTraitsRecreations(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles);
};

}  // namespace calvane
