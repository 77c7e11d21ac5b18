/*
 * Lists the naming and quota operations in one macro, which feeds both the generated interface and
 * the method table built in the source file. The class turns each call into one setter call on a
 * read-write block that it refers to but does not own. No value is kept in the service, so
 * services created on the same block all act on the same settings.
 */
#pragma once

// The base service that changes the naming of class parts, partitions and groups and the
// default teacher quota: each operation hands its value to the block. A client reaches it
// through the base's list of services, locally or across the link, by the method numbers of
// its list below.

#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

// Adding an operation takes an entry here, an override in the class and its body in the source
// file. As clients call by method number, a changed list has to reach both ends of a link
// together. Strings are listed as const references, matching the overrides exactly.
#define CALVANE_METHODES_IServiceParametresRessources(M)                               \
  M(void, ModifierPrefixerPartieAvecClasse, (bool, APrefixerPartieAvecClasse))         \
  M(void, ModifierPrefixerPartieAvecMatiere, (bool, APrefixerPartieAvecMatiere))       \
  M(void, ModifierPrefixePartieStd, (const std::string&, APrefixePartieStd))           \
  M(void, ModifierNomPartiePredefini, (const std::string&, ANom),                      \
    (TypeNomPartiePredefini, ANomPartiePredefini))                                     \
  M(void, ModifierNomPartitionPredefini, (const std::string&, ANom),                   \
    (TypeNomPartitionPredefini, ANomPartitionPredefini))                               \
  M(void, ModifierPrefixerPartiesDblAvecClasse, (bool, APrefixerPartiesDblAvecClasse)) \
  M(void, ModifierSuffixePartiesDbl, (const std::string&, ASuffixePartiesDbl))         \
  M(void, ModifierPaternNomGroupe, (TEnumOptionsNomGroupe, APaternNomGroupe),          \
    (TypeRangNommageGroupe, ATypeRangNommageGroupe))                                   \
  M(void, ModifierSuffixeNomGroupe, (const std::string&, ASuffixeNomGroupe))           \
  M(void, ModifierValeurQuotiteProfesseurParDefaut, (double, AValeurQuotiteProfesseurParDefaut))
// The identifier names this interface and must stay unique among the interfaces; the list given
// here has to be the one the source file implements, or table and interface would differ.
CALVANE_INTERFACE_INVOCABLE(IServiceParametresRessources, ::calvane::IInterface,
                            "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}",
                            CALVANE_METHODES_IServiceParametresRessources);

// Combines the object base with the interface, which is inherited virtually so that a shared base
// interface appears once in the object.
class TServiceParametresRessources : public TObjetInterfacable,
                                     public virtual IServiceParametresRessources {
  CALVANE_CLASSE(TServiceParametresRessources, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresRessources)

 public:
  // Stores a reference to the block, so a temporary or shorter-lived block must not be given.
  explicit TServiceParametresRessources(IParametresRessourcesRW& ABloc) : FBloc(ABloc) {}

  void ModifierPrefixerPartieAvecClasse(bool APrefixerPartieAvecClasse) override;
  void ModifierPrefixerPartieAvecMatiere(bool APrefixerPartieAvecMatiere) override;
  void ModifierPrefixePartieStd(const std::string& APrefixePartieStd) override;
  // The value comes first and the selector second, the reverse of the block's setter;
  // ModifierNomPartitionPredefini and ModifierPaternNomGroupe do the same.
  void ModifierNomPartiePredefini(const std::string& ANom,
                                  TypeNomPartiePredefini ANomPartiePredefini) override;
  void ModifierNomPartitionPredefini(const std::string& ANom,
                                     TypeNomPartitionPredefini ANomPartitionPredefini) override;
  void ModifierPrefixerPartiesDblAvecClasse(bool APrefixerPartiesDblAvecClasse) override;
  void ModifierSuffixePartiesDbl(const std::string& ASuffixePartiesDbl) override;
  void ModifierPaternNomGroupe(TEnumOptionsNomGroupe APaternNomGroupe,
                               TypeRangNommageGroupe ATypeRangNommageGroupe) override;
  void ModifierSuffixeNomGroupe(const std::string& ASuffixeNomGroupe) override;
  void ModifierValeurQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) override;

 private:
  // As a reference member it is bound once at construction, which also leaves the class without a
  // default copy assignment.
  IParametresRessourcesRW& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the service are made
// from.
void EnregistrerServiceParametresRessources();

}  // namespace calvane
