#pragma once

// The DEP settings of a base: the block's two values, and the closed half-days, kept within
// the school year and one row per day and half-day. Main thread only.

#include "services/administration/ServiceMrv_GestionDEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

struct IParametresDEPRW;
class TParametresAnnee;

class TServiceGestionDEP : public TServiceBaseTransactionnel, public virtual IServiceGestionDEP {
  CALVANE_CLASSE(TServiceGestionDEP, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceGestionDEP)

 public:
  TServiceGestionDEP(TListeProxiesServicesInvocables& AListe, TXiDemiJourneeFermeeDEP& ATable,
                     IParametresDEPRW& ABloc, const TParametresAnnee& AAnnee, TBaseXi& ABase);

  void ModifierSeuil(double AValeurSeuil) override;
  void ModifierNbDemiJourneesOuvrees(int32_t AValeur) override;
  void AjouterUneDemiJourneeFermee(TDateTime ADate, TypeDemiJournee ADemiJournee,
                                   uint32_t& ANumeroCree) override;
  void ModifierDemiJourneesFermeesDuMois(
      uint16_t AAnnee, uint16_t AMois,
      const std::vector<TypeDateEtDemiJournee>& ADemiJourneesFermees) override;
  TRef<IResultat> SupprimerDemiJourneesFermeesHorsDates(
      TDateTime ADateMin, TDateTime ADateMax, TypeOptionOperationTableau AOption) override;

 protected:
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  bool DansAnneeScolaire(TDateTime AJour) const;
  void SupprimerDemiJournee(uint32_t ANumero);

  TXiDemiJourneeFermeeDEP& FTable;
  IParametresDEPRW& FBloc;
  const TParametresAnnee& FAnnee;
};

}  // namespace calvane
