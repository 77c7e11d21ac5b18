#pragma once

#include <functional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The school's identity-service settings, owned by the data server.
struct TypeInfosLiveEdu {
  bool Actif = false;
  std::string CodeSiteID;
  // Hexadecimal; may be empty.
  std::string EmpreinteCertificat;
  std::string NomDomaine;
  bool operator==(const TypeInfosLiveEdu&) const = default;
};

struct IInfosLiveEdu : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6D2A91F4-0B7C-4E35-A8D1-5F3E20C9B7A8}");
  virtual void GetInfos(TypeInfosLiveEdu& AInfos) = 0;
  virtual void SetInfos(const TypeInfosLiveEdu& AInfos) = 0;
};

class TInfosLiveEdu : public TObjetInterfacable, public virtual IInfosLiveEdu {
  CALVANE_CLASSE(TInfosLiveEdu, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInfosLiveEdu)

 public:
  void GetInfos(TypeInfosLiveEdu& AInfos) override { AInfos = FInfos; }
  void SetInfos(const TypeInfosLiveEdu& AInfos) override { FInfos = AInfos; }

 protected:
  TypeInfosLiveEdu FInfos;
};

// The settings fetched once from the data server's service, again after each new connection
// identifier; a failed fetch is silent and tried again at the next reading. Main thread.
class TInfosLiveEduClient : public TInfosLiveEdu {
  CALVANE_CLASSE(TInfosLiveEduClient, TInfosLiveEdu)

 public:
  // Fills the record from the service; false when the data client has no such service.
  using TypeLectureInfosLiveEdu = std::function<bool(TypeInfosLiveEdu& AInfos)>;

  explicit TInfosLiveEduClient(TypeLectureInfosLiveEdu ALecture);

  void GetInfos(TypeInfosLiveEdu& AInfos) override;
  // The data server gave the link a connection identifier: the settings are fetched anew.
  void SurIdentConnexionAttribue();

 private:
  TypeLectureInfosLiveEdu FLecture;
  bool FRecupere = false;
};

}  // namespace calvane
