/*
 * Declares two stored records for the same live table, and a class to convert each. The current
 * class overrides both directions, while the older one overrides reading alone. The function at
 * the end chooses between them, so callers handle a plain TRuzXi pointer and need not know which
 * form the base has.
 */
#pragma once

// The stored form of the table "RELATIONELEVECOMPETENCE": pupils'
// competences with their assessor. Bases of the school-life product before 22
// had no lock date: it takes the evaluation date.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// References to other tables are held as idents, not as the live numbers; 0 is their starting
// value.
struct TypeRuzRelationEleveCompetence {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentCompetence = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime DateEvaluation = 0;
  TDateTime DateVerrou = 0;
  bool Importee = false;
  // Tells how IdentIndividu is to be resolved; changing one without the other would point to a
  // different individual.
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
};
// Boost.Describe exposes the members listed here and no others: a field added to the struct but
// not to this list stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveCompetence, (),
                      (Ident, IdentEleve, IdentCompetence, IdentRelationElevePilier,
                       IdentNiveauDAcquisition, DateEvaluation, DateVerrou, Importee, GenreIndividu,
                       IdentIndividu))

struct TypeRuzRelationEleveCompetenceCVLAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentCompetence = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  // The one date of this record; reading copies it to both dates of the live row.
  TDateTime DateEvaluation = 0;
  bool Importee = false;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
};
// Same members as the current record, in the same order, less DateVerrou. This describes bases
// already written, so it should not follow later changes to the live row.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveCompetenceCVLAvant22_0_0, (),
                      (Ident, IdentEleve, IdentCompetence, IdentRelationElevePilier,
                       IdentNiveauDAcquisition, DateEvaluation, Importee, GenreIndividu,
                       IdentIndividu))

class TRuzRelationEleveCompetence
    : public TRuzXiMrvType<TXiRelationEleveCompetence, TypeRuzRelationEleveCompetence> {
  CALVANE_CLASSE(TRuzRelationEleveCompetence, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationEleveCompetence& ARuz,
                      TypeRelationEleveCompetence& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // AMode and ANumero belong to the base class's signature; the definition leaves both unnamed and
  // unused.
  void ArticleVersRuz(const TypeRelationEleveCompetence& AArticle,
                      TypeRuzRelationEleveCompetence& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

class TRuzRelationEleveCompetenceCVLAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiRelationEleveCompetence,
                                 TypeRuzRelationEleveCompetenceCVLAvant22_0_0> {
  CALVANE_CLASSE(TRuzRelationEleveCompetenceCVLAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationEleveCompetenceCVLAvant22_0_0& ARuz,
                      TypeRelationEleveCompetence& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiRelationEleveCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
