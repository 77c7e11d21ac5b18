/*
 * Creates, edits and deletes the history rows of a base, each of which can name a pupil, a
 * teacher, a class, a subject and a level. Pupils, teachers and classes are named by a kind and a
 * number together, the kind telling whether the number belongs to the current table or to the
 * history one. The setters check a new number against its table before they write it. Deleting a
 * parent row takes its children with it, and deleting an array of rows then clears the history
 * persons and classes that no row names any longer.
 */
#include "services/annee/ImplServiceMrv_Historique.h"

#include <set>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_ClasseHistorique.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/historiques/ServiceEleveHistorique.h"
#include "services/interfaces/professeurs/ServiceProfesseurHistorique.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TXiHistorique& Historiques(TBaseXi& ABase) {
  return TableDeBase<TXiHistorique>(ABase);
}

// Zero, or a live row of the table the kind chooses.
void VerifierNumero(TCustomXi* ATable, uint32_t ANumero, bool AZeroAutorise) {
  // An allowed zero is accepted before the table is looked at, so a row can be detached even in a
  // base that lacks the table. Any other number then needs the table to be there.
  if (ANumero == 0 && AZeroAutorise) return;
  if (ATable == nullptr) throw EExceptionArticleInexistant(nullptr, ANumero);
  ATable->VerifierArticleExiste(ANumero, AZeroAutorise);
}

// Picks the table that gives ANumeroClasse its meaning; every kind other than CH_Classe leads to
// the history table. The result is null when the base lacks that table, which VerifierNumero turns
// into an exception for a number it has to check. TableEleve and TableProfesseur follow the same
// pattern.
TCustomXi* TableClasse(TBaseXi& ABase, TypeGenreClasseHistorique AGenre) {
  if (AGenre == CH_Classe) return TableDeBaseSiPresente<TXiClasse>(ABase);
  return TableDeBaseSiPresente<TXiClasseHistorique>(ABase);
}

TCustomXi* TableEleve(TBaseXi& ABase, TypeGenreEleveHistorique AGenre) {
  if (AGenre == EH_Eleve) return TableDeBaseSiPresente<TXiEleve>(ABase);
  return TableDeBaseSiPresente<TXiEleveHistorique>(ABase);
}

TCustomXi* TableProfesseur(TBaseXi& ABase, TypeGenreProfesseurHistorique AGenre) {
  if (AGenre == PH_Professeur) return TableDeBaseSiPresente<TXiProfesseur>(ABase);
  return TableDeBaseSiPresente<TXiProfesseurHistorique>(ABase);
}

// The rows of the history-person table X that no history row names through kind AGenre.
template <class X, class G>
std::vector<uint32_t> PersonnesOrphelines(TBaseXi& ABase, G AGenre, auto AChampGenre,
                                          auto AChampNumero) {
  std::vector<uint32_t> orphelines;
  auto* personnes = TableDeBaseSiPresente<X>(ABase);
  if (personnes == nullptr) return orphelines;
  TXiHistorique& historiques = Historiques(ABase);
  // The kind is compared as well as the number, because the current and history tables number
  // their rows separately. With history persons 1, 2 and 3, and rows naming 1 and 3 through
  // AGenre, 2 is returned; a row naming 2 through the other kind does not keep it.
  std::set<uint32_t> nommees;
  for (const uint32_t ligne : historiques.ListeNumeros())
    if (historiques.ArticleExiste(ligne) && historiques.Donnees(ligne).*AChampGenre == AGenre)
      nommees.insert(historiques.Donnees(ligne).*AChampNumero);
  for (const uint32_t personne : personnes->ListeNumeros())
    if (personnes->ArticleExiste(personne) && !nommees.contains(personne))
      orphelines.push_back(personne);
  return orphelines;
}

// Tells, for each method, which parameter carries a row number and which table it belongs to. The
// table names must match the strings DeclarerProxies passes with the tables. Where the table
// depends on a kind, the entry holds the kind's type name and, fourth, the parameter that carries
// the kind. A renamed method or parameter has to be renamed here too, since the compiler does not
// check these strings.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceHistorique() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Historique"},
      {"Modifier", "ANumeroHistorique", "Historique"},
      {"ModifierIdentPere", "ANumeroHistorique", "Historique"},
      {"ModifierNumeroClasse", "ANumeroHistorique", "Historique"},
      {"ModifierNumeroClasse", "ANumeroClasse", "TypeGenreClasseHistorique",
       "AGenreClasseHistorique"},
      {"ModifierNumeroMetaMatiere", "ANumeroHistorique", "Historique"},
      {"ModifierNumeroMetaMatiere", "ANumeroMetaMatiere", "MetaMatiere"},
      {"ModifierNumeroNiveau", "ANumeroHistorique", "Historique"},
      {"ModifierNumeroNiveau", "ANumeroNiveau", "Niveau"},
      {"ModifierNumeroEleve", "ANumeroHistorique", "Historique"},
      {"ModifierNumeroEleve", "ANumeroEleve", "TypeGenreEleveHistorique", "AGenreEleveHistorique"},
      {"ModifierNumeroProfesseur", "ANumeroHistorique", "Historique"},
      {"ModifierNumeroProfesseur", "ANumeroProfesseur", "TypeGenreProfesseurHistorique",
       "AGenreProfesseurHistorique"},
      {"ModifierMoyenneEleve", "ANumeroHistorique", "Historique"},
      {"ModifierMoyenneClasse", "ANumeroHistorique", "Historique"},
      {"Supprimer", "ANumeroHistorique", "Historique"},
      {"SupprimerTableau", "ATableauHistoriques.Elements", "Historique"},
      {"ModifierNumeroMetaMatiereTableau", "ATableauHistorique.Elements", "Historique"},
      {"ModifierNumeroMetaMatiereTableau", "ANumeroMetaMatiere", "MetaMatiere"},
  };
  return numeros;
}

// The service that deletes a kind of history person: the one the base routes to, else the one
// beside this service in its own list; none when neither lists it, and the rows then stay.
template <class I>
TRef<I> ServicePurge(const TServiceBase& AService) {
  if (TRef<I> service = ServiceDeBase<I>(&AService.Base())) return service;
  TListeProxiesServicesInvocables& liste = AService.ListeProxies();
  return liste.ProxyRecense(I::IID) ? liste.GetProxyParInterface<I>() : TRef<I>{};
}

}  // namespace

void TServiceHistorique::CreerSurModele(TypeHistorique& AHistorique, uint32_t& ANumeroCree) {
  ANumeroCree = Historiques(Base()).Creer(AHistorique);
}

void TServiceHistorique::Modifier(uint32_t ANumeroHistorique, TypeHistorique& AHistorique) {
  ModifierArticleService(*this, Historiques(Base()), ANumeroHistorique, AHistorique, false);
}

void TServiceHistorique::ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) {
  TXiHistorique& historiques = Historiques(Base());
  historiques.VerifierArticleExiste(ANumeroHistorique, false);
  // The parent is given by its ident, not its row number, so it is translated first. Both rows are
  // checked before anything is written, and zero is refused for either.
  const uint32_t pere = historiques.NumeroDIdent(AIdentPere);
  historiques.VerifierArticleExiste(pere, false);
  ModifierChampService(*this, historiques, ANumeroHistorique, [&](TypeHistorique& AHistorique) {
    AHistorique.IdentHistoriquePere = AIdentPere;
    // A row that names itself is a parent. For a row whose Ident is 7, passing 7 sets EstPere,
    // while passing 12 clears it and makes the row a child of 12. Supprimer relies on this flag to
    // decide whether to look for children.
    AHistorique.EstPere = AIdentPere == AHistorique.Ident;
  });
}

void TServiceHistorique::ModifierNumeroClasse(uint32_t ANumeroHistorique,
                                              TypeGenreClasseHistorique AGenreClasseHistorique,
                                              uint32_t ANumeroClasse) {
  // The number is checked in the table of the new kind, not of the kind the row holds now. Zero is
  // allowed and leaves the row without a class.
  VerifierNumero(TableClasse(Base(), AGenreClasseHistorique), ANumeroClasse, true);
  ModifierChampService(*this, Historiques(Base()), ANumeroHistorique,
                       [&](TypeHistorique& AHistorique) {
                         // Kind and number are written in one change: class 5 and history class 5
                         // are different rows, so a new number beside the old kind would name the
                         // wrong one.
                         AHistorique.GenreClasseHistorique = AGenreClasseHistorique;
                         AHistorique.NumeroClasse = ANumeroClasse;
                       });
}

void TServiceHistorique::ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique,
                                                   uint32_t ANumeroMetaMatiere) {
  // Zero is allowed here and takes the subject off the row; the level below follows the same rule.
  VerifierNumero(TableDeBaseSiPresente<TXiMetaMatiere>(Base()), ANumeroMetaMatiere, true);
  ModifierChampService(
      *this, Historiques(Base()), ANumeroHistorique,
      [&](TypeHistorique& AHistorique) { AHistorique.NumeroMetaMatiere = ANumeroMetaMatiere; });
}

void TServiceHistorique::ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) {
  VerifierNumero(TableDeBaseSiPresente<TXiNiveau>(Base()), ANumeroNiveau, true);
  ModifierChampService(
      *this, Historiques(Base()), ANumeroHistorique,
      [&](TypeHistorique& AHistorique) { AHistorique.NumeroNiveau = ANumeroNiveau; });
}

void TServiceHistorique::ModifierNumeroEleve(uint32_t ANumeroHistorique,
                                             TypeGenreEleveHistorique AGenreEleveHistorique,
                                             uint32_t ANumeroEleve) {
  // A history row always names its pupil.
  VerifierNumero(TableEleve(Base(), AGenreEleveHistorique), ANumeroEleve, false);
  ModifierChampService(*this, Historiques(Base()), ANumeroHistorique,
                       [&](TypeHistorique& AHistorique) {
                         AHistorique.GenreEleveHistorique = AGenreEleveHistorique;
                         AHistorique.NumeroEleve = ANumeroEleve;
                       });
}

void TServiceHistorique::ModifierNumeroProfesseur(
    uint32_t ANumeroHistorique, TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
    uint32_t ANumeroProfesseur) {
  // Unlike the pupil, the teacher may be zero, so a history row can stand without one.
  VerifierNumero(TableProfesseur(Base(), AGenreProfesseurHistorique), ANumeroProfesseur, true);
  ModifierChampService(*this, Historiques(Base()), ANumeroHistorique,
                       [&](TypeHistorique& AHistorique) {
                         AHistorique.GenreProfesseurHistorique = AGenreProfesseurHistorique;
                         AHistorique.NumeroProfesseur = ANumeroProfesseur;
                       });
}

void TServiceHistorique::ModifierMoyenneEleve(uint32_t ANumeroHistorique, uint16_t AMoyenneEleve) {
  ModifierChampService(
      *this, Historiques(Base()), ANumeroHistorique,
      [&](TypeHistorique& AHistorique) { AHistorique.MoyenneEleve = AMoyenneEleve; });
}

void TServiceHistorique::ModifierMoyenneClasse(uint32_t ANumeroHistorique,
                                               uint16_t AMoyenneClasse) {
  ModifierChampService(
      *this, Historiques(Base()), ANumeroHistorique,
      [&](TypeHistorique& AHistorique) { AHistorique.MoyenneClasse = AMoyenneClasse; });
}

void TServiceHistorique::Supprimer(uint32_t ANumeroHistorique) {
  TXiHistorique& historiques = Historiques(Base());
  historiques.VerifierArticleExiste(ANumeroHistorique, false);
  // One transaction covers the row and everything deleted with it, so a failure on a child does
  // not leave the family half deleted.
  EnTransaction([&]() -> TRef<IResultat> {
    if (historiques.Donnees(ANumeroHistorique).EstPere) {
      for (const uint32_t fils : historiques.HistoriquesFils(ANumeroHistorique)) {
        // A parent names itself, so it can turn up among its own children; without this test the
        // method would call itself on the same row without end. A child may also be gone already,
        // deleted by an earlier turn of the loop.
        if (fils == ANumeroHistorique || !historiques.ArticleExiste(fils)) continue;
        // What still names the child goes before it.
        const uint32_t identFils = historiques.Donnees(fils).Ident;
        // Rows are matched on the child's ident, the value IdentHistoriquePere holds. If row 1 is
        // the parent, row 2 its child and row 5 names row 2, deleting 1 removes 5, then 2, then 1.
        // A child that names itself is left out here, as the call below deletes it.
        for (const uint32_t autre :
             LignesTellesQue<TXiHistorique>(Base(), [&](const TypeHistorique& ALigne) {
               return ALigne.IdentHistoriquePere == identFils;
             }))
          if (autre != fils) historiques.Supprimer(autre);
        Supprimer(fils);
      }
    }
    historiques.Supprimer(ANumeroHistorique);
    return {};
  });
}

// The search for orphans must come after the rows are deleted. If rows 4 and 5 both name former
// teacher 9, deleting 4 alone keeps the teacher, and deleting both makes 9 an orphan. The search
// covers the whole base, so persons orphaned earlier, for instance by a plain Supprimer, go as
// well.
TRef<IResultat> TServiceHistorique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauHistoriques, TypeOptionOperationTableau AOption) {
  TBaseXi& base = Base();
  TRef<IResultat> resultat =
      SupprimerTableauService(ATableauHistoriques, AOption, Historiques(base),
                              [this](uint32_t AHistorique) { Supprimer(AHistorique); });
  // The former teachers, former pupils and history classes no row names any more go through
  // their services.
  const std::vector<uint32_t> professeurs = PersonnesOrphelines<TXiProfesseurHistorique>(
      base, PH_ProfesseurHistorique, &TypeHistorique::GenreProfesseurHistorique,
      &TypeHistorique::NumeroProfesseur);
  // Without a service the orphans stay, and with no orphans the service is not called. The purge
  // continues past errors whatever AOption says.
  if (const auto service = ServicePurge<IServiceProfesseurHistorique>(*this);
      service && !professeurs.empty())
    service->SupprimerTableau(professeurs, OOT_ContinuerSiErreur);
  const std::vector<uint32_t> anciens = PersonnesOrphelines<TXiEleveHistorique>(
      base, EH_EleveHistorique, &TypeHistorique::GenreEleveHistorique,
      &TypeHistorique::NumeroEleve);
  if (const auto service = ServicePurge<IServiceEleveHistorique>(*this);
      service && !anciens.empty())
    service->SupprimerTableau(anciens, OOT_ContinuerSiErreur);
  const std::vector<uint32_t> classes = PersonnesOrphelines<TXiClasseHistorique>(
      base, CH_ClasseHistorique, &TypeHistorique::GenreClasseHistorique,
      &TypeHistorique::NumeroClasse);
  if (const auto service = ServicePurge<IServiceClasseHistorique>(*this);
      service && !classes.empty())
    service->SupprimerTableau(classes, OOT_ContinuerSiErreur);
  // The caller gets the outcome of the history rows alone; the results of the three purges are not
  // merged into it.
  return resultat;
}

void TServiceHistorique::ModifierNumeroMetaMatiereTableau(
    const std::vector<uint32_t>& ATableauHistorique, uint32_t ANumeroMetaMatiere,
    TypeOptionOperationTableau AOption) {
  // AOption goes both to the transaction helper and to the array helper, so the two follow the
  // same choice. Each row passes through ModifierNumeroMetaMatiere, which checks the subject again
  // every time; zero takes the subject off all the listed rows.
  EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauHistorique, AOption, Historiques(Base()),
        [&](uint32_t AHistorique) { ModifierNumeroMetaMatiere(AHistorique, ANumeroMetaMatiere); });
  });
}

void TServiceHistorique::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceHistorique>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  // Covers the entries whose table is fixed by name. Those that depend on a kind are declared by
  // the three calls that follow.
  DeclarerNumerosArticles(description, NumerosArticlesServiceHistorique(), RuzBase(),
                          {{"Historique", &Historiques(base)},
                           {"MetaMatiere", TableDeBaseSiPresente<TXiMetaMatiere>(base)},
                           {"Niveau", TableDeBaseSiPresente<TXiNiveau>(base)}});
  // Each kind is given its current table first and its history table second. These pairs must stay
  // in step with TableClasse, TableEleve and TableProfesseur, which make the same choice when a
  // number is checked.
  DeclarerNumerosArticlesSelonGenre(
      description, NumerosArticlesServiceHistorique(), RuzBase(), "TypeGenreClasseHistorique",
      {TableDeBaseSiPresente<TXiClasse>(base), TableDeBaseSiPresente<TXiClasseHistorique>(base)});
  DeclarerNumerosArticlesSelonGenre(
      description, NumerosArticlesServiceHistorique(), RuzBase(), "TypeGenreEleveHistorique",
      {TableDeBaseSiPresente<TXiEleve>(base), TableDeBaseSiPresente<TXiEleveHistorique>(base)});
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceHistorique(), RuzBase(),
                                    "TypeGenreProfesseurHistorique",
                                    {TableDeBaseSiPresente<TXiProfesseur>(base),
                                     TableDeBaseSiPresente<TXiProfesseurHistorique>(base)});
  // These two methods take a whole history row rather than single numbers, so their AHistorique
  // parameter is declared against the table itself.
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "AHistorique", RuzBase(), &Historiques(base));
}

}  // namespace calvane
