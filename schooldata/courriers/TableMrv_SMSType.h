/*
 * Declares the table class of the SMS templates, which adds nothing to TXiSMSTypeCP beyond the
 * class macro, and the enumeration that separates a user's own template from the ones the program
 * supplies.
 */
#pragma once

// The school's SMS templates.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/courriers/TableCP_SMSType.h"

namespace calvane {

// The ordinals follow the order of the names, from 0 for OCSMST_Utilisateur to 15 for
// OCSMST_Pre_PersMotDePasse. A new origin goes at the end: put just after OCSMST_Utilisateur, it
// would turn OCSMST_Pre_RespAbsenceEleve from 1 into 2 for whatever holds the number.
enum TypeOrigineCreationSMSType : uint8_t {
  OCSMST_Utilisateur,
  OCSMST_Pre_RespAbsenceEleve,
  OCSMST_Pre_RespAbsenceEleveOuverte,
  OCSMST_Pre_RespCoursManqueEleve,
  OCSMST_Pre_RespRetardEleve,
  OCSMST_Expl_ProfBonneRentree,
  OCSMST_Pre_RespRetenueEleve,
  OCSMST_Pre_RespTIGEleve,
  OCSMST_Pre_RespExclusionEleve,
  OCSMST_Pre_RespAlerteEleve,
  OCSMST_Pre_RespAbsenceRepasEleve,
  OCSMST_Pre_RespAbsenceInternatEleve,
  OCSMST_Pre_RespRetardEleveCours,
  OCSMST_Pre_ProfMotDePasse,
  OCSMST_Pre_RespMotDePasse,
  OCSMST_Pre_PersMotDePasse
};
// Must name each enumerator again, since one left out still compiles but is absent from the
// described list.
BOOST_DESCRIBE_ENUM(TypeOrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Pre_RespAbsenceEleve,
                    OCSMST_Pre_RespAbsenceEleveOuverte, OCSMST_Pre_RespCoursManqueEleve,
                    OCSMST_Pre_RespRetardEleve, OCSMST_Expl_ProfBonneRentree,
                    OCSMST_Pre_RespRetenueEleve, OCSMST_Pre_RespTIGEleve,
                    OCSMST_Pre_RespExclusionEleve, OCSMST_Pre_RespAlerteEleve,
                    OCSMST_Pre_RespAbsenceRepasEleve, OCSMST_Pre_RespAbsenceInternatEleve,
                    OCSMST_Pre_RespRetardEleveCours, OCSMST_Pre_ProfMotDePasse,
                    OCSMST_Pre_RespMotDePasse, OCSMST_Pre_PersMotDePasse)

class TXiSMSType : public TXiSMSTypeCP {
  CALVANE_CLASSE(TXiSMSType, TXiSMSTypeCP)
};

}  // namespace calvane
