#include "services/structure/CascadeSuppression.h"

#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

void VerifierCascadeAtteignable(std::span<const TEtapeCascade> AEtapes, TBaseXi& ABase,
                                uint32_t ANumero, const std::string& AOperation) {
  for (const TEtapeCascade& etape : AEtapes)
    if (!etape.Traiter && !etape.Lignes(ABase, ANumero).empty())
      throw EOperationNonApplicable("Opération non applicable : " + AOperation);
}

}  // namespace calvane
