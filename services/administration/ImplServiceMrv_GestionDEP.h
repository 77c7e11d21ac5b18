#pragma once

// The DEP settings of a base: the block's two values, and the closed half-days, kept within
// the school year and one row per day and half-day. Main thread only.

#include "services/administration/ServiceMrv_GestionDEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

struct IParametresDEPRW;
class TParametresAnnee;

class TServiceGestionDEP : public TServiceMorvex, public virtual IServiceGestionDEP {
  CALVANE_CLASSE(TServiceGestionDEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionDEP)

 public:
  TServiceGestionDEP(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                     TXiDemiJourneeFermeeDEP& ATable, IParametresDEPRW& ABloc,
                     const TParametresAnnee& AAnnee, TBaseXi& ABase);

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
  // A created half-day's number travels as a row of its table.
  void DeclarerProxies() override;

 private:
  bool DansAnneeScolaire(TDateTime AJour) const;
  void SupprimerDemiJournee(uint32_t ANumero);

  TXiDemiJourneeFermeeDEP& FTable;
  IParametresDEPRW& FBloc;
  const TParametresAnnee& FAnnee;
};

}  // namespace calvane
