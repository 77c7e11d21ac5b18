/*
 * Lets an object answer for an interface known only by its run-time description. Initialiser has
 * to come first: it keeps the description and has its table build the entries, whose calls go to
 * the concentrator's Invoquer. TransmettreAppel passes such a call on to a target through the same
 * table. The entries forward their counting, so a reference to them keeps the concentrator alive.
 */
#include "foundation/objet/ConcentrateurDInterface.h"

namespace calvane {

THResult TEntreesInterface::QueryInterface(const TGUID& iid, void** obj) {
  return FConcentrateur.QueryInterface(iid, obj);
}

int32_t TEntreesInterface::_AddRef() {
  return FConcentrateur._AddRef();
}

int32_t TEntreesInterface::_Release() {
  return FConcentrateur._Release();
}

void TEntreesInterface::Invoquer(int32_t indice, const TCadreAppel& cadre) {
  // The concentrator may be released by the call it receives.
  TRef<IInterface> garde(static_cast<IInterface*>(this));
  FConcentrateur.Invoquer(indice, cadre);
}

TConcentrateurDInterface::TConcentrateurDInterface() = default;
TConcentrateurDInterface::~TConcentrateurDInterface() = default;

void TConcentrateurDInterface::Initialiser(TRef<IInfoServiceInvocable> description) {
  // The old entries go first; a null description, or a table without CreerEntrees, leaves none and
  // GetInterfaceConcentree then answers null.
  FEntrees.reset();
  FDescription = std::move(description);
  if (!FDescription) return;
  const TTableServiceInvocable* table = FDescription->GetTable();
  if (table && table->CreerEntrees) FEntrees = table->CreerEntrees(*this);
}

TRef<IInterface> TConcentrateurDInterface::GetInterfaceConcentree() {
  if (!FEntrees) return nullptr;
  return TRef<IInterface>(static_cast<IInterface*>(FEntrees.get()));
}

void TConcentrateurDInterface::Invoquer(int32_t, const TCadreAppel&) {}

void TConcentrateurDInterface::TransmettreAppel(void* cible, int32_t indice,
                                                const TCadreAppel& cadre) {
  const TTableServiceInvocable* table = FDescription ? FDescription->GetTable() : nullptr;
  if (!table || !table->Executer)
    throw Exception("Interface inconnue de ce programme : " +
                    (FDescription ? FDescription->GetGuidService().Texte() : std::string()));
  table->Executer(cible, indice, cadre);
}

bool TConcentrateurDInterface::TrouverInterface(const TGUID& iid, void** obj) {
  if (TObjetInterfacable::TrouverInterface(iid, obj)) return true;
  if (FEntrees && FDescription && iid == FDescription->GetGuidService()) {
    *obj = FEntrees->InterfaceTypee();
    // The entries share this object's count, so this is the reference the caller later gives back
    // through their _Release.
    _AddRef();
    return true;
  }
  return false;
}

}  // namespace calvane
