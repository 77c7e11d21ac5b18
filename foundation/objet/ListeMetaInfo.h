#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/objet/MetaInfo.h"

namespace calvane {

class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual ICacheGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
  CALVANE_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
  CALVANE_INTERFACES(TObjetInterfacableExtensible, ICacheGuid, IAvecMetaInfoClasse, IMetaInfo)

 public:
  TMetaInfo(const TGUID& AGuid, std::string ANom, bool AGuidConnu)
      : FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(std::move(ANom)) {}

  std::string GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidConnu() override { return FGuidConnu; }
  void SetGuidConnu(bool AConnu) override { FGuidConnu = AConnu; }
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

 private:
  TGUID FGuid;
  bool FGuidConnu;
  std::string FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  CALVANE_CLASSE(TMetaInfoClasse, TMetaInfo)
  CALVANE_INTERFACES(TMetaInfo, IMetaInfoClasse)

 public:
  TMetaInfoClasse(std::string ANom, TRef<IMetaInfoClasse> AParent, const TClasse* AClasse)
      : TMetaInfo(TGUID{}, std::move(ANom), false), FClasse(AClasse), FParent(std::move(AParent)) {}

  const TClasse* GetClasse() override { return FClasse; }
  TRef<IMetaInfoClasse> GetMetaInfoParent() override { return FParent; }

 private:
  const TClasse* FClasse;
  TRef<IMetaInfoClasse> FParent;
};

// The meta-information known to the process: data types by GUID and names,
// classes by their upper-cased class name.
class TListeMetaInfo {
 public:
  // The data type under `guid`, declared with these names on first use.
  TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const std::string& ANom,
                              const std::vector<std::string>& AAutresNoms = {});
  // The class's meta-information, made with its ancestors' on first use.
  TRef<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  // The one meta-information known under the name (any case); null when none or
  // several. Looking up an unknown name adds nothing.
  TRef<IMetaInfo> GetMetaInfoParNom(const std::string& ANom) const;
  TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

 private:
  std::unordered_map<std::string, std::vector<TRef<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, TRef<IMetaInfo>> FAssocGuidInterface;
};

// The process-wide meta-information registry. It does not lock by itself:
// callers hold its critical section (TVerrouMetaInfo) around whole sequences of
// lookups, declarations and attachments.
class TSingletonMetaInfo {
 public:
  TSingletonMetaInfo() = delete;

  static TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const std::string& ANom,
                                     const std::vector<std::string>& AAutresNoms = {});
  static TRef<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  static TRef<IMetaInfo> GetMetaInfoParNom(const std::string& ANom);
  static TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void Finaliser();
};

class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

}  // namespace calvane
