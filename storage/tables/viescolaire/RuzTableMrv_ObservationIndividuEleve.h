#pragma once

// The stored form of the table "OBSERVATIONINDIVIDUELEVE": the observations
// made on pupils, by a member of staff, a teacher or the administration.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzObservationIndividuEleve {
  uint32_t Ident = 0;
  uint32_t IdentObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
  uint32_t IdentEleve = 0;
  TDateTime DTObservation = 0;
  std::string Commentaire;
  bool PublicationWeb = false;
  TDateTime DTVisuWeb = 0;
  uint32_t IdentPunition = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzObservationIndividuEleve, (),
                      (Ident, IdentObservation, GenreIndividu, IdentIndividu, IdentEleve,
                       DTObservation, Commentaire, PublicationWeb, DTVisuWeb, IdentPunition))

// The administration is nobody in particular (author 0); staff and teachers
// are found in their tables; any other author is reported and kept as 0.
class TRuzObservationIndividuEleve
    : public TRuzXiMrvType<TXiObservationIndividuEleve, TypeRuzObservationIndividuEleve> {
  CALVANE_CLASSE(TRuzObservationIndividuEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzObservationIndividuEleve& ARuz,
                      TypeObservationIndividuEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeObservationIndividuEleve& AArticle,
                      TypeRuzObservationIndividuEleve& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Declares the resource text of the unknown author.
void EnregistrerRuzTableMrv_ObservationIndividuEleve();

TRuzObservationIndividuEleve RuzDeTable(const TXiObservationIndividuEleve*);

}  // namespace calvane
