/*
 * Forwards the operations of the substitute facade to the record-level service of the base. The
 * operations that change courses follow one order: find the service, block the publisher, forward
 * the arguments, then unblock on leaving the scope. Locking and unlocking the update of
 * cancellations are passed on without that bracket. No state is kept here between calls.
 */
#include "services/cours/ImplServiceMrv_Substitut.h"

#include "foundation/base/BaseXi.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// The publisher of the base stays blocked for the call, whether it returns or raises.
class TBlocageApiSubstitut {
 public:
  // The guard keeps a reference to the base's publisher, so it must not outlive the base.
  explicit TBlocageApiSubstitut(TBaseXi& ABase) : FPublisher(ABase.Publisher()) {
    FPublisher.BloquerApi();
  }
  ~TBlocageApiSubstitut() { FPublisher.DebloquerApi(); }
  // A copy would unblock a second time for a single blocking, so copying is ruled out.
  TBlocageApiSubstitut(const TBlocageApiSubstitut&) = delete;
  TBlocageApiSubstitut& operator=(const TBlocageApiSubstitut&) = delete;

 private:
  TPublisherStd& FPublisher;
};

}  // namespace

void TAPISubstitut::MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) {
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  // The service is looked up before the bracket opens: if the lookup raises, the publisher has not
  // been touched. The methods below keep this order.
  TBlocageApiSubstitut blocage(Base());
  direct->MettreAJourAnnulationsPourFairePlace(ADomaine);
}

void TAPISubstitut::FairePlaceTousSubstituts(const TypeDomaine& ADomaine) {
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  TBlocageApiSubstitut blocage(Base());
  direct->FairePlaceTousSubstituts(ADomaine);
}

void TAPISubstitut::AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                                 TypeCauseAnnulationCours AGenreCauseAnnulation,
                                 uint32_t ANumeroCauseAnnulation) {
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  TBlocageApiSubstitut blocage(Base());
  direct->AnnulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation);
}

TRef<IResultat> TAPISubstitut::AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                                  const TypeDomaine& ADomaine,
                                                  TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                  uint32_t ANumeroCauseAnnulation,
                                                  TypeOptionOperationTableau AOption) {
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  TBlocageApiSubstitut blocage(Base());
  // The result is obtained before the guard is destroyed, so the whole operation runs with the
  // publisher blocked and the caller receives the result once it is unblocked.
  return direct->AnnulerOuSupprimer(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                    ANumeroCauseAnnulation, AOption);
}

// This call and the next are the two halves of a lock that spans several calls, so no bracket
// limited to one call is opened.
void TAPISubstitut::VerrouillerMajAnnulationsPourFairePlace() {
  ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies())
      ->VerrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::DeverrouillerMajAnnulationsPourFairePlace() {
  ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies())
      ->DeverrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::DeclarerProxies() {
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceSubstitut::IID));
}

}  // namespace calvane
