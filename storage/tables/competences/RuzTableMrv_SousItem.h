#pragma once

// The stored form of the table "SOUSITEM": sub-items of competences. The file
// holds the teacher's and the staff member's row numbers themselves.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_SousItem.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSousItem {
  uint32_t Ident = 0;
  uint32_t IdentCompetence = 0;
  std::string Libelle;
  std::string Code;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  int32_t Ordre = 0;
  bool Optionnel = false;
  std::string IdSousItem;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSousItem, (),
                      (Ident, IdentCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
                       EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML))

class TRuzSousItem : public TRuzXiMrvType<TXiSousItem, TypeRuzSousItem> {
  CALVANE_CLASSE(TRuzSousItem, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSousItem& ARuz, TypeSousItem& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSousItem& AArticle, TypeRuzSousItem& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzSousItem RuzDeTable(const TXiSousItem*);

}  // namespace calvane
