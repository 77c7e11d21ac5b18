#pragma once

#include "services/administration/ServiceMrv_DocJointEtablissement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiDocJointEtablissement;

class TServiceDocJointEtablissement : public TServiceMorvex,
                                      public virtual IServiceDocJointEtablissement,
                                      public virtual IServiceDocJointEtablissementServeur {
  CALVANE_CLASSE(TServiceDocJointEtablissement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDocJointEtablissement,
                     IServiceDocJointEtablissementServeur)

 public:
  // The kind of the establishment documents' external files.
  static constexpr uint32_t kGenreFichier = 7;

  // The external-file service and the news and events link services are found in the
  // base's list of services when they are called.
  TServiceDocJointEtablissement(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                                TBaseXi& ABase);

  void Creer(const TypeLienExterne& ALienExterne, uint32_t& ANumeroCree) override;
  void CreerPieceJointe(const std::string& AAdressePhysique, const std::string& ALibellePublie,
                        const std::vector<uint8_t>& AStream, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroDocJointEtablissement, const std::string& AAdressePhysique,
                const std::vector<uint8_t>& AStream) override;
  void ModifierLibellePublie(uint32_t ANumeroDocJointEtablissement,
                             const std::string& ALibellePublie) override;
  void Supprimer(uint32_t ANumeroDocJointEtablissement) override;
  TRef<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RecupererSurLeClient(uint32_t ANumeroDocJointEtablissement,
                                       std::vector<uint8_t>& AStream) override;

 protected:
  // Across a link, every document and external-file number travels as the Ident of its row.
  void DeclarerProxies() override;

 private:
  TXiDocJointEtablissement& FTable;
};

}  // namespace calvane
