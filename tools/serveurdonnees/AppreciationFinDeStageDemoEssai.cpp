#include "tools/serveurdonnees/AppreciationFinDeStageDemoEssai.h"

#include <algorithm>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/stages/ServiceRelationStageProfesseur.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationFinDeStageDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeProfesseurDemo> entree = LireEntreeProfesseurDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv& base = *entree->Base;

  // Every value is read before anything changes.
  const uint32_t stage = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree->Donnees, "Stage"),
                                            TableDeBase<TXiStage>(base), entree->Cryptage.get());
  std::string appreciation;
  if (stage == 0 || !TJSONUtilitaire::GetString(entree->Donnees, "Appreciation", 0, appreciation))
    return std::nullopt;
  const auto caracteres = std::count_if(appreciation.begin(), appreciation.end(), [](char AOctet) {
    return (static_cast<unsigned char>(AOctet) & 0xC0) != 0x80;
  });
  if (caracteres > KLongueurMaxAppreciationStageDemo) return std::nullopt;
  // His own appraisal, of an internship he follows.
  auto& professeurs = TableDeBase<TXiRelationStageProfesseur>(base);
  uint32_t lien = 0;
  for (const uint32_t numero : professeurs.ListeNumeros().Items()) {
    const TypeRelationStageProfesseur& relation = professeurs.Donnees(numero);
    if (relation.NumeroStage == stage && relation.NumeroProfesseur == entree->Professeur)
      lien = numero;
  }
  if (lien == 0) return std::nullopt;

  TChangementsLignesDemo lignes({&professeurs});
  DansTransactionDemo(base, [&] {
    const TRef<IServiceRelationStageProfesseur> service =
        ServiceListeCliente<IServiceRelationStageProfesseur>(base);
    if (!service) throw Exception("Service des professeurs des stages absent");
    service->ModifierAppreciation(lien, appreciation);
  });
  return lignes.Commandes();
}

}  // namespace calvane
