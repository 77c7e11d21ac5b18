/*
 * Holds the client port descriptions in one process-wide map, guarded by a mutex and keyed by IID.
 * Entries are shared and constant, so replacing or removing one leaves its current holders
 * unaffected.
 */
#include "http/soap/RegistreInvocablesSoap.h"

#include <map>
#include <mutex>

#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

struct TEntrees {
  TMutex Verrou;
  std::map<TGUID, std::shared_ptr<const TInvocableSoap>> Invocables CALVANE_GARDE_PAR(Verrou);
};

// Built on first use, so registration can also run during static initialisation.
TEntrees& Entrees() {
  static TEntrees entrees;
  return entrees;
}

}  // namespace

void TRegistreInvocablesSoap::Enregistrer(TInvocableSoap AInvocable) {
  AInvocable.Types = TInvocateurSoap(AInvocable.EspaceNoms, AInvocable.EspaceNoms);
  // The type check runs before the lock is taken; if it raises, the map is unchanged.
  AInvocable.Types.Enregistrer(AInvocable.Description);
  auto entree = std::make_shared<const TInvocableSoap>(std::move(AInvocable));
  TVerrouMutex verrou(Entrees().Verrou);
  Entrees().Invocables[entree->IID] = std::move(entree);
}

void TRegistreInvocablesSoap::Supprimer(const TGUID& AIID) {
  TVerrouMutex verrou(Entrees().Verrou);
  Entrees().Invocables.erase(AIID);
}

std::shared_ptr<const TInvocableSoap> TRegistreInvocablesSoap::Chercher(const TGUID& AIID) {
  TVerrouMutex verrou(Entrees().Verrou);
  auto trouve = Entrees().Invocables.find(AIID);
  return trouve == Entrees().Invocables.end() ? nullptr : trouve->second;
}

std::string TRegistreInvocablesSoap::ActionSoap(const TGUID& AIID, std::string_view AOperation) {
  std::shared_ptr<const TInvocableSoap> invocable = Chercher(AIID);
  if (!invocable || !invocable->Description.Operation(AOperation)) return {};
  std::string action = invocable->ActionParDefaut;
  static constexpr std::string_view nomOperation = "%operationName%";
  // The search resumes after the inserted name, so a name containing the pattern cannot loop:
  // "urn:x/%operationName%" with Lire gives "urn:x/Lire".
  for (size_t position = action.find(nomOperation); position != std::string::npos;
       position = action.find(nomOperation, position + AOperation.size()))
    action.replace(position, nomOperation.size(), AOperation);
  return action;
}

}  // namespace calvane
