/*
 * Declares the flat struct of a teaching need and the class that converts it both ways to the row
 * of the in-memory table. The struct holds its references as Idents, which the conversions
 * exchange for row numbers, and Boost.Describe lists its fields for generic code.
 */
#pragma once

// The stored form of the table "PROFESSEURPREVISIONNEL", the teaching needs
// of next year's forecast.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentAlignementMatiere = 0;
  uint32_t IdentProfSouhaite = 0;
  uint32_t IdentProfPropose = 0;
  uint32_t IdentDiscipline = 0;
  bool ProfDeLaDiscipline = false;
  TypeDuree Duree;
  // A fresh row starts as not attributed, with an unknown cause of failure, so a row left unset
  // does not pass for a need already served.
  TypeEtatServiceRepart EtatService = NonAttribue;
  TypeCauseEchecRepart CauseEchec = ceInconnu;
  bool EstRattache = false;
  bool Desactive = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurPrevisionnel, (),
                      (Ident, IdentAlignementMatiere, IdentProfSouhaite, IdentProfPropose,
                       IdentDiscipline, ProfDeLaDiscipline, Duree, EtatService, CauseEchec,
                       EstRattache, Desactive))

class TRuzProfesseurPrevisionnel
    : public TRuzXiMrvType<TXiProfesseurPrevisionnel, TypeRuzProfesseurPrevisionnel> {
  CALVANE_CLASSE(TRuzProfesseurPrevisionnel, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // The definition leaves AMode unnamed: the conversion is the same in every mode.
  void RuzVersArticle(const TypeRuzProfesseurPrevisionnel& ARuz,
                      TypeProfesseurPrevisionnel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeProfesseurPrevisionnel& AArticle,
                      TypeRuzProfesseurPrevisionnel& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzProfesseurPrevisionnel RuzDeTable(const TXiProfesseurPrevisionnel*);

}  // namespace calvane
