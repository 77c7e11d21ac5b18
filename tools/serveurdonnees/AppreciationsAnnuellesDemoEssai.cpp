/*
 * Brings the yearly appraisals of a list to the texts given, one key at a time, through the base's
 * service. It opens no transaction and gathers no commands: both are left to the caller, which
 * must already be inside its transaction.
 */
#include "tools/serveurdonnees/AppreciationsAnnuellesDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

void EcrireAppreciationsAnnuellesDemo(
    TBaseXiMrv& ABase, const std::vector<TAppreciationAnnuelleDemo>& AAppreciations) {
  // An empty list returns before the service is looked for, so it cannot raise for a missing one.
  if (AAppreciations.empty()) return;
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(ABase);
  const TRef<IServiceAppreciationAnnuelle> service =
      ServiceListeCliente<IServiceAppreciationAnnuelle>(ABase);
  if (!service) throw Exception("Service des appréciations annuelles absent");
  for (const TAppreciationAnnuelleDemo& appreciation : AAppreciations) {
    const uint32_t existante = annuelles.ChercherAppreciationAnnuelle(
        appreciation.Eleve, appreciation.Niveau, appreciation.MetaMatiere, appreciation.Service);
    // The row found and the text decide together: a row with no text is deleted, a row with text
    // is relabelled, a text without a row makes one, and neither leaves the table alone.
    if (existante != 0 && appreciation.Texte.empty())
      service->Supprimer(existante);
    else if (existante != 0)
      service->ModifierLibelle(existante, appreciation.Texte);
    else if (!appreciation.Texte.empty()) {
      uint32_t creee = 0;
      service->Creer(appreciation.Eleve, appreciation.MetaMatiere, appreciation.Niveau,
                     appreciation.Service, appreciation.Texte, creee);
    }
  }
}

}  // namespace calvane
