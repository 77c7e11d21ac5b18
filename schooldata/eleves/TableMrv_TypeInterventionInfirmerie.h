#pragma once

// The kinds of infirmary intervention: brief, extended, temporary, and the
// school's own.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeOrigineCreationTypeInterventionInfirmerie : uint8_t {
  OCTIII_Utilisateur,
  OCTIII_Pre_Brev,
  OCTIII_Pre_Prolongee,
  OCTIII_Pre_Temporaire
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationTypeInterventionInfirmerie, OCTIII_Utilisateur,
                    OCTIII_Pre_Brev, OCTIII_Pre_Prolongee, OCTIII_Pre_Temporaire)

struct TypeTypeInterventionInfirmerie {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeInterventionInfirmerie OrigineCreation = OCTIII_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeTypeInterventionInfirmerie, (), (Ident, OrigineCreation, Libelle))

class TXiTypeInterventionInfirmerie : public TXiMrv<TypeTypeInterventionInfirmerie> {
  CALVANE_CLASSE(TXiTypeInterventionInfirmerie, TXiMrv<TypeTypeInterventionInfirmerie>)
};

void EnregistrerTableMrv_TypeInterventionInfirmerie(TCatalogueTablesMrv& ACatalogue);

// The label of a predefined kind; empty for a user's kind or a value out of
// range.
std::string LibelleTypeInterventionInfirmerie(
    TypeOrigineCreationTypeInterventionInfirmerie AOrigine);

// Declares the resource texts of the predefined kinds.
void EnregistrerChainesTypeInterventionInfirmerie();

}  // namespace calvane
