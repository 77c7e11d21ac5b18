#include "services/stages/ImplServiceMrv_RelationSessionDeStageRessource.h"

#include "foundation/erreurs/Resultat.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "services/relations/FormesStandardLien.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using TFormesLienSessionRessource = TFormesStandardLien<TXiRelationSessionDeStageRessource>;

// The resource tables by TypeGenreRessource ordinal.
std::vector<TXiClientServeur_*> TablesRessources(TBaseXi& ABase) {
  return {TableDeBaseSiPresente<TXiProfesseur>(ABase), TableDeBaseSiPresente<TXiGroupe>(ABase),
          TableDeBaseSiPresente<TXiClasse>(ABase), TableDeBaseSiPresente<TXiPartieDeClasse>(ABase),
          TableDeBaseSiPresente<TXiSalle>(ABase)};
}

}  // namespace

const TDescripteurServiceLien& TServiceRelationSessionDeStageRessource::DescripteurStatique() {
  const TParametreLigneLien session{"ANumeroSessionDeStage", "NumeroSessionDeStage",
                                    &TableLien<TXiSessionDeStage>, false, false};
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationSessionDeStageRessource",
      &IServiceRelationSessionDeStageRessource::Table,
      &TableLien<TXiRelationSessionDeStageRessource>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationSessionDeStageRessource"},
       {"Creer",
        F::Creation,
        "",
        {session,
         {"ANumeroRessource", "NumeroRessource", nullptr, false, false, "AGenreRessource"}},
        TypeTestArticle::Aucun,
        {"NumeroSessionDeStage", "GenreRessource", "NumeroRessource"}},
       {"CreerTableau",
        F::Propre,
        "",
        {session, {"ATableauRessources.Elements", "", nullptr, false, false, "AGenreRessource"}}},
       {"ModifierGroupe",
        F::Propre,
        "ANumeroRelationSessionDeStageRessource",
        {{"ANumeroGroupe", "", &TableLien<TXiGroupe>, false, false}}},
       {"ModifierGroupeTableau",
        F::Propre,
        "ATableauRelationsSessionDeStageRessource",
        {{"ANumeroGroupe", "", &TableLien<TXiGroupe>, false, false}}},
       {"Supprimer", F::Propre, "ANumeroRelationSessionDeStageRessource"},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsSessionDeStageRessource",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}},
      &TablesRessources};
  return descripteur;
}

void TServiceRelationSessionDeStageRessource::CreerSurModele(
    TypeRelationSessionDeStageRessource& ARelationSessionDeStageRessource, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesLienSessionRessource(*this, Descripteur())
                    .CreerSurModele(ARelationSessionDeStageRessource);
}

void TServiceRelationSessionDeStageRessource::Creer(uint32_t ANumeroSessionDeStage,
                                                    TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = TFormesLienSessionRessource(*this, Descripteur())
                    .Creer("Creer", ANumeroSessionDeStage, AGenreRessource, ANumeroRessource);
}

// The first refusal ends the loop; what was made before it stays within the call.
void TServiceRelationSessionDeStageRessource::CreerTableau(
    uint32_t ANumeroSessionDeStage, TypeGenreRessource AGenreRessource,
    const std::vector<uint32_t>& ATableauRessources, TypeOptionOperationTableau) {
  for (const uint32_t ressource : ATableauRessources) {
    uint32_t cree = 0;
    Creer(ANumeroSessionDeStage, AGenreRessource, ressource, cree);
  }
}

void TServiceRelationSessionDeStageRessource::ModifierGroupe(
    uint32_t ANumeroRelationSessionDeStageRessource, uint32_t ANumeroGroupe) {
  TXiRelationSessionDeStageRessource& liens =
      TableDeBase<TXiRelationSessionDeStageRessource>(Base());
  VerifierArticleModifiable(*this, liens, ANumeroRelationSessionDeStageRessource);
  TypeRelationSessionDeStageRessource lien;
  liens.LireArticle(ANumeroRelationSessionDeStageRessource, lien);
  if (lien.NumeroRessource == ANumeroGroupe) return;
  if (lien.GenreRessource != Groupe) throw TExceptionMauvaisGenreDeRessource(std::string{});
  lien.NumeroRessource = ANumeroGroupe;
  liens.Modifier(ANumeroRelationSessionDeStageRessource, lien);
}

// The result is filled as the standard form does but never returned: outside an all-or-nothing
// run, failures are dropped.
void TServiceRelationSessionDeStageRessource::ModifierGroupeTableau(
    const std::vector<uint32_t>& ATableauRelationsSessionDeStageRessource, uint32_t ANumeroGroupe,
    TypeOptionOperationTableau AOption) {
  TXiRelationSessionDeStageRessource& liens =
      TableDeBase<TXiRelationSessionDeStageRessource>(Base());
  const auto boucle = [&]() -> TRef<IResultat> {
    ModifierTableauService(ATableauRelationsSessionDeStageRessource, AOption, liens,
                           [&](uint32_t ANumero) { ModifierGroupe(ANumero, ANumeroGroupe); });
    return {};
  };
  if (AOption == OOT_AnnulerSiErreur)
    EnTransaction(boucle);
  else
    boucle();
}

void TServiceRelationSessionDeStageRessource::Supprimer(
    uint32_t ANumeroRelationSessionDeStageRessource) {
  TBaseXi& base = Base();
  TXiRelationSessionDeStageRessource& liens = TableDeBase<TXiRelationSessionDeStageRessource>(base);
  EnTransaction([&]() -> TRef<IResultat> {
    if (!liens.ArticleExiste(ANumeroRelationSessionDeStageRessource) ||
        RequetesExigeesDeBaseMrv<TRequetesStage>(base).RelationSessionRessourceUtilisee(
            ANumeroRelationSessionDeStageRessource))
      throw EResultat(TRef<IResultat>(
          calvane::Creer<TResultatBaseSuppressionImpossible>(std::string(liens.Classe().Nom))));
    liens.Supprimer(ANumeroRelationSessionDeStageRessource);
    return {};
  });
}

TRef<IResultat> TServiceRelationSessionDeStageRessource::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsSessionDeStageRessource,
    TypeOptionOperationTableau AOption) {
  return TFormesLienSessionRessource(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsSessionDeStageRessource, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
