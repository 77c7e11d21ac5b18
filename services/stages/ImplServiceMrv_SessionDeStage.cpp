/*
 * Manages the internship sessions of the current year and, in a second service, those kept as
 * history. Plain changes go through the standard forms, driven by the descriptor of each service,
 * while the dates and the deletions have code of their own because they reach into other tables. A
 * session's periods are separate rows naming the session, so they are replaced or deleted along
 * with it. Deleting a session also calls the internship service, which clears the session from its
 * internships or deletes those left with none.
 */
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "services/interfaces/stages/ServiceRelationSessionDeStageRessource.h"
#include "services/relations/FormesStandardLien.h"
#include "services/stages/ImplServiceMrv_Stage.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using TFormesSession = TFormesStandardLien<TXiSessionDeStage>;
using TFormesHistorique = TFormesStandardLien<TXiSessionDeStageHistorique>;

// Opens no transaction itself: both callers run it inside theirs, so that the loss of the periods
// is undone together with the rest if a later step fails.
void SupprimerPeriodesDeSession(TBaseXi& ABase, uint32_t ASession) {
  TXiDatesSession& periodes = TableDeBase<TXiDatesSession>(ABase);
  for (const uint32_t periode : periodes.DatesDeSession(ASession)) periodes.Supprimer(periode);
}

}  // namespace

const TDescripteurServiceLien& TServiceSessionDeStage::DescripteurStatique() {
  // Creer and ModifierChamp take only values, so the column names listed here say where each value
  // goes. Renaming an operation means changing its entry and the text passed by its method
  // together.
  static const TDescripteurServiceLien descripteur{
      "TServiceSessionDeStage",
      &IServiceSessionDeStage::Table,
      &TableLien<TXiSessionDeStage>,
      {{"CreerSurModele", F::CreationSurModele, "ASessionDeStage"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroSessionDeStage",
        {},
        TypeTestArticle::Aucun,
        {"Libelle"}},
       {"ModifierTypeDeStage",
        F::ModificationChamp,
        "ANumeroSessionDeStage",
        {{"ANumeroTypeDeStage", "NumeroTypeDeStage", &TableLien<TXiTypeDeStage>, false, false}},
        TypeTestArticle::Modifiable,
        {"NumeroTypeDeStage"}},
       {"ModifierDates", F::Propre, "ANumeroSessionDeStage"},
       {"Supprimer", F::Propre, "ANumeroSessionDeStage"},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSessionsDeStage",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceSessionDeStage::CreerSurModele(TypeSessionDeStage& ASessionDeStage,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSession(*this, Descripteur()).CreerSurModele(ASessionDeStage);
}

void TServiceSessionDeStage::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSession(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceSessionDeStage::ModifierLibelle(uint32_t ANumeroSessionDeStage,
                                             const std::string& ALibelle) {
  TFormesSession(*this, Descripteur())
      .ModifierChamp("ModifierLibelle", ANumeroSessionDeStage, ALibelle);
}

void TServiceSessionDeStage::ModifierTypeDeStage(uint32_t ANumeroSessionDeStage,
                                                 uint32_t ANumeroTypeDeStage) {
  // The type's declaration does not accept zero, so this operation replaces a session's type and
  // is not a way to clear it.
  TFormesSession(*this, Descripteur())
      .ModifierChamp("ModifierTypeDeStage", ANumeroSessionDeStage, ANumeroTypeDeStage);
}

// The periods are replaced whole and stored as given.
void TServiceSessionDeStage::ModifierDates(uint32_t ANumeroSessionDeStage,
                                           const std::vector<TypeIntervalDateTime>& ADates) {
  TXiSessionDeStage& sessions = TableDeBase<TXiSessionDeStage>(Base());
  VerifierArticleModifiable(*this, sessions, ANumeroSessionDeStage);
  TypeSessionDeStage session;
  sessions.LireArticle(ANumeroSessionDeStage, session);
  // Removal and re-creation form one transaction, or a failure halfway would leave the session
  // with part of its periods. An empty list leaves it with none. Internships already attached keep
  // their dates, because they received copies of the periods when ModifierNumeroSessionDeStage
  // ran.
  EnTransaction([&]() -> TRef<IResultat> {
    SupprimerPeriodesDeSession(Base(), ANumeroSessionDeStage);
    TXiDatesSession& periodes = TableDeBase<TXiDatesSession>(Base());
    for (const TypeIntervalDateTime& intervalle : ADates) {
      TypeDatesSession ligne = periodes.NouvelArticle();
      ligne.NumeroSession = ANumeroSessionDeStage;
      ligne.DateDebut = intervalle.DateDebut;
      ligne.DateFin = intervalle.DateFin;
      periodes.Creer(ligne);
    }
    return {};
  });
}

// Everything that names the session goes first and the session row last, so no row points to a
// missing session at any step. The list of internships is read in full before the call, which
// matters because that call changes the very column the list was selected on.
void TServiceSessionDeStage::Supprimer(uint32_t ANumeroSessionDeStage) {
  TBaseXi& base = Base();
  TXiSessionDeStage& sessions = TableDeBase<TXiSessionDeStage>(base);
  sessions.VerifierArticleExiste(ANumeroSessionDeStage, false);
  EnTransaction([&]() -> TRef<IResultat> {
    SupprimerPeriodesDeSession(base, ANumeroSessionDeStage);
    if (const std::vector<uint32_t> stages =
            TableDeBase<TXiStage>(base).StagesDeSession(ANumeroSessionDeStage);
        !stages.empty())
      ServiceDe<IServiceStage>(*this)->EnleverSessionDeTableauStages(stages, OOT_AnnulerSiErreur);
    // The links to classes and other resources are deleted through their own service rather than
    // straight from the table, so that service's rules apply. With no link, the service is not
    // asked for at all.
    if (const std::vector<uint32_t> liens =
            TableDeBase<TXiRelationSessionDeStageRessource>(base).RelationsDeSession(
                ANumeroSessionDeStage);
        !liens.empty())
      ServiceDe<IServiceRelationSessionDeStageRessource>(*this)->SupprimerTableau(
          liens, OOT_AnnulerSiErreur);
    sessions.Supprimer(ANumeroSessionDeStage);
    return {};
  });
}

TRef<IResultat> TServiceSessionDeStage::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSessionsDeStage, TypeOptionOperationTableau AOption) {
  // Each session runs the whole of Supprimer, with its periods, internships and links, before the
  // next one is taken.
  return TFormesSession(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSessionsDeStage, AOption,
               [&](uint32_t ANumero) { Supprimer(ANumero); });
}

const TDescripteurServiceLien& TServiceSessionDeStageHistorique::DescripteurStatique() {
  // A descriptor separate from the one above, as the two services work on different tables. The
  // order Libelle, NumeroTypeDeStage, Annee must stay that of the values Creer passes on.
  static const TDescripteurServiceLien descripteur{
      "TServiceSessionDeStageHistorique",
      &IServiceSessionDeStageHistorique::Table,
      &TableLien<TXiSessionDeStageHistorique>,
      {{"CreerSurModele", F::CreationSurModele, "ASessionDeStageHistorique"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroTypeDeStage", "NumeroTypeDeStage", &TableLien<TXiTypeDeStage>, false, false}},
        TypeTestArticle::Aucun,
        {"Libelle", "NumeroTypeDeStage", "Annee"}},
       {"Supprimer", F::Propre, "ANumeroSessionDeStageHistorique"},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSessionsDeStageHistorique",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceSessionDeStageHistorique::CreerSurModele(
    TypeSessionDeStageHistorique& ASessionDeStageHistorique, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesHistorique(*this, Descripteur()).CreerSurModele(ASessionDeStageHistorique);
}

void TServiceSessionDeStageHistorique::Creer(const std::string& ALibelle,
                                             uint32_t ANumeroTypeDeStage, int32_t AAnnee,
                                             uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesHistorique(*this, Descripteur()).Creer("Creer", ALibelle, ANumeroTypeDeStage, AAnnee);
}

void TServiceSessionDeStageHistorique::Supprimer(uint32_t ANumeroSessionDeStageHistorique) {
  TBaseXi& base = Base();
  // The function passed in does the work that belongs with the deletion: it detaches the
  // internships from this past session. An internship that still has a current session survives
  // with the past one cleared; one that has neither is deleted by EnleverSessionDeStageHistorique.
  SupprimerArticleService(
      *this, TableDeBase<TXiSessionDeStageHistorique>(base), ANumeroSessionDeStageHistorique, [&] {
        if (const std::vector<uint32_t> stages =
                TableDeBase<TXiStage>(base).StagesDeSessionHistorique(
                    ANumeroSessionDeStageHistorique);
            !stages.empty())
          ServiceDe<IServiceStage>(*this)->EnleverSessionHistoriqueDeTableauStages(
              stages, OOT_AnnulerSiErreur);
      });
}

TRef<IResultat> TServiceSessionDeStageHistorique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSessionsDeStageHistorique,
    TypeOptionOperationTableau AOption) {
  return TFormesHistorique(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSessionsDeStageHistorique, AOption,
               [&](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
