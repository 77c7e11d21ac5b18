/*
 * Keeps the forecast teacher rows: places on a subject row, each with a duration, an allocation
 * state, and a wished and a proposed teacher. Rows can be joined under a group, itself a row of
 * the same table but without a subject row, and linked to its members through the relation table.
 * Changes of duration climb from a member to its group, while a proposed teacher goes down from a
 * group to its members. Creating and deleting a row also keep the wished teacher's level links in
 * step. Several methods call one another inside nested transactions, so rows are read again after
 * such calls rather than reused from older copies.
 */
#include "services/previsionnel/ImplServiceMrv_ProfesseurPrevisionnel.h"

#include <algorithm>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/professeurs/ServiceRelationProfNiveau.h"
#include "services/previsionnel/ServiceMrv_RelationProfesseurPrevisionnel.h"
#include "services/structure/ServiceMrv_RelationProfMatiere.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// The level order of a teacher wished at that level, and the one it goes back to: the
// order every teacher-level link starts from.
constexpr int32_t kOrdreSouhaite = 1;
constexpr int32_t kOrdreOrdinaire = TXiRelationProfNiveau::OrdreParDefaut();

}  // namespace

TXiProfesseurPrevisionnel& TServiceProfesseurPrevisionnel::Professeurs() const {
  return TableDeBase<TXiProfesseurPrevisionnel>(Base());
}

// Shared by the wished and proposed teachers. ModifierDuree sends 0 through it to clear the
// proposed teacher.
void TServiceProfesseurPrevisionnel::VerifierProfesseur(uint32_t AProfesseur) const {
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(AProfesseur, true);
}

// Applies a change to one row's fields, and nothing more: no group, member or link follows. Its
// template body is in this source file, so it can be used only from here.
template <class F>
void TServiceProfesseurPrevisionnel::Changer(uint32_t ANumero, F&& AChangement) {
  ModifierChampService(*this, Professeurs(), ANumero, AChangement);
}

void TServiceProfesseurPrevisionnel::CreerSurModele(
    TypeProfesseurPrevisionnel& AProfesseurPrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = Professeurs().Creer(AProfesseurPrevisionnel);
}

// Fills a row from its context: duration from the course, discipline from the wished teacher and
// the subject row. It then makes sure that the wished teacher is linked to the levels and the
// subject concerned. All derived fields are set before the insert, so the row is written once.
void TServiceProfesseurPrevisionnel::Creer(uint32_t ANumeroAlignementMatiere,
                                           uint32_t ANumeroCoursPrevisionnel,
                                           uint32_t ANumeroProfSouhaite, uint32_t& ANumeroCree) {
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
  TypeProfesseurPrevisionnel professeur = Professeurs().NouvelArticle();
  professeur.NumeroAlignementMatiere = ANumeroAlignementMatiere;
  professeur.NumeroProfSouhaite = ANumeroProfSouhaite;
  requetes.DureeDeCoursPrevParNumero(ANumeroCoursPrevisionnel, true, professeur.Duree);
  professeur.NumeroDiscipline =
      requetes.DisciplinePourProfesseurEtAlignement(ANumeroProfSouhaite, ANumeroAlignementMatiere);
  // The flag follows from the lookup: true exactly when a discipline was found.
  professeur.ProfDeLaDiscipline = professeur.NumeroDiscipline != 0;
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = Professeurs().Creer(professeur);
    // A vacant place, with wished teacher 0, ends here: the row exists and there are no links to
    // maintain.
    if (!TableDeBase<TXiProfesseur>(Base()).ArticleExiste(ANumeroProfSouhaite)) return {};
    auto& liensNiveaux = TableDeBase<TXiRelationProfNiveau>(Base());
    auto& niveaux = TableDeBase<TXiNiveau>(Base());
    auto& classes = TableDeBase<TXiClassePrev>(Base());
    const TRef<IServiceRelationProfNiveau> serviceNiveaux =
        ServiceDe<IServiceRelationProfNiveau>(*this);
    // The classes are found from the new row's number, so this can't run before the insert.
    // Classes that are missing, or whose level doesn't exist, are passed over.
    for (const uint32_t numero : requetes.ClassesPrevDeProfesseurPrev(ANumeroCree)) {
      TypeClassePrev classe;
      if (!classes.LireArticleSiExistant(numero, classe) ||
          !niveaux.ArticleExiste(classe.NumeroNiveau))
        continue;
      // A missing link is created at the wished order; an existing one is raised to it unless it
      // was made by hand, in which case its order is left alone. Several classes at the same level
      // lead back to the same link.
      const uint32_t lien = liensNiveaux.ChercherRelation(ANumeroProfSouhaite, classe.NumeroNiveau);
      TypeRelationProfNiveau article;
      if (lien == 0) {
        uint32_t cree = 0;
        serviceNiveaux->Creer(ANumeroProfSouhaite, classe.NumeroNiveau, kOrdreSouhaite, false,
                              cree);
      } else if (liensNiveaux.LireArticleSiExistant(lien, article) && !article.CreationManuelle) {
        serviceNiveaux->ModifierOrdre(lien, kOrdreSouhaite);
      }
    }
    // The subject too is read through the stored row. A link is added only if the teacher has none
    // for it, so there are no duplicates.
    const uint32_t matiere = Professeurs().MatiereDeProfesseurPrev(ANumeroCree);
    if (TableDeBase<TXiMatiere>(Base()).ArticleExiste(matiere) &&
        TableDeBase<TXiRelationProfMatiere>(Base()).ChercherRelation(ANumeroProfSouhaite,
                                                                     matiere) == 0) {
      uint32_t cree = 0;
      ServiceDe<IServiceRelationProfMatiere>(*this)->Creer(ANumeroProfSouhaite, matiere, false,
                                                           cree);
    }
    return {};
  });
}

// Replaces the whole row at once, without the pass through ModifierProfPropose that hands a
// proposed teacher on to a group's members.
void TServiceProfesseurPrevisionnel::ModifierSurModele(
    uint32_t ANumeroProfesseurPrevisionnel, TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) {
  ModifierArticleService(*this, Professeurs(), ANumeroProfesseurPrevisionnel,
                         AProfesseurPrevisionnel, false);
}

// Sets the state and both teachers. The proposed teacher isn't written with the other fields
// because ModifierProfPropose must also hand it on to the members if the row is a group.
void TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfs(
    uint32_t ANumeroProfesseurPrevisionnel, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite, uint32_t ANumeroProfPropose) {
  VerifierProfesseur(ANumeroProfSouhaite);
  VerifierProfesseur(ANumeroProfPropose);
  EnTransaction([&]() -> TRef<IResultat> {
    Changer(ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& AArticle) {
      AArticle.EtatService = AEtatService;
      AArticle.CauseEchec = ACauseEchec;
      AArticle.NumeroProfSouhaite = ANumeroProfSouhaite;
    });
    // Comes after Changer: it reads the whole row and writes it back, so it has to start from the
    // fields just stored.
    ModifierProfPropose(ANumeroProfesseurPrevisionnel, ANumeroProfPropose);
    return {};
  });
}

// Sets attachment, state, cause and proposed teacher, leaving the wished teacher as it is.
// ModifierDuree and Regroupement use it to put a row back to unallocated.
void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfPrevisionnel(
    uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfPropose) {
  VerifierProfesseur(ANumeroProfPropose);
  EnTransaction([&]() -> TRef<IResultat> {
    Changer(ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& AArticle) {
      AArticle.EstRattache = AEstRattache;
      AArticle.EtatService = AEtatService;
      AArticle.CauseEchec = ACauseEchec;
    });
    ModifierProfPropose(ANumeroProfesseurPrevisionnel, ANumeroProfPropose);
    return {};
  });
}

// The counterpart for the wished teacher. One row and one write, so no transaction is opened here
// and no member of a group is touched.
void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfSouhaite(
    uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite) {
  VerifierProfesseur(ANumeroProfSouhaite);
  Changer(ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& AArticle) {
    AArticle.EstRattache = AEstRattache;
    AArticle.EtatService = AEtatService;
    AArticle.CauseEchec = ACauseEchec;
    AArticle.NumeroProfSouhaite = ANumeroProfSouhaite;
  });
}

// The flag can be set apart from the discipline, whereas Creer and Regroupement derive it from the
// discipline number.
void TServiceProfesseurPrevisionnel::ModifierProfDeLaDiscipline(
    uint32_t ANumeroProfesseurPrevisionnel, bool AProfDeLaDiscipline) {
  Changer(ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& AArticle) {
    AArticle.ProfDeLaDiscipline = AProfDeLaDiscipline;
  });
}

// Changes the number alone; ProfDeLaDiscipline keeps its value.
void TServiceProfesseurPrevisionnel::ModifierDiscipline(uint32_t ANumeroProfesseurPrevisionnel,
                                                        uint32_t ANumeroDiscipline) {
  Changer(ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& AArticle) {
    AArticle.NumeroDiscipline = ANumeroDiscipline;
  });
}

// Sets the proposed teacher on a row and, if that row is a group, on its members. The descent goes
// through the batch form, which calls this method again for each member; it stops at rows that
// have a subject row.
void TServiceProfesseurPrevisionnel::ModifierProfPropose(uint32_t ANumeroProfesseurPrevisionnel,
                                                         uint32_t ANumeroProfPropose) {
  VerifierProfesseur(ANumeroProfPropose);
  TypeProfesseurPrevisionnel professeur;
  Professeurs().LireArticle(ANumeroProfesseurPrevisionnel, professeur);
  professeur.NumeroProfPropose = ANumeroProfPropose;
  EnTransaction([&]() -> TRef<IResultat> {
    Professeurs().Modifier(ANumeroProfesseurPrevisionnel, professeur);
    if (TXiProfesseurPrevisionnel::EstSansAlignementMatiere(professeur)) {
      const std::vector<uint32_t> descendants =
          TableDeBase<TXiRelationProfesseurPrevisionnel>(Base()).Descendants(
              ANumeroProfesseurPrevisionnel);
      if (!descendants.empty())
        ModifierProfProposeTableau(descendants, ANumeroProfPropose, OOT_AnnulerSiErreur);
    }
    return {};
  });
}

// Touches the row alone: neither the members of a group nor the teacher's links are revisited.
void TServiceProfesseurPrevisionnel::ModifierProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel,
                                                          uint32_t ANumeroProfSouhaite) {
  VerifierProfesseur(ANumeroProfSouhaite);
  Changer(ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& AArticle) {
    AArticle.NumeroProfSouhaite = ANumeroProfSouhaite;
  });
}

// ADuree is an amount to add, which may be negative, and not the new duration. The group above
// receives the same amount first: adding 1 hour to a row of 2 hours in a group of 5 gives 6 for
// the group and 3 for the row.
void TServiceProfesseurPrevisionnel::ModifierDuree(uint32_t ANumeroProfesseurPrevisionnel,
                                                   const TypeDuree& ADuree) {
  TypeProfesseurPrevisionnel professeur;
  Professeurs().LireArticle(ANumeroProfesseurPrevisionnel, professeur);
  // Without a change of duration, nothing is written and the allocation stays as it was.
  if (ADuree.ComparerAvec(0.0) == 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    auto& groupes = TableDeBase<TXiRelationProfesseurPrevisionnel>(Base());
    const uint32_t lien = groupes.LienDeFils(ANumeroProfesseurPrevisionnel);
    // Recursion on the group, which in turn would pass the amount on to its own group if it had
    // one.
    if (lien != 0) ModifierDuree(groupes.Donnees(lien).NumeroPere, ADuree);
    // This second read is needed: the call on the group may have cleared the proposed teacher of
    // its members, this row included. Writing back the first copy would restore the old one.
    Professeurs().LireArticle(ANumeroProfesseurPrevisionnel, professeur);
    professeur.Duree = professeur.Duree + ADuree;
    // A duration doesn't go below zero: 2 hours with -3 added gives 0.
    if (professeur.Duree.ComparerAvec(0.0) < 0) professeur.Duree = TypeDuree();
    Professeurs().Modifier(ANumeroProfesseurPrevisionnel, professeur);
    // A changed duration makes the allocation out of date, so the row becomes unattached and
    // unallocated and loses its proposed teacher, keeping its failure cause. A locked row keeps
    // its state and teacher.
    if (professeur.EtatService != VerrouilleRepart)
      ModifierChangementEtatProfPrevisionnel(ANumeroProfesseurPrevisionnel, false, NonAttribue,
                                             professeur.CauseEchec, 0);
    return {};
  });
}

// Turns a wanted duration into a difference: from 3 hours to 4 it passes +1 to ModifierDuree, so
// the group follows. Asking for the present duration gives 0 and changes nothing.
void TServiceProfesseurPrevisionnel::InitialiserDuree(uint32_t ANumeroProfesseurPrevisionnel,
                                                      const TypeDuree& ADuree) {
  TypeProfesseurPrevisionnel professeur;
  Professeurs().LireArticle(ANumeroProfesseurPrevisionnel, professeur);
  ModifierDuree(ANumeroProfesseurPrevisionnel, ADuree - professeur.Duree);
}

// Sets the attachment alone; the state and teachers don't move with it.
void TServiceProfesseurPrevisionnel::ModifierEstRattache(uint32_t ANumeroProfesseurPrevisionnel,
                                                         bool AEstRattache) {
  Changer(ANumeroProfesseurPrevisionnel,
          [&](TypeProfesseurPrevisionnel& AArticle) { AArticle.EstRattache = AEstRattache; });
}

// Puts two rows in the same group. A group passed as argument is dissolved and its members are
// regrouped one by one; a plain row joins the other's group if there is one; otherwise a new group
// is made for the two.
void TServiceProfesseurPrevisionnel::Regroupement(uint32_t ANumeroProfesseurPrevisionnel,
                                                  uint32_t ANumeroProfesseurPrevARegrouper) {
  Professeurs().VerifierArticleExiste(ANumeroProfesseurPrevARegrouper, true);
  TypeProfesseurPrevisionnel premier;
  Professeurs().LireArticle(ANumeroProfesseurPrevisionnel, premier);
  TypeProfesseurPrevisionnel second;
  Professeurs().LireArticle(ANumeroProfesseurPrevARegrouper, second);
  auto& groupes = TableDeBase<TXiRelationProfesseurPrevisionnel>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // A group is dissolved and each of its former rows is grouped with the other one.
    const auto dissoudre = [&](uint32_t AGroupe, uint32_t AAutre) {
      // The members must be read before Supprimer, which removes the links they are found by. If a
      // group of rows 11 and 12 is grouped with plain row 20, then 11 and 20 form a new group and
      // 12 joins it.
      const std::vector<uint32_t> membres = groupes.Descendants(AGroupe);
      Supprimer(AGroupe);
      if (!membres.empty()) RegroupementTableau(membres, AAutre, OOT_AnnulerSiErreur);
    };
    if (TXiProfesseurPrevisionnel::EstSansAlignementMatiere(premier)) {
      dissoudre(ANumeroProfesseurPrevisionnel, ANumeroProfesseurPrevARegrouper);
      return {};
    }
    if (TXiProfesseurPrevisionnel::EstSansAlignementMatiere(second)) {
      dissoudre(ANumeroProfesseurPrevARegrouper, ANumeroProfesseurPrevisionnel);
      return {};
    }
    const TRef<IServiceRelationProfesseurPrevisionnel> liens =
        ServiceDe<IServiceRelationProfesseurPrevisionnel>(*this);
    const uint32_t lienPremier = groupes.LienDeFils(ANumeroProfesseurPrevisionnel);
    const uint32_t lienSecond = groupes.LienDeFils(ANumeroProfesseurPrevARegrouper);
    // A row without a link gets group number 0, and the existence test below then decides whether
    // it really has a group.
    const uint32_t groupePremier = lienPremier != 0 ? groupes.Donnees(lienPremier).NumeroPere : 0;
    const uint32_t groupeSecond = lienSecond != 0 ? groupes.Donnees(lienSecond).NumeroPere : 0;
    const bool premierGroupe = Professeurs().ArticleExiste(groupePremier);
    const bool secondGroupe = Professeurs().ArticleExiste(groupeSecond);
    // Already together, so nothing to do. Testing premierGroupe first keeps two ungrouped rows,
    // both at 0, from being taken for members of one group.
    if (premierGroupe && groupePremier == groupeSecond) return {};
    // One row joins the other's group, which carries its duration too.
    const auto rejoindre = [&](uint32_t AGroupe, uint32_t ANouveau,
                               const TypeProfesseurPrevisionnel& ALigne) {
      uint32_t cree = 0;
      liens->Creer(AGroupe, ANouveau, cree);
      // The amount is added to the group directly. Going through the new member would lengthen
      // that row as well, since ModifierDuree changes the row it is given.
      ModifierDuree(AGroupe, ALigne.Duree);
      // The group's proposed teacher is read afresh, after the change of duration. It is kept only
      // if it equals the joining row's; otherwise 0 is stored, and passed on to the members.
      const uint32_t propose =
          LuPropose(AGroupe) == ALigne.NumeroProfPropose ? ALigne.NumeroProfPropose : 0;
      ModifierChangementEtatProfPrevisionnel(AGroupe, false, NonAttribue, ceInconnu, propose);
    };
    if (premierGroupe && !secondGroupe) {
      rejoindre(groupePremier, ANumeroProfesseurPrevARegrouper, second);
      return {};
    }
    if (secondGroupe && !premierGroupe) {
      rejoindre(groupeSecond, ANumeroProfesseurPrevisionnel, premier);
      return {};
    }
    if (premierGroupe && secondGroupe) {
      // Rows from two different groups leave both and start a new one. The old links must go
      // first, because LienDeFils gives a single group for each row.
      liens->Supprimer(lienPremier, true);
      liens->Supprimer(lienSecond, true);
    }
    TypeProfesseurPrevisionnel groupe = Professeurs().NouvelArticle();
    // Having no subject row is what makes this row a group for the tests on
    // EstSansAlignementMatiere.
    groupe.NumeroAlignementMatiere = 0;
    // The group carries the sum of both durations, 2 and 3 hours giving 5. Teachers and discipline
    // are kept only where the two rows agree: teacher 8 on both gives 8, teachers 8 and 9 give 0.
    groupe.Duree = premier.Duree + second.Duree;
    groupe.NumeroProfSouhaite =
        premier.NumeroProfSouhaite == second.NumeroProfSouhaite ? premier.NumeroProfSouhaite : 0;
    groupe.NumeroProfPropose =
        premier.NumeroProfPropose == second.NumeroProfPropose ? premier.NumeroProfPropose : 0;
    groupe.NumeroDiscipline =
        premier.NumeroDiscipline == second.NumeroDiscipline ? premier.NumeroDiscipline : 0;
    groupe.ProfDeLaDiscipline = groupe.NumeroDiscipline != 0;
    uint32_t nouveau = 0;
    // CreerSurModele is used because Creer would take the duration from a course and the
    // discipline from a subject row, while the group's values are already worked out.
    CreerSurModele(groupe, nouveau);
    uint32_t cree = 0;
    liens->Creer(nouveau, ANumeroProfesseurPrevisionnel, cree);
    liens->Creer(nouveau, ANumeroProfesseurPrevARegrouper, cree);
    // Both members go back to unattached and unallocated. Passing each row's own current proposed
    // teacher leaves that field as it was.
    for (const uint32_t ligne : {ANumeroProfesseurPrevisionnel, ANumeroProfesseurPrevARegrouper})
      ModifierChangementEtatProfPrevisionnel(ligne, false, NonAttribue, ceInconnu,
                                             LuPropose(ligne));
    return {};
  });
}

// Reads the stored row at each call, because copies taken earlier in Regroupement may no longer
// match after the cascades.
uint32_t TServiceProfesseurPrevisionnel::LuPropose(uint32_t ANumero) const {
  TypeProfesseurPrevisionnel professeur;
  Professeurs().LireArticle(ANumero, professeur);
  return professeur.NumeroProfPropose;
}

// Order counts: with a plain row as the common partner, the first row forms the group and the
// following ones join it.
TRef<IResultat> TServiceProfesseurPrevisionnel::RegroupementTableau(
    const std::vector<uint32_t>& ATableauArticles, uint32_t ANumeroProfesseurPrevARegrouper,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) { Regroupement(ANumero, ANumeroProfesseurPrevARegrouper); }, false);
}

// The batch forms from here on call their single-row method for each number, so its checks and its
// effects on groups apply to each row.
TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfsTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite, uint32_t ANumeroProfPropose,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) {
        ModifierEtatServiceEtProfs(ANumero, AEtatService, ACauseEchec, ANumeroProfSouhaite,
                                   ANumeroProfPropose);
      },
      false);
}

// A group in the list passes the proposed teacher on to its members, even if these are not listed.
TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierChangementEtatTableauProfPrevisionnel(
    const std::vector<uint32_t>& ATableauArticles, bool AEstRattache,
    TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
    uint32_t ANumeroProfPropose, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) {
        ModifierChangementEtatProfPrevisionnel(ANumero, AEstRattache, AEtatService, ACauseEchec,
                                               ANumeroProfPropose);
      },
      false);
}

// Unlike the form for proposed teachers, it changes only the listed rows.
TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierChangementEtatTableauProfSouhaite(
    const std::vector<uint32_t>& ATableauArticles, bool AEstRattache,
    TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
    uint32_t ANumeroProfSouhaite, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) {
        ModifierChangementEtatProfSouhaite(ANumero, AEstRattache, AEtatService, ACauseEchec,
                                           ANumeroProfSouhaite);
      },
      false);
}

// Sets one discipline on the listed rows and leaves their ProfDeLaDiscipline flags alone.
TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierDisciplineTableau(
    const std::vector<uint32_t>& ATableauArticles, uint32_t ANumeroDiscipline,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) { ModifierDiscipline(ANumero, ANumeroDiscipline); }, false);
}

// Also the way down for ModifierProfPropose, which calls it with a group's members; the two call
// each other until rows with a subject row are reached.
TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierProfProposeTableau(
    const std::vector<uint32_t>& ATableauArticles, uint32_t ANumeroProfPropose,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) { ModifierProfPropose(ANumero, ANumeroProfPropose); }, false);
}

// The wished teacher is checked again for each row, through ModifierProfSouhaite.
TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierProfSouhaiteTableau(
    const std::vector<uint32_t>& ATableauArticles, uint32_t ANumeroProfSouhaite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) { ModifierProfSouhaite(ANumero, ANumeroProfSouhaite); }, false);
}

// The difference is worked out row by row: setting rows of 2 and 3 hours to 4 adds 2 and 1, and if
// they share a group of 5 hours, that group ends at 8.
TRef<IResultat> TServiceProfesseurPrevisionnel::InitialiserDureeTableau(
    const std::vector<uint32_t>& ATableauArticles, const TypeDuree& ADuree,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) { InitialiserDuree(ANumero, ADuree); }, false);
}

// Each row is attached or detached alone, with no effect on its group.
TRef<IResultat> TServiceProfesseurPrevisionnel::ModifierEstRattacheTableau(
    const std::vector<uint32_t>& ATableauArticles, bool AEstRattache,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauArticles, AOption, Professeurs(),
      [&](uint32_t ANumero) { ModifierEstRattache(ANumero, AEstRattache); }, false);
}

// Deletes a row after undoing its group links, then gives the wished teacher's level links their
// ordinary order back where no other row justifies the wished one.
void TServiceProfesseurPrevisionnel::Supprimer(uint32_t ANumeroProfesseurPrevisionnel) {
  Professeurs().VerifierArticleExiste(ANumeroProfesseurPrevisionnel, false);
  TypeProfesseurPrevisionnel professeur;
  // Read into a local copy because the wished teacher and the kind of row are still needed once
  // the row has gone.
  Professeurs().LireArticle(ANumeroProfesseurPrevisionnel, professeur);
  auto& groupes = TableDeBase<TXiRelationProfesseurPrevisionnel>(Base());
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
  const uint32_t souhaite = professeur.NumeroProfSouhaite;
  const bool professeurVivant = TableDeBase<TXiProfesseur>(Base()).ArticleExiste(souhaite);
  EnTransaction([&]() -> TRef<IResultat> {
    // A group's rows stay, as plain rows; a plain row leaves its group.
    std::vector<uint32_t> liens;
    if (TXiProfesseurPrevisionnel::EstSansAlignementMatiere(professeur)) {
      // For a group, these are the links to its members; for a plain row, the single link to its
      // group.
      liens = groupes.LiensDescendants(ANumeroProfesseurPrevisionnel).Items();
    } else if (const uint32_t lien = groupes.LienDeFils(ANumeroProfesseurPrevisionnel); lien != 0) {
      liens.push_back(lien);
    }
    if (!liens.empty())
      ServiceDe<IServiceRelationProfesseurPrevisionnel>(*this)->SupprimerTableau(
          liens, false, OOT_AnnulerSiErreur);
    // The levels are found through the row, so they must be gathered before it is deleted. The set
    // keeps each level once, however many classes share it. Groups and rows without an existing
    // wished teacher gather none.
    std::set<uint32_t> niveaux;
    if (professeurVivant && !TXiProfesseurPrevisionnel::EstSansAlignementMatiere(professeur))
      for (const uint32_t niveau : requetes.NiveauxDeProfesseurPrev(ANumeroProfesseurPrevisionnel))
        niveaux.insert(niveau);
    Professeurs().Supprimer(ANumeroProfesseurPrevisionnel);
    auto& liensNiveaux = TableDeBase<TXiRelationProfNiveau>(Base());
    for (const uint32_t niveau : niveaux) {
      const uint32_t lien = liensNiveaux.ChercherRelation(souhaite, niveau);
      TypeRelationProfNiveau article;
      // Passed over when there is no link left to change, when it was made by hand, or when it
      // already has the ordinary order. Creer likewise leaves links made by hand alone.
      if (lien == 0 || !liensNiveaux.LireArticleSiExistant(lien, article) ||
          article.CreationManuelle || article.Ordre == kOrdreOrdinaire)
        continue;
      bool encoreSouhaite = false;
      // The deleted row is no longer in the table, so only other rows are examined. If teacher 8
      // is wished on rows 30 and 31 at the same level, deleting 30 leaves the order raised and
      // deleting 31 resets it.
      for (const uint32_t autre : Professeurs().ProfesseursPrevDeProfSouhaite(souhaite)) {
        const std::vector<uint32_t> autres = requetes.NiveauxDeProfesseurPrev(autre);
        if (std::find(autres.begin(), autres.end(), niveau) != autres.end()) {
          encoreSouhaite = true;
          break;
        }
      }
      if (!encoreSouhaite)
        ServiceDe<IServiceRelationProfNiveau>(*this)->ModifierOrdre(lien, kOrdreOrdinaire);
    }
    return {};
  });
}

// Rows are deleted one at a time, so when several wish for the same teacher, the last one deleted
// at a level is the one that resets its order.
TRef<IResultat> TServiceProfesseurPrevisionnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauArticles, AOption, Professeurs(), [&](uint32_t ANumero) { Supprimer(ANumero); },
      false);
}

// Describes the parameters by name, grouped by the table their numbers refer to. A method with
// several row numbers appears in several loops, so a new method has to be added to each list that
// concerns it.
void TServiceProfesseurPrevisionnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceProfesseurPrevisionnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* professeursPrev = &Professeurs();
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AProfesseurPrevisionnel", RuzBase(),
                           professeursPrev);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), professeursPrev);
  for (const char* methode :
       {"ModifierSurModele", "ModifierEtatServiceEtProfs", "ModifierChangementEtatProfPrevisionnel",
        "ModifierChangementEtatProfSouhaite", "ModifierProfDeLaDiscipline", "ModifierDiscipline",
        "ModifierProfPropose", "ModifierProfSouhaite", "ModifierDuree", "InitialiserDuree",
        "ModifierEstRattache", "Regroupement", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseurPrevisionnel", RuzBase(),
                                 professeursPrev);
  // The second row of a grouping belongs to the same table as the first but has its own parameter
  // name, shared by the single and batch forms.
  for (const char* methode : {"Regroupement", "RegroupementTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseurPrevARegrouper", RuzBase(),
                                 professeursPrev);
  // The batch forms share the parameter name ATableauArticles, so one loop covers them.
  for (const char* methode :
       {"RegroupementTableau", "ModifierEtatServiceEtProfsTableau",
        "ModifierChangementEtatTableauProfPrevisionnel",
        "ModifierChangementEtatTableauProfSouhaite", "ModifierDisciplineTableau",
        "ModifierProfProposeTableau", "ModifierProfSouhaiteTableau", "InitialiserDureeTableau",
        "ModifierEstRattacheTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauArticles.Elements", RuzBase(),
                                 professeursPrev);
  // Only Creer takes a subject row and a course; neither number is a parameter of the later edits.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroAlignementMatiere", RuzBase(),
                               &TableDeBase<TXiAlignementMatierePrevisionnel>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCoursPrevisionnel", RuzBase(),
                               &TableDeBase<TXiCoursPrevisionnel>(Base()));
  const TXiClientServeur_* professeurs = &TableDeBase<TXiProfesseur>(Base());
  // Wished and proposed teachers both refer to the table of real teachers, not to that of the
  // forecast rows.
  for (const char* methode :
       {"Creer", "ModifierEtatServiceEtProfs", "ModifierChangementEtatProfSouhaite",
        "ModifierProfSouhaite", "ModifierEtatServiceEtProfsTableau",
        "ModifierChangementEtatTableauProfSouhaite", "ModifierProfSouhaiteTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfSouhaite", RuzBase(),
                                 professeurs);
  for (const char* methode :
       {"ModifierEtatServiceEtProfs", "ModifierChangementEtatProfPrevisionnel",
        "ModifierProfPropose", "ModifierEtatServiceEtProfsTableau",
        "ModifierChangementEtatTableauProfPrevisionnel", "ModifierProfProposeTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfPropose", RuzBase(),
                                 professeurs);
  const TXiClientServeur_* disciplines = &TableDeBase<TXiDiscipline>(Base());
  for (const char* methode : {"ModifierDiscipline", "ModifierDisciplineTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDiscipline", RuzBase(), disciplines);
}

}  // namespace calvane
