/*
 * Maintains the links between meetings and subjects, where a link carries two subject numbers,
 * NumeroMatiere and NumeroMatiereUtilisateur. The single edits check the rows involved, read the
 * link, and write it only if the number differs; the array forms repeat the single ones.
 * NettoyerSurSuppressionMatiere removes one subject from both fields across the table, inside a
 * transaction. All of them reach the link table of the current base through LiensMatieres.
 */
#include "services/rencontres/ImplServiceMrv_RelationRencontreMatiere.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationRencontreMatiere& LiensMatieres(TBaseXi& ABase) {
  return TableDeBase<TXiRelationRencontreMatiere>(ABase);
}

}  // namespace

void TServiceRelationRencontreMatiere::CreerSurModele(
    TypeRelationRencontreMatiere& ARelationRencontreMatiere, uint32_t& ANumeroCree) {
  // The caller's model goes to the table as it stands, whereas Creer starts from NouvelArticle and
  // fills in two fields.
  ANumeroCree = LiensMatieres(Base()).Creer(ARelationRencontreMatiere);
}

void TServiceRelationRencontreMatiere::Creer(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere,
                                             uint32_t& ANumeroCree) {
  TXiRelationRencontreMatiere& liens = LiensMatieres(Base());
  // NumeroMatiereUtilisateur is not set in this method, so it keeps the value NouvelArticle gave
  // it.
  TypeRelationRencontreMatiere lien = liens.NouvelArticle();
  lien.NumeroRencontre = ANumeroRencontre;
  lien.NumeroMatiere = ANumeroMatiere;
  ANumeroCree = liens.Creer(lien);
}

// Copies a link onto another meeting, with both of its subjects. The destination is checked before
// the source is read, so a refused meeting leaves nothing created. The number of the new link is
// not handed back to the caller.
void TServiceRelationRencontreMatiere::Dupliquer(uint32_t ANumeroRelationRencontreMatiere,
                                                 uint32_t ANumeroRencontreDest) {
  TableDeBase<TXiRencontre>(Base()).VerifierArticleExiste(ANumeroRencontreDest, false);
  TXiRelationRencontreMatiere& liens = LiensMatieres(Base());
  TypeRelationRencontreMatiere copie;
  liens.LireArticle(ANumeroRelationRencontreMatiere, copie);
  // LireArticle filled in the source's own number; it is cleared so that Creer does not receive
  // the copy under the identity of an existing row.
  copie.Ident = 0;
  copie.NumeroRencontre = ANumeroRencontreDest;
  liens.Creer(copie);
}

// The link is checked before the subject, and both before anything is read or written, so a
// refusal leaves the row as it was.
void TServiceRelationRencontreMatiere::ModifierMatiere(uint32_t ANumeroRelationRencontreMatiere,
                                                       uint32_t ANumeroMatiere) {
  TXiRelationRencontreMatiere& liens = LiensMatieres(Base());
  VerifierArticleModifiable(*this, liens, ANumeroRelationRencontreMatiere);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, true);
  TypeRelationRencontreMatiere lien;
  liens.LireArticle(ANumeroRelationRencontreMatiere, lien);
  // Setting the subject already held writes nothing: a link on subject 12 asked to take 12 returns
  // here, without a call to Modifier.
  if (lien.NumeroMatiere == ANumeroMatiere) return;
  lien.NumeroMatiere = ANumeroMatiere;
  liens.Modifier(ANumeroRelationRencontreMatiere, lien);
}

// Same sequence as ModifierMatiere, applied to the other field; NumeroMatiere keeps its value.
void TServiceRelationRencontreMatiere::ModifierMatiereUtilisateur(
    uint32_t ANumeroRelationRencontreMatiere, uint32_t ANumeroMatiereUtilisateur) {
  TXiRelationRencontreMatiere& liens = LiensMatieres(Base());
  VerifierArticleModifiable(*this, liens, ANumeroRelationRencontreMatiere);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiereUtilisateur, true);
  TypeRelationRencontreMatiere lien;
  liens.LireArticle(ANumeroRelationRencontreMatiere, lien);
  if (lien.NumeroMatiereUtilisateur == ANumeroMatiereUtilisateur) return;
  lien.NumeroMatiereUtilisateur = ANumeroMatiereUtilisateur;
  liens.Modifier(ANumeroRelationRencontreMatiere, lien);
}

TRef<IResultat> TServiceRelationRencontreMatiere::ModifierMatiereUtilisateurTableau(
    const std::vector<uint32_t>& ATableauRelationsRencontreMatiere,
    uint32_t ANumeroMatiereUtilisateur, TypeOptionOperationTableau AOption) {
  // Each call goes through the single edit, so the checks and the skipped write for an unchanged
  // subject hold for arrays too.
  return ModifierTableauService(
      ATableauRelationsRencontreMatiere, AOption, LiensMatieres(Base()),
      [&](uint32_t ALien) { ModifierMatiereUtilisateur(ALien, ANumeroMatiereUtilisateur); });
}

void TServiceRelationRencontreMatiere::Supprimer(uint32_t ANumeroRelationRencontreMatiere) {
  TXiRelationRencontreMatiere& liens = LiensMatieres(Base());
  VerifierArticleSupprimable(*this, liens, ANumeroRelationRencontreMatiere);
  liens.Supprimer(ANumeroRelationRencontreMatiere);
}

TRef<IResultat> TServiceRelationRencontreMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsRencontreMatiere,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsRencontreMatiere, AOption, LiensMatieres(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

// Works in two passes, one per field. Take subject 7 with reserved subject 1, and links written as
// (NumeroMatiere, NumeroMatiereUtilisateur). The first pass deletes (7, 0) and (7, 1) and turns
// (7, 9) into (0, 9). The second turns (5, 7) into (5, 1) and deletes (0, 7). A link (7, 7)
// becomes (0, 7) in the first pass and is deleted in the second.
void TServiceRelationRencontreMatiere::NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) {
  TXiRelationRencontreMatiere& liens = LiensMatieres(Base());
  const uint32_t reservee = TableDeBase<TXiMatiere>(Base()).MatiereVide();
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t numero : liens.NumerosDeMatiere(ANumeroMatiere)) {
      TypeRelationRencontreMatiere lien = liens.Donnees(numero);
      // Both 0 and the reserved subject count as no user subject, so nothing would remain on the
      // link.
      if (lien.NumeroMatiereUtilisateur == 0 || lien.NumeroMatiereUtilisateur == reservee) {
        liens.Supprimer(numero);
      } else {
        lien.NumeroMatiere = 0;
        liens.Modifier(numero, lien);
      }
    }
    // This list is requested once the first pass has written, so the zero it put in NumeroMatiere
    // is what the test below relies on.
    for (const uint32_t numero : liens.NumerosDeMatiereUtilisateur(ANumeroMatiere)) {
      TypeRelationRencontreMatiere lien = liens.Donnees(numero);
      if (lien.NumeroMatiere == 0) {
        liens.Supprimer(numero);
      } else {
        // The two fields are emptied differently: this one takes the reserved subject,
        // NumeroMatiere takes 0.
        lien.NumeroMatiereUtilisateur = reservee;
        liens.Modifier(numero, lien);
      }
    }
    return {};
  });
}

void TServiceRelationRencontreMatiere::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationRencontreMatiere>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationRencontreMatiere(), RuzBase(),
                          {{"RelationRencontreMatiere", &LiensMatieres(Base())},
                           {"Rencontre", TableDeBaseSiPresente<TXiRencontre>(Base())},
                           {"Matiere", TableDeBaseSiPresente<TXiMatiere>(Base())}});
  // CreerSurModele receives a whole row instead of a number, hence a declaration apart from the
  // list above.
  DeclarerArticleService(description, "CreerSurModele", "ARelationRencontreMatiere", RuzBase(),
                         &LiensMatieres(Base()));
}

}  // namespace calvane
