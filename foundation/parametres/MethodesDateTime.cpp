/*
 * Handles a date-time as a floating-point value, with NaN as its null and a comparison of its own
 * instead of the exact Ordre.
 */
#include "foundation/parametres/MethodesDateTime.h"

#include <cmath>

#include "foundation/calcul/Mathematique.h"
namespace calvane {

void TMethodesDateTime::Vider(TypeValeur& AValeur, bool) {
  AValeur = 0.0;
}

// Only NaN is null; the 0.0 left by Vider is an ordinary value, so clearing does not make a value
// null.
bool TMethodesDateTime::EstValeurNulle(const TypeValeur& AValeur) {
  return std::isnan(AValeur);
}

// Ordre is not used here: it would call NaN equal to every number, since both of its tests fail on
// NaN.
int32_t TMethodesDateTime::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                    int32_t AMode, IInterface*) {
  return Signe(ComparerReelsTolerant(AValeur1, AValeur2), AMode);
}

void TMethodesDateTime::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                   const TCustomFormatSerialisation&) {
  AFormateur.EcrireDateTime(AValeur);
}

TMethodesDateTime::TypeValeur TMethodesDateTime::Deserialiser(IFormatter& AFormateur,
                                                              const TCustomFormatSerialisation&) {
  // Stays 0 if the read leaves it untouched.
  TDateTime v = 0;
  AFormateur.LireDateTime(v);
  return v;
}

TRef<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"),
                                         "TDateTime");
}

}  // namespace calvane
