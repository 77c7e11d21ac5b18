#pragma once

// The symptoms that the infirmary records; seven are predefined.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeOrigineCreationSymptomeMedical : uint8_t {
  OCSM_Utilisateur,
  OCSM_Pre_Brulure,
  OCSM_Pre_Coupure,
  OCSM_Pre_Fievre,
  OCSM_Pre_Foulure,
  OCSM_Pre_MauxDeTete,
  OCSM_Pre_MauxDeVentre,
  OCSM_Pre_MembreCasse
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationSymptomeMedical, OCSM_Utilisateur, OCSM_Pre_Brulure,
                    OCSM_Pre_Coupure, OCSM_Pre_Fievre, OCSM_Pre_Foulure, OCSM_Pre_MauxDeTete,
                    OCSM_Pre_MauxDeVentre, OCSM_Pre_MembreCasse)

struct TypeSymptomeMedical {
  uint32_t Ident = 0;
  TypeOrigineCreationSymptomeMedical OrigineCreation = OCSM_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeSymptomeMedical, (), (Ident, OrigineCreation, Libelle))

class TXiSymptomeMedical : public TXiMrv<TypeSymptomeMedical> {
  CALVANE_CLASSE(TXiSymptomeMedical, TXiMrv<TypeSymptomeMedical>)
};

void EnregistrerTableMrv_SymptomeMedical(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
