/*
 * Adds and removes medical items in the file of a parent's child. The pupil's row is read first
 * and checked to be a child of the connected parent, then the two lists of items are turned into
 * row numbers. One call of the service inside a transaction applies both lists, and the changed
 * rows are returned as command packets.
 */
#include "tools/serveurdonnees/InfosMedicalesDemoEssai.h"

#include <string_view>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/viescolaire/ServiceRelationDossierInfoMedical.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EnfantsDeSaisieEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// The items an array of the entry names; false when one names none or the array is too long.
bool LireInfos(const boost::json::object* ADonnees, std::string_view ANom, TXiInfoMedicale& AInfos,
               TCryptageXml* ACryptage, std::vector<uint32_t>& ANumeros) {
  // A list left out counts as an empty one, since an entry may only add or only remove. A member
  // that is there without being an array is refused below.
  if (!ADonnees || !ADonnees->contains(ANom)) return true;
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(ADonnees, ANom);
  // The limit holds for each list by itself: 200 items pass and 201 are refused.
  if (!liste || liste->size() > KMaxInfosMedicalesDemo) return false;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    const uint32_t info = LigneDeSaisieEssai(element, AInfos, ACryptage);
    if (info == 0) return false;
    ANumeros.push_back(info);
  }
  // Refuses a list when fewer objects were read than it has elements: two elements of which one is
  // a bare number would give one row number against a size of 2. ANumeros must therefore be empty
  // on entry.
  return ANumeros.size() == liste->size();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerInfosMedicalesDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  auto& eleves = TableDeBase<TXiEleve>(*base);
  const uint32_t eleve =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Eleve"), eleves, cryptage->get());
  // A parent files the items of his own children only.
  if (!EnfantDuParentDeSaisieEssai(ARacine, *base, cryptage->get(), eleve)) return std::nullopt;
  auto& infos = TableDeBase<TXiInfoMedicale>(*base);
  std::vector<uint32_t> ajouts, retraits;
  // The order counts: both lists must be filled before they are tested for being empty. An entry
  // that neither adds nor removes an item is refused, and no transaction is opened for it.
  if (!LireInfos(donnees, "InfosMedicalesAAjouter", infos, cryptage->get(), ajouts) ||
      !LireInfos(donnees, "InfosMedicalesAEnlever", infos, cryptage->get(), retraits) ||
      (ajouts.empty() && retraits.empty()))
    return std::nullopt;

  // The pupils' table is watched beside the medical files and their links to items, so a change to
  // the pupil's own row is told as well.
  TChangementsLignesDemo lignes({&TableDeBase<TXiDossierMedical>(*base), &eleves,
                                 &TableDeBase<TXiRelationDossierInfoMedical>(*base)});
  DansTransactionDemo(*base, [&] {
    const TRef<IServiceRelationDossierInfoMedical> service =
        ServiceListeCliente<IServiceRelationDossierInfoMedical>(*base);
    if (!service) throw Exception("Service des informations médicales absent");
    // Both lists go in a single call and as they were read: an item named twice, or in both lists,
    // is not filtered out here.
    service->ModifierInfosMedicalesDeLEleve(eleve, ajouts, retraits, OOT_AnnulerSiErreur);
  });
  return lignes.Commandes();
}

}  // namespace calvane
