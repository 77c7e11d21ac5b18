/*
 * Builds the list of service modalities on TXiListePredefinie, with OCMS_Pre_MiTemps as the bound
 * of the predefined origins.
 */
#pragma once

// Service modalities of a teacher: full time, shared, half time.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/modalites/XiListePredefinie.h"

namespace calvane {

// OCMS_Utilisateur must stay at 0, outside the predefined range 1 to 3: a row of origin 3 can be
// neither changed nor deleted, one of origin 0 can.
enum TypeOrigineCreationModaliteService : uint8_t {
  OCMS_Utilisateur,
  OCMS_Pre_TempsPlein,
  OCMS_Pre_TempsPartage,
  OCMS_Pre_MiTemps
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationModaliteService, OCMS_Utilisateur, OCMS_Pre_TempsPlein,
                    OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps)

struct TypeModaliteService {
  uint32_t Ident = 0;
  TypeOrigineCreationModaliteService OrigineCreation = OCMS_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeModaliteService, (), (Ident, OrigineCreation, Libelle))

using TXiModaliteService_Base = TXiListePredefinie<TypeModaliteService, OCMS_Pre_MiTemps>;

class TXiModaliteService : public TXiModaliteService_Base {
  CALVANE_CLASSE(TXiModaliteService, TXiModaliteService_Base)
};

}  // namespace calvane
