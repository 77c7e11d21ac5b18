/*
 * Creates, modifies and deletes zones by handing each call to a short-lived TFormesZone built from
 * the service and its static descriptor. Deletion takes a different road: SupprimerReferentiel
 * receives the zone table and the cascade below, whose steps pair a search for the rows naming the
 * zone with an action that sets their zone to 0. Array deletion comes back to the single Supprimer
 * for its rows, so both follow the same cascade.
 */
#include "services/referentiels/ImplServiceMrv_Zone.h"

#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesZone = TFormesStandardLien<TXiZone>;
using F = TypeFormeStandard;

// What names a zone loses it before the zone goes, in this order.
const TEtapeSuppression<TServiceZone> kEtapesSuppressionZone[] = {
    {[](TBaseXi& ABase, uint32_t AZone) {
       auto& etablissements = TableDeBase<TXiEtablissement>(ABase);
       // The search runs from the zone table, which is given the establishment table to look
       // through for references to AZone.
       return TableDeBase<TXiZone>(ABase).ArticlesReferencantDepuisTable(AZone, &etablissements);
     },
     [](const TServiceZone& AService, const std::vector<uint32_t>& ALignes) {
       // Zone 0 means none. The change goes through the establishment service, not straight into
       // the table.
       for (uint32_t etablissement : ALignes)
         ServiceDe<IServiceEtablissement>(AService)->ModifierZone(etablissement, 0);
     }},
    {[](TBaseXi& ABase, uint32_t AZone) {
       // This table may be absent from a base; an empty list then leaves the step nothing to
       // clear.
       auto* orientations = TableDeBaseSiPresente<TXiOrientationEleve>(ABase);
       return orientations ? orientations->OrientationsDeZone(AZone) : std::vector<uint32_t>{};
     },
     [](const TServiceZone& AService, const std::vector<uint32_t>& ALignes) {
       const TRef<IServiceOrientationEleve> service = ServiceDe<IServiceOrientationEleve>(AService);
       for (const uint32_t orientation : ALignes) service->ModifierZone(orientation, 0);
     }},
};

}  // namespace

const TDescripteurServiceLien& TServiceZone::DescripteurStatique() {
  // Built once, on the first call, then shared by all instances; the reference returned stays
  // valid. The method names in it must match the strings passed to TFormesZone below, such as
  // "Modifier".
  static const TDescripteurServiceLien descripteur{
      "TServiceZone",
      &IServiceZone::Table,
      &TableLien<TXiZone>,
      {{"CreerSurModele", F::CreationSurModele, "AZone"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroZone",
        {{"AZone", "", &TableLien<TXiZone>, false, false, {}, true}},
        TypeTestArticle::Modifiable},
       {"Supprimer", F::Propre, "ANumeroZone", {}, TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauZones",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceZone::CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesZone(*this, Descripteur()).CreerSurModele(AZone);
}

void TServiceZone::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesZone(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceZone::Modifier(uint32_t ANumeroZone, TypeZone& AZone) {
  TFormesZone(*this, Descripteur()).Modifier("Modifier", ANumeroZone, AZone);
}

// The force flag is left unnamed because nothing here reads it: true and false give the same
// deletion.
void TServiceZone::Supprimer(uint32_t ANumeroZone, bool) {
  SupprimerReferentiel<TServiceZone>(*this, TFormesZone(*this, Descripteur()).Table(), ANumeroZone,
                                     true, kEtapesSuppressionZone);
}

TRef<IResultat> TServiceZone::SupprimerTableau(const std::vector<uint32_t>& ATableauZones,
                                               TypeOptionOperationTableau AOption) {
  // The lambda captures this and passes false only to fill the ignored flag.
  return TFormesZone(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauZones, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero, false); });
}

}  // namespace calvane
