#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

enum TypeGenreTerminal : uint8_t { GT_StationTravail, GT_Mobile };

// One space as the console's publication service lists it.
struct TEspaceSvcW {
  std::string Identifiant;
  std::string TypeEspace;
  TypeGenreTerminal GenreTerminal = GT_StationTravail;
  std::string Url;
  bool Publie = false;
  uint32_t NbUtilisateursConnectes = 0;
};

// The console's publication assistant: the spaces with their addresses, publication and users,
// the publication of one space, and what installs the rich clients.
struct IAuxSWPublicationServeurHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{262161C8-ABDF-4590-A046-CA4727B290DC}");
  virtual std::vector<TEspaceSvcW> ListeEspaces() = 0;
  // AEspace: the name of a kind of space ("Espace_Parent").
  virtual void SetEspacePublie(const std::string& AEspace, bool APublie) = 0;
  virtual std::string FichierParametresClientCalvane() = 0;
  virtual std::string AdresseInstallateurClientCalvane() = 0;
  virtual std::string FichierParametresClientZav() = 0;
  virtual std::string AdresseInstallateurClientZav() = 0;

 protected:
  ~IAuxSWPublicationServeurHttp() = default;
};

// What the assistant reads beyond the publication management (found in the interface registry
// at each call): the users connected to a space, and the installer address of a client product
// (absent: the address is refused).
struct TSourcesAuxSWPublication {
  std::function<uint32_t(uint32_t AGenreEspace)> NombreUtilisateursEspace;
  std::function<std::string(uint8_t AProduit)> AdresseInstallateur;
};

class TAuxSWPublicationServeurHttpCVL : public TObjetInterfacable,
                                        public virtual IAuxSWPublicationServeurHttp {
  CALVANE_CLASSE(TAuxSWPublicationServeurHttpCVL, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAuxSWPublicationServeurHttp)

 public:
  explicit TAuxSWPublicationServeurHttpCVL(TSourcesAuxSWPublication ASources = {});

  // The seven kinds of page, each followed by its mobile counterpart when it has one.
  std::vector<TEspaceSvcW> ListeEspaces() override;
  // An unknown name raises Exception.
  void SetEspacePublie(const std::string& AEspace, bool APublie) override;
  std::string FichierParametresClientCalvane() override { return "ParamClient.pccvn"; }
  std::string AdresseInstallateurClientCalvane() override;
  std::string FichierParametresClientZav() override { return "ParamClient.pczav"; }
  std::string AdresseInstallateurClientZav() override;

 private:
  TSourcesAuxSWPublication FSources;
};

}  // namespace calvane
