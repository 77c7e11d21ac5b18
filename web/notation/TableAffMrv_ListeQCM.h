#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

class TBaseXiMrv;

// One row of a teacher's quizzes: a quiz, or one of its runs under it.
struct TypeAffQCM {
  int32_t FChampTri = 0;
  int32_t FRangNiveau = 0;
  int32_t FRangMatiere = 0;
  // The parent row as its rank in the table plus one; 0 for a quiz row.
  uint32_t FNumeroArticlePere = 0;
  bool FVisible = false;
  bool FDeploye = false;
  uint32_t QCM = 0;
  // 0 on a quiz row.
  uint32_t ExecutionQCM = 0;
  bool Selectionne = false;
};

// A teacher's quizzes with their runs, rows made for one reply: quizzes by title (case aside),
// the runs of a quiz by their publication dates, each under its quiz and shown while the quiz
// is expanded. Main thread only.
class TAffichageListeQCM {
 public:
  explicit TAffichageListeQCM(TBaseXiMrv& ABase) : FBase(ABase) {}

  // Empties and fills the table with the quizzes the teacher owns, in title order, each
  // followed by its runs; a quiz with runs is expanded.
  void RemplirPourProprietaire(uint32_t AProfesseur);

  // In creation order.
  const std::vector<TypeAffQCM>& Lignes() const { return FLignes; }
  // The rank of the row among the visible rows in tree order; -1 when it is hidden.
  int32_t Position(size_t AIndice) const { return FPositions[AIndice]; }
  int32_t NombreVisibles() const { return FNombreVisibles; }

 private:
  void Recalculer();
  // Whether row A comes before its sibling B.
  bool Avant(size_t AGauche, size_t ADroite) const;

  TBaseXiMrv& FBase;
  std::vector<TypeAffQCM> FLignes;
  std::vector<int32_t> FPositions;
  int32_t FNombreVisibles = 0;
};

}  // namespace calvane
