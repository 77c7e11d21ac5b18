/*
 * Finds or declares the meta-information of serialisable classes, holding the registry's critical
 * section for the whole of each call.
 */
#include "foundation/objet/ObjetSerialisable.h"

#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

TRef<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TRef<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfo(const TClasse& AClasse,
                                                           TFabrique AFabrique) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&AClasse);
  // A null factory leaves the class without instantiators.
  if (AFabrique && !Interroger<IInstanciateur>(metaInfo)) {
    // Two objects are needed: an extension accepts a single container, so one instance could not
    // be attached under both GUIDs.
    metaInfo->AjouterExtension(IInstanciateur::IID,
                               Creer<TInstanciateurObjetSerialisable>(AClasse, AFabrique).get());
    metaInfo->AjouterExtension(IInstanciateurObjetSerialisable::IID,
                               Creer<TInstanciateurObjetSerialisable>(AClasse, AFabrique).get());
  }
  return metaInfo;
}

}  // namespace calvane
