#pragma once

// The stored form of the table "RELATIONPROGRESSIONPROFESSEUR"; before 23.0.0.0
// the owner was not stored: every teacher of a progression owned it.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationProgressionProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentProgression = 0;
  uint32_t IdentProfesseur = 0;
  bool Proprietaire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProgressionProfesseur, (),
                      (Ident, IdentProgression, IdentProfesseur, Proprietaire))

class TRuzRelationProgressionProfesseur
    : public TRuzXiMrvGenerique<TXiRelationProgressionProfesseur,
                                TypeRuzRelationProgressionProfesseur> {
  CALVANE_CLASSE(TRuzRelationProgressionProfesseur, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzRelationProgressionProfesseurAvant23 {
  uint32_t Ident = 0;
  uint32_t IdentProgression = 0;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProgressionProfesseurAvant23, (),
                      (Ident, IdentProgression, IdentProfesseur))

class TRuzRelationProgressionProfesseurAvant23
    : public TRuzXiMrvTypeAncien<TXiRelationProgressionProfesseur,
                                 TypeRuzRelationProgressionProfesseurAvant23> {
  CALVANE_CLASSE(TRuzRelationProgressionProfesseurAvant23, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationProgressionProfesseurAvant23& ARuz,
                      TypeRelationProgressionProfesseur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRelationProgressionProfesseur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
