#include "storage/tables/courriers/RuzTableMrv_Signature.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/texte/ChaineRessource.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSSignature1{"RuzTableMrv_Signature_SSignature1", 97060, "Signature 1"};
constexpr TChaineRessource kSSignature2{"RuzTableMrv_Signature_SSignature2", 97061, "Signature 2"};

}  // namespace

void TServiceSignatureLocal::Creer(const std::string& ALibelle, const std::vector<uint8_t>& ALogo,
                                   uint32_t& ANumeroCree) {
  TypeSignatureCP signature = FSignatures.NouvelArticle();
  signature.Libelle = ALibelle;
  signature.Logo = ALogo;
  ANumeroCree = FSignatures.TXiMrv<TypeSignatureCP>::Creer(signature);
}

// Only the missing signatures are made here: changes and deletions go through the school's
// service, which protects the predefined rows.
void TServiceSignatureLocal::ModifierLibelle(uint32_t, const std::string&) {
  throw EOperationNonApplicable("Opération non applicable : IServiceSignature.ModifierLibelle");
}

void TServiceSignatureLocal::ModifierLogo(uint32_t, const std::vector<uint8_t>&) {
  throw EOperationNonApplicable("Opération non applicable : IServiceSignature.ModifierLogo");
}

void TServiceSignatureLocal::_Supprimer(uint32_t) {
  throw EOperationNonApplicable("Opération non applicable : IServiceSignature._Supprimer");
}

void TServiceSignatureLocal::Supprimer(uint32_t) {
  throw EOperationNonApplicable("Opération non applicable : IServiceSignature.Supprimer");
}

void TGestionnaireArticlesInitiauxSignature::InitialiserArticlesObligatoires(bool) {
  const std::string premiere = ChaineRessource(kSSignature1);
  const std::string seconde = ChaineRessource(kSSignature2);
  const uint32_t nombre = FSignatures.NombreArticles();
  uint32_t cree = 0;
  if (nombre == 0) {
    FService->Creer(premiere, {}, cree);
    FService->Creer(seconde, {}, cree);
  } else if (nombre == 1) {
    if (FSignatures.NumeroDeLibelle(premiere) == 0)
      FService->Creer(premiere, {}, cree);
    else if (FSignatures.NumeroDeLibelle(seconde) == 0)
      FService->Creer(seconde, {}, cree);
  }
}

TRuzXi* InstancierTableStockee(const TXiSignature*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiSignature>, TXiSignature>(APremiereVersion, ANom);
  TBaseXi& base = ARuzBase.BaseXi();
  if (auto* signatures =
          dynamic_cast<TXiSignature*>(base.GetTableFromType(TXiSignature::ClasseStatique())))
    base.DeclarerGestionnaireArticlesInitiaux(
        TXiSignature::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxSignature>(*signatures,
                                                      Creer<TServiceSignatureLocal>(*signatures)));
  return table;
}

void EnregistrerRuzTableMrv_Signature() {
  const std::array<TChaineRessource, 2> chaines{kSSignature1, kSSignature2};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
