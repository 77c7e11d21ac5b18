/*
 * Clears, compares, writes and reads a bool, and names its type for the meta-information.
 */
#include "foundation/parametres/MethodesBooleen.h"

namespace calvane {

void TMethodesBooleen::Vider(TypeValeur& AValeur, bool) {
  AValeur = false;
}

// No bool counts as null: false is an ordinary value, even though Vider leaves it.
bool TMethodesBooleen::EstValeurNulle(const TypeValeur& AValeur) {
  (void)AValeur;
  return false;
}

// As integers the two values differ by -1, 0 or 1, already the sign wanted: true against false
// gives 1, and -1 in mode 1.
int32_t TMethodesBooleen::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                   int32_t AMode, IInterface*) {
  return Signe(int32_t{AValeur1} - int32_t{AValeur2}, AMode);
}

void TMethodesBooleen::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                  const TCustomFormatSerialisation&) {
  AFormateur.EcrireBoolean(AValeur);
}

TMethodesBooleen::TypeValeur TMethodesBooleen::Deserialiser(IFormatter& AFormateur,
                                                            const TCustomFormatSerialisation&) {
  // Initialised so that the result is false if the read leaves it untouched.
  bool v = false;
  AFormateur.LireBoolean(v);
  return v;
}

TRef<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D5381AE6-CC50-4DE4-A078-91796D74706F}"),
                                         "BOOLEAN");
}

}  // namespace calvane
