#include "services/referentiels/ImplServiceMrv_Signature.h"

#include <vector>

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

TServiceSignature::TServiceSignature(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                                     TBaseXi& ABase)
    : TServicePaireEcoleSignature(AListe, ABase, TableDeBase<TXiSignature>(ABase), &ARuzBase) {}

void TServiceSignature::Supprimer(uint32_t ANumeroSignature) {
  _Supprimer(ANumeroSignature);
}

void TServiceSignature::DeclarerParametresEcole(IInfoServiceInvocable& ADescription) {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Supprimer", "ANumeroSignature", "Signature"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(), {{"Signature", &Signatures()}});
}

}  // namespace calvane
