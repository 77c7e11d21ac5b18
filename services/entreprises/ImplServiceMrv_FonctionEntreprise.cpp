#include "services/entreprises/ImplServiceMrv_FonctionEntreprise.h"

#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesFonctionEntreprise = TFormesStandardLien<TXiFonctionEntreprise>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceFonctionEntreprise::DescripteurStatique() {
  // A function still held by a tutor is refused by the table itself.
  static const TDescripteurServiceLien descripteur{
      "TServiceFonctionEntreprise",
      &IServiceFonctionEntreprise::Table,
      &TableLien<TXiFonctionEntreprise>,
      {{"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Nom"}},
       {"ModifierNom",
        F::ModificationChamp,
        "ANumeroFonctionEntreprise",
        {},
        TypeTestArticle::Modifiable,
        {"Nom"}},
       {"Supprimer", F::Suppression, "ANumeroFonctionEntreprise", {}, TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauFonctionsEntreprise",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceFonctionEntreprise::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesFonctionEntreprise(*this, Descripteur()).Creer("Creer", ANom);
}

void TServiceFonctionEntreprise::ModifierNom(uint32_t ANumeroFonctionEntreprise,
                                             const std::string& ANom) {
  TFormesFonctionEntreprise(*this, Descripteur())
      .ModifierChamp("ModifierNom", ANumeroFonctionEntreprise, ANom);
}

void TServiceFonctionEntreprise::Supprimer(uint32_t ANumeroFonctionEntreprise) {
  TFormesFonctionEntreprise(*this, Descripteur()).Supprimer("Supprimer", ANumeroFonctionEntreprise);
}

TRef<IResultat> TServiceFonctionEntreprise::SupprimerTableau(
    const std::vector<uint32_t>& ATableauFonctionsEntreprise, TypeOptionOperationTableau AOption) {
  return TFormesFonctionEntreprise(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauFonctionsEntreprise, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
