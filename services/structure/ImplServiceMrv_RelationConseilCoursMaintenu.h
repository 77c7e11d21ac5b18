#pragma once

// The courses kept during a class council: links made on their table (which checks the council
// and the course), deleted when the table allows it. Main thread only.

#include <vector>

#include "services/structure/ServiceMrv_RelationConseilCoursMaintenu.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationConseilCoursMaintenu : public TServiceMorvex,
                                             public virtual IServiceRelationConseilCoursMaintenu {
  CALVANE_CLASSE(TServiceRelationConseilCoursMaintenu, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationConseilCoursMaintenu)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroConseil, uint32_t ANumeroCoursMaintenu,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationConseilCoursMaintenu) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsConseilCoursMaintenu,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
