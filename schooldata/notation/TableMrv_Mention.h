#pragma once

// The mentions of report cards: congratulations, encouragements, warnings.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeOrigineCreationMention : uint8_t {
  OCMent_Utilisateur,
  OCMent_Expl_Felicitations,
  OCMent_Expl_Encouragements,
  OCMent_Expl_AvertissementDeTravail,
  OCMent_Expl_AvertissementDeConduite
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMention, OCMent_Utilisateur, OCMent_Expl_Felicitations,
                    OCMent_Expl_Encouragements, OCMent_Expl_AvertissementDeTravail,
                    OCMent_Expl_AvertissementDeConduite)

struct TypeMention {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeOrigineCreationMention OrigineCreation = OCMent_Utilisateur;
};
BOOST_DESCRIBE_STRUCT(TypeMention, (), (Ident, Libelle, OrigineCreation))

class TXiMention : public TXiMrv<TypeMention> {
  CALVANE_CLASSE(TXiMention, TXiMrv<TypeMention>)
};

void EnregistrerTableMrv_Mention(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
