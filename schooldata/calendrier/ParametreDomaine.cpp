/*
 * Builds named week-set parameters behind their interface and declares the parameter, interface
 * and array types at start-up.
 */
#include "schooldata/calendrier/ParametreDomaine.h"

namespace calvane {

TRef<IParametreDomaine> CreerParametreDomaine(const TypeDomaine& AValeur, const std::string& ANom) {
  TRef<TParametreDomaine> parametre = Creer<TParametreDomaine>();
  parametre->SetValeur(AValeur);
  parametre->SetNom(ANom);
  return TRef<IParametreDomaine>(parametre.get());
}

void EnregistrerParametreDomaine() {
  // Held until the function returns, so it spans all three declarations.
  TVerrouMetaInfo verrou;
  TCustomParametre::DeclarerMetaInfo<TParametreDomaine>();
  TSingletonMetaInfo::GetMetaInfo(IParametreDomaine::IID, "IParametreDomaine");
  TObjetSerialisable::DeclarerMetaInfo<TArrayOfDomaine>();
}

}  // namespace calvane
