#pragma once

// The stored form of the table "MEMOELEVE": dated memos about a pupil and
// their author.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMemoEleve {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  uint32_t IdentEleve = 0;
  std::string Texte;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
  bool PublicationEnseignant = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMemoEleve, (),
                      (Ident, Date, IdentEleve, Texte, GenreIndividu, IdentIndividu,
                       PublicationEnseignant))

// The author is found in the table of its kind; a kind beyond the known ones
// keeps author 0 and is reported, the memo is kept.
class TRuzMemoEleve : public TRuzXiMrvType<TXiMemoEleve, TypeRuzMemoEleve> {
  CALVANE_CLASSE(TRuzMemoEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMemoEleve& ARuz, TypeMemoEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMemoEleve& AArticle, TypeRuzMemoEleve& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Declares the resource text of the unknown author kind.
void EnregistrerRuzTableMrv_MemoEleve();

TRuzMemoEleve RuzDeTable(const TXiMemoEleve*);

}  // namespace calvane
