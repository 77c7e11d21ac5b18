#pragma once

// The stored form of the signatures printed under letters ("SIGNATURE"), from
// 22.0.0.0, stored as their rows stand; every base holds at least "Signature 1"
// and "Signature 2", made through the signature service.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "storage/tables/ConversionReferences.h"
#include "storage/tables/courriers/ServiceSignature.h"

namespace calvane {

// The signature service acting on the loaded table itself, for the default signatures.
class TServiceSignatureLocal : public TObjetInterfacable, public virtual IServiceSignature {
  CALVANE_CLASSE(TServiceSignatureLocal, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSignatureCP, IServiceSignature)

 public:
  explicit TServiceSignatureLocal(TXiSignature& ASignatures) : FSignatures(ASignatures) {}
  void Creer(const std::string& ALibelle, const std::vector<uint8_t>& ALogo,
             uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroSignature, const std::string& ALibelle) override;
  void ModifierLogo(uint32_t ANumeroSignature, const std::vector<uint8_t>& ALogo) override;
  void _Supprimer(uint32_t ANumeroSignature) override;
  void Supprimer(uint32_t ANumeroSignature) override;

 private:
  TXiSignature& FSignatures;
};

// Completes the table to two signatures, whatever the creation flag.
class TGestionnaireArticlesInitiauxSignature : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxSignature, TGestionnaireArticlesInitiaux)

 public:
  TGestionnaireArticlesInitiauxSignature(TXiSignature& ASignatures,
                                         TRef<IServiceSignature> AService)
      : FSignatures(ASignatures), FService(std::move(AService)) {}

  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;

 private:
  TXiSignature& FSignatures;
  TRef<IServiceSignature> FService;
};

TRuzXi* InstancierTableStockee(const TXiSignature*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the labels of the default signatures.
void EnregistrerRuzTableMrv_Signature();

}  // namespace calvane
