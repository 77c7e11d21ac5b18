#include "services/previsionnel/ImplServiceMrv_RelationProfesseurPrevisionnel.h"

#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

using TFormesProfesseurPrevisionnel = TFormesStandardLien<TXiRelationProfesseurPrevisionnel>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationProfesseurPrevisionnel::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationProfesseurPrevisionnel",
      &IServiceRelationProfesseurPrevisionnel::Table,
      &TableLien<TXiRelationProfesseurPrevisionnel>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroPere", "NumeroPere", &TableLien<TXiProfesseurPrevisionnel>, false, false},
         {"ANumeroFils", "NumeroFils", &TableLien<TXiProfesseurPrevisionnel>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroPere", "NumeroFils"}},
       {"Supprimer", F::Propre, "ANumeroRelationProfesseurPrevisionnel", {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceRelationProfesseurPrevisionnel::Creer(uint32_t ANumeroPere, uint32_t ANumeroFils,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesProfesseurPrevisionnel(*this, Descripteur()).Creer("Creer", ANumeroPere, ANumeroFils);
}

void TServiceRelationProfesseurPrevisionnel::Supprimer(
    uint32_t ANumeroRelationProfesseurPrevisionnel, bool ASupprimerProfPereSiBesoin) {
  auto& liens = TFormesProfesseurPrevisionnel(*this, Descripteur()).Table();
  liens.VerifierArticleExiste(ANumeroRelationProfesseurPrevisionnel, false);
  TypeRelationProfesseurPrevisionnel lien;
  liens.LireArticle(ANumeroRelationProfesseurPrevisionnel, lien);
  auto& professeurs = TableDeBase<TXiProfesseurPrevisionnel>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    liens.Supprimer(ANumeroRelationProfesseurPrevisionnel);
    TypeProfesseurPrevisionnel pere;
    if (!professeurs.LireArticleSiExistant(lien.NumeroPere, pere)) return {};
    const TRef<IServiceProfesseurPrevisionnel> service =
        ServiceDe<IServiceProfesseurPrevisionnel>(*this);
    if (liens.LiensDescendants(lien.NumeroPere).Count() == 0) {
      if (ASupprimerProfPereSiBesoin) service->Supprimer(lien.NumeroPere);
      return {};
    }
    // The group carries what the rows left in it carry, and is to be distributed again.
    TypeDuree total;
    for (const uint32_t numero : liens.Descendants(lien.NumeroPere))
      total.Inc(professeurs.Donnees(numero).Duree);
    pere.EtatService = NonAttribue;
    pere.CauseEchec = ceInconnu;
    pere.EstRattache = false;
    pere.Duree = total;
    pere.NumeroProfPropose = 0;
    service->ModifierSurModele(lien.NumeroPere, pere);
    return {};
  });
}

TRef<IResultat> TServiceRelationProfesseurPrevisionnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, bool ASupprimerProfPereSiBesoin,
    TypeOptionOperationTableau AOption) {
  return TFormesProfesseurPrevisionnel(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption, [&](uint32_t ANumero) {
        Supprimer(ANumero, ASupprimerProfPereSiBesoin);
      });
}

}  // namespace calvane
