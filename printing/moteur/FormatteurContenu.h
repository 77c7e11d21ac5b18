#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dessin/Canvas.h"
#include "printing/moteur/InfosCours.h"

namespace calvane {

class TImprimable;

enum TypeAlignementHorizontal : uint8_t { tahCentre, tahGauche, tahDroite };

// The corners of a cell where small inserts may sit, and their sizes (an empty size: none).
enum TypePositionInsert : uint8_t { impHautGauche, impHautDroite, impBasGauche, impBasDroite };
using TypeTaillesInsertsImp = std::array<TSize, 4>;

// Where each piece goes at the size found; size 0: no solution.
struct TypeSolutionFormatImp {
  int32_t TaillePolice = 0;
  std::vector<TPoint> PosTextes;
};

// Fits the pieces of a content (a course's, an address's) into its cell around the corner
// inserts: the largest size not below the printable's minimum, choosing which pieces share a
// line; a content that never fits becomes the printable's mark for it ("...", or a footnote
// number in a grid that files footnotes).
class TFormatteurContenu {
 public:
  TFormatteurContenu(TCanvas& ACanvas, const TRect& ARect, const TypeTaillesInsertsImp& AInserts,
                     TImprimable& AImprimable);

  void AppliquerContenu(const TypeInfosCoursImp& AInfos);
  // Pixels; raise the printable's font sizes when they are not sound.
  TypeSolutionFormatImp ChercherSolution(const TypeInfosCoursImp& AInfos, int32_t ATailleMin);

  TypeAlignementHorizontal FAlignementHorizontal = tahCentre;
  std::string FSeparateur = ",";

 private:
  enum TypeEchec : uint8_t { echAucun, echLargeur, echHauteur, echInserts, echSansSolution };
  struct TResultat {
    TypeSolutionFormatImp Solution;
    TypeEchec Echec = echSansSolution;
    bool ReductionLargeur = false;
    bool ReductionHauteur = false;
  };

  TResultat CalculerSolution(const TypeInfosCoursImp& AInfos, const std::vector<bool>& ASuites,
                             int32_t ATailleDepart, int32_t ATailleMin);
  // The best variant of a search that splits (ASeparer) or joins lines one step at a time.
  TResultat Chercher(const TypeInfosCoursImp& AInfos, std::vector<bool> ASuites, bool ASeparer,
                     int32_t ATailleDepart, int32_t ATailleMin);
  void Ecrire(const TypeInfosCoursImp& AInfos, const std::vector<bool>& ASuites,
              const TypeSolutionFormatImp& ASolution);

  TCanvas& FCanvas;
  TRect FRect;
  TypeTaillesInsertsImp FInserts;
  TImprimable& FImprimable;
  // The line marks of the last solution kept.
  std::vector<bool> FSuitesRetenues;
};

}  // namespace calvane
