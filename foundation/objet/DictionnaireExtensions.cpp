#include "foundation/objet/DictionnaireExtensions.h"

#include <vector>

#include "foundation/objet/ClasseFinalisable.h"
#include "platform/processus/ThreadPrincipal.h"

namespace calvane {

void TDictionnaireExtensions::AjouterExtension(const TGUID& guid, TRef<IInterface> interface_) {
  if (!FExtensions.try_emplace(guid, std::move(interface_)).second)
    throw EListError("Doublons non autorisés");
}

TRef<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& guid) const {
  auto it = FExtensions.find(guid);
  return it == FExtensions.end() ? nullptr : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& guid) {
  auto it = FExtensions.find(guid);
  if (it == FExtensions.end()) return;
  TRef<IInterface> interface_ = std::move(it->second);
  FExtensions.erase(it);
  if (!interface_) return;
  std::vector<TGUID> memeInterface;
  for (const auto& [autreGuid, autre] : FExtensions)
    if (autre.get() == interface_.get()) memeInterface.push_back(autreGuid);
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

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& guid,
                                                        TRef<IInterface> interface_) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonDictionnaireExtensions::AjouterExtension");
  Instance().AjouterExtension(guid, std::move(interface_));
}

void TSingletonDictionnaireExtensions::AjouterExtensions(std::initializer_list<TGUID> guids,
                                                         TRef<IInterface> interface_) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonDictionnaireExtensions::AjouterExtensions");
  for (const TGUID& guid : guids) Instance().AjouterExtension(guid, interface_);
}

TRef<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& guid) {
  if (!EstThreadPrincipal()) return nullptr;
  return Instance().GetExtension(guid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& guid) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonDictionnaireExtensions::SupprimerExtension");
  Instance().SupprimerExtension(guid);
}

void TSingletonDictionnaireExtensions::Finaliser() {
  delete std::exchange(GInstance, nullptr);
}

}  // namespace calvane
