#include "foundation/objet/ListeMetaInfo.h"

#include <algorithm>

#include "foundation/objet/ClasseFinalisable.h"
#include "platform/processus/ThreadPrincipal.h"

namespace calvane {

namespace {

std::string Majuscules(std::string_view texte) {
  std::string r(texte);
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::toupper(c) : c); });
  return r;
}

TListeMetaInfo* GListe = nullptr;

std::recursive_mutex& SectionCritique() {
  static std::recursive_mutex section;
  return section;
}

TListeMetaInfo& Liste() {
  if (!GListe) {
    GListe = new TListeMetaInfo;
    TClasseFinalisable::EnregistrerPourFinalisation(&TSingletonMetaInfo::Finaliser);
  }
  return *GListe;
}

}  // namespace

TRef<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() {
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& guid, const std::string& nom,
                                            const std::vector<std::string>& autresNoms) {
  if (auto it = FAssocGuidInterface.find(guid); it != FAssocGuidInterface.end()) return it->second;
  TRef<IMetaInfo> metaInfo = Creer<TMetaInfo>(guid, nom, true);
  FAssocGuidInterface.emplace(guid, metaInfo);
  FAssocStringInterface[Majuscules(nom)].push_back(metaInfo);
  for (const std::string& autre : autresNoms)
    FAssocStringInterface[Majuscules(autre)].push_back(metaInfo);
  return metaInfo;
}

TRef<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClasse* classe) {
  if (!classe) return nullptr;
  const std::string nom = Majuscules(classe->Nom);
  if (auto it = FAssocStringInterface.find(nom); it != FAssocStringInterface.end()) {
    for (const TRef<IMetaInfo>& candidat : it->second) {
      TRef<IMetaInfoClasse> metaClasse = Interroger<IMetaInfoClasse>(candidat);
      if (metaClasse && metaClasse->GetClasse() == classe) return metaClasse;
    }
  }
  TRef<IMetaInfoClasse> parent = GetMetaInfoClasse(classe->Parent);
  TRef<IMetaInfoClasse> metaClasse = Creer<TMetaInfoClasse>(nom, std::move(parent), classe);
  FAssocStringInterface[nom].push_back(metaClasse);
  return metaClasse;
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const std::string& nom) const {
  auto it = FAssocStringInterface.find(Majuscules(nom));
  if (it == FAssocStringInterface.end() || it->second.size() != 1) return nullptr;
  return it->second.front();
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* metaInfo) {
  TRef<ICacheGuid> cache = Convertir<ICacheGuid>(metaInfo);
  if (cache->GetGuidConnu()) return cache->GetGuid();
  TGUID guid = TGUID::Nouveau();
  FAssocGuidInterface.emplace(guid, TRef<IMetaInfo>(metaInfo));
  cache->SetGuid(guid);
  cache->SetGuidConnu(true);
  return guid;
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& guid, const std::string& nom,
                                                const std::vector<std::string>& autresNoms) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonMetaInfo::GetMetaInfo");
  return Liste().GetMetaInfo(guid, nom, autresNoms);
}

TRef<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClasse* classe) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonMetaInfo::GetMetaInfoClasse");
  return Liste().GetMetaInfoClasse(classe);
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const std::string& nom) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonMetaInfo::GetMetaInfoParNom");
  return Liste().GetMetaInfoParNom(nom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* metaInfo) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TSingletonMetaInfo::GetGuidMetaInfo");
  return Liste().GetGuidMetaInfo(metaInfo);
}

void TSingletonMetaInfo::EntrerSectionCritique() {
  SectionCritique().lock();
}
void TSingletonMetaInfo::SortirSectionCritique() {
  SectionCritique().unlock();
}

void TSingletonMetaInfo::Finaliser() {
  std::lock_guard verrou(SectionCritique());
  delete std::exchange(GListe, nullptr);
}

}  // namespace calvane
