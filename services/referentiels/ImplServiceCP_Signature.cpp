#include "services/referentiels/ImplServiceCP_Signature.h"

#include <vector>

#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

void TServiceSignatureCP::Creer(const std::string& ALibelle, const std::vector<uint8_t>& ALogo,
                                uint32_t& ANumeroCree) {
  TypeSignatureCP signature = FSignatures.NouvelArticle();
  signature.Libelle = ALibelle;
  signature.Logo = ALogo;
  ANumeroCree = FSignatures.Creer(signature);
}

void TServiceSignatureCP::ModifierLibelle(uint32_t ANumeroSignature, const std::string& ALibelle) {
  ModifierChampService(
      *this, FSignatures, ANumeroSignature,
      [&](TypeSignatureCP& ASignature) { ASignature.Libelle = ALibelle; }, true);
}

void TServiceSignatureCP::ModifierLogo(uint32_t ANumeroSignature,
                                       const std::vector<uint8_t>& ALogo) {
  ModifierChampService(
      *this, FSignatures, ANumeroSignature,
      [&](TypeSignatureCP& ASignature) { ASignature.Logo = ALogo; }, true);
}

void TServiceSignatureCP::_Supprimer(uint32_t ANumeroSignature) {
  VerifierArticleSupprimable(*this, FSignatures, ANumeroSignature);
  FSignatures.Supprimer(ANumeroSignature);
}

void TServiceSignatureCP::DeclarerParametresCP(IInfoServiceInvocable& ADescription) {
  if (!RuzBaseNumeros()) return;
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "Signature"},
      {"ModifierLibelle", "ANumeroSignature", "Signature"},
      {"ModifierLogo", "ANumeroSignature", "Signature"},
      {"_Supprimer", "ANumeroSignature", "Signature"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(), {{"Signature", &FSignatures}});
}

}  // namespace calvane
