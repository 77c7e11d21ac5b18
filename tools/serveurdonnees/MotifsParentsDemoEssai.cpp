#include "tools/serveurdonnees/MotifsParentsDemoEssai.h"

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/EnfantsDeSaisieEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServicesVieScolaireDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerMotifParentDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  auto& absences = TableDeBase<TXiAbsenceEleve>(*base);
  const uint32_t absence =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Absence"), absences, cryptage->get());
  const uint32_t motif =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "MotifParent"),
                         TableDeBase<TXiMotifAbsenceEleve>(*base), cryptage->get());
  if (absence == 0 || motif == 0) return std::nullopt;
  // A parent gives the reasons of his own children's absences only.
  if (!EnfantDuParentDeSaisieEssai(ARacine, *base, cryptage->get(), absences.NumeroEleve(absence)))
    return std::nullopt;

  IServiceAbsenceEleve* service = ServiceAbsenceEleveDemo();
  if (!service) return std::nullopt;
  const TChangementsVieScolaireDemo avant;
  DansTransactionDemo(*base, [&] { service->ModifierMotifParent(absence, motif); });
  return avant.Commandes();
}

}  // namespace calvane
