#include "foundation/objet/ObjetSerialisable.h"

#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

TRef<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TRef<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfo(const TClasse& classe,
                                                           TFabrique fabrique) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&classe);
  if (fabrique && !Interroger<IInstanciateur>(metaInfo)) {
    metaInfo->AjouterExtension(IInstanciateur::IID,
                               Creer<TInstanciateurObjetSerialisable>(classe, fabrique).get());
    metaInfo->AjouterExtension(IInstanciateurObjetSerialisable::IID,
                               Creer<TInstanciateurObjetSerialisable>(classe, fabrique).get());
  }
  return metaInfo;
}

}  // namespace calvane
