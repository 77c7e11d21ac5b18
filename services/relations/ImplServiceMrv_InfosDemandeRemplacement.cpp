/*
 * Serves the operations on replacement requests by pairing one static description of them with
 * thin forwarding methods. A method builds a short-lived TFormesDemandes over the service and its
 * descriptor; in most cases it also passes the operation's text name, by which the form finds the
 * tests and fields to apply. The array operations come back to the single-row methods of this
 * class for their elements, and ModifierSinonCreerSurModele picks between two sibling methods. A
 * name passed here has to match a descriptor entry, otherwise Operation raises when the call is
 * made.
 */
#include "services/relations/ImplServiceMrv_InfosDemandeRemplacement.h"

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesDemandes = TFormesStandardLien<TXiInfosDemandeRemplacement>;
using F = TypeFormeStandard;

// Has to be spelled exactly as the interface's parameter: DeclarerDescripteur raises on a name it
// does not find there.
constexpr std::string_view kNumero = "ANumeroInfosDemandeRemplacement";
constexpr std::string_view kTableau = "ATableauInfosDemandesRemplacement";

// A whole row of the service's table: its references are the table's to check.
TParametreLigneLien LigneEntiere() {
  // The initialisers are positional: the two false are ZeroAccepte and Teste, the empty braces
  // leave ParametreGenre unset so that the table is fixed, and the last true is ArticleEntier. The
  // empty Champ would by itself make VerifierReferences pass over this line.
  return {"AInfosDemandeRemplacement",
          "",
          &TableLien<TXiInfosDemandeRemplacement>,
          false,
          false,
          {},
          true};
}

// ATeste decides whether VerifierReferences looks at the letter at all. With false, as in the uses
// below, ZeroAccepte is not consulted either and the number reaches the table as received.
TParametreLigneLien Lettre(bool ATeste) {
  return {"ANumeroLettreEnvoyee", "NumeroLettreEnvoyee", &TableLien<TXiLettreEnvoyee>, true,
          ATeste};
}

}  // namespace

const TDescripteurServiceLien& TServiceInfosDemandeRemplacement::DescripteurStatique() {
  // Built on the first call and kept until the program ends. That lifetime is needed because
  // TFormesStandardLien holds a reference to the descriptor, and its entries hold views on
  // literals instead of copies of the text. The entries follow slot order, so a new one goes where
  // the interface has it.
  static const TDescripteurServiceLien descripteur{
      "TServiceInfosDemandeRemplacement",
      &IServiceInfosDemandeRemplacement::Table,
      &TableLien<TXiInfosDemandeRemplacement>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroAnnulation", "NumeroAnnulation", &TableLien<TXiAnnulationCours>, false, false},
         {"ANumeroProfesseur", "NumeroProfesseur", &TableLien<TXiProfesseur>, false, false},
         Lettre(false)},
        TypeTestArticle::Aucun,
        {"NumeroAnnulation", "SemaineRemplacement", "NumeroProfesseur", "EstProfesseurExclu",
         "NumeroLettreEnvoyee"}},
       {"CreerSurModele", F::CreationSurModele, "AInfosDemandeRemplacement"},
       {"ModifierSurModele", F::ModificationArticle, kNumero, {LigneEntiere()}},
       {"ModifierSinonCreerSurModele",
        F::Propre,
        kNumero,
        {LigneEntiere(),
         {"ANumeroInfosDemandeRemplacementCree", "", &TableLien<TXiInfosDemandeRemplacement>, false,
          false}}},
       {"ModifierEstProfesseurExclu",
        F::ModificationChamp,
        kNumero,
        {},
        TypeTestArticle::Modifiable,
        {"EstProfesseurExclu"}},
       {"ModifierLettreEnvoyee",
        F::ModificationChamp,
        kNumero,
        {Lettre(false)},
        TypeTestArticle::Modifiable,
        {"NumeroLettreEnvoyee"}},
       {"ModifierLettreEnvoyeeTableau",
        F::Tableau,
        kTableau,
        {{"ANumeroLettreEnvoyee", "", &TableLien<TXiLettreEnvoyee>, true, false}},
        TypeTestArticle::Aucun,
        {},
        "ModifierLettreEnvoyee",
        TypeVerbeTableau::Modification},
       {"Supprimer", F::Suppression, kNumero, {}, TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        kTableau,
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

// The values pair with the entry's Champs by position: the first fills NumeroAnnulation, the
// second SemaineRemplacement, and so on to the fifth. A different count raises, but two numbers
// swapped here would still compile and fill each other's field.
void TServiceInfosDemandeRemplacement::Creer(uint32_t ANumeroAnnulation,
                                             uint32_t ASemaineRemplacement,
                                             uint32_t ANumeroProfesseur, bool AEstProfesseurExclu,
                                             uint32_t ANumeroLettreEnvoyee, uint32_t& ANumeroCree) {
  // The assignment happens after the row is created, so the caller's variable keeps its value when
  // the creation raises.
  ANumeroCree = TFormesDemandes(*this, Descripteur())
                    .Creer("Creer", ANumeroAnnulation, ASemaineRemplacement, ANumeroProfesseur,
                           AEstProfesseurExclu, ANumeroLettreEnvoyee);
}

// Goes straight to the table's Creer without looking up the entry, so a Lignes or Test added to
// that entry would not be applied here.
void TServiceInfosDemandeRemplacement::CreerSurModele(
    TypeInfosDemandeRemplacement& AInfosDemandeRemplacement, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesDemandes(*this, Descripteur()).CreerSurModele(AInfosDemandeRemplacement);
}

// The entry leaves Test at Aucun, so Modifier passes false for the modifiable test, unlike the
// single-field changes further down.
void TServiceInfosDemandeRemplacement::ModifierSurModele(
    uint32_t ANumeroInfosDemandeRemplacement,
    TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) {
  TFormesDemandes(*this, Descripteur())
      .Modifier("ModifierSurModele", ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
}

// The descriptor marks this operation Propre: its entry gives only the declarations, and the
// choice is made here. If row 12 exists, it is changed and 12 is returned; if not, a row is
// created and its new number is returned.
void TServiceInfosDemandeRemplacement::ModifierSinonCreerSurModele(
    uint32_t ANumeroInfosDemandeRemplacement,
    TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
    uint32_t& ANumeroInfosDemandeRemplacementCree) {
  if (TFormesDemandes(*this, Descripteur())
          .Table()
          .ArticleExiste(ANumeroInfosDemandeRemplacement)) {
    // Calls the sibling method so that this branch behaves exactly as a direct ModifierSurModele
    // would.
    ModifierSurModele(ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
    // Set only once the change has gone through; a refused change leaves the output untouched.
    ANumeroInfosDemandeRemplacementCree = ANumeroInfosDemandeRemplacement;
    return;
  }
  // The number asked for is not passed on, so the caller must use the returned one from here on.
  CreerSurModele(AInfosDemandeRemplacement, ANumeroInfosDemandeRemplacementCree);
}

// With no reference listed, ModifierChamp goes directly to the row's modifiable test, then writes
// the one field.
void TServiceInfosDemandeRemplacement::ModifierEstProfesseurExclu(
    uint32_t ANumeroInfosDemandeRemplacement, bool AEstProfesseurExclu) {
  TFormesDemandes(*this, Descripteur())
      .ModifierChamp("ModifierEstProfesseurExclu", ANumeroInfosDemandeRemplacement,
                     AEstProfesseurExclu);
}

// The entry lists the letter, so ModifierChamp first sets it in a blank row for
// VerifierReferences, which skips it because it is marked untested. The row's modifiable test
// comes next, then the write.
void TServiceInfosDemandeRemplacement::ModifierLettreEnvoyee(
    uint32_t ANumeroInfosDemandeRemplacement, uint32_t ANumeroLettreEnvoyee) {
  TFormesDemandes(*this, Descripteur())
      .ModifierChamp("ModifierLettreEnvoyee", ANumeroInfosDemandeRemplacement,
                     ANumeroLettreEnvoyee);
}

// Each element goes through ModifierLettreEnvoyee and so gets its own modifiable test. The entry
// leaves Transaction at Aucune, so Tableau opens no transaction around the loop, whatever AOption
// says.
TRef<IResultat> TServiceInfosDemandeRemplacement::ModifierLettreEnvoyeeTableau(
    const std::vector<uint32_t>& ATableauInfosDemandesRemplacement, uint32_t ANumeroLettreEnvoyee,
    TypeOptionOperationTableau AOption) {
  return TFormesDemandes(*this, Descripteur())
      .Tableau("ModifierLettreEnvoyeeTableau", ATableauInfosDemandesRemplacement, AOption,
               [&](uint32_t ANumero) { ModifierLettreEnvoyee(ANumero, ANumeroLettreEnvoyee); });
}

// The deletable test runs before the table's Supprimer; when it raises, the row is not touched.
void TServiceInfosDemandeRemplacement::Supprimer(uint32_t ANumeroInfosDemandeRemplacement) {
  TFormesDemandes(*this, Descripteur()).Supprimer("Supprimer", ANumeroInfosDemandeRemplacement);
}

TRef<IResultat> TServiceInfosDemandeRemplacement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauInfosDemandesRemplacement,
    TypeOptionOperationTableau AOption) {
  // The single Supprimer is handed over as the action, so the deletable test also holds for rows
  // removed in bulk. CompterSucces keeps its default of true.
  return TFormesDemandes(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauInfosDemandesRemplacement, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
