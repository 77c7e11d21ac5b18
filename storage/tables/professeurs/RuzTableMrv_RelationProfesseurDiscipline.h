#pragma once

// The stored form of "RELATIONPROFESSEURDISCIPLINE", the disciplines of each
// teacher with the hours each brings. Bases before 24.0.0.0 have no such
// table: their teachers held one discipline, turned into a link as they are
// read.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationProfesseurDiscipline {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentDiscipline = 0;
  TypeDuree ApportHoraire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfesseurDiscipline, (),
                      (Ident, IdentProfesseur, IdentDiscipline, ApportHoraire))

class TRuzRelationProfesseurDiscipline
    : public TRuzXiMrvType<TXiRelationProfesseurDiscipline, TypeRuzRelationProfesseurDiscipline> {
  CALVANE_CLASSE(TRuzRelationProfesseurDiscipline, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationProfesseurDiscipline& ARuz,
                      TypeRelationProfesseurDiscipline& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationProfesseurDiscipline& AArticle,
                      TypeRuzRelationProfesseurDiscipline& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationProfesseurDiscipline {
  static constexpr const char* kNomTable = "RELATIONPROFESSEURDISCIPLINE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
