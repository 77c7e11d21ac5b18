#include "foundation/parametres/MethodesObject.h"

#include <functional>

namespace calvane {

void TMethodesObject::Vider(TypeValeur& AValeur, bool ALiberer) {
  if (ALiberer) delete AValeur;
  AValeur = nullptr;
}

bool TMethodesObject::EstValeurNulle(const TypeValeur& AValeur) {
  return AValeur == nullptr;
}

// The whole address is compared: cutting it to 32 bits would make distinct
// objects equal and break the order of sorted arrays.
int32_t TMethodesObject::Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2,
                                  int32_t AMode, IInterface*) {
  const std::less<const TObjetInterfacable*> avant;
  const int32_t ordre = avant(AValeur1, AValeur2) ? -1 : (avant(AValeur2, AValeur1) ? 1 : 0);
  return Signe(ordre, AMode);
}

void TMethodesObject::Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,
                                 const TCustomFormatSerialisation& AFormat) {
  AFormateur.EcrireInstance(AValeur, AFormat);
}

TMethodesObject::TypeValeur TMethodesObject::Deserialiser(
    IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  return AFormateur.LireInstance<TObjetInterfacable>(AFormat).release();
}

TRef<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfoClasse(&TObjetInterfacable::ClasseStatique());
}

}  // namespace calvane
