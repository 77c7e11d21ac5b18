/*
 * Maps GUIDs to counted interfaces, and offers one process-wide map made on first use. Making that
 * map also registers its finaliser, so it is deleted along with the other registered singletons.
 */
#include "foundation/objet/DictionnaireExtensions.h"

#include <vector>

#include "foundation/objet/ClasseFinalisable.h"
#include "platform/processus/ThreadPrincipal.h"

namespace calvane {

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, TRef<IInterface> AInterface) {
  if (!FExtensions.try_emplace(AGuid, std::move(AInterface)).second)
    throw EListError("Doublons non autorisés");
}

TRef<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  auto it = FExtensions.find(AGuid);
  return it == FExtensions.end() ? nullptr : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  auto it = FExtensions.find(AGuid);
  if (it == FExtensions.end()) return;
  // Keeps the interface alive until the return, so that its address stays valid for the
  // comparisons below and its last release does not run while the map is being changed.
  TRef<IInterface> extension = std::move(it->second);
  FExtensions.erase(it);
  if (!extension) return;
  // Erasing inside the range-for would invalidate its iterator, so the GUIDs are gathered first.
  // If A and B hold one interface, removing A finds B here and erases it too.
  std::vector<TGUID> memeInterface;
  for (const auto& [autreGuid, autre] : FExtensions)
    if (autre.get() == extension.get()) memeInterface.push_back(autreGuid);
  for (const TGUID& g : memeInterface) FExtensions.erase(g);
}

namespace {
TDictionnaireExtensions* GInstance = nullptr;

TDictionnaireExtensions& Instance() {
  if (!GInstance) {
    GInstance = new TDictionnaireExtensions;
    TClasseFinalisable::EnregistrerPourFinalisation(&TSingletonDictionnaireExtensions::Finaliser);
  }
  return *GInstance;
}
}  // namespace

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid,
                                                        TRef<IInterface> AInterface) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonDictionnaireExtensions::AjouterExtension");
  Instance().AjouterExtension(AGuid, std::move(AInterface));
}

void TSingletonDictionnaireExtensions::AjouterExtensions(std::initializer_list<TGUID> AGuids,
                                                         TRef<IInterface> AInterface) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonDictionnaireExtensions::AjouterExtensions");
  // Each GUID gets its own counted reference; one already taken throws, and those entered before
  // it stay.
  for (const TGUID& guid : AGuids) Instance().AjouterExtension(guid, AInterface);
}

TRef<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
  // Answers before Instance() is reached, so another thread neither creates nor reads the map,
  // which has no lock.
  if (!EstThreadPrincipal()) return nullptr;
  return Instance().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonDictionnaireExtensions::SupprimerExtension");
  Instance().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::Finaliser() {
  // The pointer is null before the delete runs: code that asks for the registry while the map
  // releases its interfaces gets a new map, itself registered for finalisation.
  delete std::exchange(GInstance, nullptr);
}

}  // namespace calvane
