/*
 * Runs the school-life services on the kept demonstration base and works out which table commands
 * describe what has changed in it. The service functions share one lazily built set, and return
 * null while the base or its image is missing. The change tracker works in two steps: its
 * constructor records five tables as they stand, then Commandes compares that record with the live
 * tables and returns deletions, creations and modifications in an order that respects the links
 * between rows. It must therefore be constructed before the changes it is to report.
 */
#include "tools/serveurdonnees/ServicesVieScolaireDemoEssai.h"

#include <memory>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceRepas.h"
#include "services/viescolaire/ImplServiceMrv_ControleDemiPension.h"
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"
#include "services/viescolaire/ImplServiceMrv_SuiviAbsenceRetard.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"

namespace calvane {

namespace {

// Members are destroyed in reverse order, so the references below are released before the list
// declared ahead of them. Keep the list first.
struct TServicesDemo {
  // Their list when the base has none of its own.
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceAbsenceEleve> Absences;
  TRef<TServiceSuiviAbsenceRetard> Suivis;
  TRef<TServiceAbsenceRepas> Repas;
  TRef<TServiceControleDemiPension> Controles;
  TRef<TServiceRetard> Retards;
  TRef<TServicePassageInfirmerie> Passages;
};

// The set is made on the first call that finds both base and image; a call that finds either
// missing leaves the pointer empty, so the next one tries again.
TServicesDemo* ServicesDemo() {
  static std::unique_ptr<TServicesDemo> services;
  if (services) return services.get();
  TBaseXiMrv* base = BaseDemoGardee();
  TRuzBase* image = ImageBaseDemoGardee();
  if (!base || !image) return nullptr;
  // All six registrations run before the first service is created, and once only, since the early
  // return above skips them afterwards.
  EnregistrerServiceAbsenceEleve();
  EnregistrerServiceSuiviAbsenceRetard();
  EnregistrerServiceAbsenceRepas();
  EnregistrerServiceControleDemiPension();
  EnregistrerServiceRetard();
  EnregistrerServicePassageInfirmerie();
  // The set has to exist before the list is chosen, because its own Liste may be the one used and
  // is passed by reference. Being on the heap, it keeps the same address.
  services = std::make_unique<TServicesDemo>();
  TListeProxiesServicesInvocables& liste = ListeServicesDemo(*base, services->Liste);
  services->Absences = TServiceInvocable::CreerService<TServiceAbsenceEleve>(liste, *image, *base);
  services->Suivis =
      TServiceInvocable::CreerService<TServiceSuiviAbsenceRetard>(liste, *image, *base);
  services->Repas = TServiceInvocable::CreerService<TServiceAbsenceRepas>(liste, *image, *base);
  services->Controles =
      TServiceInvocable::CreerService<TServiceControleDemiPension>(liste, *image, *base);
  services->Retards = TServiceInvocable::CreerService<TServiceRetard>(liste, *image, *base);
  services->Passages =
      TServiceInvocable::CreerService<TServicePassageInfirmerie>(liste, *image, *base);
  return services.get();
}

std::optional<std::vector<uint8_t>> Commande(const TXiClientServeur_& ATable, uint8_t AGenre,
                                             uint32_t ANumero) {
  return CommandeArticleDemo(ATable, AGenre, ANumero);
}

}  // namespace

// The static set keeps its reference to the service, so the caller receives a plain pointer and
// must not delete it. The three functions below work the same way.
IServiceAbsenceEleve* ServiceAbsenceEleveDemo() {
  TServicesDemo* services = ServicesDemo();
  return services ? services->Absences.get() : nullptr;
}

IServiceRetard* ServiceRetardDemo() {
  TServicesDemo* services = ServicesDemo();
  return services ? services->Retards.get() : nullptr;
}

IServiceSuiviAbsenceRetard* ServiceSuiviAbsenceRetardDemo() {
  TServicesDemo* services = ServicesDemo();
  return services ? services->Suivis.get() : nullptr;
}

IServicePassageInfirmerie* ServicePassageInfirmerieDemo() {
  TServicesDemo* services = ServicesDemo();
  return services ? services->Passages.get() : nullptr;
}

// Without a base the records keep no table, and Commandes then returns an empty list rather than a
// failure. The records point to the live tables, so the base must outlive this object.
TChangementsVieScolaireDemo::TChangementsVieScolaireDemo() {
  if (TBaseXiMrv* base = BaseDemoGardee()) {
    FAbsences = Releve(&TableDeBase<TXiAbsenceEleve>(*base));
    FRetards = Releve(&TableDeBase<TXiRetard>(*base));
    FSuivis = Releve(&TableDeBase<TXiSuiviAbsenceRetard>(*base));
    FRepas = Releve(&TableDeBase<TXiAbsenceRepas>(*base));
    FPassages = Releve(&TableDeBase<TXiPassageInfirmerie>(*base));
  }
}

// Writes, for each existing row, the commands that would delete it and modify it as it stands now.
// The deletion has to be prepared here, since the row can no longer be read once it is gone. A
// command that can't be written stays empty, which matters later only if it is needed.
TChangementsVieScolaireDemo::TTableAvant TChangementsVieScolaireDemo::Releve(
    TXiClientServeur_* ATable) {
  TTableAvant avant;
  avant.Table = ATable;
  for (const uint32_t numero : ATable->ListeNumeros()) {
    if (!ATable->ArticleExiste(numero)) continue;
    TLigneAvant ligne;
    if (auto suppression = Commande(*ATable, TRuzXiClientServeur_::kSuppression, numero))
      ligne.Suppression = std::move(*suppression);
    if (auto modification = Commande(*ATable, TRuzXiClientServeur_::kModification, numero))
      ligne.Modification = std::move(*modification);
    // Rows are filed by ident, not by number, and both later comparisons look them up that way.
    avant.Lignes.emplace(ATable->IdentDeNumero(numero), std::move(ligne));
  }
  return avant;
}

// A recorded row counts as deleted when its ident gives number 0 or a number whose row no longer
// exists. On false, ACommandes may already hold the deletions found before the failure.
bool TChangementsVieScolaireDemo::AjouterSuppressions(
    const TTableAvant& AAvant, std::vector<std::vector<uint8_t>>& ACommandes) {
  if (!AAvant.Table) return true;
  for (const auto& [ident, ligne] : AAvant.Lignes) {
    const uint32_t numero = AAvant.Table->NumeroDIdent(ident);
    if (numero != 0 && AAvant.Table->ArticleExiste(numero)) continue;
    if (ligne.Suppression.empty()) return false;
    ACommandes.push_back(ligne.Suppression);
  }
  return true;
}

// Sorts the live rows by ident. With A and B recorded and B and C present now, C gets a creation,
// B a modification if it changed, and A is left to AjouterSuppressions.
bool TChangementsVieScolaireDemo::AjouterCreationsEtModifications(
    const TTableAvant& AAvant, std::vector<std::vector<uint8_t>>& ACommandes) {
  if (!AAvant.Table) return true;
  for (const uint32_t numero : AAvant.Table->ListeNumeros()) {
    if (!AAvant.Table->ArticleExiste(numero)) continue;
    const auto avant = AAvant.Lignes.find(AAvant.Table->IdentDeNumero(numero));
    if (avant == AAvant.Lignes.end()) {
      auto creation = Commande(*AAvant.Table, TRuzXiClientServeur_::kCreation, numero);
      if (!creation) return false;
      ACommandes.push_back(std::move(*creation));
      continue;
    }
    auto modification = Commande(*AAvant.Table, TRuzXiClientServeur_::kModification, numero);
    if (!modification) return false;
    // Changes are found by comparing whole commands byte for byte, so an untouched row sends
    // nothing. A row whose earlier command was empty is sent as modified.
    if (*modification != avant->second.Modification) ACommandes.push_back(std::move(*modification));
  }
  return true;
}

// Compares without updating the record, so a second call reports the same changes again, plus
// later ones. A failure on absences or late arrivals gives up the whole result, unlike one on the
// three other tables.
std::optional<std::vector<std::vector<uint8_t>>> TChangementsVieScolaireDemo::Commandes() const {
  std::vector<std::vector<uint8_t>> commandes;
  // The follow-ups' and meals' tables the image may not keep: their changes are then left out.
  auto annexes = [&](const TTableAvant& AAvant, bool ASuppressions) {
    // Commands gather in a separate list first, so that a failure halfway adds none of them
    // instead of a part.
    std::vector<std::vector<uint8_t>> suite;
    const bool ecrites = ASuppressions ? AjouterSuppressions(AAvant, suite)
                                       : AjouterCreationsEtModifications(AAvant, suite);
    if (ecrites)
      for (auto& commande : suite) commandes.push_back(std::move(commande));
  };
  annexes(FSuivis, true);
  annexes(FRepas, true);
  annexes(FPassages, true);
  // A follow-up names its event: it goes before it and comes after it.
  if (!AjouterSuppressions(FAbsences, commandes) || !AjouterSuppressions(FRetards, commandes) ||
      !AjouterCreationsEtModifications(FAbsences, commandes) ||
      !AjouterCreationsEtModifications(FRetards, commandes))
    return std::nullopt;
  // Second pass for the same three tables, now that the absences and late arrivals they may refer
  // to have been created. It succeeds or fails apart from the deletion pass.
  annexes(FSuivis, false);
  annexes(FRepas, false);
  annexes(FPassages, false);
  return commandes;
}

}  // namespace calvane
