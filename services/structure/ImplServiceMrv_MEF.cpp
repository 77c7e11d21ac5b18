/*
 * Creates, changes and deletes curricula, and keeps what hangs on them in step. Most changes write
 * one field of the curriculum's row, but a new level also rebuilds the forecast structures of its
 * subjects, and a new head-count is passed on to the subjects that had the old one. Deletion walks
 * a fixed table of steps that take off pupils, classes, subjects and forecast classes before the
 * row goes. List versions apply the single operation to each curriculum, so these side effects
 * hold there too.
 */
#include "services/structure/ImplServiceMrv_MEF.h"

#include <algorithm>
#include <set>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/previsionnel/ServiceRelationClassePrevMEF.h"
#include "services/structure/ServiceMrv_RelationClasseMEF.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceRelationStructureMatiereMEF.h"

namespace calvane {

namespace {

TXiMEF& MEFs(TBaseXi& ABase) {
  return TableDeBase<TXiMEF>(ABase);
}

// The curriculum's subjects attach again to the forecast structures of its level: each live
// subject that is not a mother with daughters leaves its structures and takes the fitting ones.
void ReconstruireStructuresPRV(TServiceMEF& AService, uint32_t AMEF) {
  auto& matieres = TableDeBase<TXiRelationMatiereMEF>(AService.Base());
  std::vector<uint32_t> relations = matieres.RelationsDeMEF(AMEF);
  // Sorting makes the subjects go through in row-number order, whatever order the table gave.
  std::sort(relations.begin(), relations.end());
  if (relations.empty()) return;
  std::set<uint32_t> meresAvecFilles;
  // The whole table is scanned, not just this curriculum's subjects. A row that names itself as
  // mother is not counted as its own daughter, so a mother enters the set only through another
  // row.
  for (const uint32_t numero : matieres) {
    const uint32_t mere = matieres.Donnees(numero).NumeroRelationMere;
    if (mere != 0 && mere != numero) meresAvecFilles.insert(mere);
  }
  // The table may be absent, in which case the pointer is null and there is nothing to detach; the
  // creation below is still asked for.
  auto* structures = TableDeBaseSiPresente<TXiRelationStructureMatiereMEF>(AService.Base());
  for (const uint32_t relation : relations) {
    // The list was taken before the loop, whose service calls change the base, so each row is
    // checked again before it is read.
    if (!matieres.ArticleExiste(relation)) continue;
    const TypeRelationMatiereMEF ligne = matieres.Donnees(relation);
    if (ligne.Desactivee) continue;
    // Say row 5 names itself, 6 names 5, 7 names itself and 8 names 0. The set holds 5 alone, so 5
    // is skipped and 6, 7 and 8 are handled.
    if (ligne.NumeroRelationMere == relation && meresAvecFilles.count(relation) != 0) continue;
    if (structures) {
      // The old links go before new structures are asked for; in the reverse order this call would
      // also detach the ones just made.
      const std::vector<uint32_t> liens = structures->RelationsDeRelationMatiereMEF(relation);
      if (!liens.empty())
        ServiceDe<IServiceRelationStructureMatiereMEF>(AService)->DetacherStructuresTableau(
            liens, OOT_AnnulerSiErreur);
    }
    // One call covers the three kinds of duration: whole class, split and reduced.
    ServiceDe<IServiceRelationMatiereMEF>(AService)->CreerSiNecessaireStructurePRVPourDureesDuGenre(
        relation, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
  }
}

// What points to a curriculum is taken off it in this order before it goes: the rows of one
// table, then the operation that detaches or deletes them.
struct TEtapeSuppressionMEF {
  // Plain function pointers, so the lambdas of the table cannot capture anything; the base, the
  // service and the rows reach them as arguments.
  std::vector<uint32_t> (*Lignes)(TBaseXi& ABase, uint32_t AMEF);
  void (*Detacher)(TServiceMEF& AService, const std::vector<uint32_t>& ALignes);
};
// Something new that points to a curriculum needs its own entry here, or Supprimer would leave it
// pointing to a deleted row.
const TEtapeSuppressionMEF kEtapesSuppressionMEF[] = {
    {[](TBaseXi& ABase, uint32_t AMEF) { return TableDeBase<TXiEleve>(ABase).ElevesDeMEF(AMEF); },
     [](TServiceMEF& AService, const std::vector<uint32_t>& ALignes) {
       // Pupils are kept and their current curriculum is set to 0; the class and subject links
       // further down are deleted instead.
       ServiceDe<IServiceEleve>(AService)->ModifierMEFScolariteActiveTableau(ALignes, 0,
                                                                             OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMEF) {
       // A pupil can have this curriculum both now and for the previous schooling; the two are
       // looked up and cleared by separate steps.
       return TableDeBase<TXiEleve>(ABase).ElevesDeMEFPrecedent(AMEF);
     },
     [](TServiceMEF& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServiceEleve>(AService)->ModifierMEFScolaritePrecedenteTableau(
           ALignes, 0, OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMEF) {
       return TableDeBase<TXiRelationClasseMEF>(ABase).RelationsDeMEF(AMEF);
     },
     [](TServiceMEF& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServiceRelationClasseMEF>(AService)->SupprimerTableau(ALignes,
                                                                        OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMEF) {
       return TableDeBase<TXiRelationMatiereMEF>(ABase).RelationsDeMEF(AMEF);
     },
     [](TServiceMEF& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServiceRelationMatiereMEF>(AService)->SupprimerTableau(ALignes,
                                                                         OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMEF) {
       return TableDeBase<TXiRelationClassePrevMEF>(ABase).RelationsDeMEF(AMEF);
     },
     [](TServiceMEF& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServiceRelationClassePrevMEF>(AService)->SupprimerTableau(ALignes,
                                                                            OOT_AnnulerSiErreur);
     }},
};

}  // namespace

void TServiceMEF::CreerSurModele(TypeMEF& AMEF, uint32_t& ANumeroCree) {
  ANumeroCree = MEFs(Base()).Creer(AMEF);
}

void TServiceMEF::Creer(const std::string& ACode, const std::string& ACode2,
                        const std::string& ALibelle, const std::string& ALibelleLong,
                        bool ACreationManuelle, uint32_t& ANumeroCree) {
  // Starting from a new row gives defaults to the fields not listed here, such as the level and
  // the head-counts.
  TypeMEF mef = MEFs(Base()).NouvelArticle();
  mef.Code = ACode;
  mef.Code2 = ACode2;
  mef.Libelle = ALibelle;
  mef.LibelleLong = ALibelleLong;
  mef.CreationManuelle = ACreationManuelle;
  ANumeroCree = MEFs(Base()).Creer(mef);
}

void TServiceMEF::ModifierLibelle(uint32_t ANumeroMEF, const std::string& ALibelle) {
  ModifierChampService(*this, MEFs(Base()), ANumeroMEF,
                       [&](TypeMEF& AMEF) { AMEF.Libelle = ALibelle; });
}

void TServiceMEF::ModifierLibelleLong(uint32_t ANumeroMEF, const std::string& ALibelleLong) {
  ModifierChampService(*this, MEFs(Base()), ANumeroMEF,
                       [&](TypeMEF& AMEF) { AMEF.LibelleLong = ALibelleLong; });
}

void TServiceMEF::ModifierNiveau(uint32_t ANumeroMEF, uint32_t ANumeroNiveau) {
  // The level is checked before anything is read or written, so a refused number leaves the
  // curriculum as it was.
  TableDeBase<TXiNiveau>(Base()).VerifierArticleExiste(ANumeroNiveau, true);
  TypeMEF mef;
  MEFs(Base()).LireArticle(ANumeroMEF, mef);
  mef.NumeroNiveau = ANumeroNiveau;
  // The row and the rebuilt structures change within one transaction. The row is written first, so
  // that the rebuild finds the new level in the table.
  EnTransaction([&]() -> TRef<IResultat> {
    MEFs(Base()).Modifier(ANumeroMEF, mef);
    // The subjects' forecast structures carry the level.
    ReconstruireStructuresPRV(*this, ANumeroMEF);
    return {};
  });
}

TRef<IResultat> TServiceMEF::ModifierNiveauTableau(const std::vector<uint32_t>& ATableauMEF,
                                                   uint32_t ANumeroNiveau,
                                                   TypeOptionOperationTableau AOption) {
  // Goes through ModifierNiveau for each curriculum, so every one gets its own rebuild of
  // structures.
  return ModifierTableauService(ATableauMEF, AOption, MEFs(Base()),
                                [&](uint32_t AMEF) { ModifierNiveau(AMEF, ANumeroNiveau); });
}

void TServiceMEF::ModifierMEFGEP(uint32_t ANumeroMEF, uint32_t ANumeroMEFGEP) {
  TableDeBase<TXiMEFGEP>(Base()).VerifierArticleExiste(ANumeroMEFGEP, true);
  ModifierChampService(*this, MEFs(Base()), ANumeroMEF,
                       [&](TypeMEF& AMEF) { AMEF.NumeroMEFGEP = ANumeroMEFGEP; });
}

TRef<IResultat> TServiceMEF::ModifierMEFGEPTableau(const std::vector<uint32_t>& ATableauMEF,
                                                   uint32_t ANumeroMEFGEP,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauMEF, AOption, MEFs(Base()),
                                [&](uint32_t AMEF) { ModifierMEFGEP(AMEF, ANumeroMEFGEP); });
}

void TServiceMEF::ModifierEffectifParClasse(uint32_t ANumeroMEF, uint32_t AEffectifParClasse) {
  // Stays on the curriculum's row, unlike ModifierEffectifMEF, which also reaches the subjects.
  ModifierChampService(*this, MEFs(Base()), ANumeroMEF,
                       [&](TypeMEF& AMEF) { AMEF.EffectifParClasse = AEffectifParClasse; });
}

TRef<IResultat> TServiceMEF::ModifierEffectifParClasseTableau(
    const std::vector<uint32_t>& ATableauMEF, uint32_t AEffectifParClasse,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauMEF, AOption, MEFs(Base()), [&](uint32_t AMEF) {
    ModifierEffectifParClasse(AMEF, AEffectifParClasse);
  });
}

void TServiceMEF::ModifierEffectifMEF(uint32_t ANumeroMEF, uint32_t AEffectifMEF) {
  TypeMEF mef;
  MEFs(Base()).LireArticle(ANumeroMEF, mef);
  // The former count must be kept before it is overwritten, since it is what picks the subjects to
  // update. Going from 24 to 28, a subject at 24 becomes 28 and one at 20 stays. A subject set to
  // 24 by hand cannot be told apart and moves too.
  const uint32_t ancien = mef.EffectifMEF;
  mef.EffectifMEF = AEffectifMEF;
  EnTransaction([&]() -> TRef<IResultat> {
    MEFs(Base()).Modifier(ANumeroMEF, mef);
    // Subjects that followed the curriculum's head-count follow it again; the others keep theirs.
    const std::vector<uint32_t> suiveuses =
        TableDeBase<TXiRelationMatiereMEF>(Base()).RelationsDeMEFAvecEffectif(ANumeroMEF, ancien);
    if (!suiveuses.empty())
      ServiceDe<IServiceRelationMatiereMEF>(*this)->ModifierEffectifTableau(suiveuses, AEffectifMEF,
                                                                            OOT_AnnulerSiErreur);
    return {};
  });
}

TRef<IResultat> TServiceMEF::ModifierEffectifMEFTableau(const std::vector<uint32_t>& ATableauMEF,
                                                        uint32_t AEffectifMEF,
                                                        TypeOptionOperationTableau AOption) {
  // Each curriculum is compared with its own former count: for two at 24 and 30 set to 28,
  // subjects at 24 follow in the first and subjects at 30 in the second.
  return ModifierTableauService(ATableauMEF, AOption, MEFs(Base()),
                                [&](uint32_t AMEF) { ModifierEffectifMEF(AMEF, AEffectifMEF); });
}

void TServiceMEF::ModifierCode(uint32_t ANumeroMEF, const std::string& ACode) {
  ModifierChampService(*this, MEFs(Base()), ANumeroMEF, [&](TypeMEF& AMEF) { AMEF.Code = ACode; });
}

void TServiceMEF::ModifierCode2(uint32_t ANumeroMEF, const std::string& ACode2) {
  ModifierChampService(*this, MEFs(Base()), ANumeroMEF,
                       [&](TypeMEF& AMEF) { AMEF.Code2 = ACode2; });
}

void TServiceMEF::ModifierMatricule(uint32_t ANumeroMEF, const std::string& AMatricule) {
  ModifierChampService(*this, MEFs(Base()), ANumeroMEF,
                       [&](TypeMEF& AMEF) { AMEF.Matricule = AMatricule; });
}

void TServiceMEF::Supprimer(uint32_t ANumeroMEF) {
  TXiMEF& mefs = MEFs(Base());
  // An unknown number is refused here, before a transaction opens or a link is touched.
  mefs.VerifierArticleExiste(ANumeroMEF, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // Each step looks up its rows just before handling them, so it sees what earlier steps left,
    // and a step without rows makes no service call. The curriculum itself goes last, when the
    // steps no longer need its number.
    for (const TEtapeSuppressionMEF& etape : kEtapesSuppressionMEF)
      if (const std::vector<uint32_t> lignes = etape.Lignes(Base(), ANumeroMEF); !lignes.empty())
        etape.Detacher(*this, lignes);
    mefs.Supprimer(ANumeroMEF);
    return {};
  });
}

TRef<IResultat> TServiceMEF::SupprimerTableau(const std::vector<uint32_t>& ATableauMEF,
                                              TypeOptionOperationTableau AOption) {
  // The option decides about a transaction around the whole list, while Supprimer still opens its
  // own for each curriculum.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    return SupprimerTableauService(ATableauMEF, AOption, MEFs(Base()),
                                   [this](uint32_t AMEF) { Supprimer(AMEF); });
  });
}

void TServiceMEF::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceMEF>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Ties the names used in the parameter list to their tables. The curriculum table has to exist,
  // while the level and MEFGEP tables may be absent and are then given as null.
  DeclarerNumerosArticles(description, NumerosArticlesServiceMEF(), RuzBase(),
                          {{"MEF", &MEFs(Base())},
                           {"Niveau", TableDeBaseSiPresente<TXiNiveau>(Base())},
                           {"MEFGEP", TableDeBaseSiPresente<TXiMEFGEP>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AMEF", RuzBase(), &MEFs(Base()));
}

}  // namespace calvane
