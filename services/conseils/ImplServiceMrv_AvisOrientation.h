/*
 * Declares the implementation of the orientation-opinion interface on the common service base,
 * with creation from a filled row or from a label, renaming, and deletion one by one or by array.
 */
#pragma once

// The councils' orientation opinions: plain rows of their table. Main thread only.

#include "services/conseils/ServiceMrv_AvisOrientation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceAvisOrientation : public TServiceMorvex, public virtual IServiceAvisOrientation {
  CALVANE_CLASSE(TServiceAvisOrientation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAvisOrientation)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The new row's number comes back through ANumeroCree, here and in Creer.
  void CreerSurModele(TypeAvisOrientationConseil& AAvisOrientation, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroAvisOrientation, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroAvisOrientation) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAvisOrientation,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // Keep in step with the methods above, whose names it repeats as strings.
  void DeclarerProxies() override;
};

}  // namespace calvane
