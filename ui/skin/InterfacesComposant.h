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

// The interface I of a Qt object, null when it does not implement it. The pointer is not
// counted: it lives as long as the object. No reference is taken, so that asking a counted
// window (a wait window being built, its count still 0) never frees it.
template <class I>
I* InterfaceDe(QObject* AObjet) {
  return dynamic_cast<I*>(AObjet);
}

}  // namespace calvane
