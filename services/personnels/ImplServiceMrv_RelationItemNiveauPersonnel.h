#pragma once

// The staff members who assess a level's competence item in a class: links made without check and
// deleted when deletable. Main thread only.

#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "services/competences/ServiceLiensItemNiveauIndividu.h"
#include "services/interfaces/personnels/ServiceRelationItemNiveauPersonnel.h"

namespace calvane {

class TServiceRelationItemNiveauPersonnel
    : public TServiceLiensItemNiveauIndividu<IServiceRelationItemNiveauPersonnel,
                                             TXiRelationItemNiveauPersonnel, TXiPersonnel,
                                             &TypeRelationItemNiveauPersonnel::NumeroPersonnel> {
  using TLiens = TServiceLiensItemNiveauIndividu<IServiceRelationItemNiveauPersonnel,
                                                 TXiRelationItemNiveauPersonnel, TXiPersonnel,
                                                 &TypeRelationItemNiveauPersonnel::NumeroPersonnel>;
  CALVANE_CLASSE(TServiceRelationItemNiveauPersonnel, TLiens)
  CALVANE_INTERFACES(TLiens, IServiceRelationItemNiveauPersonnel)

 public:
  using TLiens::TLiens;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
