#include "shared/communication/RuzInvocateurService.h"

namespace calvane {

TOctets TRuzInvocateurService::InvoquerService(const TGUID& AService, int32_t AMethode,
                                               TOctets AParametres, bool AAsynchrone,
                                               uint32_t AFlags) {
  if (!FInterlocuteur) throw Exception("Le canal de communication a été fermé.");
  TOctets annexes = FGestion ? FGestion->GetDonneesAnnexes() : TOctets{};
  TOctets resultat;
  FInterlocuteur->InvoquerADistance(FCleListe, AService, AMethode, AParametres, annexes,
                                    AFlags | FAutorisations, AAsynchrone, resultat);
  return resultat;
}

TRef<IContexteSerialisation> TRuzInvocateurService::GetContexteSerialisation() {
  return FInterlocuteur ? FInterlocuteur->GetContexteSerialisation() : nullptr;
}

}  // namespace calvane
