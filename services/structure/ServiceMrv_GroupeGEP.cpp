/*
 * Gives the remote interface its invocable description, tells which of its arguments are row
 * numbers, and registers it. Three kinds of row are involved: the mirrored groups, the base
 * establishments and the contracts.
 */
#include "services/structure/ServiceMrv_GroupeGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// Expands the header's method list a second time, so declaration and description keep the same
// methods in the same order.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGroupeGEP, CALVANE_METHODES_IServiceGroupeGEP)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGroupeGEP() {
  // Numbers going out are listed like those coming in: ANumeroCree is the row just made. Plain
  // values such as a name or a headcount have no entry, and a method with two numbers, such as
  // ModifierContrat, has one entry for each.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "GroupeGEP"},
      {"Creer", "ANumeroEtablissementBase", "EtablissementBase"},
      {"Creer", "ANumeroCree", "GroupeGEP"},
      {"ModifierNom", "ANumeroGroupeGEP", "GroupeGEP"},
      {"ModifierEffectif", "ANumeroGroupeGEP", "GroupeGEP"},
      {"ModifierTraite", "ANumeroGroupeGEP", "GroupeGEP"},
      {"ModifierANFF", "ANumeroGroupeGEP", "GroupeGEP"},
      {"ModifierEtablissementBase", "ANumeroGroupeGEP", "GroupeGEP"},
      {"ModifierEtablissementBase", "ANumeroEtablissementBase", "EtablissementBase"},
      {"ModifierContrat", "ANumeroGroupeGEP", "GroupeGEP"},
      {"ModifierContrat", "ANumeroContrat", "Contrat"},
      {"ModifierContratTableau", "ATableauGroupes.Elements", "GroupeGEP"},
      {"ModifierContratTableau", "ANumeroContrat", "Contrat"},
      {"TransfererDEtablissementsVersEtablissement", "ANumeroEtablissementDest",
       "EtablissementBase"},
      {"TransfererDEtablissementsVersEtablissement", "ATableauEtablissements.Elements",
       "EtablissementBase"},
      {"Supprimer", "ANumeroGroupeGEP", "GroupeGEP"},
      {"SupprimerTableau", "ATableauGroupesGEP.Elements", "GroupeGEP"},
  };
  return numeros;
}

void EnregistrerServiceGroupeGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGroupeGEP::Table());
}

}  // namespace calvane
