/*
 * Keeps the link between a teacher and a national staff record in step with the individual number
 * in the teacher's own row. Creer and Supprimer write both tables inside one transaction, which is
 * why the descriptor marks them F::Propre instead of using a standard form. DeferencerGEP only
 * drops the reference to the national record, and the list methods repeat the single-row ones
 * through the standard list form.
 */
#include "services/relations/ImplServiceMrv_RelationProfesseurProfesseurGEP.h"

#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

using TFormesProfesseurGEP = TFormesStandardLien<TXiRelationProfesseurProfesseurGEP>;
using F = TypeFormeStandard;

// Names the row parameter for both DeferencerGEP and Supprimer, and is spelled as in their
// signatures.
constexpr std::string_view kLienGEP = "ANumeroRelationProfesseurProfesseurGEP";

}  // namespace

const TDescripteurServiceLien& TServiceRelationProfesseurProfesseurGEP::DescripteurStatique() {
  // Built once, on first use. The entries marked F::Propre have hand-written bodies below, so a
  // change to their tests or parameters has to be made in both places.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationProfesseurProfesseurGEP",
      &IServiceRelationProfesseurProfesseurGEP::Table,
      &TableLien<TXiRelationProfesseurProfesseurGEP>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationProfesseurProfesseurGEP"},
       {"Creer",
        F::Propre,
        "",
        {{"ANumeroProfesseur", "NumeroProfesseur", &TableLien<TXiProfesseur>, false, false},
         {"ANumeroProfesseurGEP", "NumeroProfesseurGEP", &TableLien<TXiProfesseurGEP>, true,
          false}}},
       {"DeferencerGEP", F::Propre, kLienGEP, {}, TypeTestArticle::Modifiable},
       {"DeferencerGEPTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "DeferencerGEP",
        TypeVerbeTableau::Modification,
        false},
       {"Supprimer", F::Propre, kLienGEP, {}, TypeTestArticle::Existence},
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

void TServiceRelationProfesseurProfesseurGEP::CreerSurModele(
    TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesProfesseurGEP(*this, Descripteur()).CreerSurModele(ARelationProfesseurProfesseurGEP);
}

// Shared by Creer, which passes the individual number, and Supprimer, which passes an empty
// string.
void TServiceRelationProfesseurProfesseurGEP::EcrireIndividu(uint32_t AProfesseur,
                                                             const std::string& AIndividu) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  // A teacher without a row is passed over quietly, so a link can still be deleted when its
  // teacher no longer exists.
  if (!professeurs.ArticleExiste(AProfesseur)) return;
  // Works on a copy of the row and hands it back through Modifier, so the table sees the change
  // and the other fields keep their values.
  TypeProfesseur professeur = professeurs.Donnees(AProfesseur);
  professeur.NumeroIndividu = AIndividu;
  professeurs.Modifier(AProfesseur, professeur);
}

void TServiceRelationProfesseurProfesseurGEP::Creer(uint32_t ANumeroProfesseur,
                                                    uint32_t ANumeroProfesseurGEP,
                                                    const std::string& AIndividuGEP,
                                                    uint32_t& ANumeroCree) {
  // One transaction covers the link and the teacher's row, so that the two are written as a unit.
  EnTransaction([&]() -> TRef<IResultat> {
    auto& liens = TableDeBase<TXiRelationProfesseurProfesseurGEP>(Base());
    TypeRelationProfesseurProfesseurGEP lien = liens.NouvelArticle();
    lien.NumeroProfesseur = ANumeroProfesseur;
    lien.NumeroProfesseurGEP = ANumeroProfesseurGEP;
    lien.NumeroIndividuGEP = AIndividuGEP;
    // The link is created first; if the table refuses it by throwing, the teacher's row has not
    // been touched.
    ANumeroCree = liens.Creer(lien);
    EcrireIndividu(ANumeroProfesseur, AIndividuGEP);
    return {};
  });
}

void TServiceRelationProfesseurProfesseurGEP::DeferencerGEP(
    uint32_t ANumeroRelationProfesseurProfesseurGEP) {
  // Zero stands for no national record. The link itself, its individual number and the teacher's
  // row stay as they were, which is what sets this apart from a deletion.
  ModifierChampService(
      *this, TableDeBase<TXiRelationProfesseurProfesseurGEP>(Base()),
      ANumeroRelationProfesseurProfesseurGEP,
      [](TypeRelationProfesseurProfesseurGEP& ALien) { ALien.NumeroProfesseurGEP = 0; }, true);
}

TRef<IResultat> TServiceRelationProfesseurProfesseurGEP::DeferencerGEPTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return TFormesProfesseurGEP(*this, Descripteur())
      .Tableau("DeferencerGEPTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { DeferencerGEP(ANumero); });
}

void TServiceRelationProfesseurProfesseurGEP::Supprimer(
    uint32_t ANumeroRelationProfesseurProfesseurGEP) {
  // The deletion and the clearing of the teacher's number belong to one transaction, as in Creer.
  EnTransaction([&]() -> TRef<IResultat> {
    auto& liens = TableDeBase<TXiRelationProfesseurProfesseurGEP>(Base());
    liens.VerifierArticleExiste(ANumeroRelationProfesseurProfesseurGEP, false);
    // The teacher's number has to be read before the deletion, since the row that holds it is gone
    // afterwards.
    const uint32_t professeur =
        liens.Donnees(ANumeroRelationProfesseurProfesseurGEP).NumeroProfesseur;
    liens.Supprimer(ANumeroRelationProfesseurProfesseurGEP);
    EcrireIndividu(professeur, {});
    return {};
  });
}

TRef<IResultat> TServiceRelationProfesseurProfesseurGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Going through Supprimer matters here: each deleted link also clears the individual number of
  // its teacher.
  return TFormesProfesseurGEP(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
