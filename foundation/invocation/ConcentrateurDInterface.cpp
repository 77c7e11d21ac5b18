#include "foundation/invocation/ConcentrateurDInterface.h"

namespace calvane {

THResult TEntreesInterface::QueryInterface(const TGUID& AIid, void** AObj) {
  return FConcentrateur.QueryInterface(AIid, AObj);
}

int32_t TEntreesInterface::_AddRef() {
  return FConcentrateur._AddRef();
}

int32_t TEntreesInterface::_Release() {
  return FConcentrateur._Release();
}

void TEntreesInterface::InvoquerRetenu(int32_t AIndice, const TCadreAppel& ACadre) {
  // The concentrator may be released by the call it receives. Its count is
  // its container's when it has one: held there directly.
  TRef<IInterface> garde = FConcentrateur.GetConteneur();
  if (!garde) garde = TRef<IInterface>(static_cast<IInterface*>(this));
  FConcentrateur.Invoquer(AIndice, ACadre);
}

TConcentrateurDInterface::TConcentrateurDInterface() = default;
TConcentrateurDInterface::~TConcentrateurDInterface() = default;

void TConcentrateurDInterface::Initialiser(TRef<IInfoServiceInvocable> ADescription) {
  FEntrees.reset();
  FDescription = std::move(ADescription);
  if (!FDescription) return;
  const TTableServiceInvocable* table = FDescription->GetTable();
  if (table && table->CreerEntrees) FEntrees = table->CreerEntrees(*this);
  if (FEntrees) FEntrees->FEmetteur = FEmetteur;
}

TRef<IInterface> TConcentrateurDInterface::GetInterfaceConcentree() {
  if (!FEntrees) return nullptr;
  return TRef<IInterface>(static_cast<IInterface*>(FEntrees.get()));
}

void TConcentrateurDInterface::Invoquer(int32_t, const TCadreAppel&) {}

void TConcentrateurDInterface::TransmettreAppel(void* ACible, int32_t AIndice,
                                                const TCadreAppel& ACadre) {
  const TTableServiceInvocable* table = FDescription ? FDescription->GetTable() : nullptr;
  if (!table || !table->Executer)
    throw Exception("Interface inconnue de ce programme : " +
                    (FDescription ? FDescription->GetGuidService().Texte() : std::string()));
  table->Executer(ACible, AIndice, ACadre);
}

bool TConcentrateurDInterface::TrouverInterface(const TGUID& AIid, void** AObj) {
  if (TObjetInterfacable::TrouverInterface(AIid, AObj)) return true;
  if (FEntrees && FDescription && AIid == FDescription->GetGuidService()) {
    *AObj = FEntrees->InterfaceTypee();
    _AddRef();
    return true;
  }
  return false;
}

}  // namespace calvane
