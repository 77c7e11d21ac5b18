#pragma once

// The mask of a pupil's grade (which marks hide or qualify it).

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;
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
  static std::unique_ptr<TXiMasqueNote> CreerDansBase(TBaseXi& ABase);
  explicit TXiMasqueNote(TXiNoteDEleve& ANotes);

  void DeclarerReferencements() override;

  // The grade values answered for no value: -2 read from the 16-bit word.
  static constexpr uint16_t kSansValeur = 0xFFFE;

  // 0 when the grade has no mask.
  uint32_t MasqueDeNote(uint32_t ANoteDEleve);
  // Empty or the one mask row.
  std::vector<uint32_t> MasquesDeNote(uint32_t ANoteDEleve);
  uint16_t ValeurMasque(uint32_t AMasque) const;
  uint16_t ValeurMasqueDeNote(uint32_t ANoteDEleve);
  // The mask when there is one, else the grade's own value.
  uint16_t NoteAffichee(uint32_t ANoteDEleve);

 private:
  TXiNoteDEleve& FNotes;
  TIndex* FIndexNote;
};

}  // namespace calvane
