/*
 * Declares a complete set of test doubles for printing grids without real timetable data. A
 * printable takes its grids from a source that walks a list given by the test; for the current
 * grid the source creates a course object, which in turn owns the coordinates that name hours,
 * days and sequences. Because every label is built from its number, a test can find an element by
 * its text. The source must be filled before it is walked again, since filling is what returns it
 * to the first grid.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "printing/grille/ImprimableGrille.h"
#include "printing/tests/RapportEssai.h"

namespace calvane::essai {

// Coordinates whose candidate tranches are given and whose labels are times: place p starts at
// "h<p>" and ends at "h<p + 1>"; day d is "J<d>".
class TCoordsEssai : public TCoordsUtilesGrille {
 public:
  TCoordsEssai(int32_t APlacesParJour, std::vector<int32_t> ATranches)
      : TCoordsUtilesGrille(APlacesParJour), FTranches(std::move(ATranches)) {}
  // Answers the given tranches whatever the options, so the test alone decides the columns.
  std::vector<int32_t> GetTranchesPossibles(const TOptionsImprimableGrille&) override {
    return FTranches;
  }
  std::string GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace, bool AForcer) override;
  std::string TexteJour(uint32_t AJour, bool) override { return "J" + std::to_string(AJour); }
  std::string TexteSequence(uint32_t APlace) override { return "S" + std::to_string(APlace); }
  // Day 1 of tranche 0 under one week gives "D1s0"; the second number is whatever week the caller
  // passes.
  std::string TexteJourEtDate(uint32_t AJour, int32_t ASemaine) override {
    return "D" + std::to_string(AJour) + "s" + std::to_string(ASemaine);
  }

  std::vector<int32_t> FTranches;
  // Labels longer than a legend can hold, to test their replacement.
  std::string FSuffixe;
  // Places that start without a label, and places whose end has one unasked.
  std::vector<uint32_t> FSansDebut, FAvecFin;
};

// One grid: its rows, the contents of its courses by number ("C<number>" otherwise).
struct TypeGrilleEssai {
  std::vector<TypeCoursImp> Cours;
  // Read by the source when it is asked whether this grid wants to start a new page early.
  bool SautPageAnticipe = false;
  // A course with no entry gets its default text; one with an empty entry shows nothing.
  std::map<uint32_t, TypeInfosCoursImp> Contenus;
};

// The courses of one grid, with fixed colours and no insert of its own, so that what is recorded
// comes from the layout under test.
class TCoursEssai : public TCoursDansGrille {
 public:
  TCoursEssai(const TypeGrilleEssai& AGrille, int32_t APlacesParJour,
              std::vector<int32_t> ATranches);
  void GetCouleursCoursCourant(const TOptionsImprimableGrille&, TColor& ACouleurFond,
                               TColor& ACouleurTexte) override {
    ACouleurFond = clWhite;
    ACouleurTexte = clBlack;
  }
  void InitialiserCours(const TOptionsImprimableGrille&, bool) override;
  TypeInfosCoursImp GenererContenu(const TOptionsImprimableGrille&) override;
  void EcrireInsertSpecifiqueCoursCourant(TCanvas&, const TRect&, const TOptionsImprimableGrille&,
                                          TypeTaillesInsertsImp&) override {}

 private:
  // A copy, so the course object does not depend on the source's list after its creation.
  TypeGrilleEssai FGrille;
};

// Grids numbered from 1, each titled "Grille <number>", tranches "T<n>".
class TSourcesEssai : public TSourcesGrilles {
 public:
  TSourcesEssai(std::vector<TypeGrilleEssai> AGrilles, int32_t APlacesParJour,
                std::vector<int32_t> ATranches)
      : FGrilles(std::move(AGrilles)),
        FPlacesParJour(APlacesParJour),
        FTranches(std::move(ATranches)) {}
  int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille&) override {
    FCourant = 0;
    return static_cast<int32_t>(FGrilles.size());
  }
  // Leaves the grids in place, so that the same source can be filled and printed again.
  void Vider() override {}
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrilleCourante(
      const TOptionsImprimableGrille&) override {
    // The checked access throws when the source is exhausted: a current grid is a precondition.
    return std::make_unique<TCoursEssai>(FGrilles.at(static_cast<size_t>(FCourant)), FPlacesParJour,
                                         FTranches);
  }
  // Numbers start at 1 while FCourant starts at 0, which leaves 0 to mean that no grid is current.
  int32_t NumeroCourant() override { return EstEpuise() ? 0 : FCourant + 1; }
  bool EstEpuise() override { return FCourant >= static_cast<int32_t>(FGrilles.size()); }
  void Avancer() override { ++FCourant; }
  void AllerAuNumero(int32_t ANumero) override { FCourant = ANumero - 1; }
  bool CourantDemandeSautPageAnticipe() override {
    // The exhaustion test comes first because the access after it is unchecked.
    return !EstEpuise() && FGrilles[static_cast<size_t>(FCourant)].SautPageAnticipe;
  }
  std::unique_ptr<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                                   TCoordsUtilesGrille&) override {
    // No availabilities: the printable's drawing of them is empty too and never reads this
    // pointer.
    return nullptr;
  }
  std::string TexteJourFerie(TypeTrancheImp, uint32_t, const TOptionsImprimableGrille&) override {
    return {};
  }
  std::string TexteTranche(TypeTrancheImp ATranche, bool ANomLong,
                           const TOptionsImprimableGrille&) override {
    return (ANomLong ? "Tranche " : "T") + std::to_string(ATranche);
  }
  std::string StrTitreGrilleCourante(const TOptionsImprimableGrille&, TypeLongueurLibelle,
                                     bool) override {
    return "Grille " + std::to_string(NumeroCourant());
  }
  bool AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage) override {
    // Keyed by grid number; a grid given a page twice keeps the last one.
    FPages[NumeroCourant()] = ANumeroPage;
    return true;
  }

  std::vector<TypeGrilleEssai> FGrilles;
  int32_t FPlacesParJour;
  std::vector<int32_t> FTranches;
  // Rank of the current grid, from 0; equal to the list's size once the last grid is passed.
  int32_t FCourant = 0;
  std::map<int32_t, int32_t> FPages;
};

// Writes the title on one line of the default font.
class TImprimableGrilleEssai : public TImprimableGrille {
 public:
  TImprimableGrilleEssai(TRapport& ARapport, std::unique_ptr<TSourcesGrilles> ASources);
  void ImprimerTitreGrille(TBlocImpression& ABloc) override;
  // Does nothing, which keeps the recorded calls to those of the grid itself.
  void DessinerDisponibilites(bool, bool, TCoordsUtilesGrille&, TMatriceDisponibilites*,
                              TBlocImpression&) override {}
  // Lets a test compute expected positions from the real column widths instead of repeating the
  // layout.
  const TColonnesImprimableGrille& Colonnes() const { return FColonnes; }
  using TImprimableGrille::HauteurLigneDePolice;
  // Throws std::bad_cast if the printable was built on sources of another type; classes derived
  // from TSourcesEssai are accepted.
  TSourcesEssai& Sources() { return dynamic_cast<TSourcesEssai&>(SourcesGrilles()); }
};

// A recording canvas whose text calls also tell the font: "Texte x,y h<height> o<angle> text".
class TCanvasPoliceEssai : public TCanvasEssai {
 public:
  // Each canvas starts its own empty journal, so drawings made on different canvases do not mix.
  TCanvasPoliceEssai() : TCanvasEssai(std::make_shared<TypeJournal>()) {}
  void TextOut(int32_t AX, int32_t AY, std::string_view ATexte) override;
};

TypeCoursImp CoursEssai(uint32_t ANumero, TypeTrancheImp ATranche, uint32_t APlace, uint32_t ADuree,
                        int32_t AFrequence = KFrequenceHebdomadaire);

}  // namespace calvane::essai
