/*
 * Handles an array of 32-bit integers as a value: a count followed by the elements in the stream,
 * and an order that compares elements first and lengths last.
 */
#include "foundation/parametres/MethodesIntegerArray.h"

namespace calvane {

void TMethodesIntegerArray::Vider(TypeValeur& AValeur, bool) {
  AValeur.clear();
}

bool TMethodesIntegerArray::EstValeurNulle(const TypeValeur& AValeur) {
  return AValeur.empty();
}

// The first differing element decides, whatever the lengths: {3} against {2, 9} gives 1, and -1 in
// mode 1.
int32_t TMethodesIntegerArray::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                        int32_t AMode, IInterface*) {
  return Signe(OrdreTableaux(AValeur1, AValeur2), AMode);
}

void TMethodesIntegerArray::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                       const TCustomFormatSerialisation&) {
  AFormateur.EcrireLongInt(static_cast<int32_t>(AValeur.size()));
  for (int32_t element : AValeur) AFormateur.EcrireLongInt(element);
}

TMethodesIntegerArray::TypeValeur TMethodesIntegerArray::Deserialiser(
    IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  // Four bytes per element: a count of 3 is accepted only if the stream still holds 12 bytes,
  // otherwise the array is empty.
  TypeValeur valeur(static_cast<size_t>(LireNombreElements(AFormateur, 4)));
  // Reads in one call what Serialiser writes element by element, so both must keep the same
  // layout.
  AFormateur.LireIntegers(valeur.data(), static_cast<int32_t>(valeur.size()));
  return valeur;
}

TRef<IMetaInfo> TMethodesIntegerArray::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{E60715E5-D9CB-49C8-804A-4D3EEBEE38BE}"),
                                         "TINTEGERDYNARRAY");
}

}  // namespace calvane
