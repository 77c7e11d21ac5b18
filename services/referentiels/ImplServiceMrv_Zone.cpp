#include "services/referentiels/ImplServiceMrv_Zone.h"

#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesZone = TFormesStandardLien<TXiZone>;
using F = TypeFormeStandard;

// What names a zone loses it before the zone goes, in this order.
struct TEtapeSuppressionZone {
  std::vector<uint32_t> (*Lignes)(TBaseXi& ABase, uint32_t AZone);
  void (*Detacher)(const TServiceZone& AService, uint32_t ALigne);
};
const TEtapeSuppressionZone kEtapesSuppressionZone[] = {
    {[](TBaseXi& ABase, uint32_t AZone) {
       auto& etablissements = TableDeBase<TXiEtablissement>(ABase);
       return TableDeBase<TXiZone>(ABase).ArticlesReferencantDepuisTable(AZone, &etablissements);
     },
     [](const TServiceZone& AService, uint32_t ALigne) {
       ServiceDe<IServiceEtablissement>(AService)->ModifierZone(ALigne, 0);
     }},
    // The orientation wishes have no service of their own yet: the row takes no zone directly.
    {[](TBaseXi& ABase, uint32_t AZone) {
       auto* orientations = TableDeBaseSiPresente<TXiOrientationEleve>(ABase);
       return orientations ? orientations->OrientationsDeZone(AZone) : std::vector<uint32_t>{};
     },
     [](const TServiceZone& AService, uint32_t ALigne) {
       auto& orientations = TableDeBase<TXiOrientationEleve>(AService.Base());
       TypeOrientationEleve orientation = orientations.Donnees(ALigne);
       orientation.NumeroZone = 0;
       orientations.Modifier(ALigne, orientation);
     }},
};

}  // namespace

const TDescripteurServiceLien& TServiceZone::DescripteurStatique() {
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

void TServiceZone::Supprimer(uint32_t ANumeroZone, bool) {
  TFormesZone formes(*this, Descripteur());
  formes.VerifierArticle(TypeTestArticle::Supprimable, ANumeroZone);
  EnTransaction([&]() -> TRef<IResultat> {
    for (const TEtapeSuppressionZone& etape : kEtapesSuppressionZone)
      for (uint32_t ligne : etape.Lignes(Base(), ANumeroZone)) etape.Detacher(*this, ligne);
    formes.Table().Supprimer(ANumeroZone);
    return {};
  });
}

TRef<IResultat> TServiceZone::SupprimerTableau(const std::vector<uint32_t>& ATableauZones,
                                               TypeOptionOperationTableau AOption) {
  return TFormesZone(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauZones, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero, false); });
}

}  // namespace calvane
