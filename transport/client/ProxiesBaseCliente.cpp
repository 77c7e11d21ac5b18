#include "transport/client/ProxiesBaseCliente.h"

#include "foundation/invocation/ImplServiceGestionProxies.h"

namespace calvane {

namespace {

uint32_t AutorisationsDeBase(int32_t ATypeDeBase) {
  switch (ATypeDeBase) {
    case 1:
      return 1;
    case 2:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

TProxiesBaseCliente::TProxiesBaseCliente(IInterlocuteur& AInterlocuteur,
                                         const TGUID& AIdentifiantReseauBase, int32_t ATypeDeBase,
                                         uint32_t ATypeDeClient,
                                         TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS)
    : FInvocateur(calvane::Creer<TRuzInvocateurService>(AInterlocuteur, ATypeDeClient,
                                                        AIdentifiantReseauBase)) {
  try {
    RecupererProxiesDistants(*this, TRef<IInvocateurService>(FInvocateur.get()),
                             AGestInvocateursCS);
  } catch (...) {
    Vider();
    FInvocateur->Detacher();
    throw;
  }
  FInvocateur->SetAutorisationsSupplementaires(AutorisationsDeBase(ATypeDeBase));
}

TProxiesBaseCliente::~TProxiesBaseCliente() {
  Vider();
  FInvocateur->Detacher();
}

}  // namespace calvane
