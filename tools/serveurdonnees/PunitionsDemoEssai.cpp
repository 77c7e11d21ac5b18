/*
 * Records whether a pupil did a punishment session, on behalf of the staff member who is
 * connected. The entry is read, the session is found and the member's right to answer for it is
 * checked before the service is even fetched. The service is built on first need and kept for the
 * following entries. The state is then changed in a transaction, and the changes noted on the
 * sessions' table become the packets returned.
 */
#include "tools/serveurdonnees/PunitionsDemoEssai.h"

#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// The punishment-session service of the kept base, as the data server runs it on its copy.
struct TServicesPunitionsDemo {
  // Its list when the base has none of its own.
  TListeProxiesServicesInvocables Liste;
  // Empty until the first successful creation; this is what tells whether the service still has to
  // be made.
  TRef<TServiceProgrammationPunition> Seances;
};

// The static holder lives as long as the process, so the registration and creation below happen
// once. When there is no kept image the holder stays empty, and the next call tries again.
TServiceProgrammationPunition* ServiceSeancesDemo(TBaseXiMrv& ABase) {
  static TServicesPunitionsDemo services;
  if (services.Seances) return services.Seances.get();
  TRuzBase* image = ImageBaseDemoGardee();
  if (!image) return nullptr;
  // Comes before the creation, and is reached only when there is an image to build on.
  EnregistrerServiceProgrammationPunition();
  services.Seances = TServiceInvocable::CreerService<TServiceProgrammationPunition>(
      ListeServicesDemo(ABase, services.Liste), *image, ABase);
  return services.Seances.get();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerPunitionsDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreePersonnelDemo> entree = LireEntreePersonnelDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  TCryptageXml* cryptage = entree->Cryptage.get();
  const uint32_t personnel = entree->Personnel;
  const boost::json::object* donnees = entree->Donnees;

  auto& seances = TableDeBase<TXiProgrammationPunition>(*base);
  const uint32_t seance = LigneDeSaisieEssai(
      TJSONUtilitaire::GetObjet(donnees, "ProgrammationPunition"), seances, cryptage);
  bool effectuee = false;
  // "Effectuee" has no default: an entry that leaves it out is refused, not taken as "not done".
  if (seance == 0 || !TJSONUtilitaire::GetBoolean(donnees, "Effectuee", effectuee))
    return std::nullopt;
  // The officer answers for the sessions her page lists: hers, and those nobody supervises.
  const TypeProgrammationPunition& ligne = seances.Donnees(seance);
  // For staff member 12, a session supervised by member 12 passes, and so does one where both
  // supervisor numbers are 0. A session with member 9 is refused, as is one with no member but
  // teacher 7: a missing staff supervisor alone does not make it free to answer.
  const bool siennes =
      ligne.NumeroPersonnelSurveillant == personnel ||
      (ligne.NumeroPersonnelSurveillant == 0 && ligne.NumeroProfesseurSurveillant == 0);
  if (!siennes) return std::nullopt;

  TServiceProgrammationPunition* service = ServiceSeancesDemo(*base);
  if (!service) return std::nullopt;
  // Made before the transaction and read after it, so that it spans the change.
  TChangementsLignesDemo lignes({&seances});
  // The Boolean leads to one of two states only; an entry cannot ask for any other value.
  DansTransactionDemo(*base, [&] { service->ModifierEtat(seance, effectuee ? TE_Oui : TE_Non); });
  return lignes.Commandes();
}

}  // namespace calvane
