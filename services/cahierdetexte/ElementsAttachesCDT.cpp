/*
 * Copies, deletes or lists what depends on a homework-book element by reading the link tables
 * directly and sending the writes to the service that owns the rows. Quiz runs are reached through
 * the element's entry links, while documents and progression links are found from the element's
 * kind and number. Several tables may be missing from a base, in which case the functions
 * concerned do nothing. The functions that read entry links need those links to be still in place,
 * so they have to be called before the links are deleted.
 */
#include "services/cahierdetexte/ElementsAttachesCDT.h"

#include <algorithm>

#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ServiceMrv_RelationDocumentJointTAF.h"
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgressionElement.h"
#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "storage/tables/cahierdetexte/ServiceDocumentJoint.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Link 0 is skipped, and a base without the run table gives an empty list. The result is sorted
// with duplicates removed, so its first item is the lowest run number, which CopierExecutionsQCM
// relies on for a homework.
std::vector<uint32_t> ExecutionsDeLiens(TBaseXi& ABase, std::span<const uint32_t> ALiens) {
  std::vector<uint32_t> executions;
  auto* table = TableDeBaseSiPresente<TXiExecutionQCM>(ABase);
  if (!table) return executions;
  for (const uint32_t lien : ALiens)
    if (lien != 0)
      for (const uint32_t execution : table->ExecutionsDeRelationCDTElement(lien))
        executions.push_back(execution);
  std::sort(executions.begin(), executions.end());
  executions.erase(std::unique(executions.begin(), executions.end()), executions.end());
  return executions;
}

}  // namespace

void SupprimerExecutionsQCMDeLiens(TBaseXi& ABase, std::span<const uint32_t> ALiens) {
  const std::vector<uint32_t> executions = ExecutionsDeLiens(ABase, ALiens);
  if (!executions.empty())
    ServiceListeCliente<IServiceExecutionQCM>(ABase)->SupprimerTableau(executions,
                                                                       OOT_AnnulerSiErreur);
}

void CopierExecutionsQCM(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement,
                         uint32_t ANouveauLien) {
  auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(ABase);
  std::vector<uint32_t> sources;
  // The new link already belongs to the element when it shows up in this list, and it must not
  // serve as a source for itself.
  for (const uint32_t lien : liens.RelationsDElement(AGenre, AElement))
    if (lien != ANouveauLien) sources.push_back(lien);
  std::vector<uint32_t> executions;
  if (AGenre == tGECDT_ContenuDeCours) {
    executions = ExecutionsDeLiens(ABase, sources);
  } else {
    // The search stops at the first link that has runs and takes its lowest number. With link 4
    // having none and link 7 having runs 12 and 9, run 9 alone is repeated.
    for (const uint32_t lien : sources) {
      const std::vector<uint32_t> siennes = ExecutionsDeLiens(ABase, {&lien, 1});
      if (siennes.empty()) continue;
      executions.push_back(siennes.front());
      break;
    }
  }
  if (executions.empty()) return;
  auto& table = TableDeBase<TXiExecutionQCM>(ABase);
  const TRef<IServiceExecutionQCM> service = ServiceListeCliente<IServiceExecutionQCM>(ABase);
  for (const uint32_t numero : executions) {
    TypeExecutionQCM q;
    if (!table.LireArticleSiExistant(numero, q)) continue;
    uint32_t cree = 0;
    service->Creer(q.NumeroQCM, q.DateDebutPublication, q.DateFinPublication, q.ModeQuestionnaire,
                   q.AutoriserLaNavigation, q.ModeDiffusionCorrige, q.DureeMaxQCM,
                   q.MelangerLesQuestions, q.MelangerLesReponses, q.RessentiRepondant,
                   q.NombreQuestionsSoumises, q.PublierCorrige, 0, ANouveauLien, cree);
  }
}

// Number 0 is dropped and the order of first appearance is kept: 5, 0, 3, 5 attaches 5 then 3.
// With no copy to attach to, nothing is done.
void CopierDocuments(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement,
                     uint32_t ACopie) {
  auto* liens = TableDeBaseSiPresente<TXiRelationDocumentJointTAF>(ABase);
  if (!liens || ACopie == 0) return;
  std::vector<uint32_t> documents = liens->DocumentsDElement(AGenre, AElement);
  documents.erase(std::remove(documents.begin(), documents.end(), 0u), documents.end());
  std::vector<uint32_t> uniques;
  for (const uint32_t document : documents)
    if (std::find(uniques.begin(), uniques.end(), document) == uniques.end())
      uniques.push_back(document);
  if (uniques.empty()) return;
  const TRef<IServiceRelationDocumentJointTAF> service =
      ServiceListeCliente<IServiceRelationDocumentJointTAF>(ABase);
  for (const uint32_t document : uniques) {
    uint32_t cree = 0;
    service->Creer(document, AGenre, ACopie, cree);
  }
}

void SupprimerDocumentsDElement(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement,
                                bool ASuppressionFichierExterne) {
  auto* liens = TableDeBaseSiPresente<TXiRelationDocumentJointTAF>(ABase);
  if (!liens) return;
  for (const uint32_t lien : liens->RelationsDElement(AGenre, AElement)) {
    // The row is read again because a deletion made earlier in this loop may have taken the link
    // with it.
    TypeRelationDocumentJointTAF ligne;
    if (!liens->LireArticleSiExistant(lien, ligne) || ligne.NumeroDocumentJoint == 0) continue;
    // The count is taken afresh at each turn and covers links from other elements too. Above one,
    // the document is still needed elsewhere and must survive; at one, this link is the last and
    // the document itself is deleted.
    if (liens->RelationsDeDocument(ligne.NumeroDocumentJoint).size() > 1)
      ServiceListeCliente<IServiceRelationDocumentJointTAF>(ABase)->Supprimer(lien, false);
    else
      ServiceListeCliente<IServiceDocumentJoint>(ABase)->Supprimer(
          ligne.NumeroDocumentJoint, ASuppressionFichierExterne, false);
  }
}

void SupprimerLiensProgressionDElement(TBaseXi& ABase, TypeGenreElementCDT AGenre,
                                       uint32_t AElement) {
  auto* liens = TableDeBaseSiPresente<TXiRelationDossierProgressionElement>(ABase);
  if (!liens) return;
  // This table takes the element before the kind, the reverse of the other link tables used here.
  const std::vector<uint32_t> siens = liens->RelationsDElement(AElement, AGenre);
  if (!siens.empty())
    ServiceListeCliente<IServiceRelationDossierProgressionElement>(ABase)->SupprimerTableau(
        siens, OOT_AnnulerSiErreur);
}

std::vector<uint32_t> CahiersDUnSeulElement(TBaseXi& ABase, std::span<const uint32_t> ALiens) {
  auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(ABase);
  std::vector<uint32_t> cahiers;
  for (const uint32_t lien : ALiens) {
    const uint32_t cahier = liens.Donnees(lien).NumeroCahierDeTexte;
    // Contents and homeworks are counted together: one content and no homework makes 1 and the
    // entry is listed, one of each makes 2 and it is not. Once the link itself is deleted the
    // count would be 0, so the call has to come first.
    if (liens.RelationsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours).size() +
                liens.RelationsDeCahierDeTexte(cahier, tGECDT_TravailAFaire).size() ==
            1 &&
        std::find(cahiers.begin(), cahiers.end(), cahier) == cahiers.end())
      cahiers.push_back(cahier);
  }
  return cahiers;
}

}  // namespace calvane
