/*
 * Implements a three-way link between an orientation, a level and a nature, with creation, change
 * of the whole record, change of the nature alone, and removal. The methods hold no logic of their
 * own: each builds a TFormesStandardLien on the service and names the descriptor entry to apply.
 * What an operation checks and which fields it touches is therefore changed in the descriptor,
 * while the order of the values is set in the method.
 */
#include "services/relations/ImplServiceMrv_RelationOrientationNiveau.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesOrientationNiveau = TFormesStandardLien<TXiRelationOrientationNiveau>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationOrientationNiveau::DescripteurStatique() {
  // Entries are filled by position, so a later value needs the earlier ones spelled out, even when
  // empty. The nature carries the same extra true flag in "Creer" and in "ModifierNature"; keep
  // the two alike, or the same number would be judged differently on creation and on change.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationOrientationNiveau",
      &IServiceRelationOrientationNiveau::Table,
      &TableLien<TXiRelationOrientationNiveau>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroOrientation", "NumeroOrientation", &TableLien<TXiOrientation>},
         {"ANumeroNiveau", "NumeroNiveau", &TableLien<TXiNiveau>},
         {"ANumeroNature", "NumeroNature", &TableLien<TXiNature>, true}},
        TypeTestArticle::Aucun,
        {"NumeroOrientation", "NumeroNiveau", "NumeroNature"}},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroRelationOrientationNiveau",
        {{"ARelation", "", &TableLien<TXiRelationOrientationNiveau>, false, false, {}, true}}},
       {"ModifierNature",
        F::ModificationChamp,
        "ANumeroRelationOrientationNiveau",
        {{"ANumeroNature", "NumeroNature", &TableLien<TXiNature>, true}},
        TypeTestArticle::Aucun,
        {"NumeroNature"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationOrientationNiveau",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationOrientationNiveau",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationOrientationNiveau::Creer(uint32_t ANumeroOrientation, uint32_t ANumeroNiveau,
                                              uint32_t ANumeroNature, uint32_t& ANumeroCree) {
  // Three uint32_t values in the order of the entry's field list: orientation, level, nature. A
  // change to that list must be made here too, since the types would not reveal a mismatch.
  ANumeroCree = TFormesOrientationNiveau(*this, Descripteur())
                    .Creer("Creer", ANumeroOrientation, ANumeroNiveau, ANumeroNature);
}

void TServiceRelationOrientationNiveau::Modifier(uint32_t ANumeroRelationOrientationNiveau,
                                                 TypeRelationOrientationNiveau& ARelation) {
  // Takes the whole record, which is why the "Modifier" entry describes ARelation as a reference
  // with no field name and has no field list.
  TFormesOrientationNiveau(*this, Descripteur())
      .Modifier("Modifier", ANumeroRelationOrientationNiveau, ARelation);
}

void TServiceRelationOrientationNiveau::ModifierNature(uint32_t ANumeroRelationOrientationNiveau,
                                                       uint32_t ANumeroNature) {
  // Passes one value, for the single field "NumeroNature" listed in the entry; the orientation and
  // the level are not arguments here.
  TFormesOrientationNiveau(*this, Descripteur())
      .ModifierChamp("ModifierNature", ANumeroRelationOrientationNiveau, ANumeroNature);
}

void TServiceRelationOrientationNiveau::Supprimer(uint32_t ANumeroRelationOrientationNiveau) {
  TFormesOrientationNiveau(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationOrientationNiveau);
}

TRef<IResultat> TServiceRelationOrientationNiveau::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationOrientationNiveau,
    TypeOptionOperationTableau AOption) {
  // Goes through Supprimer for a number, so the existence test declared there also applies to list
  // elements.
  return TFormesOrientationNiveau(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationOrientationNiveau, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
