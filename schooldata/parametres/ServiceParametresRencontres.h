#pragma once

// The base service that changes the settings of parent-teacher meetings, for
// the parents' side or the teachers'; any other side changes nothing. A client
// reaches it through the base's list of services, locally or across the link,
// by the method numbers of its list below.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

// Scoped: the resource kinds have a Professeur of their own.
enum class TypeParametresRencontre : uint8_t { Parent, Professeur };
BOOST_DESCRIBE_ENUM(TypeParametresRencontre, Parent, Professeur)

#define CALVANE_METHODES_IServiceParametresRencontres(M)                              \
  M(void, ModifierAutoriserPasDeRencontre, (TypeParametresRencontre, ATypeRencontre), \
    (bool, AAutoriser))                                                               \
  M(void, ModifierLegendePourVoeu, (TypeParametresRencontre, ATypeRencontre),         \
    (TypeVoeuRencontre, AVoeuRencontre), (const std::string&, ALegende))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresRencontres, ::calvane::IInterface,
                            "{1A4A0368-BD53-4717-B0EE-99430773E375}",
                            CALVANE_METHODES_IServiceParametresRencontres);

class TServiceParametresRencontres : public TObjetInterfacable,
                                     public virtual IServiceParametresRencontres {
  CALVANE_CLASSE(TServiceParametresRencontres, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresRencontres)

 public:
  explicit TServiceParametresRencontres(IParametresRencontresRW& ABloc) : FBloc(ABloc) {}

  void ModifierAutoriserPasDeRencontre(TypeParametresRencontre ATypeRencontre,
                                       bool AAutoriser) override;
  void ModifierLegendePourVoeu(TypeParametresRencontre ATypeRencontre,
                               TypeVoeuRencontre AVoeuRencontre,
                               const std::string& ALegende) override;

 private:
  IParametresRencontresRW& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresRencontres();

}  // namespace calvane
