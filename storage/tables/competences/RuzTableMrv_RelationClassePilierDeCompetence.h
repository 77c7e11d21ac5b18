#pragma once

// The stored form of the table "RELATIONCLASSEPILIERDECOMPETENCE": the
// competence pillars of each class and stage. Bases before 21 knew no
// pillar "CSCT": after their load every class that has "MATH" at stage "P2"
// also gets "CSCT" at that stage.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationClassePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentPilierDeCompetence = 0;
  uint32_t IdentPalier = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClassePilierDeCompetence, (),
                      (Ident, IdentClasse, IdentPilierDeCompetence, IdentPalier))

class TRuzRelationClassePilierDeCompetence
    : public TRuzXiMrvGenerique<TXiRelationClassePilierDeCompetence,
                                TypeRuzRelationClassePilierDeCompetence> {
  CALVANE_CLASSE(TRuzRelationClassePilierDeCompetence, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Adds, for every class linked to the pillar "MATH" at the stage "P2", the
// same link to the pillar "CSCT". The links' service is not in this program:
// links are created on the table itself; a refused creation is skipped.
class TConvertisseurRelationClassePilierDeCompetenceAvant21
    : public TObjetInterfacable,
      public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurRelationClassePilierDeCompetenceAvant21, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurRelationClassePilierDeCompetenceAvant21(TRuzBaseMrv& ABase)
      : FBase(ABase) {}
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  TRuzBaseMrv& FBase;
};

inline constexpr const char* kNomConvertisseurRelationClassePilierDeCompetence =
    "RelClassePilierAvant21";
TRuzXi* InstancierTableStockee(const TXiRelationClassePilierDeCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
