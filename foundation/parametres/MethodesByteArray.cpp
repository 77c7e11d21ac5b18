/*
 * Handles a byte array as a value: a count followed by the bytes in the stream, and an order that
 * compares bytes first and lengths last.
 */
#include "foundation/parametres/MethodesByteArray.h"

namespace calvane {

void TMethodesByteArray::Vider(TypeValeur& AValeur, bool) {
  AValeur.clear();
}

bool TMethodesByteArray::EstValeurNulle(const TypeValeur& AValeur) {
  return AValeur.empty();
}

// The first differing byte decides, otherwise the length: {1, 2} against {1, 2, 0} gives -1, and 1
// in mode 1.
int32_t TMethodesByteArray::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                     int32_t AMode, IInterface*) {
  return Signe(OrdreTableaux(AValeur1, AValeur2), AMode);
}

void TMethodesByteArray::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                    const TCustomFormatSerialisation&) {
  // The count goes first because Deserialiser sizes its array from it.
  AFormateur.EcrireLongInt(static_cast<int32_t>(AValeur.size()));
  for (uint8_t octet : AValeur) AFormateur.EcrireByte(octet);
}

TMethodesByteArray::TypeValeur TMethodesByteArray::Deserialiser(IFormatter& AFormateur,
                                                                const TCustomFormatSerialisation&) {
  // One byte per element; a refused count comes back as 0, so the array is empty and the loop
  // reads nothing.
  TypeValeur valeur(static_cast<size_t>(LireNombreElements(AFormateur, 1)));
  for (uint8_t& octet : valeur) AFormateur.LireByte(octet);
  return valeur;
}

TRef<IMetaInfo> TMethodesByteArray::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{CF6E2D22-3BF4-4CC6-8AF9-BBE5E0682370}"),
                                         "TBYTEDYNARRAY", {"TBYTES"});
}

}  // namespace calvane
