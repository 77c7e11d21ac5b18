/*
 * Clears, compares, writes and reads an unsigned 32-bit value, and declares its type name with
 * three aliases.
 */
#include "foundation/parametres/MethodesCardinal.h"

namespace calvane {

void TMethodesCardinal::Vider(TypeValeur& AValeur, bool) {
  AValeur = 0;
}

// Zero is an ordinary value here, so a cleared value is not reported as null.
bool TMethodesCardinal::EstValeurNulle(const TypeValeur& AValeur) {
  (void)AValeur;
  return false;
}

// Ordre compares without subtracting, as an unsigned difference would wrap: 0 against 4294967295
// gives -1, while 0 - 4294967295 would be 1.
int32_t TMethodesCardinal::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                    int32_t AMode, IInterface*) {
  return Signe(Ordre(AValeur1, AValeur2), AMode);
}

void TMethodesCardinal::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                   const TCustomFormatSerialisation&) {
  AFormateur.EcrireLongWord(AValeur);
}

TMethodesCardinal::TypeValeur TMethodesCardinal::Deserialiser(IFormatter& AFormateur,
                                                              const TCustomFormatSerialisation&) {
  // Stays 0 if the read leaves it untouched.
  uint32_t v = 0;
  AFormateur.LireLongWord(v);
  return v;
}

TRef<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D4B4E294-DF27-413D-9616-D75D69765B60}"),
                                         "CARDINAL", {"LONGWORD", "LONGCARD", "UINT32"});
}

}  // namespace calvane
