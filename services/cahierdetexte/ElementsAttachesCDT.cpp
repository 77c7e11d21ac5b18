#include "services/cahierdetexte/ElementsAttachesCDT.h"

#include <algorithm>
#include <string>

#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

[[noreturn]] void Refuser(const std::string& AOperation) {
  throw EOperationNonApplicable("Opération non applicable : " + AOperation);
}

bool AvecExecutions(TBaseXi& ABase, std::span<const uint32_t> ALiens) {
  auto* executions = TableDeBaseSiPresente<TXiExecutionQCM>(ABase);
  if (!executions) return false;
  for (const uint32_t lien : ALiens)
    if (lien != 0 && !executions->ExecutionsDeRelationCDTElement(lien).empty()) return true;
  return false;
}

bool AvecDocuments(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement) {
  auto* documents = TableDeBaseSiPresente<TXiRelationDocumentJointTAF>(ABase);
  return documents && !documents->DocumentsDElement(AGenre, AElement).empty();
}

}  // namespace

void SupprimerExecutionsQCMDeLiens(TBaseXi& ABase, std::span<const uint32_t> ALiens) {
  if (AvecExecutions(ABase, ALiens)) Refuser("IServiceExecutionQCM.SupprimerTableau");
}

void VerifierCopieSansExecutionsNiDocuments(TBaseXi& ABase, TypeGenreElementCDT AGenre,
                                            uint32_t AElement) {
  auto* liens = TableDeBaseSiPresente<TXiRelationCahierDeTexteElement>(ABase);
  if (liens && AvecExecutions(ABase, liens->RelationsDElement(AGenre, AElement)))
    Refuser("IServiceExecutionQCM.Creer");
  if (AvecDocuments(ABase, AGenre, AElement)) Refuser("IServiceRelationDocumentJointTAF.Creer");
}

void SupprimerDocumentsDElement(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement) {
  if (AvecDocuments(ABase, AGenre, AElement)) Refuser("IServiceDocumentJoint.Supprimer");
}

void SupprimerLiensProgressionDElement(TBaseXi& ABase, TypeGenreElementCDT AGenre,
                                       uint32_t AElement) {
  auto* liens = TableDeBaseSiPresente<TXiRelationDossierProgressionElement>(ABase);
  if (liens && !liens->RelationsDElement(AElement, AGenre).empty())
    Refuser("IServiceRelationDossierProgressionElement.SupprimerTableau");
}

std::vector<uint32_t> CahiersDUnSeulElement(TBaseXi& ABase, std::span<const uint32_t> ALiens) {
  auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(ABase);
  std::vector<uint32_t> cahiers;
  for (const uint32_t lien : ALiens) {
    const uint32_t cahier = liens.Donnees(lien).NumeroCahierDeTexte;
    if (liens.RelationsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours).size() +
                liens.RelationsDeCahierDeTexte(cahier, tGECDT_TravailAFaire).size() ==
            1 &&
        std::find(cahiers.begin(), cahiers.end(), cahier) == cahiers.end())
      cahiers.push_back(cahier);
  }
  return cahiers;
}

}  // namespace calvane
