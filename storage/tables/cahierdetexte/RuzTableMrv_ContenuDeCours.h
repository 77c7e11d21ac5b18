#pragma once

// The stored forms of the tables "CONTENUDECOURS" (lesson contents) and
// "DOSSIERPROGRESSION" (folders of the teachers' progressions).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzContenuDeCours {
  uint32_t Ident = 0;
  uint32_t IdentCategorie = 0;
  std::string Titre;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzContenuDeCours, (), (Ident, IdentCategorie, Titre, Libelle))

class TRuzContenuDeCours : public TRuzXiMrvGenerique<TXiContenuDeCours, TypeRuzContenuDeCours> {
  CALVANE_CLASSE(TRuzContenuDeCours, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzDossierProgression {
  uint32_t Ident = 0;
  uint32_t IdentProgression = 0;
  std::string Titre;
  int32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDossierProgression, (), (Ident, IdentProgression, Titre, Ordre))

// The progression is required; its table is looked up by class in the base.
class TRuzDossierProgression
    : public TRuzXiMrvGenerique<TXiDossierProgression, TypeRuzDossierProgression> {
  CALVANE_CLASSE(TRuzDossierProgression, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzContenuDeCours RuzDeTable(const TXiContenuDeCours*);

TRuzDossierProgression RuzDeTable(const TXiDossierProgression*);

}  // namespace calvane
