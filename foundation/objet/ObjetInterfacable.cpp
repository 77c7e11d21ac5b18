/*
 * Counts references, answers interface queries and destroys objects that are either counted or
 * owned. Once a container is set, counting goes to it and the object's own count stays at zero.
 * Destruction passes through the destroying operator delete, which puts it off while the object's
 * own count is not zero.
 */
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
    // ReleaseComplet sees this flag when the count reaches zero and deletes again; with two
    // references left, the second release does it.
    AObjet->FDestructionDifferee = true;
    return;
  }
  // Releases made by the destructors count down without destroying again.
  AObjet->FDestructionDifferee = false;
  // Taken before the destructor runs: it gives the start of the most derived object, which is the
  // address of the allocated block.
  void* bloc = dynamic_cast<void*>(AObjet);
  AObjet->~TObjetInterfacable();
  ::operator delete(bloc);
}

void TObjetInterfacable::DetruirePossede(TObjetInterfacable* AObjet) {
  delete AObjet;
}

void TObjetInterfacable::AcheverPossede(TObjetInterfacable* AObjet) {
  AObjet->MarquerConstruit(false);
  try {
    AObjet->AfterConstruction();
  } catch (...) {
    DetruirePossede(AObjet);
    throw;
  }
}

bool TObjetInterfacable::TrouverInterface(const TGUID& AIid, void** AObj) {
  *AObj = nullptr;
  if (AIid == IInterface::IID) {
    *AObj = static_cast<IInterface*>(this);
  } else if (AIid == IAvecConteneur::IID) {
    *AObj = static_cast<IAvecConteneur*>(this);
  } else {
    return false;
  }
  _AddRef();
  return true;
}

THResult TObjetInterfacable::QueryInterface(const TGUID& AIid, void** AObj) {
  if (FDeleguerInterrogation && FConteneur) return FConteneur->QueryInterface(AIid, AObj);
  *AObj = nullptr;
  return TrouverInterface(AIid, AObj) ? S_OK_ : E_NOINTERFACE_;
}

void TObjetInterfacable::VerifierThreadDuCompte([[maybe_unused]] const char* AOperation) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL(AOperation);
}

int32_t TObjetInterfacable::ReleaseComplet() {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TObjetInterfacable::_Release");
  TRef<IInterface> conteneurTemporaire;
  int32_t resultat;
  if (FConteneur) {
    conteneurTemporaire = FConteneur;
    // The temporary reference keeps the container alive here and is subtracted: a container count
    // of 3 goes to 4, back to 3, and the result is 2.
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

bool TObjetInterfacable::SetConteneur(IInterface* AConteneur, bool ADeleguerInterrogation) {
  if (FConteneur) return false;
  FConteneur = AConteneur;
  // Moves the existing references to the container, because their releases will go there: an own
  // count of 2 becomes two _AddRef calls and then zero.
  for (int32_t i = 0; i < FCompteur; ++i) AConteneur->_AddRef();
  FCompteur = 0;
  FDeleguerInterrogation = ADeleguerInterrogation;
  return true;
}

void TObjetInterfacable::Liberer() {
  if (!FConstruit || FConteneur || FCompteur != 0)
    FCompte = true;
  else
    delete this;
}

}  // namespace calvane
