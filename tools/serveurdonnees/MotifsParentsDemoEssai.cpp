#include "tools/serveurdonnees/MotifsParentsDemoEssai.h"

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EnfantsDeSaisieEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServicesVieScolaireDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// A lateness entered with its reason: the reasons are the lateness reasons', and the changes
// are told as the lateness table's.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerMotifParentRetard(
    const boost::json::object& ARacine, TBaseXiMrv& ABase, TCryptageXml* ACryptage) {
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  auto& retards = TableDeBase<TXiRetard>(ABase);
  const uint32_t retard =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Absence"), retards, ACryptage);
  const uint32_t motif = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "MotifParent"),
                                            TableDeBase<TXiMotifRetard>(ABase), ACryptage);
  if (retard == 0 || motif == 0) return std::nullopt;
  // A parent gives the reasons of his own children's lateness only.
  if (!EnfantDuParentDeSaisieEssai(ARacine, ABase, ACryptage, retards.Donnees(retard).NumeroEleve))
    return std::nullopt;
  IServiceRetard* service = ServiceRetardDemo();
  if (!service) return std::nullopt;
  const TChangementsLignesDemo avant({&retards});
  DansTransactionDemo(ABase, [&] { service->ModifierMotifParent(retard, motif); });
  return avant.Commandes();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerMotifParentDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  int64_t genre = KGenreAbsenceMotifParent;
  if (const boost::json::object* evenement = TJSONUtilitaire::GetObjet(donnees, "Absence");
      evenement && evenement->contains("G") && !TJSONUtilitaire::GetInteger(evenement, "G", genre))
    return std::nullopt;
  if (genre == KGenreRetardMotifParent)
    return AppliquerMotifParentRetard(ARacine, *base, cryptage->get());
  if (genre != KGenreAbsenceMotifParent) return std::nullopt;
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
