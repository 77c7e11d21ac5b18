#pragma once

// The pupils' medical files: the family doctor, the hospitalisation consent, the comments of the
// school and of the parents. Deleting a file takes its items' links and detaches its pupils.
// Main thread only.

#include "services/interfaces/viescolaire/ServiceDossierMedical.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDossierMedical : public TServiceMorvex, public virtual IServiceDossierMedical {
  CALVANE_CLASSE(TServiceDossierMedical, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDossierMedical)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiDossierMedical& Dossiers() const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEDOSSIERMEDICAL(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceDossierMedical(CALVANE_PP_DECLARER_OPERATION_TSERVICEDOSSIERMEDICAL)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEDOSSIERMEDICAL
};

}  // namespace calvane
