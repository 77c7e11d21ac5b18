#include "foundation/objet/ObjetInterfacable.h"

#include "platform/processus/ThreadPrincipal.h"

namespace calvane {

TObjetInterfacable::~TObjetInterfacable() {
  FConteneur = nullptr;
}

void TObjetInterfacable::operator delete(TObjetInterfacable* AObjet, std::destroying_delete_t) {
  AObjet->FDestruction = true;
  AObjet->FCompte = false;
  if (AObjet->FCompteur != 0) {
    AObjet->FDestructionDifferee = true;
    return;
  }
  // Releases made by the destructors count down without destroying again.
  AObjet->FDestructionDifferee = false;
  void* bloc = dynamic_cast<void*>(AObjet);
  AObjet->~TObjetInterfacable();
  ::operator delete(bloc);
}

void TObjetInterfacable::DetruirePossede(TObjetInterfacable* objet) {
  delete objet;
}

bool TObjetInterfacable::TrouverInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  if (iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(this);
  } else if (iid == IAvecConteneur::IID) {
    *obj = static_cast<IAvecConteneur*>(this);
  } else {
    return false;
  }
  _AddRef();
  return true;
}

THResult TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (FDeleguerInterrogation && FConteneur) return FConteneur->QueryInterface(iid, obj);
  *obj = nullptr;
  return TrouverInterface(iid, obj) ? S_OK_ : E_NOINTERFACE_;
}

int32_t TObjetInterfacable::_AddRef() {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TObjetInterfacable::_AddRef");
  if (FConteneur) return FConteneur->_AddRef();
  return ++FCompteur;
}

int32_t TObjetInterfacable::_Release() {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TObjetInterfacable::_Release");
  TRef<IInterface> conteneurTemporaire;
  int32_t resultat;
  if (FConteneur) {
    conteneurTemporaire = FConteneur;
    resultat = FConteneur->_Release() - 1;
  } else {
    resultat = --FCompteur;
  }
  if (resultat == 0 && ((FCompte && FConstruit) || FDestructionDifferee)) delete this;
  return resultat;  // the temporary reference goes last and may free the container
}

TRef<IInterface> TObjetInterfacable::GetConteneur() {
  return TRef<IInterface>(FConteneur);
}

bool TObjetInterfacable::SetConteneur(IInterface* conteneur, bool deleguerInterrogation) {
  if (FConteneur) return false;
  FConteneur = conteneur;
  for (int32_t i = 0; i < FCompteur; ++i) conteneur->_AddRef();
  FCompteur = 0;
  FDeleguerInterrogation = deleguerInterrogation;
  return true;
}

void TObjetInterfacable::Liberer() {
  if (!FConstruit || FConteneur || FCompteur != 0)
    FCompte = true;
  else
    delete this;
}

}  // namespace calvane
