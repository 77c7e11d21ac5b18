#include "application/modele/ApplicationDBQuelm.h"

#include "foundation/basestockee/ServiceVerifiables.h"

namespace calvane {

namespace {

TypeProcSurErreurService GestionnaireErreurService(TApplicationDBQuelm* AApplication) {
  return TypeProcSurErreurService::De<&TApplicationDBQuelm::SurErreurService>(AApplication);
}

}  // namespace

TApplicationDBQuelm::TApplicationDBQuelm(TBouclePrincipale* ABoucle) : TApplicationQuelm(ABoucle) {
  TSingletonVerifiables::GetSurErreurService().Abonner(GestionnaireErreurService(this));
}

TApplicationDBQuelm::~TApplicationDBQuelm() {
  if (TServiceVerifiables* service = TSingletonVerifiables::GetServiceVerifiables(false))
    service->GetSurErreurService().Desabonner(GestionnaireErreurService(this));
}

void TApplicationDBQuelm::SurErreurService(const TRef<IErreur>& /*AErreur*/) {}

}  // namespace calvane
