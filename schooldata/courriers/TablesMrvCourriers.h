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
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvCourriers(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiLettreEnvoyee>(2330, "LETTREENVOYEE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiLettreType>(2320, "LETTRETYPE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSMSType>(3440, "SMSTYPE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSMSEnvoye>(3610, "SMSENVOYE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSignature>(1370, "SIGNATURE", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiMailType>(610, "MAILTYPE", TypeVersion{20, 0, 0, 0});
}

void EnregistrerTablesMrvCourriers(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
