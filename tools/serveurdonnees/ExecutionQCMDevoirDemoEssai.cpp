#include "tools/serveurdonnees/ExecutionQCMDevoirDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/RefusSaisieDemoEssai.h"
#include "tools/serveurdonnees/ServiceDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

std::optional<TExecutionQCMDevoirDemo> LireExecutionQCMDevoirDemo(
    TBaseXiMrv& ABase, const boost::json::object* AExecution, TCryptageXml* ACryptage,
    uint32_t AService) {
  if (!AExecution) return std::nullopt;
  auto& qcms = TableDeBase<TXiQCM>(ABase);
  TExecutionQCMDevoirDemo execution;
  execution.QCM = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(AExecution, "QCM"), qcms, ACryptage);
  if (execution.QCM == 0 ||
      !TJSONUtilitaire::GetDateTime(AExecution, "DateDebutPublication", false, execution.Debut) ||
      !TJSONUtilitaire::GetDateTime(AExecution, "DateFinPublication", false, execution.Fin) ||
      execution.Debut <= 0 || execution.Fin <= 0)
    return std::nullopt;
  // A teacher gives his own quizzes: the library's are copied to his before they are run.
  const TypeQCM& qcm = qcms.Donnees(execution.QCM);
  const uint32_t professeur = TableDeBase<TXiService>(ABase).Donnees(AService).NumeroProfesseur;
  if (qcm.GenreProprietaire != GPQ_Professeur || qcm.NumeroProprietaire != professeur)
    throw ERefusSaisieDemo("Ce QCM n'est pas l'un de vos QCM.");
  if (execution.Fin < execution.Debut)
    throw ERefusSaisieDemo("La fin de la publication du QCM précède son début.");
  return execution;
}

void EnregistrerExecutionQCMDevoirDemo(TBaseXiMrv& ABase, const TExecutionQCMDevoirDemo& AExecution,
                                       uint32_t ADevoir) {
  TRef<IServiceExecutionQCM> service = ServiceListeCliente<IServiceExecutionQCM>(ABase);
  if (!service) service = TRef<IServiceExecutionQCM>(ServiceDemoGarde<TServiceExecutionQCM>(ABase));
  if (!service) throw Exception("Service des exécutions de QCM absent");
  auto& executions = TableDeBase<TXiExecutionQCM>(ABase);
  const uint32_t existante = executions.ExecutionDeDevoir(ADevoir);
  if (existante == 0) {
    uint32_t creee = 0;
    service->CreerDefault(AExecution.QCM, AExecution.Debut, AExecution.Fin, MQZ_NoteDevoir, ADevoir,
                          0, creee);
    return;
  }
  TypeExecutionQCM execution = executions.Donnees(existante);
  execution.NumeroQCM = AExecution.QCM;
  execution.DateDebutPublication = AExecution.Debut;
  execution.DateFinPublication = AExecution.Fin;
  try {
    service->Modifier(existante, execution);
  } catch (const EErreurQCMVerrouille&) {
    throw ERefusSaisieDemo("Modification impossible.\r\nDes élèves ont déjà répondu.");
  }
}

}  // namespace calvane
