#include "shared/communication/GestionnaireInterlocuteurs.h"

#include <string>

namespace calvane {

void TGestionnaireInterlocuteurs::RecenserInterlocuteur(
    std::span<const int32_t> ANumeros, const TRef<IInterlocuteur>& AInterlocuteur) {
  for (int32_t numero : ANumeros)
    if (!FInterlocuteurs.emplace(numero, AInterlocuteur).second)
      throw EListError("Interlocuteur déjà recensé " + std::to_string(numero));
}

TRef<IInterlocuteur> TGestionnaireInterlocuteurs::GetInterlocuteur(int32_t ANumero) {
  const auto it = FInterlocuteurs.find(ANumero);
  return it == FInterlocuteurs.end() ? nullptr : it->second;
}

void TGestionnaireInterlocuteurs::Vider() {
  std::map<int32_t, TRef<IInterlocuteur>> anciens;
  anciens.swap(FInterlocuteurs);
}

}  // namespace calvane
