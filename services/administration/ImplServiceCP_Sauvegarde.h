#pragma once

#include "schooldata/parametres/ParametresCPSauvegarde.h"
#include "services/administration/ServiceCP_Sauvegarde.h"
#include "services/administration/ServiceParametresMonoposte.h"

namespace calvane {

class TServiceSauvegarde : public TServiceParametresMonoposte<IParametresSauvegardeRW>,
                           public virtual IServiceSauvegarde {
  CALVANE_CLASSE(TServiceSauvegarde, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceSauvegarde)

 public:
  using TServiceParametresMonoposte::TServiceParametresMonoposte;

  void ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) override;
  void ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) override;
  void ModifierRepertoireSauvegarde(bool AMonoposte,
                                    const std::string& ARepertoireSauvegarde) override;
  void ModifierCompteurDerniereSauvegarde(bool AMonoposte,
                                          int32_t ACompteurDerniereSauvegarde) override;
  void ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) override;
  void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                          const std::string& ARepertoireSauvegarde,
                          int32_t ACompteurDerniereSauvegarde,
                          TDateTime ADateDerniereSauvegarde) override;
};

}  // namespace calvane
