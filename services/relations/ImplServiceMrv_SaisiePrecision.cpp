/*
 * Maintains the precision rows attached to course resources: creation and change from a model
 * record, changes of a single field, and deletion of one, several or all rows. The descriptor
 * lists the operations, and the methods call the standard forms with the matching name. Four
 * references, namely partition, subject, alternation and weighting, each have a single change and
 * an array change, and the array change calls the single one for its rows. The deletions likewise
 * all come down to Supprimer.
 */
#include "services/relations/ImplServiceMrv_SaisiePrecision.h"

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesSaisiePrecision = TFormesStandardLien<TXiSaisiePrecision>;
using F = TypeFormeStandard;

// A single change of one reference, which the table checks: declared, not tested.
TOperationLien ChangementReference(std::string_view ANom, std::string_view AParametre,
                                   std::string_view AChamp, TFonctionTableLien ATable) {
  // The field name appears twice: once to tie the parameter to its field, and once as the field
  // the operation changes. The first flag lets zero through, which leaves the reference unset; the
  // second is what turns the test off.
  return {ANom,
          F::ModificationChamp,
          "ANumeroSaisiePrecision",
          {{AParametre, AChamp, ATable, true, false}},
          TypeTestArticle::Aucun,
          {AChamp}};
}

// Declares the array version of a reference change. AUnitaire must be the name of the single
// operation that the method's lambda calls.
TOperationLien TableauReference(std::string_view ANom, std::string_view AUnitaire,
                                std::string_view AParametre, TFonctionTableLien ATable) {
  // The field name is left empty because the array operation writes nothing itself: the single
  // operation knows the field.
  return {ANom,
          F::Tableau,
          "ATableauSaisiePrecisions",
          {{AParametre, "", ATable, true, false}},
          TypeTestArticle::Aucun,
          {},
          AUnitaire,
          TypeVerbeTableau::Modification,
          false};
}

}  // namespace

// Parameter and field names differ for the references, for example ANumeroMatiere fills
// NumeroMatierePrecisee, so both must be given. Among the array entries, SupprimerTableau is the
// only one to name a transaction mode, SiAnnulation; those built by TableauReference leave it at
// its default.
const TDescripteurServiceLien& TServiceSaisiePrecision::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSaisiePrecision",
      &IServiceSaisiePrecision::Table,
      &TableLien<TXiSaisiePrecision>,
      {{"CreerSurModele", F::CreationSurModele, "ASaisiePrecision"},
       {"ModifierSurModele",
        F::ModificationArticle,
        "ANumeroSaisiePrecision",
        {{"ASaisiePrecision", "", &TableLien<TXiSaisiePrecision>, false, false, {}, true}}},
       {"ModifierFormePrecision",
        F::ModificationChamp,
        "ANumeroSaisiePrecision",
        {},
        TypeTestArticle::Aucun,
        {"FormePrecision"}},
       ChangementReference("ModifierPartition", "ANumeroPartitionImposee", "NumeroPartitionImposee",
                           &TableLien<TXiPartition>),
       TableauReference("ModifierPartitionTableau", "ModifierPartition", "ANumeroPartitionImposee",
                        &TableLien<TXiPartition>),
       ChangementReference("ModifierMatiere", "ANumeroMatiere", "NumeroMatierePrecisee",
                           &TableLien<TXiMatiere>),
       TableauReference("ModifierMatiereTableau", "ModifierMatiere", "ANumeroMatiere",
                        &TableLien<TXiMatiere>),
       ChangementReference("ModifierAlternance", "ANumeroAlternance", "NumeroAlternancePrecisee",
                           &TableLien<TXiAlternance>),
       TableauReference("ModifierAlternanceTableau", "ModifierAlternance", "ANumeroAlternance",
                        &TableLien<TXiAlternance>),
       ChangementReference("ModifierPonderation", "ANumeroPonderation", "NumeroPonderationPrecisee",
                           &TableLien<TXiPonderation>),
       TableauReference("ModifierPonderationTableau", "ModifierPonderation", "ANumeroPonderation",
                        &TableLien<TXiPonderation>),
       {"Supprimer", F::Suppression, "ANumeroSaisiePrecision", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSaisiePrecisions",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        true,
        TypeTransactionTableau::SiAnnulation},
       {"SupprimerToutes",
        F::SuppressionTous,
        "",
        {},
        TypeTestArticle::Aucun,
        {},
        "SupprimerTableau",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceSaisiePrecision::CreerSurModele(TypeSaisiePrecision& ASaisiePrecision,
                                             uint32_t& ANumeroCree) {
  // The model is passed on by non-const reference, so the caller's record can be altered by the
  // call. ANumeroCree is written only if the creation succeeds.
  ANumeroCree = TFormesSaisiePrecision(*this, Descripteur()).CreerSurModele(ASaisiePrecision);
}

// Takes a whole record where the other changes take one value. The record is a non-const reference
// here too, so callers should not count on it staying unchanged.
void TServiceSaisiePrecision::ModifierSurModele(uint32_t ANumeroSaisiePrecision,
                                                TypeSaisiePrecision& ASaisiePrecision) {
  TFormesSaisiePrecision(*this, Descripteur())
      .Modifier("ModifierSurModele", ANumeroSaisiePrecision, ASaisiePrecision);
}

void TServiceSaisiePrecision::ModifierFormePrecision(uint32_t ANumeroSaisiePrecision,
                                                     TypeFormePrecision AFormePrecision) {
  // FormePrecision is an enumeration and not a reference to a row, so its descriptor entry lists
  // no parameter table.
  TFormesSaisiePrecision(*this, Descripteur())
      .ModifierChamp("ModifierFormePrecision", ANumeroSaisiePrecision, AFormePrecision);
}

void TServiceSaisiePrecision::ModifierPartition(uint32_t ANumeroSaisiePrecision,
                                                uint32_t ANumeroPartitionImposee) {
  // The value's type has to suit the field named in the descriptor; the compiler sees only a
  // number and cannot tell a partition from a subject, so the operation name decides where it
  // lands.
  TFormesSaisiePrecision(*this, Descripteur())
      .ModifierChamp("ModifierPartition", ANumeroSaisiePrecision, ANumeroPartitionImposee);
}

TRef<IResultat> TServiceSaisiePrecision::ModifierPartitionTableau(
    const std::vector<uint32_t>& ATableauSaisiePrecisions, uint32_t ANumeroPartitionImposee,
    TypeOptionOperationTableau AOption) {
  // The lambda holds the new partition by reference, which is sound as long as it runs before this
  // method returns. AOption settles what happens to the rest of the array after a failure.
  return TFormesSaisiePrecision(*this, Descripteur())
      .Tableau("ModifierPartitionTableau", ATableauSaisiePrecisions, AOption,
               [&](uint32_t ANumero) { ModifierPartition(ANumero, ANumeroPartitionImposee); });
}

void TServiceSaisiePrecision::ModifierMatiere(uint32_t ANumeroSaisiePrecision,
                                              uint32_t ANumeroMatiere) {
  TFormesSaisiePrecision(*this, Descripteur())
      .ModifierChamp("ModifierMatiere", ANumeroSaisiePrecision, ANumeroMatiere);
}

TRef<IResultat> TServiceSaisiePrecision::ModifierMatiereTableau(
    const std::vector<uint32_t>& ATableauSaisiePrecisions, uint32_t ANumeroMatiere,
    TypeOptionOperationTableau AOption) {
  // For rows 3 and 5 and subject 9, this amounts to ModifierMatiere(3, 9) and ModifierMatiere(5,
  // 9) when neither fails.
  return TFormesSaisiePrecision(*this, Descripteur())
      .Tableau("ModifierMatiereTableau", ATableauSaisiePrecisions, AOption,
               [&](uint32_t ANumero) { ModifierMatiere(ANumero, ANumeroMatiere); });
}

void TServiceSaisiePrecision::ModifierAlternance(uint32_t ANumeroSaisiePrecision,
                                                 uint32_t ANumeroAlternance) {
  TFormesSaisiePrecision(*this, Descripteur())
      .ModifierChamp("ModifierAlternance", ANumeroSaisiePrecision, ANumeroAlternance);
}

TRef<IResultat> TServiceSaisiePrecision::ModifierAlternanceTableau(
    const std::vector<uint32_t>& ATableauSaisiePrecisions, uint32_t ANumeroAlternance,
    TypeOptionOperationTableau AOption) {
  // The same alternation goes to all the rows given; a different value per row takes separate
  // calls.
  return TFormesSaisiePrecision(*this, Descripteur())
      .Tableau("ModifierAlternanceTableau", ATableauSaisiePrecisions, AOption,
               [&](uint32_t ANumero) { ModifierAlternance(ANumero, ANumeroAlternance); });
}

void TServiceSaisiePrecision::ModifierPonderation(uint32_t ANumeroSaisiePrecision,
                                                  uint32_t ANumeroPonderation) {
  TFormesSaisiePrecision(*this, Descripteur())
      .ModifierChamp("ModifierPonderation", ANumeroSaisiePrecision, ANumeroPonderation);
}

TRef<IResultat> TServiceSaisiePrecision::ModifierPonderationTableau(
    const std::vector<uint32_t>& ATableauSaisiePrecisions, uint32_t ANumeroPonderation,
    TypeOptionOperationTableau AOption) {
  // Passing zero is accepted by the descriptor, so one call can clear the weighting of several
  // rows.
  return TFormesSaisiePrecision(*this, Descripteur())
      .Tableau("ModifierPonderationTableau", ATableauSaisiePrecisions, AOption,
               [&](uint32_t ANumero) { ModifierPonderation(ANumero, ANumeroPonderation); });
}

void TServiceSaisiePrecision::Supprimer(uint32_t ANumeroSaisiePrecision) {
  // The descriptor asks for an existence test here, whereas the field changes above declare none.
  TFormesSaisiePrecision(*this, Descripteur()).Supprimer("Supprimer", ANumeroSaisiePrecision);
}

TRef<IResultat> TServiceSaisiePrecision::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSaisiePrecisions, TypeOptionOperationTableau AOption) {
  // Runs the single deletion for each row, so the row's existence is tested when its turn comes. A
  // number listed twice is therefore already gone the second time.
  return TFormesSaisiePrecision(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSaisiePrecisions, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

TRef<IResultat> TServiceSaisiePrecision::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // The name given is SupprimerTableau, which the SupprimerToutes entry also names as the
  // operation it rests on. Keep the two in step: if the array deletion is renamed, this string and
  // the descriptor change with it.
  return TFormesSaisiePrecision(*this, Descripteur())
      .Tous("SupprimerTableau", AOption, [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
