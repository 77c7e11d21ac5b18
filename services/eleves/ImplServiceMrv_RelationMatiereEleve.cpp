/*
 * Manages the optional subjects of pupils, one row linking a pupil and a subject with a rank, a
 * kind of year and an election mode. Each array form calls its single form on every element, so
 * both apply the same checks. AjouterMatiereALEleve sits above them: it looks at the pupil's
 * existing rows, then does nothing, reuses a row through ModifierMatiere or makes one through
 * Creer. State lives in the base's table, reached through Options.
 */
#include "services/eleves/ImplServiceMrv_RelationMatiereEleve.h"

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/OperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// The highest rank a pupil's option may take.
constexpr uint32_t kOrdreMaximal = 12;

TXiRelationMatiereEleve& Options(TBaseXi& ABase) {
  return TableDeBase<TXiRelationMatiereEleve>(ABase);
}

// Ties each number passed to or returned by an operation to the kind of row it designates. The
// list is static because it holds only names; the matching tables are supplied by DeclarerProxies
// for the base in use.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationMatiereEleve() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroMatiere", "Matiere"},
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroCree", "RelationMatiereEleve"},
      {"ModifierMatiere", "ANumeroRelationMatiereEleve", "RelationMatiereEleve"},
      {"ModifierMatiere", "ANumeroMatiere", "Matiere"},
      {"ModifierMatiereTableau", "ATableauRelationsMatiereEleve.Elements", "RelationMatiereEleve"},
      {"ModifierMatiereTableau", "ANumeroMatiere", "Matiere"},
      {"ModifierOrdre", "ANumeroRelationMatiereEleve", "RelationMatiereEleve"},
      {"ModifierOrdreTableau", "ATableauRelationsMatiereEleve.Elements", "RelationMatiereEleve"},
      {"ModifierGenreAnnee", "ANumeroRelationMatiereEleve", "RelationMatiereEleve"},
      {"ModifierGenreAnneeTableau", "ATableauRelationsMatiereEleve.Elements",
       "RelationMatiereEleve"},
      {"CreerDepuisTableauEleves", "ANumeroMatiere", "Matiere"},
      {"CreerDepuisTableauEleves", "ATableauEleves.Elements", "Eleve"},
      {"CreerDepuisTableauEleves", "ARelationsCrees.Elements", "RelationMatiereEleve"},
      {"Supprimer", "ANumeroRelationMatiereEleve", "RelationMatiereEleve"},
      {"SupprimerTableau", "ATableauRelationsMatiereEleve.Elements", "RelationMatiereEleve"},
      {"AjouterMatiereALEleve", "ANumeroMatiere", "Matiere"},
      {"AjouterMatiereALEleve", "ANumeroEleve", "Eleve"},
      {"AjouterMatiereALEleve", "ANumeroCree", "RelationMatiereEleve"},
  };
  return numeros;
}

}  // namespace

// The caller's row goes to the table as it stands: no default is filled in and no field is
// compared with the pupil's other options here.
void TServiceRelationMatiereEleve::CreerSurModele(TypeRelationMatiereEleve& ARelationMatiereEleve) {
  Options(Base()).Creer(ARelationMatiereEleve);
}

// The rank is stored as given; kOrdreMaximal is applied by AjouterMatiereALEleve, not here, so a
// direct call may go beyond it.
void TServiceRelationMatiereEleve::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroEleve,
                                         uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                         TypeModaliteDElection AModaliteDElection,
                                         uint32_t& ANumeroCree) {
  TXiRelationMatiereEleve& options = Options(Base());
  // Starting from NouvelArticle leaves the fields not listed below at the table's values for a new
  // row.
  TypeRelationMatiereEleve option = options.NouvelArticle();
  option.NumeroMatiere = ANumeroMatiere;
  option.NumeroEleve = ANumeroEleve;
  option.Ordre = AOrdre;
  option.GenreAnnee = AGenreAnnee;
  option.ModaliteDElection = AModaliteDElection;
  ANumeroCree = options.Creer(option);
}

void TServiceRelationMatiereEleve::ModifierMatiere(uint32_t ANumeroRelationMatiereEleve,
                                                   uint32_t ANumeroMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
  // The subject is checked before the option row is touched, so a missing subject leaves the row
  // with its former subject and mode.
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  ModifierChampService(*this, Options(Base()), ANumeroRelationMatiereEleve,
                       [&](TypeRelationMatiereEleve& AOption) {
                         // Subject and mode change in one modification, so the row is not written
                         // with the new subject and the old mode. The rank and the kind of year
                         // stay.
                         AOption.NumeroMatiere = ANumeroMatiere;
                         AOption.ModaliteDElection = AModaliteDElection;
                       });
}

TRef<IResultat> TServiceRelationMatiereEleve::ModifierMatiereTableau(
    const std::vector<uint32_t>& ATableauRelationsMatiereEleve, uint32_t ANumeroMatiere,
    TypeModaliteDElection AModaliteDElection, TypeOptionOperationTableau AOption) {
  // Going through ModifierMatiere repeats the subject check for each row, so a missing subject
  // counts as a refusal of each element rather than of the call.
  return ModifierTableauService(
      ATableauRelationsMatiereEleve, AOption, Options(Base()),
      [&](uint32_t ARelation) { ModifierMatiere(ARelation, ANumeroMatiere, AModaliteDElection); },
      false);
}

// Only this row changes: the pupil's other options are neither compared with the new rank nor
// shifted to make room.
void TServiceRelationMatiereEleve::ModifierOrdre(uint32_t ANumeroRelationMatiereEleve,
                                                 uint32_t AOrdre) {
  ModifierChampService(*this, Options(Base()), ANumeroRelationMatiereEleve,
                       [&](TypeRelationMatiereEleve& AOption) { AOption.Ordre = AOrdre; });
}

TRef<IResultat> TServiceRelationMatiereEleve::ModifierOrdreTableau(
    const std::vector<uint32_t>& ATableauRelationsMatiereEleve, uint32_t AOrdre,
    TypeOptionOperationTableau AOption) {
  // The same rank goes to every row of the array; this sets a common value and does not number the
  // rows in sequence.
  return ModifierTableauService(
      ATableauRelationsMatiereEleve, AOption, Options(Base()),
      [&](uint32_t ARelation) { ModifierOrdre(ARelation, AOrdre); }, false);
}

void TServiceRelationMatiereEleve::ModifierGenreAnnee(uint32_t ANumeroRelationMatiereEleve,
                                                      TypeGenreAnnee AGenreAnnee) {
  ModifierChampService(
      *this, Options(Base()), ANumeroRelationMatiereEleve,
      [&](TypeRelationMatiereEleve& AOption) { AOption.GenreAnnee = AGenreAnnee; });
}

TRef<IResultat> TServiceRelationMatiereEleve::ModifierGenreAnneeTableau(
    const std::vector<uint32_t>& ATableauRelationsMatiereEleve, TypeGenreAnnee AGenreAnnee,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelationsMatiereEleve, AOption, Options(Base()),
      [&](uint32_t ARelation) { ModifierGenreAnnee(ARelation, AGenreAnnee); }, false);
}

TRef<IResultat> TServiceRelationMatiereEleve::CreerDepuisTableauEleves(
    uint32_t ANumeroMatiere, const std::vector<uint32_t>& ATableauEleves, uint32_t AOrdre,
    TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
    std::vector<uint32_t>& ARelationsCrees, TypeOptionOperationTableau AOption) {
  // Checked before the output is cleared, so a missing subject leaves the caller's ARelationsCrees
  // as it was.
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  ARelationsCrees.clear();
  // The general array operation is called directly because the outcome goes into a result made for
  // partial creation from pupils, supplied as the last argument.
  return OperationSurTableau(
      ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()),
      [&](uint32_t AEleve) {
        uint32_t cree = 0;
        Creer(ANumeroMatiere, AEleve, AOrdre, AGenreAnnee, AModaliteDElection, cree);
        // Added only after Creer has succeeded, so a refused pupil leaves no entry. With pupils 7,
        // 8 and 9 and 8 refused under an option that continues, the list has two numbers:
        // positions do not match ATableauEleves.
        ARelationsCrees.push_back(cree);
      },
      calvane::Creer<TResultatBaseCreationTableauPartielleAPartirEleve>());
}

void TServiceRelationMatiereEleve::Supprimer(uint32_t ANumeroRelationMatiereEleve) {
  TXiRelationMatiereEleve& options = Options(Base());
  // Existence is the only condition asked here before the deletion.
  options.VerifierArticleExiste(ANumeroRelationMatiereEleve, false);
  options.Supprimer(ANumeroRelationMatiereEleve);
}

TRef<IResultat> TServiceRelationMatiereEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsMatiereEleve,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelationsMatiereEleve, AOption, Options(Base()),
      [&](uint32_t ARelation) { Supprimer(ARelation); }, false);
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleve(uint32_t ANumeroMatiere,
                                                         uint32_t ANumeroEleve, uint32_t AOrdre,
                                                         TypeGenreAnnee AGenreAnnee,
                                                         TypeModaliteDElection AModaliteDElection,
                                                         uint32_t& ANumeroCree) {
  // Zero tells the caller that no row was made; it remains on the two early returns below,
  // including the one where an existing row was changed.
  ANumeroCree = 0;
  TXiRelationMatiereEleve& options = Options(Base());
  // A pupil who already has the subject for that kind of year keeps the row untouched: neither its
  // rank nor its election mode takes the values passed.
  if (options.RelationDEleveEtMatiere(AGenreAnnee, ANumeroEleve, ANumeroMatiere) != 0) return;
  // With options at ranks 2 and 5, asking for rank 3 gives the subject to the row at 5, replacing
  // its former subject; asking for rank 6 finds none and goes on to a creation.
  const std::vector<uint32_t> suivantes =
      options.RelationsDEleveDepuisOrdre(ANumeroEleve, AGenreAnnee, AOrdre);
  // The first row at or above the rank takes the subject and keeps its rank.
  if (!suivantes.empty()) {
    ModifierMatiere(suivantes.front(), ANumeroMatiere, AModaliteDElection);
    return;
  }
  // The limit concerns only new rows, since a reused row keeps its rank: with no row at or above
  // it, rank 12 is created and rank 13 raises the refusal.
  if (AOrdre > kOrdreMaximal)
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
  Creer(ANumeroMatiere, ANumeroEleve, AOrdre, AGenreAnnee, AModaliteDElection, ANumeroCree);
}

void TServiceRelationMatiereEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationMatiereEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationMatiereEleve(), RuzBase(),
                          {{"RelationMatiereEleve", &Options(base)},
                           {"Matiere", &TableDeBase<TXiMatiere>(base)},
                           {"Eleve", &TableDeBase<TXiEleve>(base)}});
  // This parameter is a whole row rather than a number, so it is declared apart from the list
  // above.
  DeclarerArticleService(description, "CreerSurModele", "ARelationMatiereEleve", RuzBase(),
                         &Options(base));
}

}  // namespace calvane
