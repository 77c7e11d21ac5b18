/*
 * Keeps one process-wide list of objects that can check themselves and runs their checks in a
 * single pass, gathering the failures in one error. The service is made when first needed, joins
 * the application's services and is freed by a finaliser registered at that moment.
 */
#include "foundation/basestockee/ServiceVerifiables.h"

#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ClasseFinalisable.h"

namespace calvane {

namespace {

// Never destroyed by the statics' end: the finalisation frees the service.
TRef<TServiceVerifiables>& ServiceVerifiablesProcessus() {
  static TRef<TServiceVerifiables>& service = *new TRef<TServiceVerifiables>;
  return service;
}

}  // namespace

bool TServiceVerifiables::Ajouter(const TRef<IInterface>& AInterface) {
  // Objects without IVerifiable are refused with false, so they never enter the list through here.
  if (!Interroger<IVerifiable>(AInterface)) return false;
  return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(const TRef<IInterface>& AInterface) {
  if (!Interroger<IVerifiable>(AInterface)) return false;
  return TServiceInterfaces::Enlever(AInterface);
}

void TServiceVerifiables::Verifier(TRef<IErreur>& AErreur) {
  // The result of an earlier pass is dropped; AErreur describes this pass alone.
  AErreur.Reset();
  // A check may register or remove objects: the pass runs over a copy.
  const TStockageInterfacesParThread::TypeListe interfaces = Interfaces();
  for (const TRef<IInterface>& objet : interfaces) {
    const TRef<IVerifiable> verifiable = Interroger<IVerifiable>(objet);
    if (!verifiable) continue;
    // Each object gets its own error, so a failure reported by one does not keep the next from
    // being checked.
    TRef<IErreur> erreur;
    verifiable->Verifier(nullptr, erreur);
    AjouterErreurResultat(Interroger<IInterface>(erreur), AErreur, "TServiceVerifiables.Verifier");
  }
}

TServiceVerifiables* TSingletonVerifiables::GetServiceVerifiables(bool ACreer) {
  TRef<TServiceVerifiables>& service = ServiceVerifiablesProcessus();
  if (!service && ACreer) {
    service = Creer<TServiceVerifiables>();
    TServicesApplication::Ajouter(service.get(), dsiBouclePrincApp, psiEnDernier, false);
    TClasseFinalisable::EnregistrerPourFinalisation(&TSingletonVerifiables::Finaliser);
  }
  return service.get();
}

IServiceQuelm* TSingletonVerifiables::GetService(bool ACreer) {
  return GetServiceVerifiables(ACreer);
}

IInvocateurMultiple<TypeProcSurErreurService>& TSingletonVerifiables::GetSurErreurService() {
  return GetServiceVerifiables(true)->GetSurErreurService();
}

bool TSingletonVerifiables::Ajouter(const TRef<IInterface>& AInterface) {
  return GetServiceVerifiables(true)->Ajouter(AInterface);
}

bool TSingletonVerifiables::Enlever(const TRef<IInterface>& AInterface) {
  // Does not create the service: without one there is nothing to remove and the answer is false.
  TServiceVerifiables* service = GetServiceVerifiables(false);
  return service && service->Enlever(AInterface);
}

void TSingletonVerifiables::Finaliser() {
  TRef<TServiceVerifiables>& service = ServiceVerifiablesProcessus();
  if (!service) return;
  // Withdrawn from the application's services before the reference is dropped, so that they do not
  // list a service already released.
  TServicesApplication::Enlever(service.get());
  service.Reset();
}

}  // namespace calvane
