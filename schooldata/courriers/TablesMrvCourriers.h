#pragma once

// The stored tables of the letters, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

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

struct TTablesMrvCourriers {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiLettreEnvoyee>(2330, "LETTREENVOYEE",
                                               {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiLettreType>(2320, "LETTRETYPE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiSMSType>(3440, "SMSTYPE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiSMSEnvoye>(3610, "SMSENVOYE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiSignature>(1370, "SIGNATURE", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiMailType>(610, "MAILTYPE", TypeVersion{20, 0, 0, 0});
  }
};

}  // namespace calvane
