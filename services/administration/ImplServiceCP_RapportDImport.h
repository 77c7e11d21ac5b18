#pragma once

#include "services/administration/ServiceCP_RapportDImport.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiFichierExterne;
class TXiRapportDImport;

class TServiceRapportDImport : public TServiceBaseTransactionnel,
                               public virtual IServiceRapportDImport {
  CALVANE_CLASSE(TServiceRapportDImport, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceRapportDImport)

 public:
  // The kind of the import reports' external files.
  static constexpr uint32_t kGenreFichier = 8;

  TServiceRapportDImport(TListeProxiesServicesInvocables& AListe, TXiFichierExterne& AFichiers,
                         TXiRapportDImport& ARapports, TBaseXi& ABase);

  TRef<IResultat> Creer(const std::string& ALibelle, TDateTime ADate, uint32_t ACreateur,
                        const std::vector<uint8_t>& AStreamFichier,
                        TypeProduitsMessage AProduitsUtilisateurs, uint32_t& ANumeroCree) override;
  TRef<IResultat> Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur,
                           const std::vector<uint8_t>& AStreamFichier) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroRapportDImport) override;
  void RecupererStreamFichier(uint32_t ANumeroRapportDImport,
                              std::vector<uint8_t>& AStream) override;

 protected:
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  TXiFichierExterne& FFichiers;
  TXiRapportDImport& FRapports;
};

}  // namespace calvane
