#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

class TRuzBase;

// What a local service object is given besides its list.
enum class TypeConstructeurServiceLocalMrv : uint8_t {
  Commun,                   // the list, the base's image, the base
  ListeEtBase,              // the list and the base
  Archivage,                // the list, the single-user and base archive parameters, the base
  Sauvegarde,               // the list, the single-user and base backup parameters, the base
  RapportDImport,           // the list, the external-file cache, the import reports, the base
  TransactionnelSansImage,  // the list and the base, without image
  LiveEdu,                  // the list, the identity-service table, the base
  NumeroZero,               // the list, the number 0, the image, the base
};

// One registration of a service object in the list: its interface, by a generic proxy (true)
// or a local one (false).
struct TEnregistrementServiceLocalMrv {
  std::string_view Interface;
  bool Generique = true;
};

// One line of the creation table of the local services of a school base.
struct TDescriptionServiceLocalMrv {
  int32_t Position = 0;
  std::string_view Classe;
  TypeConstructeurServiceLocalMrv Constructeur = TypeConstructeurServiceLocalMrv::Commun;
  // The client types of its generic proxies (their asynchronous flag is always off).
  int32_t TypesDeClient = 10;
  std::vector<TEnregistrementServiceLocalMrv> Enregistrements;
};

// The 409 local services of a school base, in creation order.
const std::vector<TDescriptionServiceLocalMrv>& TableServicesLocauxMrv();

// What the factory of a service class is given.
struct TContexteServiceLocalMrv {
  TListeProxiesServicesInvocables& Liste;
  IInterface* RuzBase = nullptr;
  IInterface* Base = nullptr;
  TypeConstructeurServiceLocalMrv Constructeur = TypeConstructeurServiceLocalMrv::Commun;
  // The number given to the course facades (the data-server interlocutor's).
  int32_t Numero = 0;
};

// An interface that a service class serves: its GUID and, for interfaces registered through a
// generic proxy, the maker of that proxy over the interface's description.
struct TInterfaceServiceLocalMrv {
  std::string Nom;
  TGUID Guid;
  TRef<IProxyServiceInvocable> (*CreerProxyGenerique)(const TGUID& AGuid, bool AAsynchronePossible,
                                                      int32_t ATypesDeClient) = nullptr;
};

// The maker of a generic proxy over the description of interface I, as CreerProxyGenerique.
template <class I>
TRef<IProxyServiceInvocable> ProxyGeneriqueDe(const TGUID&, bool AAsynchronePossible,
                                              int32_t ATypesDeClient) {
  return TProxyGeneriqueServiceInvocable::De<I>(AAsynchronePossible, ATypesDeClient);
}

// The context's base image, when it holds a school base.
TRuzBase* ImageServiceLocalMrv(const TContexteServiceLocalMrv& AContexte);

using TFabriqueServiceLocalMrv = TRef<IInterface> (*)(const TContexteServiceLocalMrv& AContexte);

// The factories of the service classes, registered at start-up by the units that hold them.
// Main thread only.
class TFabriquesServicesLocauxMrv {
 public:
  TFabriquesServicesLocauxMrv() = delete;

  struct TEntree {
    TFabriqueServiceLocalMrv Fabrique = nullptr;
    std::vector<TInterfaceServiceLocalMrv> Interfaces;
    const TInterfaceServiceLocalMrv* Interface(std::string_view ANom) const;
  };

  // A second registration of a class replaces the first.
  static void Enregistrer(std::string_view AClasse, TFabriqueServiceLocalMrv AFabrique,
                          std::vector<TInterfaceServiceLocalMrv> AInterfaces);
  static const TEntree* Trouver(std::string_view AClasse);
  static void Retirer(std::string_view AClasse);
};

// Creates one service object through the factory of its class and registers its proxies in
// the context's list (every interface its factory names, through generic proxies, when the
// description lists none); null when the class has no factory yet, which is journalled once.
TRef<IInterface> CreerServiceLocalMrv(const TDescriptionServiceLocalMrv& ADescription,
                                      const TContexteServiceLocalMrv& AContexte);

// The local list of a school base: its service objects, created in the table's order by the
// factories of their classes, each registered through its proxies. A class without a factory
// (or an interface its factory does not serve) is journalled once in the journal "Application"
// and left out. The list owns the objects it creates.
class TProxiesServicesLocauxMrv : public TListeProxiesServicesInvocables {
 public:
  TProxiesServicesLocauxMrv(IInterface* ABase, IInterface* ARuzBase);
  ~TProxiesServicesLocauxMrv() override;

  // Drops every proxy and service object and creates them again: services bind the serialisers
  // of their rows to the tables the image stores, which a read of the base replaces.
  void Recreer();
  // Expires with the list, for those that keep a pointer to it.
  std::weak_ptr<const bool> Vivante() const { return FVivante; }

  size_t NombreServices() const { return FServices.size(); }
  // The names already journalled as missing, for the whole process.
  static const std::set<std::string>& AbsencesJournalisees();

 private:
  void CreerServices();

  IInterface* FBase;
  IInterface* FRuzBase;
  std::vector<TRef<IInterface>> FServices;
  std::shared_ptr<const bool> FVivante = std::make_shared<const bool>(true);
};

}  // namespace calvane
