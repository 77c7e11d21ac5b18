/*
 * Reads the quiz run attached to an assessment and stores it. LireExecutionQCMDevoirDemo resolves
 * the quiz and dates without changing anything, and EnregistrerExecutionQCMDevoirDemo later
 * creates or updates the assessment's single run from that result. Unreadable input gives an empty
 * result, while a readable request that breaks a rule throws ERefusSaisieDemo with a text for the
 * user.
 */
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

uint32_t QCMDuProfesseurDemo(TBaseXiMrv& ABase, const boost::json::object* AElement,
                             TCryptageXml* ACryptage, uint32_t AProfesseur) {
  auto& qcms = TableDeBase<TXiQCM>(ABase);
  const uint32_t numero = LigneDeSaisieEssai(AElement, qcms, ACryptage);
  if (numero == 0) return 0;
  // A teacher gives his own quizzes: the library's are copied to his before they are run.
  const TypeQCM& qcm = qcms.Donnees(numero);
  // A service without a teacher gives 0 here and is refused outright, so it can never match a quiz
  // whose owner number is 0.
  if (AProfesseur == 0 || qcm.GenreProprietaire != GPQ_Professeur ||
      qcm.NumeroProprietaire != AProfesseur)
    throw ERefusSaisieDemo("Ce QCM n'est pas l'un de vos QCM.");
  return numero;
}

std::optional<TExecutionQCMDevoirDemo> LireExecutionQCMDevoirDemo(
    TBaseXiMrv& ABase, const boost::json::object* AExecution, TCryptageXml* ACryptage,
    uint32_t AService) {
  if (!AExecution) return std::nullopt;
  TExecutionQCMDevoirDemo execution;
  // Both dates are required, and a value of 0 or less counts as absent.
  if (!TJSONUtilitaire::GetDateTime(AExecution, "DateDebutPublication", false, execution.Debut) ||
      !TJSONUtilitaire::GetDateTime(AExecution, "DateFinPublication", false, execution.Fin) ||
      execution.Debut <= 0 || execution.Fin <= 0)
    return std::nullopt;
  // The owner is checked against the teacher of the service AService, not against the connected
  // user.
  execution.QCM =
      QCMDuProfesseurDemo(ABase, TJSONUtilitaire::GetObjet(AExecution, "QCM"), ACryptage,
                          TableDeBase<TXiService>(ABase).Donnees(AService).NumeroProfesseur);
  if (execution.QCM == 0) return std::nullopt;
  // Equal dates pass; only an end strictly before the start is refused.
  if (execution.Fin < execution.Debut)
    throw ERefusSaisieDemo("La fin de la publication du QCM précède son début.");
  return execution;
}

void EnregistrerExecutionQCMDevoirDemo(TBaseXiMrv& ABase, const TExecutionQCMDevoirDemo& AExecution,
                                       uint32_t ADevoir) {
  TRef<IServiceExecutionQCM> service = ServiceListeCliente<IServiceExecutionQCM>(ABase);
  // The base's own service is the fallback when the client list offers none.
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
  // Works on a copy of the stored row, so the fields other than the quiz and the two dates go back
  // unchanged.
  TypeExecutionQCM execution = executions.Donnees(existante);
  execution.NumeroQCM = AExecution.QCM;
  execution.DateDebutPublication = AExecution.Debut;
  execution.DateFinPublication = AExecution.Fin;
  try {
    // Only the locked-quiz error becomes a refusal the user can read; other exceptions go on to
    // the caller.
    service->Modifier(existante, execution);
  } catch (const EErreurQCMVerrouille&) {
    throw ERefusSaisieDemo("Modification impossible.\r\nDes élèves ont déjà répondu.");
  }
}

}  // namespace calvane
