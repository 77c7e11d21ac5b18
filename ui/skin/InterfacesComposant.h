#pragma once

#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"  // CALVANE_INTERFACES

class QObject;

namespace calvane {

// The interfaces of a control, which lives as long as its Qt parent (or its owner) keeps it:
// references count nothing and never free it. A control lists what it implements with
// CALVANE_INTERFACES(TInterfacesComposant, ...).
class TInterfacesComposant : public virtual IInterface {
 public:
  THResult QueryInterface(const TGUID& AIid, void** AObj) override;
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }

 protected:
  ~TInterfacesComposant() = default;
  virtual bool TrouverInterface(const TGUID&, void**) { return false; }
};

// The interface I of a Qt object, null when it implements none or not that one. The pointer
// is not counted: it lives as long as the object.
template <class I>
I* InterfaceDe(QObject* AObjet);

// The object as an interfaced one (null when it is none).
IInterface* InterfacesDe(QObject* AObjet);

template <class I>
I* InterfaceDe(QObject* AObjet) {
  IInterface* base = InterfacesDe(AObjet);
  void* obj = nullptr;
  if (!base || base->QueryInterface(I::IID, &obj) != S_OK_) return nullptr;
  return static_cast<I*>(obj);
}

}  // namespace calvane
