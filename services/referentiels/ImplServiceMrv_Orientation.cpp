/*
 * Creates, rewrites and deletes the orientation rows. Each method builds a short-lived
 * TFormesOrientation from the service and its descriptor, then hands it the work under the name of
 * the matching descriptor entry. Deletion of one row takes another road: it goes to
 * SupprimerReferentiel with a table of steps that deal with the rows naming the orientation. The
 * array deletion runs that single deletion for its numbers, so both share the same steps.
 */
#include "services/referentiels/ImplServiceMrv_Orientation.h"

#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "services/interfaces/orientation/ServiceRelationOrientationNiveau.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/relations/ServiceMrv_Specialite.h"
#include "services/structure/VoeuxOrientation.h"
#include "storage/tables/orientation/ServiceRelationOrientationEtablissement.h"

namespace calvane {

namespace {

using TFormesOrientation = TFormesStandardLien<TXiOrientation>;
using F = TypeFormeStandard;

// Each entry pairs a finder with an action: the first lambda returns the numbers of the rows that
// name the orientation, the second gets the service and those numbers. The first three steps
// delete the rows found, since a link or speciality belongs to its orientation; the last one keeps
// the pupil's row and only clears a field. A new table that names orientations needs its own entry
// here.
const TEtapeSuppression<TServiceOrientation> kEtapesSuppressionOrientation[] = {
    {[](TBaseXi& ABase, uint32_t AOrientation) {
       return LignesDeTable<TXiRelationOrientationNiveau>(
           ABase,
           [&](TXiRelationOrientationNiveau& AT) { return AT.NumerosDOrientation(AOrientation); });
     },
     [](const TServiceOrientation& AService, const std::vector<uint32_t>& ALignes) {
       // The array deletion reports through the result it returns, so that result goes to
       // VerifierResultat instead of being dropped. The other array calls in this table follow the
       // same pattern.
       VerifierResultat(ServiceDe<IServiceRelationOrientationNiveau>(AService)->SupprimerTableau(
           ALignes, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t AOrientation) {
       return LignesDeTable<TXiSpecialite>(
           ABase, [&](TXiSpecialite& AT) { return AT.SpecialitesDOrientation(AOrientation); });
     },
     [](const TServiceOrientation& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(
           ServiceDe<IServiceSpecialite>(AService)->SupprimerTableau(ALignes, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t AOrientation) {
       return LignesDeTable<TXiRelationOrientationEtablissement>(
           ABase, [&](TXiRelationOrientationEtablissement& AT) {
             return AT.NumerosDOrientation(AOrientation);
           });
     },
     [](const TServiceOrientation& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(
           ServiceDe<IServiceRelationOrientationEtablissement>(AService)->SupprimerTableau(
               ALignes, OOT_AnnulerSiErreur));
     }},
    // Each pupil's wish that names it is read, loses it and is written through its service.
    {[](TBaseXi& ABase, uint32_t AOrientation) {
       return LignesDeTable<TXiOrientationEleve>(ABase, [&](TXiOrientationEleve& AT) {
         return AT.OrientationsDOrientation(AOrientation);
       });
     },
     [](const TServiceOrientation& AService, const std::vector<uint32_t>& ALignes) {
       // The lambda touches one field of the wish, so its other values stay as read. With
       // orientation 12 being deleted, a wish whose NumeroOrientation is 12 ends with 0, the value
       // for no orientation.
       ModifierVoeuxOrientation(AService, ALignes,
                                [](TypeOrientationEleve& AVoeu) { AVoeu.NumeroOrientation = 0; });
     }},
};

}  // namespace

const TDescripteurServiceLien& TServiceOrientation::DescripteurStatique() {
  // Built once, on the first call, and shared by all instances afterwards. The entries are filled
  // by position, so the empty strings and braces hold places and cannot be removed. The entry for
  // SupprimerTableau names Supprimer as the operation applied to its elements.
  static const TDescripteurServiceLien descripteur{
      "TServiceOrientation",
      &IServiceOrientation::Table,
      &TableLien<TXiOrientation>,
      {{"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle", "Cycle"}},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroOrientation",
        {{"AOrientation", "", &TableLien<TXiOrientation>, false, false, {}, true}}},
       {"Supprimer", F::Propre, "ANumeroOrientation", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauAbsences",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceOrientation::Creer(const std::string& ALibelle, TypeCycle ACycle,
                                uint32_t& ANumeroCree) {
  // The fields follow the order of the descriptor's list: Libelle, then Cycle. ANumeroCree is
  // assigned only once Creer has returned, so an exception leaves the caller's variable as it was.
  ANumeroCree = TFormesOrientation(*this, Descripteur()).Creer("Creer", ALibelle, ACycle);
}

void TServiceOrientation::Modifier(uint32_t ANumeroOrientation, TypeOrientation& AOrientation) {
  TFormesOrientation(*this, Descripteur()).Modifier("Modifier", ANumeroOrientation, AOrientation);
}

void TServiceOrientation::Supprimer(uint32_t ANumeroOrientation, bool) {
  // The bool parameter is unnamed because it is not used: a fixed false is passed on whatever the
  // caller gave. The temporary forms object lives until the end of this statement, so what Table()
  // returns can be used during the whole deletion.
  SupprimerReferentiel<TServiceOrientation>(*this, TFormesOrientation(*this, Descripteur()).Table(),
                                            ANumeroOrientation, false,
                                            kEtapesSuppressionOrientation);
}

TRef<IResultat> TServiceOrientation::SupprimerTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                      TypeOptionOperationTableau AOption) {
  // The lambda brings each number back to Supprimer, so deleting by array also runs the dependent
  // steps.
  return TFormesOrientation(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauAbsences, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero, false); });
}

}  // namespace calvane
