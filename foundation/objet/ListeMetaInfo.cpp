/*
 * Keeps one meta-information object per data type or class and finds it again by GUID, by
 * upper-cased name or by class descriptor. The static methods check the main thread and pass the
 * call to a list created on first use, where a miss in the GUID or class lookup creates and
 * indexes the object. Both maps hold counted references, so what they index lives at least until
 * Finaliser deletes the list.
 */
#include "foundation/objet/ListeMetaInfo.h"

#include <algorithm>

#include "foundation/objet/ClasseFinalisable.h"
#include "platform/processus/ThreadPrincipal.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

// Folds ASCII letters only; bytes from 0x80 up pass unchanged, so é and É give different keys.
std::string Majuscules(std::string_view ATexte) {
  std::string r(ATexte);
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char ACaractere) {
    return static_cast<char>(ACaractere < 0x80 ? std::toupper(ACaractere) : ACaractere);
  });
  return r;
}

TListeMetaInfo* GListe = nullptr;

TMutexRecursif& SectionCritique() {
  static TMutexRecursif section;
  return section;
}

TListeMetaInfo& ListeMetaInfos() {
  // Null before first use and again after Finaliser, in which case the next call builds an empty
  // list and registers the clean-up anew.
  if (!GListe) {
    GListe = new TListeMetaInfo;
    TClasseFinalisable::EnregistrerPourFinalisation(&TSingletonMetaInfo::Finaliser);
  }
  return *GListe;
}

}  // namespace

TRef<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() {
  // Classe() is virtual: a TMetaInfoClasse gets the entry of its own C++ class, not of the class
  // it describes.
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const std::string& ANom,
                                            const std::vector<std::string>& AAutresNoms) {
  // The GUID alone decides: on a hit the names passed in are ignored.
  if (auto it = FAssocGuidInterface.find(AGuid); it != FAssocGuidInterface.end()) return it->second;
  TRef<IMetaInfo> metaInfo = Creer<TMetaInfo>(AGuid, ANom, true);
  FAssocGuidInterface.emplace(AGuid, metaInfo);
  FAssocStringInterface[Majuscules(ANom)].push_back(metaInfo);
  for (const std::string& autre : AAutresNoms)
    FAssocStringInterface[Majuscules(autre)].push_back(metaInfo);
  return metaInfo;
}

TRef<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
  if (!AClasse) return nullptr;
  const std::string nom = Majuscules(AClasse->Nom);
  if (auto it = FAssocStringInterface.find(nom); it != FAssocStringInterface.end()) {
    for (const TRef<IMetaInfo>& candidat : it->second) {
      TRef<IMetaInfoClasse> metaClasse = Interroger<IMetaInfoClasse>(candidat);
      // Data types and classes share this name index, so the descriptor's address settles the
      // match.
      if (metaClasse && metaClasse->GetClasse() == AClasse) return metaClasse;
    }
  }
  // The recursion stops at the null above the root class, so ancestors are registered before the
  // class itself.
  TRef<IMetaInfoClasse> parent = GetMetaInfoClasse(AClasse->Parent);
  TRef<IMetaInfoClasse> metaClasse = Creer<TMetaInfoClasse>(nom, std::move(parent), AClasse);
  // Looked up afresh, since the recursive call may have inserted entries and invalidated
  // iterators.
  FAssocStringInterface[nom].push_back(metaClasse);
  return metaClasse;
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const std::string& ANom) const {
  auto it = FAssocStringInterface.find(Majuscules(ANom));
  if (it == FAssocStringInterface.end() || it->second.size() != 1) return nullptr;
  return it->second.front();
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
  TRef<ICacheGuid> cache = Convertir<ICacheGuid>(AMetaInfo);
  if (cache->GetGuidConnu()) return cache->GetGuid();
  // Class entries start without a GUID. The first request draws one and indexes the object under
  // it, so GetMetaInfo finds it by that GUID; later requests return the cached value.
  TGUID guid = TGUID::Nouveau();
  FAssocGuidInterface.emplace(guid, TRef<IMetaInfo>(AMetaInfo));
  cache->SetGuid(guid);
  cache->SetGuidConnu(true);
  return guid;
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const std::string& ANom,
                                                const std::vector<std::string>& AAutresNoms) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonMetaInfo::GetMetaInfo");
  return ListeMetaInfos().GetMetaInfo(AGuid, ANom, AAutresNoms);
}

TRef<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonMetaInfo::GetMetaInfoClasse");
  return ListeMetaInfos().GetMetaInfoClasse(AClasse);
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const std::string& ANom) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonMetaInfo::GetMetaInfoParNom");
  return ListeMetaInfos().GetMetaInfoParNom(ANom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonMetaInfo::GetGuidMetaInfo");
  return ListeMetaInfos().GetGuidMetaInfo(AMetaInfo);
}

// Held from one call to the other, which the analysis cannot follow.
void TSingletonMetaInfo::EntrerSectionCritique() CALVANE_SANS_ANALYSE {
  SectionCritique().lock();
}
void TSingletonMetaInfo::SortirSectionCritique() CALVANE_SANS_ANALYSE {
  SectionCritique().unlock();
}

void TSingletonMetaInfo::Finaliser() {
  TListeMetaInfo* liste;
  {
    TVerrouMutexRecursif verrou(SectionCritique());
    // Detached before deletion, so code run by the deletion that asks for meta-information gets a
    // new list, not the one being destroyed.
    liste = std::exchange(GListe, nullptr);
  }
  // Outside the section: the meta-information's extensions go with it and run code of their own.
  delete liste;
}

}  // namespace calvane
