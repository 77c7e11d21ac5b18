#pragma once

// The items of the pupils' medical files. A pupil's items are edited in one step, the file made
// on the first item of a pupil without one. Main thread only.

#include "services/interfaces/viescolaire/ServiceRelationDossierInfoMedical.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationDossierInfoMedical : public TServiceMorvex,
                                           public virtual IServiceRelationDossierInfoMedical {
  CALVANE_CLASSE(TServiceRelationDossierInfoMedical, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationDossierInfoMedical)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationDossierInfoMedical& Relations() const;
  // The pupil's medical file; 0 for a missing pupil or one without a file.
  uint32_t DossierDEleve(uint32_t AEleve) const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICERELATIONDOSSIERINFOMEDICAL(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationDossierInfoMedical(
      CALVANE_PP_DECLARER_OPERATION_TSERVICERELATIONDOSSIERINFOMEDICAL)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICERELATIONDOSSIERINFOMEDICAL
};

}  // namespace calvane
