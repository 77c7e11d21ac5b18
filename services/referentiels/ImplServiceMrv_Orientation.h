/*
 * Declares the orientation service on top of TServiceLienMrv, which is instantiated with the
 * interface and the table type. The class adds no data of its own: what sets it apart is its
 * descriptor and the operations that rely on it.
 */
#pragma once

// The service of the orientations. Main thread only.

#include "services/referentiels/ServiceMrv_Orientation.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienOrientation = TServiceLienMrv<IServiceOrientation, TXiOrientation>;

class TServiceOrientation : public TServiceLienOrientation, public virtual IServiceOrientation {
  CALVANE_CLASSE(TServiceOrientation, TServiceLienOrientation)
  CALVANE_INTERFACES(TServiceMorvex, IServiceOrientation)

 public:
  using TServiceLienOrientation::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Gives the shared static descriptor through a virtual call, so code that knows only the base
  // still gets the one of this class.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(const std::string& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroOrientation, TypeOrientation& AOrientation) override;
  // AForcerSiParDefaut changes nothing: no orientation is a default row.
  void Supprimer(uint32_t ANumeroOrientation, bool AForcerSiParDefaut) override;
  // Errors on elements are reported through the returned result, according to AOption, so callers
  // should look at it.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAbsences,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
