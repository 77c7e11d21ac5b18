#pragma once

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// Creates a new object of a kept class on demand. Attached as an extension to
// the meta-information of its class, so that a reader that found the class by
// name can create it.
struct IInstanciateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  // A new object of the class, or null when the family does not make interfaced objects.
  virtual TRef<IInterface> InstancierInterface() = 0;
};

class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  CALVANE_CLASSE(TCustomInstanciateur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateur)

 public:
  explicit TCustomInstanciateur(const TClasse& AClasse) : FClasse(AClasse) {}
  const TClasse& ClasseInstanciee() const { return FClasse; }
  TRef<IInterface> InstancierInterface() override { return nullptr; }

 private:
  const TClasse& FClasse;
};

// Instantiator of a counted interfaced class with a default constructor.
template <class T>
class TInstanciateurObjet : public TCustomInstanciateur {
 public:
  TInstanciateurObjet() : TCustomInstanciateur(T::ClasseStatique()) {}
  TRef<T> Instancier() { return Creer<T>(); }
  TRef<IInterface> InstancierInterface() override { return Interroger<IInterface>(Instancier()); }
};

}  // namespace calvane
