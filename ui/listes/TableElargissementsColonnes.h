#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace calvane {

class TZavStringList;

struct TypeElargissementColonne {
  QString Nom;
  int32_t Coeff = 0;
  // The largest widening per call, 0 for none.
  int32_t Maximum = 0;
  // Maximum / Coeff, infinite without maximum.
  double Priorite = 0;
  void Clear() { *this = {}; }
};

// How the columns of one list share spare width: each rule's column takes a part in
// proportion to its coefficient, capped rules first so that what they cannot take goes to
// the others.
class TTableElargissementsColonnes {
 public:
  // A coefficient of 0 is not kept; the same name may be given twice.
  void DefinirElargissement(const QString& ANomColonne, int32_t ACoefficient, int32_t AMaximum);
  // Widens (or, with a negative space, narrows) the shown columns that have a rule; answers
  // the pixels given out.
  int32_t Elargir(TZavStringList* AListe, int32_t AEspaceDisponible) const;
  int32_t Count() const { return static_cast<int32_t>(FColonnes.size()); }
  const TypeElargissementColonne& Regle(int32_t AIndex) const { return FColonnes[AIndex]; }

 private:
  std::vector<TypeElargissementColonne> FColonnes;
};

}  // namespace calvane
