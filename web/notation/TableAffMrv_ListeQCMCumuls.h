#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

class TBaseXiMrv;

enum TypeNiveauCumul : uint8_t { ncMatiere, ncNiveau, ncQCM };

// One row of the chooser: a subject, a level under it, or a quiz under the level.
struct TypeAffQCMCumul {
  int32_t FChampTri = 0;
  TypeNiveauCumul FNiveauCumul = ncMatiere;
  int32_t FRangNiveau = 0;
  int32_t FRangMatiere = 0;
  bool FVisible = false;
  bool FDeploye = false;
  // The parent row as its rank in the table plus one; 0 for a subject row.
  uint32_t FNumeroArticlePere = 0;
  uint32_t FNumeroNiveau = 0;
  uint32_t FNumeroMatiere = 0;
  bool FLigneAucun = false;
  uint32_t QCM = 0;
};

// The quizzes grouped by subject and level for a chooser, in tree order, rows made for one
// reply. Main thread only.
class TAffichageListeQCMCumuls {
 public:
  // Options of the filling.
  static constexpr uint32_t KSansQuestionExclus = 1;
  static constexpr uint32_t KVerrouillesExclus = 2;
  static constexpr uint32_t KQCMsEtablissement = 4;
  static constexpr uint32_t KAvecLigneAucun = 16;

  explicit TAffichageListeQCMCumuls(TBaseXiMrv& ABase) : FBase(ABase) {}

  // Empties and fills the table: a publisher's quizzes, the school's, or those of the users.
  void Remplir(const std::vector<uint32_t>& AUtilisateurs, uint32_t AOptions,
               uint32_t APreselectionNiveau, uint32_t APreselectionMatiere, uint32_t AEditeur);
  // Expands (or folds) every subject and level row.
  void DeployerTout(bool AValeur);

  const std::vector<TypeAffQCMCumul>& Lignes() const { return FLignes; }
  // The rank of the row among the visible rows in tree order; -1 when it is hidden.
  int32_t Position(size_t AIndice) const { return FPositions[AIndice]; }
  int32_t NombreVisibles() const { return FNombreVisibles; }

 private:
  void Recalculer();
  // Whether row A comes before its sibling B.
  bool Avant(size_t AGauche, size_t ADroite) const;

  TBaseXiMrv& FBase;
  std::vector<TypeAffQCMCumul> FLignes;
  std::vector<int32_t> FPositions;
  int32_t FNombreVisibles = 0;
};

}  // namespace calvane
