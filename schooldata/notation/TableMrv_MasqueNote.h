#pragma once

// The mask of a pupil's grade (which marks hide or qualify it).

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TXiNoteDEleve;

struct TypeMasqueNote {
  uint32_t Ident = 0;
  uint32_t NumeroNoteDEleve = 0;
  uint16_t Masque = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMasqueNote, (), (Ident, NumeroNoteDEleve, Masque))
TReferences<TReference<&TypeMasqueNote::NumeroNoteDEleve, TXiNoteDEleve>> ReferencesArticle(
    const TypeMasqueNote*);

class TXiMasqueNote : public TXiMrv<TypeMasqueNote> {
  CALVANE_CLASSE(TXiMasqueNote, TXiMrv<TypeMasqueNote>)

 public:
  explicit TXiMasqueNote(TXiNoteDEleve& ANotes) : FNotes(ANotes) {}

  void DeclarerReferencements() override {
    DeclarerReferencement("NumeroNoteDEleve", &FNotes, true);
  }

 private:
  TXiNoteDEleve& FNotes;
};

void EnregistrerTableMrv_MasqueNote(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
