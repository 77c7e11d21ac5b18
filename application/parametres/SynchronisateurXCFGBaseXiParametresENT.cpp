#include "application/parametres/SynchronisateurXCFGBaseXiParametresENT.h"

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TSynchronisateurXCFGBaseXiParametresENT::TSynchronisateurXCFGBaseXiParametresENT(
    TBaseXiMrv& ABaseXi, TRef<IGestionParametresENT> AGestionParametresENT, TRuzBase& AImage,
    TFournisseurService AService)
    : FBaseXi(ABaseXi),
      FGestionParametresENT(std::move(AGestionParametresENT)),
      FService(std::move(AService)),
      FAbonnement(std::make_shared<TSynchronisateurXCFGBaseXiParametresENT*>(this)) {
  if (!FService)
    FService = [this] { return FBaseXi.ServiceParInterface<IServiceParametresTachesAuto>(); };
  AImage.AbonnerEvenements([abonnement = std::weak_ptr<TSynchronisateurXCFGBaseXiParametresENT*>(
                                FAbonnement)](TRuzBase&, TypeEvenementRuzBase AEvenement) {
    const std::shared_ptr<TSynchronisateurXCFGBaseXiParametresENT*> synchronisateur =
        abonnement.lock();
    if (!synchronisateur || !*synchronisateur) return;
    if (AEvenement == TypeEvenementRuzBase::evt_FinLectureBase)
      (*synchronisateur)->Synchroniser();
    else if (AEvenement == TypeEvenementRuzBase::evt_DestructionBase)
      *synchronisateur = nullptr;
  });
}

TSynchronisateurXCFGBaseXiParametresENT::~TSynchronisateurXCFGBaseXiParametresENT() {
  *FAbonnement = nullptr;
}

void TSynchronisateurXCFGBaseXiParametresENT::Synchroniser() {
  if (!FGestionParametresENT) return;
  auto* bloc = ParametresDeBaseSiPresent<TParametresTachesAuto>(FBaseXi);
  if (!bloc) return;
  const TypeParamAuthCas cas = FGestionParametresENT->GetParamAuthCas();
  const bool parIdProduit =
      cas.ActiverAuth &&
      cas.ModePremiereConnexion == TypeModePremiereConnexionCas::mpcChercherParIdProduit;
  TypeInfoExportCasIdProduit infos = bloc->GetInfoExportCasIdProduit();
  if (infos.RechercheParIdProduit == parIdProduit) return;
  infos.RechercheParIdProduit = parIdProduit;
  try {
    if (TRef<IServiceParametresTachesAuto> service = FService())
      service->ModifierInfoExportCasIdProduit(infos);
  } catch (const std::exception&) {
    // The base keeps its record; the next read of the base tries again.
  }
}

}  // namespace calvane
