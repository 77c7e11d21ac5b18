/*
 * Clears, compares, writes and reads a signed 32-bit value, and declares its type name with one
 * alias.
 */
#include "foundation/parametres/MethodesInteger.h"

namespace calvane {

void TMethodesInteger::Vider(TypeValeur& AValeur, bool) {
  AValeur = 0;
}

// Zero is an ordinary value, so no value is null.
bool TMethodesInteger::EstValeurNulle(const TypeValeur& AValeur) {
  (void)AValeur;
  return false;
}

// Compared without subtracting, which could overflow: -2000000000 against 2000000000 gives -1,
// while their difference, -4000000000, does not fit int32_t.
int32_t TMethodesInteger::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                   int32_t AMode, IInterface*) {
  return Signe(Ordre(AValeur1, AValeur2), AMode);
}

void TMethodesInteger::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                  const TCustomFormatSerialisation&) {
  AFormateur.EcrireLongInt(AValeur);
}

TMethodesInteger::TypeValeur TMethodesInteger::Deserialiser(IFormatter& AFormateur,
                                                            const TCustomFormatSerialisation&) {
  int32_t v = 0;
  AFormateur.LireLongInt(v);
  return v;
}

TRef<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"),
                                         "INTEGER", {"LONGINT"});
}

}  // namespace calvane
