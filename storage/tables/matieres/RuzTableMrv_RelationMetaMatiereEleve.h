#pragma once

// The stored form of the table "RELATIONMETAMATIEREELEVE": pupils'
// meta-subjects. Bases before 23 did not store the service.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationMetaMatiereEleve {
  uint32_t Ident = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentService = 0;
  uint32_t IdentMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationMetaMatiereEleve, (),
                      (Ident, IdentMetaMatiere, IdentEleve, IdentService, IdentMatiere))

struct TypeRuzRelationMetaMatiereEleveAvant23 {
  uint32_t Ident = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationMetaMatiereEleveAvant23, (),
                      (Ident, IdentMetaMatiere, IdentEleve, IdentMatiere))

class TRuzRelationMetaMatiereEleve
    : public TRuzXiMrvGenerique<TXiRelationMetaMatiereEleve, TypeRuzRelationMetaMatiereEleve> {
  CALVANE_CLASSE(TRuzRelationMetaMatiereEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzRelationMetaMatiereEleveAvant23
    : public TRuzXiMrvTypeAncien<TXiRelationMetaMatiereEleve,
                                 TypeRuzRelationMetaMatiereEleveAvant23> {
  CALVANE_CLASSE(TRuzRelationMetaMatiereEleveAvant23, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationMetaMatiereEleveAvant23& ARuz,
                      TypeRelationMetaMatiereEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRelationMetaMatiereEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
