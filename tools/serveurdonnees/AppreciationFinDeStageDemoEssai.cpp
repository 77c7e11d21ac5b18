/*
 * Writes one appraisal on the link between an internship and the teacher or tutor connected, not
 * on the internship's own row. The entry is tried as a teacher's, then as a tutor's, and that
 * choice decides which links table is searched and which service writes. The link found from the
 * internship and the user is what gives the right to write: without one the entry ends before any
 * transaction. Two templates hold the steps common to both kinds of link.
 */
#include "tools/serveurdonnees/AppreciationFinDeStageDemoEssai.h"

#include <algorithm>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/stages/ServiceRelationStageMaitreDeStage.h"
#include "services/interfaces/stages/ServiceRelationStageProfesseur.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// The link of the internship AStage to its teacher or tutor AUtilisateur in ALiens (a table of
// rows with NumeroStage and AChamp); 0 when he is none of its.
template <class TTable, class TLigne>
uint32_t LienDuStage(TTable& ALiens, uint32_t AStage, uint32_t AUtilisateur,
                     uint32_t TLigne::*AChamp) {
  // Walks the whole table and stops at the first link that matches both numbers. AChamp is a
  // pointer to the column holding the person's number, so the same loop serves the teachers' and
  // the tutors' links.
  for (const uint32_t numero : ALiens.ListeNumeros().Items()) {
    const TLigne& lien = ALiens.Donnees(numero);
    if (lien.NumeroStage == AStage && lien.*AChamp == AUtilisateur) return numero;
  }
  return 0;
}

// His appraisal through the service ALien's table serves, in one transaction; the commands of
// its row.
template <class IService, class TTable>
std::vector<std::vector<uint8_t>> ModifierAppreciation(TBaseXiMrv& ABase, TTable& ALiens,
                                                       uint32_t ALien,
                                                       const std::string& AAppreciation) {
  // Set on the table before the transaction, so that the commands asked for afterwards cover the
  // change made in it.
  TChangementsLignesDemo lignes({&ALiens});
  DansTransactionDemo(ABase, [&] {
    const TRef<IService> service = ServiceListeCliente<IService>(ABase);
    if (!service) throw Exception("Service des liens des stages absent");
    service->ModifierAppreciation(ALien, AAppreciation);
  });
  std::optional<std::vector<std::vector<uint8_t>>> commandes = lignes.Commandes();
  // By now the service has been called, and returning nothing would tell the caller that the entry
  // was refused; raising keeps the two apart.
  if (!commandes) throw Exception("Lien de stage illisible");
  return *commandes;
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationFinDeStageDemo(
    const boost::json::object& ARacine) {
  std::optional<TEntreeUtilisateurDemo> entree = LireEntreeProfesseurDemo(ARacine);
  // Fixed before the second reading: true means only that the teacher's reading failed, and the
  // entry may still turn out to be no tutor's either.
  const bool tuteur = !entree;
  if (tuteur) entree = LireEntreeMaitreDeStageDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv& base = *entree->Base;

  // Every value is read before anything changes.
  const uint32_t stage = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree->Donnees, "Stage"),
                                            TableDeBase<TXiStage>(base), entree->Cryptage.get());
  std::string appreciation;
  // An empty appraisal is not refused here, since it is how the text is cleared.
  if (stage == 0 || !TJSONUtilitaire::GetString(entree->Donnees, "Appreciation", 0, appreciation))
    return std::nullopt;
  // UTF-8 continuation bytes are left out, so the limit is in characters: 2000 accented letters of
  // two bytes each make 4000 bytes and still pass.
  const auto caracteres = std::count_if(appreciation.begin(), appreciation.end(), [](char AOctet) {
    return (static_cast<unsigned char>(AOctet) & 0xC0) != 0x80;
  });
  if (caracteres > KLongueurMaxAppreciationStageDemo) return std::nullopt;
  // His own appraisal, of an internship he follows or tutors.
  if (tuteur) {
    // The entry names the internship, never the link: the link is found with the connected user's
    // number, so he reaches no colleague's appraisal.
    auto& liens = TableDeBase<TXiRelationStageMaitreDeStage>(base);
    const uint32_t lien = LienDuStage(liens, stage, entree->Utilisateur,
                                      &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage);
    if (lien == 0) return std::nullopt;
    return ModifierAppreciation<IServiceRelationStageMaitreDeStage>(base, liens, lien,
                                                                    appreciation);
  }
  auto& liens = TableDeBase<TXiRelationStageProfesseur>(base);
  const uint32_t lien = LienDuStage(liens, stage, entree->Utilisateur,
                                    &TypeRelationStageProfesseur::NumeroProfesseur);
  if (lien == 0) return std::nullopt;
  return ModifierAppreciation<IServiceRelationStageProfesseur>(base, liens, lien, appreciation);
}

}  // namespace calvane
