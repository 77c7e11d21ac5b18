#pragma once

// The unavailability rows of meeting sessions, one per session and element. The array forms
// open no transaction of their own: the meeting and session services call them inside theirs.
// Main thread only.

#include "services/interfaces/rencontres/ServiceDisponibiliteRencontre.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDisponibiliteRencontre : public TServiceMorvex,
                                       public virtual IServiceDisponibiliteRencontre {
  CALVANE_CLASSE(TServiceDisponibiliteRencontre, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDisponibiliteRencontre)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Fewer than 45 sets raise EArgumentInvalide before any change.
  void Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre,
             uint32_t ANumeroRencontre,
             const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites,
             uint32_t& ANumeroCree) override;
  void ModifierIndisponibilite(
      uint32_t ANumeroDisponibiliteRencontre,
      const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) override;
  void Supprimer(uint32_t ANumeroDisponibiliteRencontre) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDisponibilitesRencontre,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
