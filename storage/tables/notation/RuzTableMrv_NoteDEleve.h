#pragma once

// The stored forms of pupils' grades ("NOTEDELEVE"), of their masks
// ("MASQUENOTE") and of exam grades per meta-subject ("NOTEEXAMEN").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_NoteExamen.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzNoteDEleve {
  uint32_t Ident = 0;
  uint16_t Note = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentDevoir = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzNoteDEleve, (), (Ident, Note, IdentEleve, IdentDevoir))

struct TypeRuzNoteExamen {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint16_t Note = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzNoteExamen, (),
                      (Ident, IdentEleve, IdentMetaMatiere, IdentPeriodeNotation, Note))

struct TypeRuzMasqueNote {
  uint32_t Ident = 0;
  uint32_t IdentNoteDEleve = 0;
  uint16_t Masque = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMasqueNote, (), (Ident, IdentNoteDEleve, Masque))

class TRuzNoteDEleve : public TRuzXiMrvGenerique<TXiNoteDEleve, TypeRuzNoteDEleve> {
  CALVANE_CLASSE(TRuzNoteDEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzNoteExamen : public TRuzXiMrvGenerique<TXiNoteExamen, TypeRuzNoteExamen> {
  CALVANE_CLASSE(TRuzNoteExamen, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzMasqueNote : public TRuzXiMrvGenerique<TXiMasqueNote, TypeRuzMasqueNote> {
  CALVANE_CLASSE(TRuzMasqueNote, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzNoteDEleve RuzDeTable(const TXiNoteDEleve*);

TRuzMasqueNote RuzDeTable(const TXiMasqueNote*);

TRuzNoteExamen RuzDeTable(const TXiNoteExamen*);

}  // namespace calvane
