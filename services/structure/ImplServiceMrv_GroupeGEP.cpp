/*
 * Reads and writes the rows of the GroupeGEP table, and declares the proxy through which the
 * service is called. The field setters go through Modifier, which checks the row before it writes.
 * Those that store another row's number look that number up first. Deletion frees or removes what
 * points to the group and then removes the row, all in one transaction. The array methods hand a
 * single-row method to a shared helper, and their option tells what an error does to the rest. A
 * move between establishments can end in a deletion, because a group that cannot be moved is
 * deleted.
 */
#include "services/structure/ImplServiceMrv_GroupeGEP.h"

#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceRelationGroupeEleveGEP.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/structure/ServiceMrv_RelationGroupeDivisionGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// TableDeBase gives a reference, for a table this service cannot work without. Tables that a base
// may lack are reached through TableDeBaseSiPresente, whose pointer is tested.
TXiGroupeGEP& TServiceGroupeGEP::GroupesGEP() const {
  return TableDeBase<TXiGroupeGEP>(Base());
}

template <class F>
void TServiceGroupeGEP::Modifier(uint32_t ANumeroGroupeGEP, F&& AChangement) {
  // An unknown number stops here, before AChangement has touched a row.
  GroupesGEP().VerifierArticleExiste(ANumeroGroupeGEP, false);
  ModifierChampService(*this, GroupesGEP(), ANumeroGroupeGEP, std::forward<F>(AChangement));
}

// The caller's record goes to the table as it stands: this method looks up none of the numbers it
// carries, while the setters below do.
void TServiceGroupeGEP::CreerSurModele(TypeGroupeGEP& AGroupeGEP, uint32_t& ANumeroCree) {
  ANumeroCree = GroupesGEP().Creer(AGroupeGEP);
}

void TServiceGroupeGEP::Creer(uint32_t ANumeroEtablissementBase, const std::string& ANom,
                              uint32_t& ANumeroCree) {
  // The record starts from the table's own new row, so the fields not set here hold the table's
  // initial values.
  TypeGroupeGEP groupe = GroupesGEP().NouvelArticle();
  groupe.NumeroEtablissementBase = ANumeroEtablissementBase;
  groupe.Nom = ANom;
  ANumeroCree = GroupesGEP().Creer(groupe);
}

void TServiceGroupeGEP::ModifierNom(uint32_t ANumeroGroupeGEP, const std::string& ANom) {
  Modifier(ANumeroGroupeGEP, [&](TypeGroupeGEP& AGroupe) { AGroupe.Nom = ANom; });
}

void TServiceGroupeGEP::ModifierEffectif(uint32_t ANumeroGroupeGEP, uint32_t AEffectif) {
  Modifier(ANumeroGroupeGEP, [&](TypeGroupeGEP& AGroupe) { AGroupe.Effectif = AEffectif; });
}

// EtablirCorrespondanceGroupeGEP calls this when it ties a group to a national group not yet
// marked.
void TServiceGroupeGEP::ModifierTraite(uint32_t ANumeroGroupeGEP, bool ATraite) {
  Modifier(ANumeroGroupeGEP, [&](TypeGroupeGEP& AGroupe) { AGroupe.Traite = ATraite; });
}

void TServiceGroupeGEP::ModifierANFF(uint32_t ANumeroGroupeGEP, const std::string& AANFF) {
  Modifier(ANumeroGroupeGEP, [&](TypeGroupeGEP& AGroupe) { AGroupe.ANFF = AANFF; });
}

void TServiceGroupeGEP::ModifierEtablissementBase(uint32_t ANumeroGroupeGEP,
                                                  uint32_t ANumeroEtablissementBase) {
  // The destination is checked before the group's row is opened, so a wrong establishment leaves
  // the group where it was.
  TableDeBase<TXiEtablissementBase>(Base()).VerifierArticleExiste(ANumeroEtablissementBase, false);
  Modifier(ANumeroGroupeGEP, [&](TypeGroupeGEP& AGroupe) {
    AGroupe.NumeroEtablissementBase = ANumeroEtablissementBase;
  });
}

void TServiceGroupeGEP::ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) {
  // Without a contract table the number is written unchecked. The flag is true here and false for
  // the establishment; EtablirCorrespondanceGroupeGEP passes the same true for a number that may
  // be 0.
  if (auto* contrats = TableDeBaseSiPresente<TXiContrat>(Base()))
    contrats->VerifierArticleExiste(ANumeroContrat, true);
  Modifier(ANumeroGroupeGEP,
           [&](TypeGroupeGEP& AGroupe) { AGroupe.NumeroContrat = ANumeroContrat; });
}

TRef<IResultat> TServiceGroupeGEP::ModifierContratTableau(
    const std::vector<uint32_t>& ATableauGroupes, uint32_t ANumeroContrat,
    TypeOptionOperationTableau AOption) {
  // Each group passes through ModifierContrat, so it gets the same checks as a single call.
  return ModifierTableauService(ATableauGroupes, AOption, GroupesGEP(), [&](uint32_t AGroupe) {
    ModifierContrat(AGroupe, ANumeroContrat);
  });
}

void TServiceGroupeGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, const std::vector<uint32_t>& ATableauEtablissements) {
  // All the numbers are gathered before the first move, since a move changes the very field the
  // lookup goes by. The set also drops repeats: for establishments 4, 7 and 4 again, with group 12
  // in the first and 15 in the second, it holds 12 and 15 once each.
  std::set<uint32_t> groupes;
  for (const uint32_t etablissement : ATableauEtablissements)
    for (const uint32_t groupe : GroupesGEP().GroupesGEPDEtablissementBase(etablissement))
      groupes.insert(groupe);
  std::vector<uint32_t> ecartes;
  for (const uint32_t groupe : groupes) {
    // One failure does not stop the others. This method opens no transaction around the loop, so
    // the moves already made stay.
    try {
      ModifierEtablissementBase(groupe, ANumeroEtablissementDest);
    } catch (const std::exception&) {
      ecartes.push_back(groupe);
    }
  }
  if (ecartes.empty()) return;
  // Deletion goes on after an error, so one group that resists does not keep the other failed ones
  // alive.
  const TRef<IResultat> resultat = SupprimerTableau(ecartes, OOT_ContinuerSiErreur);
  // A null result counts as success. The caller hears only of groups that could be neither moved
  // nor deleted; a group deleted after a failed move raises nothing.
  if (resultat && resultat->EstErreur())
    throw EEtapeRefusee(
        "GroupeGEP non supprimé après echec de transfert vers un autre établissement");
}

void TServiceGroupeGEP::Supprimer(uint32_t ANumeroGroupeGEP) {
  GroupesGEP().VerifierArticleExiste(ANumeroGroupeGEP, false);
  // Whatever points to the row is dealt with first and the row goes last. An exception from a step
  // undoes the steps before it.
  EnTransaction([&]() -> TRef<IResultat> {
    // These groups are kept: their national group number is set to 0, which means no
    // correspondence.
    for (const uint32_t groupe :
         TableDeBase<TXiGroupe>(Base()).GroupesDeGroupeGEP(ANumeroGroupeGEP))
      ServiceDe<IServiceGroupe>(*this)->ModifierGroupeGEP(groupe, 0);
    const std::vector<uint32_t> divisions =
        TableDeBase<TXiRelationGroupeDivisionGEP>(Base()).RelationsDeGroupeEtGenre(
            ANumeroGroupeGEP, tgr_GroupeComposante);
    // The other service is asked for only when there are rows to delete, so a group without any
    // does not need that service to be there.
    if (!divisions.empty())
      ServiceDe<IServiceRelationGroupeDivisionGEP>(*this)->SupprimerTableau(divisions,
                                                                            OOT_AnnulerSiErreur);
    if (auto* eleves = TableDeBaseSiPresente<TXiRelationGroupeEleveGEP>(Base())) {
      const std::vector<uint32_t> liens = eleves->ElevesDeGroupeGEP(ANumeroGroupeGEP);
      if (!liens.empty())
        ServiceDe<IServiceRelationGroupeEleveGEP>(*this)->SupprimerTableau(liens,
                                                                           OOT_AnnulerSiErreur);
    }
    if (auto* services = TableDeBaseSiPresente<TXiServiceGEP>(Base())) {
      // The whole table is walked because NumeroGroupe says nothing alone: a row with number 12
      // belongs to national group 12 only if its GenreGroupe is EstUnGroupeGEP. The numbers are
      // put aside and deleted after the walk, so the table does not change under the loop.
      std::vector<uint32_t> nationaux;
      for (const uint32_t service : services->ListeNumeros())
        if (services->ArticleExiste(service) &&
            services->Donnees(service).GenreGroupe == EstUnGroupeGEP &&
            services->Donnees(service).NumeroGroupe == ANumeroGroupeGEP)
          nationaux.push_back(service);
      if (!nationaux.empty())
        ServiceDe<IServiceServiceGEP>(*this)->SupprimerTableau(nationaux, OOT_AnnulerSiErreur);
    }
    GroupesGEP().Supprimer(ANumeroGroupeGEP);
    return {};
  });
}

TRef<IResultat> TServiceGroupeGEP::SupprimerTableau(const std::vector<uint32_t>& ATableauGroupesGEP,
                                                    TypeOptionOperationTableau AOption) {
  // Each group is deleted by Supprimer, hence in a transaction of its own within the array
  // operation.
  return SupprimerTableauService(ATableauGroupesGEP, AOption, GroupesGEP(),
                                 [&](uint32_t AGroupe) { Supprimer(AGroupe); });
}

void TServiceGroupeGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceGroupeGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The names are paired with the tables their numbers refer to. An optional table that is absent
  // is passed as a null pointer.
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceGroupeGEP(), RuzBase(),
      {{"GroupeGEP", &GroupesGEP()},
       {"EtablissementBase", TableDeBaseSiPresente<TXiEtablissementBase>(Base())},
       {"Contrat", TableDeBaseSiPresente<TXiContrat>(Base())}});
  // This method takes a whole record, not a number, so it is declared apart. The strings repeat
  // the method's and the parameter's names, so rename them together.
  DeclarerArticleService(description, "CreerSurModele", "AGroupeGEP", RuzBase(), &GroupesGEP());
}

}  // namespace calvane
