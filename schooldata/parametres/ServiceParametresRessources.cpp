/*
 * Hands the naming settings and the default teacher quota to the resources block, one setter call
 * for each operation. The overrides are reached through the method table, which is built from the
 * header's list and must be registered before use.
 */
#include "schooldata/parametres/ServiceParametresRessources.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresRessources,
                                        CALVANE_METHODES_IServiceParametresRessources)

void EnregistrerServiceParametresRessources() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresRessources::Table());
}

void TServiceParametresRessources::ModifierPrefixerPartieAvecClasse(
    bool APrefixerPartieAvecClasse) {
  FBloc.SetPrefixerPartieAvecClasse(APrefixerPartieAvecClasse);
}

void TServiceParametresRessources::ModifierPrefixerPartieAvecMatiere(
    bool APrefixerPartieAvecMatiere) {
  FBloc.SetPrefixerPartieAvecMatiere(APrefixerPartieAvecMatiere);
}

void TServiceParametresRessources::ModifierPrefixePartieStd(const std::string& APrefixePartieStd) {
  FBloc.SetPrefixePartieStd(APrefixePartieStd);
}

// The block's setters take the selector first, the operations the value first.
void TServiceParametresRessources::ModifierNomPartiePredefini(
    const std::string& ANom, TypeNomPartiePredefini ANomPartiePredefini) {
  FBloc.SetNomPartiePredefini(ANomPartiePredefini, ANom);
}

// With a name "X" and a partition kind K, the block receives (K, "X"); one call changes the name
// of that kind.
void TServiceParametresRessources::ModifierNomPartitionPredefini(
    const std::string& ANom, TypeNomPartitionPredefini ANomPartitionPredefini) {
  FBloc.SetNomPartitionPredefini(ANomPartitionPredefini, ANom);
}

// Sets the class prefix for the Dbl parts through a setter of its own, apart from the one
// ModifierPrefixerPartieAvecClasse uses.
void TServiceParametresRessources::ModifierPrefixerPartiesDblAvecClasse(
    bool APrefixerPartiesDblAvecClasse) {
  FBloc.SetPrefixerPartiesDblAvecClasse(APrefixerPartiesDblAvecClasse);
}

void TServiceParametresRessources::ModifierSuffixePartiesDbl(
    const std::string& ASuffixePartiesDbl) {
  FBloc.SetSuffixePartiesDbl(ASuffixePartiesDbl);
}

// Swaps the arguments too: the naming rank selects which pattern is replaced, so a call with
// (pattern P, rank R) reaches the block as (R, P).
void TServiceParametresRessources::ModifierPaternNomGroupe(
    TEnumOptionsNomGroupe APaternNomGroupe, TypeRangNommageGroupe ATypeRangNommageGroupe) {
  FBloc.SetPaternNomGroupe(ATypeRangNommageGroupe, APaternNomGroupe);
}

void TServiceParametresRessources::ModifierSuffixeNomGroupe(const std::string& ASuffixeNomGroupe) {
  FBloc.SetSuffixeNomGroupe(ASuffixeNomGroupe);
}

// The quota goes to the block as given, with no rounding or range check at this level.
void TServiceParametresRessources::ModifierValeurQuotiteProfesseurParDefaut(
    double AValeurQuotiteProfesseurParDefaut) {
  FBloc.SetValeurQuotiteProfesseurParDefaut(AValeurQuotiteProfesseurParDefaut);
}

}  // namespace calvane
