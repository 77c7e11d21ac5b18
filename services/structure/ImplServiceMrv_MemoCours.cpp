/*
 * Keeps the memos of courses, each one a label, a course number and a set of weeks. The public
 * methods work out which weeks a memo gains or loses, then write through CreerMemo,
 * ModifierDomaineMemo and SupprimerMemo. Week sets are combined as sets: * is the intersection, +
 * the union, - the difference and <= inclusion. Changes that may touch several memos run in a
 * transaction, and Affecter opens one around its call to Enlever, which opens its own, so
 * transactions nest here.
 */
#include "services/structure/ImplServiceMrv_MemoCours.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

TXiMemoCours& TServiceMemoCours::Memos() const {
  return TableDeBase<TXiMemoCours>(Base());
}

// Starts from the table's new-row defaults, so a field not set here keeps its default. The number
// of the new memo is not handed back: callers that need it read the memos of the course again.
void TServiceMemoCours::CreerMemo(const std::string& ALibelle, uint32_t ACours,
                                  const TypeDomaine& ADomaine) {
  TypeMemoCours memo = Memos().NouvelArticle();
  memo.Libelle = ALibelle;
  memo.NumeroCours = ACours;
  memo.Domaine = ADomaine;
  Memos().Creer(memo);
}

void TServiceMemoCours::ModifierDomaineMemo(uint32_t AMemo, const TypeDomaine& ADomaine) {
  ModifierChampService(
      *this, Memos(), AMemo, [&](TypeMemoCours& AMemoCours) { AMemoCours.Domaine = ADomaine; },
      true);
}

void TServiceMemoCours::SupprimerMemo(uint32_t AMemo) {
  // The check comes before the delete, so that if it throws the row has not been touched.
  VerifierArticleSupprimable(*this, Memos(), AMemo);
  Memos().Supprimer(AMemo);
}

void TServiceMemoCours::Enlever(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  // Number 0 stands for no course, so there is nothing to remove and no transaction is opened.
  if (ANumeroCours == 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t memo : Memos().MemosDeCoursDansDomaine(ANumeroCours, ADomaine)) {
      const TypeDomaine semaines = Memos().Donnees(memo).Domaine;
      // A memo wholly inside the removed weeks is deleted rather than left with no week. Removing
      // weeks 4 to 6 from a memo on 3 to 5 leaves it on week 3; removing 3 to 6 deletes it.
      if (semaines <= ADomaine)
        SupprimerMemo(memo);
      else
        ModifierDomaineMemo(memo, semaines - ADomaine);
    }
    // EnTransaction is given a closure returning a result; this method reports nothing, so the
    // closure returns an empty one.
    return {};
  });
}

void TServiceMemoCours::Affecter(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                 const std::string& ALibelle) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The weeks are freed before the new memo is written, so the old text does not stay on them
    // beside the new one. With "A" on weeks 1 to 3, assigning "B" to week 2 leaves "A" on 1 and 3.
    // Assigning "A" to week 2 again deletes "B", and the merge below gives one "A" on 1 to 3.
    Enlever(ANumeroCours, ADomaine);
    CreerMemo(ALibelle, ANumeroCours, ADomaine);
    // Memos of one text become one, on the union of their weeks.
    for (const uint32_t memo : Memos().MemosDeCours(ANumeroCours)) {
      // An earlier pass may have merged this memo into another and deleted it, so its number can
      // be stale.
      if (!Memos().ArticleExiste(memo)) continue;
      const std::string libelle = Memos().Donnees(memo).Libelle;
      TypeDomaine reunion = Memos().Donnees(memo).Domaine;
      bool fusion = false;
      for (const uint32_t autre : Memos().MemosDeCours(ANumeroCours)) {
        if (autre == memo || Memos().Donnees(autre).Libelle != libelle) continue;
        reunion = reunion + Memos().Donnees(autre).Domaine;
        SupprimerMemo(autre);
        fusion = true;
      }
      // The union is written once, after the duplicates are gone, and a memo with no duplicate is
      // not rewritten.
      if (fusion) ModifierDomaineMemo(memo, reunion);
    }
    return {};
  });
}

TRef<IResultat> TServiceMemoCours::AffecterEnleverTableau(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, const std::string& ALibelle,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
  // Emptied first, so the caller gets back the failures of this call alone.
  ACoursEtDomainesEnEchec.clear();
  const auto boucle = [&]() -> TRef<IResultat> {
    const TRef<TResultatOperationTableau> resultat =
        calvane::Creer<TResultatBaseModificationTableauPartielle>();
    resultat->FixerTable(&Memos());
    // A failed pair has no memo to name (its course comes back in ACoursEtDomainesEnEchec):
    // it is counted under no row, so that the result can still be written to a remote caller.
    resultat->FixerToleranceArticlesAbsents(true);
    for (const TypeCardinalDomaine& paire : ACoursEtDomaines) {
      // Each pair has its own try block: a failure is recorded and the loop can go on to the next
      // course. Enlever and Affecter each run in their own transaction, which bounds the work of
      // one pair.
      try {
        // An empty label asks for removal, so this one method serves both to set and to clear
        // memos.
        if (ALibelle.empty())
          Enlever(paire.Numero, paire.Domaine);
        else
          Affecter(paire.Numero, paire.Domaine, ALibelle);
      } catch (const std::exception& e) {
        ACoursEtDomainesEnEchec.push_back(paire);
        resultat->AjouterExceptionArticle(e, 0, AOption);
        continue;
      }
      resultat->AjouterSucces();
    }
    return resultat->ResultatFinal(AOption);
  };
  return EnTransactionSiAnnulation(*this, AOption, boucle);
}

void TServiceMemoCours::CorrigerDomainesPourCours(uint32_t ANumeroCours) {
  EnTransaction([&]() -> TRef<IResultat> {
    const TypeDomaine cours = TableDeBase<TXiCours>(Base()).Donnees(ANumeroCours).DomaineCours;
    for (const uint32_t memo : Memos().MemosDeCours(ANumeroCours)) {
      const TypeDomaine semaines = Memos().Donnees(memo).Domaine;
      // Only the weeks the course still has are kept. A memo on weeks 5 to 7 of a course on 6 to 8
      // is cut to 6 and 7, one on 1 and 2 is deleted, and one already inside the course's weeks is
      // not written at all.
      const TypeDomaine corrige = semaines * cours;
      if (corrige.EstVide())
        SupprimerMemo(memo);
      else if (!(corrige == semaines))
        ModifierDomaineMemo(memo, corrige);
    }
    return {};
  });
}

void TServiceMemoCours::SupprimerDeCours(uint32_t ANumeroCours) {
  if (ANumeroCours == 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t memo : Memos().MemosDeCours(ANumeroCours)) SupprimerMemo(memo);
    return {};
  });
}

void TServiceMemoCours::Reporter(uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial,
                                 uint32_t ANumeroCoursFinal, const TypeDomaine& ADomaineFinal,
                                 bool ADeplacer) {
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t memo : Memos().MemosDeCours(ANumeroCoursInitial)) {
      // A copy, because the memo may be deleted or cut below while its label and weeks are still
      // needed.
      const TypeMemoCours article = Memos().Donnees(memo);
      const TypeDomaine pris = article.Domaine * ADomaineInitial;
      if (pris.EstVide()) continue;
      const TypeDomaine cible = article.Domaine * ADomaineFinal;
      if (ADeplacer) {
        // When moving, the source loses just the weeks met by ADomaineInitial; if those are all
        // its weeks the memo goes, so none is left empty.
        if (pris == article.Domaine)
          SupprimerMemo(memo);
        else
          ModifierDomaineMemo(memo, article.Domaine - pris);
      }
      if (!cible.EstVide()) CreerMemo(article.Libelle, ANumeroCoursFinal, cible);
    }
    return {};
  });
}

void TServiceMemoCours::TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
    uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ANumeroCoursFinal,
    const TypeDomaine& ADomaineFinal) {
  Reporter(ANumeroCoursInitial, ADomaineInitial, ANumeroCoursFinal, ADomaineFinal, true);
}

void TServiceMemoCours::CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
    uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ANumeroCoursFinal,
    const TypeDomaine& ADomaineFinal) {
  Reporter(ANumeroCoursInitial, ADomaineInitial, ANumeroCoursFinal, ADomaineFinal, false);
}

void TServiceMemoCours::Remplacer(uint32_t ANumeroCoursFinal, const TypeDomaine& ADomaineFinal,
                                  const std::vector<std::string>& ALibelles,
                                  const std::vector<TypeDomaine>& ADomaines) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The two lists run in parallel, label i with weeks i. Lists of unequal length are refused
    // before any memo is created.
    if (ALibelles.size() != ADomaines.size())
      throw EArgumentInvalide("Mémos incomplets à transférer");
    for (size_t i = 0; i < ALibelles.size(); ++i) {
      // Weeks outside ADomaineFinal are dropped: a memo on 1 to 4 with final weeks 3 to 6 is
      // created on 3 and 4. Memos already on the course are not touched.
      const TypeDomaine semaines = ADomaines[i] * ADomaineFinal;
      if (!semaines.EstVide()) CreerMemo(ALibelles[i], ANumeroCoursFinal, semaines);
    }
    return {};
  });
}

void TServiceMemoCours::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMemoCours>(false, 10);
  // The "Cours" key ties the course numbers in the parameter list to the course table, so it must
  // be spelled as in that list.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceMemoCours(),
                          RuzBase(), {{"Cours", TableDeBaseSiPresente<TXiCours>(Base())}});
}

}  // namespace calvane
