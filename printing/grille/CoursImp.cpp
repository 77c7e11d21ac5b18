/*
 * Keeps the course rows of one grid in a vector and gives them four sort orders. Comparer builds
 * the key gaps of the chosen index and returns the first that is not 0. Ordre sorts row numbers
 * with it and leaves the rows in place, so a number returned by Ajouter stays good until Vider.
 */
#include "printing/grille/CoursImp.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

namespace {

// Compares instead of subtracting, because most keys are unsigned: 2 - 3 would wrap to a large
// positive number.
template <typename T>
int32_t Ecart(T AValeur1, T AValeur2) {
  return AValeur1 < AValeur2 ? -1 : AValeur2 < AValeur1 ? 1 : 0;
}

}  // namespace

int32_t TXiCoursImp::Ajouter(TypeCoursImp ACours) {
  FLignes.push_back(std::move(ACours));
  return Nombre() - 1;
}

const TypeCoursImp& TXiCoursImp::Ligne(int32_t ANumero) const {
  if (ANumero < 0 || ANumero >= Nombre())
    throw ERangeError("TXiCoursImp : ligne " + std::to_string(ANumero) + " inexistante");
  return FLignes[static_cast<size_t>(ANumero)];
}

TypeCoursImp& TXiCoursImp::Ligne(int32_t ANumero) {
  // Dropping const is legitimate here, as this overload runs on a non-const object.
  return const_cast<TypeCoursImp&>(std::as_const(*this).Ligne(ANumero));
}

int32_t TXiCoursImp::Comparer(TypeIndex AIndex, const TypeCoursImp& ACours1,
                              const TypeCoursImp& ACours2, int32_t ANbCles) {
  const TypeCoursImp& a = ACours1;
  const TypeCoursImp& b = ACours2;
  std::vector<int32_t> ecarts;
  switch (AIndex) {
    case FTriTranche:
      ecarts = {Ecart(a.Tranche, b.Tranche), Ecart(a.Place, b.Place),
                Ecart(a.NumeroCours, b.NumeroCours)};
      break;
    case FTriBloc:
      ecarts = {Ecart(a.IdBlocHoraire, b.IdBlocHoraire),
                Ecart(a.Frequence, b.Frequence),
                Ecart(a.RangChrono, b.RangChrono),
                Ecart(a.RangAlpha, b.RangAlpha),
                Ecart(a.Place, b.Place),
                Ecart(a.Duree, b.Duree)};
      break;
    case FTriCouloir:
      // The block operands are swapped, so higher block numbers come first while lanes rise within
      // a block.
      ecarts = {Ecart(b.IdBlocHoraire, a.IdBlocHoraire), Ecart(a.NumeroCouloir, b.NumeroCouloir)};
      break;
    case FTriIdentiques:
      ecarts = {Ecart(a.NumeroCours, b.NumeroCours),
                Ecart(a.Place, b.Place),
                Ecart(a.Duree, b.Duree),
                Ecart(a.Frequence, b.Frequence),
                Ecart(a.SeulCours, b.SeulCours),
                Ecart(a.NombreCouloirs, b.NombreCouloirs),
                Ecart(a.NumeroCouloir, b.NumeroCouloir),
                Ecart(a.IdLiaison, b.IdLiaison)};
      break;
  }
  // A count above the list's size is cut to it; 2 with FTriBloc compares block and frequency
  // alone.
  const auto nombre =
      ANbCles > 0 ? std::min<size_t>(ecarts.size(), static_cast<size_t>(ANbCles)) : ecarts.size();
  for (size_t cle = 0; cle < nombre; ++cle)
    if (ecarts[cle] != 0) return ecarts[cle];
  return 0;
}

std::vector<int32_t> TXiCoursImp::Ordre(TypeIndex AIndex) const {
  std::vector<int32_t> ordre(FLignes.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  // Rows with equal keys keep their insertion order.
  std::stable_sort(ordre.begin(), ordre.end(), [&](int32_t AGauche, int32_t ADroite) {
    return Comparer(AIndex, FLignes[static_cast<size_t>(AGauche)],
                    FLignes[static_cast<size_t>(ADroite)]) < 0;
  });
  return ordre;
}

}  // namespace calvane
