#pragma once

// The stored forms of pupils' grades ("NOTEDELEVE"), of their masks
// ("MASQUENOTE") and of exam grades per meta-subject ("NOTEEXAMEN").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_NoteExamen.h"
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

class TRuzNoteExamen : public TRuzXiMrvType<TXiNoteExamen, TypeRuzNoteExamen> {
  CALVANE_CLASSE(TRuzNoteExamen, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzNoteExamen& ARuz, TypeNoteExamen& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeNoteExamen& AArticle, TypeRuzNoteExamen& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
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
