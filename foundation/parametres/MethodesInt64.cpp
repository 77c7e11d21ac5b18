/*
 * Clears, compares, writes and reads a signed 64-bit value, and names its type for the
 * meta-information.
 */
#include "foundation/parametres/MethodesInt64.h"

namespace calvane {

void TMethodesInt64::Vider(TypeValeur& AValeur, bool) {
  AValeur = 0;
}

// Zero is an ordinary value, so no value is null.
bool TMethodesInt64::EstValeurNulle(const TypeValeur& AValeur) {
  (void)AValeur;
  return false;
}

// Ordre yields just the sign, as a 64-bit difference may not fit the int32_t result: 5000000000
// against 0 gives 1, and -1 in mode 1.
int32_t TMethodesInt64::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                 int32_t AMode, IInterface*) {
  return Signe(Ordre(AValeur1, AValeur2), AMode);
}

void TMethodesInt64::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                const TCustomFormatSerialisation&) {
  AFormateur.EcrireInt64(AValeur);
}

TMethodesInt64::TypeValeur TMethodesInt64::Deserialiser(IFormatter& AFormateur,
                                                        const TCustomFormatSerialisation&) {
  int64_t v = 0;
  AFormateur.LireInt64(v);
  return v;
}

TRef<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"),
                                         "INT64");
}

}  // namespace calvane
