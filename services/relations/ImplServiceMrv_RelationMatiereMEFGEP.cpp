/*
 * Maintains the rows that tie a subject to a curriculum, with their durations and election mode,
 * by forwarding to the standard forms. Creation leaves its references to the table, whereas
 * changing the subject tests the new one first. The plain-value changes share one descriptor shape
 * and differ only in name and field. Array operations return to the single-row methods for their
 * elements, so the rules of a single change also hold in bulk.
 */
#include "services/relations/ImplServiceMrv_RelationMatiereMEFGEP.h"

#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesMatiereMEFGEP = TFormesStandardLien<TXiRelationMatiereMEFGEP>;

// A change of one plain value of a curriculum subject: any value goes.
TOperationLien ChangementValeurMEFGEP(std::string_view ANom, std::string_view AChamp) {
  // Champs gets exactly one name because ModifierChamp raises on any other count. ANom and AChamp
  // are kept as views in a static descriptor, so they must point to text that lasts as long, as
  // the literals below do.
  return {ANom,
          TypeFormeStandard::ModificationChamp,
          "ANumeroRelationMatiereMEFGEP",
          {},
          TypeTestArticle::Aucun,
          {AChamp}};
}

}  // namespace

const TDescripteurServiceLien& TServiceRelationMatiereMEFGEP::DescripteurStatique() {
  using F = TypeFormeStandard;
  // Initialised once, on the first call; the calls after it return the same object. Field names in
  // it are plain text, so a misspelt one compiles and raises "Champ inconnu" when its operation
  // first sets it.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationMatiereMEFGEP",
      &IServiceRelationMatiereMEFGEP::Table,
      &TableLien<TXiRelationMatiereMEFGEP>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationMatiereMEFGEP"},
       // The table alone checks the references; the durations start at 0.
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroMatiereGEP", "NumeroMatiereGEP", &TableLien<TXiMatiereGEP>, false, false},
         {"ANumeroMEFGEP", "NumeroMEFGEP", &TableLien<TXiMEFGEP>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroMatiereGEP", "NumeroMEFGEP", "ModaliteDElection"}},
       {"ModifierMatiere",
        F::ModificationChamp,
        "ANumeroRelationMatiereMEFGEP",
        {{"ANumeroMatiereGEP", "NumeroMatiereGEP", &TableLien<TXiMatiereGEP>}},
        TypeTestArticle::Aucun,
        {"NumeroMatiereGEP"}},
       {"ModifierMatiereTableau",
        F::Tableau,
        "ATableauRelationsMatiereMEFGEP",
        {{"ANumeroMatiereGEP", "", &TableLien<TXiMatiereGEP>}},
        TypeTestArticle::Aucun,
        {},
        "ModifierMatiere",
        TypeVerbeTableau::Modification,
        false},
       ChangementValeurMEFGEP("ModifierDureeService", "DureeService"),
       ChangementValeurMEFGEP("ModifierDureeMinimum", "DureeMinimum"),
       ChangementValeurMEFGEP("ModifierDureeMaximum", "DureeMaximum"),
       ChangementValeurMEFGEP("ModifierDureeDedoublee", "DureeDedoublee"),
       ChangementValeurMEFGEP("ModifierModaliteDElection", "ModaliteDElection"),
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationMatiereMEFGEP",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsMatiereMEFGEP",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

// The caller's row goes to the table as it stands: no default is filled in and no reference is
// tested on the way.
void TServiceRelationMatiereMEFGEP::CreerSurModele(
    TypeRelationMatiereMEFGEP& ARelationMatiereMEFGEP, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesMatiereMEFGEP(*this, Descripteur()).CreerSurModele(ARelationMatiereMEFGEP);
}

void TServiceRelationMatiereMEFGEP::Creer(uint32_t ANumeroMatiereGEP, uint32_t ANumeroMEFGEP,
                                          TypeModaliteDElection AModaliteDElection,
                                          uint32_t& ANumeroCree) {
  // Three values for the three names in Champs. The row starts from the table's NouvelArticle, so
  // the fields not listed keep their defaults.
  ANumeroCree = TFormesMatiereMEFGEP(*this, Descripteur())
                    .Creer("Creer", ANumeroMatiereGEP, ANumeroMEFGEP, AModaliteDElection);
}

// The reference keeps the defaults Teste true and ZeroAccepte false, so subject 0 or a missing
// subject is refused. That test comes before the link row is read: when both numbers are wrong,
// the error is about the subject.
void TServiceRelationMatiereMEFGEP::ModifierMatiere(uint32_t ANumeroRelationMatiereMEFGEP,
                                                    uint32_t ANumeroMatiereGEP) {
  TFormesMatiereMEFGEP(*this, Descripteur())
      .ModifierChamp("ModifierMatiere", ANumeroRelationMatiereMEFGEP, ANumeroMatiereGEP);
}

TRef<IResultat> TServiceRelationMatiereMEFGEP::ModifierMatiereTableau(
    const std::vector<uint32_t>& ATableauRelationsMatiereMEFGEP, uint32_t ANumeroMatiereGEP,
    TypeOptionOperationTableau AOption) {
  // Tableau does not test the subject itself, although the entry lists it; the test runs inside
  // ModifierMatiere, once per element treated. A wrong subject is therefore met element by element
  // and not once up front.
  return TFormesMatiereMEFGEP(*this, Descripteur())
      .Tableau("ModifierMatiereTableau", ATableauRelationsMatiereMEFGEP, AOption,
               [&](uint32_t ANumero) { ModifierMatiere(ANumero, ANumeroMatiereGEP); });
}

// The entry has neither a reference nor a row test, so ModifierChamp goes straight to
// ModifierChampService, where reading the row refuses a missing one. The value is converted to the
// field's own type when it is set.
void TServiceRelationMatiereMEFGEP::ModifierDureeService(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeService) {
  TFormesMatiereMEFGEP(*this, Descripteur())
      .ModifierChamp("ModifierDureeService", ANumeroRelationMatiereMEFGEP, ADureeService);
}

// Only this field is written; it is not compared with the service or maximum duration, so the
// three can be changed in any order.
void TServiceRelationMatiereMEFGEP::ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeMinimum) {
  TFormesMatiereMEFGEP(*this, Descripteur())
      .ModifierChamp("ModifierDureeMinimum", ANumeroRelationMatiereMEFGEP, ADureeMinimum);
}

void TServiceRelationMatiereMEFGEP::ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeMaximum) {
  TFormesMatiereMEFGEP(*this, Descripteur())
      .ModifierChamp("ModifierDureeMaximum", ANumeroRelationMatiereMEFGEP, ADureeMaximum);
}

// The name given here must equal the one passed to ChangementValeurMEFGEP, which is the sole link
// between this method and its field.
void TServiceRelationMatiereMEFGEP::ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEFGEP,
                                                           uint32_t ADureeDedoublee) {
  TFormesMatiereMEFGEP(*this, Descripteur())
      .ModifierChamp("ModifierDureeDedoublee", ANumeroRelationMatiereMEFGEP, ADureeDedoublee);
}

void TServiceRelationMatiereMEFGEP::ModifierModaliteDElection(
    uint32_t ANumeroRelationMatiereMEFGEP, TypeModaliteDElection AModaliteDElection) {
  // The value is an enum, so FixerChampLien accepts the field only if it has that same enum type
  // or an arithmetic type; otherwise it raises as for an unknown field.
  TFormesMatiereMEFGEP(*this, Descripteur())
      .ModifierChamp("ModifierModaliteDElection", ANumeroRelationMatiereMEFGEP, AModaliteDElection);
}

// The existence test refuses 0 or a missing row. The form would apply that same test if the entry
// left Test at Aucun.
void TServiceRelationMatiereMEFGEP::Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) {
  TFormesMatiereMEFGEP(*this, Descripteur()).Supprimer("Supprimer", ANumeroRelationMatiereMEFGEP);
}

TRef<IResultat> TServiceRelationMatiereMEFGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsMatiereMEFGEP,
    TypeOptionOperationTableau AOption) {
  // Calls Supprimer for the elements, so the existence test is made at the moment of each
  // deletion. CompterSucces is false and no transaction is opened by Tableau, as for the bulk
  // change of subject.
  return TFormesMatiereMEFGEP(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsMatiereMEFGEP, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
