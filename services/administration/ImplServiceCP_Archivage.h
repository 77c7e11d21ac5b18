#pragma once

#include "services/administration/ServiceCP_Archivage.h"
#include "services/administration/ServiceParametresMonoposte.h"

namespace calvane {

class TServiceArchivage : public TServiceParametresMonoposte<IParametresArchivageRW>,
                          public virtual IServiceArchivage {
  CALVANE_CLASSE(TServiceArchivage, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceArchivage)

 public:
  using TServiceParametresMonoposte::TServiceParametresMonoposte;

  void ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) override;
  void ModifierOptionsArchivage(bool AMonoposte,
                                const TypeOptionsArchivage& AOptionsArchivage) override;
  void ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) override;
  void ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) override;
  void ModifierRepertoireArchivage(bool AMonoposte,
                                   const std::string& ARepertoireArchivage) override;
  void ModifierDateProchainArchivage(bool AMonoposte, TDateTime ADateProchainArchivage) override;
  void ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) override;
  void ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) override;
  void ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) override;
  void ModifierParametres(bool AMonoposte, bool AArchivageActif,
                          const TypeOptionsArchivage& AOptionsArchivage, TDateTime AHeureArchivage,
                          int32_t ANombreArchivesMax, const std::string& ARepertoireArchivage,
                          TDateTime ADateProchainArchivage, bool AAvecPhoto, bool AAvecDocJoint,
                          bool AAvecLettreType) override;
};

}  // namespace calvane
