#pragma once

// The times of a council session's places, set one by one or computed again from the grid's
// time labels. Main thread only.

#include <cstdint>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/ServiceMrv_HoraireSession.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceHoraireSession : public TServiceMorvex, public virtual IServiceHoraireSession {
  CALVANE_CLASSE(TServiceHoraireSession, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceHoraireSession)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeHoraireSession& AHoraireSession, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour, TypePositionPlage APositionPlage,
             TDateTime AHoraire, uint32_t& ANumeroCree) override;
  void ModifierHoraire(uint32_t ANumeroHoraireSession, TDateTime AHoraire) override;
  void Supprimer(uint32_t ANumeroHoraireSession) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauHorairesSession,
                                   TypeOptionOperationTableau AOption) override;
  void ReinitialiserHorairesPourUneSession(uint32_t ANumeroSession) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceHoraireSession();

}  // namespace calvane
