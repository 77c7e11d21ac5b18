#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CoursImp.h"
#include "printing/moteur/FormatteurContenu.h"
#include "printing/moteur/InfosCours.h"

namespace calvane {

// The cell of the current course: its tranche and first hour row among the shown ones (-1
// when not shown), its rows, and its share of the tranche (fractions of one tranche; a size
// above 1 spans that many tranches).
struct TypeCelluleCours {
  int32_t IndexTranche = -1;
  int32_t IndexHoraire = -1;
  int32_t Duree = 0;
  double DebutSegmentTranche = 0;
  double TailleSegmentTranche = 1;
};

enum TypeFormeInsert : uint8_t { impRectangle, impTriangleRectangle };

// The courses of one grid: filled by the school side, placed into blocks of overlapping courses
// and side-by-side lanes, then walked in tranche order while drawing.
class TCoursDansGrille {
 public:
  TCoursDansGrille();
  virtual ~TCoursDansGrille();
  TCoursDansGrille(const TCoursDansGrille&) = delete;
  TCoursDansGrille& operator=(const TCoursDansGrille&) = delete;

  virtual void GetCouleursCoursCourant(const TOptionsImprimableGrille& AOptions,
                                       TColor& ACouleurFond, TColor& ACouleurTexte) = 0;
  // Appends the rows of the grid's courses, lanes at 0, and creates the coordinates.
  virtual void InitialiserCours(const TOptionsImprimableGrille& AOptions,
                                bool ASeulementPremierCours) = 0;
  virtual void FusionnerCours(const TOptionsImprimableGrille& AOptions,
                              TypeCelluleCours& ACelluleCours);
  virtual TypeCelluleCours CalculerCellulesCoursCourant(const TOptionsImprimableGrille& AOptions);
  virtual TypeInfosCoursImp GenererContenu(const TOptionsImprimableGrille& AOptions) = 0;
  virtual void PreparerFondCoursCourant(TCanvas& ACanvas, const TRect& ARect,
                                        const TOptionsImprimableGrille& AOptionsGrille);
  virtual void EcrireInsertSpecifiqueCoursCourant(TCanvas& ACanvas, const TRect& ARect,
                                                  const TOptionsImprimableGrille& AOptionsGrille,
                                                  TypeTaillesInsertsImp& ATaillesInserts) = 0;

  void PositionnerCoursDansGrille(const TOptionsImprimableGrille& AOptions);
  void InitialiserParcours() { FPosition = -1; }
  // First row, then the next, in tranche order; false after the last.
  bool CoursSuivant();
  bool EstVide() const { return FTableCoursImp.Nombre() == 0; }
  uint32_t NumeroCoursCourant() const;
  int32_t DureeCoursCourant() const;
  bool EstUnCoursSansCoursSuivant() const;
  void HabillageHorairesCoursCourant(std::string& ADebut, std::string& AFin, bool& ADeporterFin,
                                     bool AForceDebut, bool AForceFin);
  // The course's leading and trailing edges that fall on a break or on a half-board limit are
  // drawn again with that mark's pen, which its background would otherwise cover.
  void AjusterStyleCadreSelonTraits(TCanvas& ACanvas, const TRect& ARect,
                                    const TOptionsImprimableGrille& AOptionsGrille);

  // The size of a corner insert holding ATexte in the hour font: the room it may take is most
  // of ARect when ANbHorairesDansRect is 0, else half a side by one row of at least four; a
  // text too large for it takes a smaller font, down to the hour font's minimum.
  static TSize GetTailleTexte(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                              TFontStyles AStyleFont, int32_t ANbHorairesDansRect,
                              const TOptionsImprimableGrille& AOptionsGrille);
  // Writes ATexte in a framed box at the APosition corner of ARect and records its size there
  // (the upper right and lower left corners trade places when hours run across the columns).
  static void EcrireInsert(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                           TypePositionInsert APosition, TColor ACouleurFond, TColor ACouleurFont,
                           TFontStyles AStyleFont, int32_t ANbHorairesDansRect,
                           const TOptionsImprimableGrille& AOptionsGrille,
                           TypeTaillesInsertsImp& ATaillesInsert);

  TXiCoursImp& TableCours() { return FTableCoursImp; }
  TCoordsUtilesGrille& CoordsUtiles() const { return *FCoordsUtiles; }
  bool AvecCoordsUtiles() const { return FCoordsUtiles != nullptr; }
  // Null before the first CoursSuivant and after the last.
  const TypeCoursImp* CoursCourant() const;

 protected:
  TXiCoursImp FTableCoursImp;
  std::unique_ptr<TCoordsUtilesGrille> FCoordsUtiles;

 private:
  std::vector<int32_t> FOrdre;
  int32_t FPosition = -1;
};

}  // namespace calvane
