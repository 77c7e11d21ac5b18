#include "admin/verrouillage/VerrouillageAdminAS.h"

namespace calvane {

bool TVerrouillageAdminAS::GetVerrouille() {
  return FCourant && FCourant->EstVerrouille();
}

void TVerrouillageAdminAS::SetVerrouille(bool AVerrou) {
  if (GetVerrouille() == AVerrou) return;
  AppliquerVerrou(AVerrou, false);
}

void TVerrouillageAdminAS::Verrouiller() {
  AppliquerVerrou(true, true);
}

bool TVerrouillageAdminAS::TousVerrouilles() {
  if (!FListe) return true;
  for (TGestionServeurAdministre* serveur : FListe->GetServeurs())
    if (!serveur->EstVerrouille()) return false;
  return true;
}

void TVerrouillageAdminAS::AppliquerVerrou(bool AVerrou, bool ATous) {
  if (ATous && FListe) {
    for (TGestionServeurAdministre* serveur : FListe->GetServeurs())
      serveur->SetEstVerrouille(AVerrou);
  } else if (FCourant) {
    FCourant->SetEstVerrouille(AVerrou);
  }
}

}  // namespace calvane
