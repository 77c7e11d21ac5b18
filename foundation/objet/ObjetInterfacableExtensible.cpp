#include "foundation/objet/ObjetInterfacableExtensible.h"

namespace calvane {

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (!FExtensions) return;
  // One reference taken and dropped on each extension: its count goes through
  // this object, which is no longer counted, so a counted extension goes now.
  for (auto& [guid, extension] : *FExtensions) {
    extension.identite->_AddRef();
    extension.identite->_Release();
  }
  FExtensions.reset();
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& AGuid,
                                                    IAvecConteneur* AExtension) {
  if (!FExtensions) FExtensions = std::make_unique<std::unordered_map<TGUID, TExtension>>();
  if (!AExtension || FExtensions->contains(AGuid)) return false;
  void* demandee = nullptr;
  if (AExtension->QueryInterface(AGuid, &demandee) != S_OK_ || !demandee) return false;
  // QueryInterface counted the reference on the extension itself; hand it back
  // before the count moves to this object.
  IInterface* identite = static_cast<IInterface*>(AExtension);
  identite->_Release();
  if (!AExtension->SetConteneur(static_cast<IInterfaceExtensible*>(this), true)) return false;
  FExtensions->emplace(AGuid, TExtension{identite, demandee});
  return true;
}

bool TObjetInterfacableExtensible::TrouverInterface(const TGUID& AIid, void** AObj) {
  if (AIid == IInterfaceExtensible::IID) {
    *AObj = static_cast<IInterfaceExtensible*>(this);
    _AddRef();
    return true;
  }
  if (TObjetInterfacable::TrouverInterface(AIid, AObj)) return true;
  if (!FExtensions) return false;
  auto it = FExtensions->find(AIid);
  if (it == FExtensions->end()) return false;
  it->second.identite->_AddRef();
  *AObj = it->second.interfaceDemandee;
  return true;
}

}  // namespace calvane
