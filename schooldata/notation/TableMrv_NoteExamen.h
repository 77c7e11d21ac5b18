#pragma once

// The exam grade of a pupil in a meta-subject, for a grading period or the
// whole year.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TXiEleve;
class TXiMetaMatiere;

class TBaseXi;
class TXiPeriodeNotation;

struct TypeNoteExamen {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Note = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNoteExamen, (),
                      (Ident, NumeroEleve, NumeroMetaMatiere, NumeroPeriodeNotation, Note))
TReferences<TReference<&TypeNoteExamen::NumeroEleve, TXiEleve>,
            TReference<&TypeNoteExamen::NumeroMetaMatiere, TXiMetaMatiere>,
            TReference<&TypeNoteExamen::NumeroPeriodeNotation, TXiPeriodeNotation, false>>
ReferencesArticle(const TypeNoteExamen*);

class TXiNoteExamen : public TXiMrv<TypeNoteExamen> {
  CALVANE_CLASSE(TXiNoteExamen, TXiMrv<TypeNoteExamen>)

 public:
  static std::unique_ptr<TXiNoteExamen> CreerDansBase(TBaseXi& ABase);
  // One grade per pupil and exam subject, whatever the period.
  TXiNoteExamen(TXiEleve& AEleves, TXiPeriodeNotation& APeriodes, TXiMetaMatiere& AMetaMatieres);

  void DeclarerReferencements() override;

 private:
  TXiEleve& FEleves;
  TXiPeriodeNotation& FPeriodes;
  TXiMetaMatiere& FMetaMatieres;
};

}  // namespace calvane
