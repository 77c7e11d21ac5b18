#pragma once

// The stored tables of the letters, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvCourriers) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_MailType.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvCourriers(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiLettreEnvoyee>("LETTREENVOYEE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiLettreType>("LETTRETYPE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSMSType>("SMSTYPE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSMSEnvoye>("SMSENVOYE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSignature>("SIGNATURE", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiMailType>("MAILTYPE", TypeVersion{20, 0, 0, 0});
}

void EnregistrerTablesMrvCourriers(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
