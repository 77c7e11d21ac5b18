#pragma once

// The specialities of the orientation choices; a deleted one leaves its option and
// establishment links first, and the pupils' wishes keep their row without it. Main thread only.

#include <string>

#include "services/relations/ServiceLienMrv.h"
#include "services/relations/ServiceMrv_Specialite.h"

namespace calvane {

using TServiceLienSpecialite = TServiceLienMrv<IServiceSpecialite, TXiSpecialite>;

class TServiceSpecialite : public TServiceLienSpecialite, public virtual IServiceSpecialite {
  CALVANE_CLASSE(TServiceSpecialite, TServiceLienSpecialite)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSpecialite)

 public:
  using TServiceLienSpecialite::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeSpecialite& ASpecialite, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t ANumeroOrientation,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroSpecialite, TypeSpecialite& ASpecialite) override;
  void Supprimer(uint32_t ANumeroSpecialite) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSpecialite,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
