#include "foundation/parametres/ParametreObject.h"

namespace calvane {

void TParametreObject::Lacher() {
  const bool partage = FPartage && FPartage.use_count() > 1;
  FPartage.reset();
  TMethodesObject::Vider(FValeur, FLibererValeur && !partage);
}

void TParametreObject::SetValeur(TObjetInterfacable* const& AValeur) {
  TObjetInterfacable* const valeur = AValeur;
  if (valeur == FValeur) return;
  Lacher();
  FValeur = valeur;
  if (FValeur) FPartage = std::make_shared<int>(0);
}

void TParametreObject::Assigner(ICustomParametre* ASource) {
  TCustomParametre::Assigner(ASource);
  auto* source = dynamic_cast<TParametreObject*>(ASource);
  if (!source) {
    SetValeur(Convertir<IParametreObject>(ASource)->GetValeur());
    return;
  }
  if (source == this) return;
  if (source->FValeur == FValeur) return;
  Lacher();
  FValeur = source->FValeur;
  FPartage = source->FPartage;
}

void EnregistrerParametreObject() {
  TVerrouMetaInfo verrou;
  TCustomParametre::DeclarerMetaInfo<TParametreObject>();
  TSingletonMetaInfo::GetMetaInfo(IParametreObject::IID, "IParametreObject");
}

}  // namespace calvane
