/*
 * Brings the weeks of courses and of their resource relations into line with a school year whose
 * dates moved or whose number of weeks changed. One walk shifts the weeks, the other cuts or
 * extends them at the year's end; both handle children through their father and work out placed
 * weeks as potential weeks crossed with a frequency set. Deleting a course or taking it off the
 * grid goes through the course facade, while changed weeks are written straight to the tables. The
 * last function clears substitutes, cancellations and course memos while the updating of
 * cancellations is locked.
 */
#include "services/annee/UtilitaireMrv_AnneeScolaire.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/OptionsOperationsCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

namespace {

constexpr int32_t kDerniereSemaineAn = 52;

TypeDomaine DomaineDe1A(int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(1, ADerniere);
  return domaine;
}

// The course facade, which alone deletes a course or takes it off the grid.
TRef<IServiceCours> FacadeCours(TBaseXi& ABase) {
  const TRef<IServiceCours> cours = ServiceDeBase<IServiceCours>(&ABase);
  if (!cours) throw Exception("Service non recensé " + IServiceCours::IID.Texte());
  return cours;
}

// Both facade calls, deletion and deposit, pass this annual effect date, so neither depends on a
// date given by the caller.
TypeDateEffet Annuel() {
  TypeDateEffet date;
  date.InitAnnuel(true);
  return date;
}

// Callers pass true when a placed course has lost its placed weeks, and false when it has no
// potential week left in the year.
void SupprimerCours(TBaseXi& ABase, uint32_t ACours, bool AAussiSurDomaineCloture) {
  SupprimerCoursSurAnnee(ABase, {ACours}, AAussiSurDomaineCloture);
}

void DeposerCours(TBaseXi& ABase, uint32_t ACours) {
  DeposerCoursSurAnnee(ABase, ACours);
}

// The frequency set that a course of period APeriode is placed in.
const TypeDomaine& FrequenceDePeriode(const TypeDomainesFrequences& AFrequences,
                                      TypeGenrePeriode APeriode) {
  // Weeks A read the QZ1 set and weeks B the QZ2 set; any other period falls back to H.
  if (APeriode == SemaineA) return AFrequences[QZ1];
  if (APeriode == SemaineB) return AFrequences[QZ2];
  return AFrequences[H];
}

// Shifts every normal course by the week offsets held in the utility object. A father is judged
// together with its children before any of them is written, whereas a simple course is judged
// alone.
class TDecalageCours {
 public:
  TDecalageCours(TBaseXi& ABase, const TUtilitaireAnneeScolaire& AUtilitaire,
                 bool ASupprimerCoursDeDomaineVide)
      : FBase(ABase),
        FUtilitaire(AUtilitaire),
        FSupprimer(ASupprimerCoursDeDomaineVide),
        FCours(TableDeBase<TXiCours>(ABase)),
        FRelations(TableDeBaseSiPresente<TXiRelationCoursRessource>(ABase)),
        FFrequences(ParametresDeBase<TParametresAnnee>(ABase).GetDomainesFrequences()) {}

  void Executer() {
    for (const uint32_t numero : FCours.ListeNumeros()) {
      // An earlier turn may have deleted this course, for instance along with its group, so its
      // presence is checked before its row is read.
      if (!FCours.ArticleExiste(numero)) continue;
      const TypeCours& cours = FCours.Donnees(numero);
      // Children are left to their father's turn: handled here as well, they would be shifted
      // twice.
      if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils) continue;
      if (cours.Parente == CoursPere)
        DecalerPere(numero);
      else
        DecalerUnCours(numero);
    }
  }

 private:
  void DecalerPere(uint32_t APere) {
    // The first pass is a trial on copies of the children's weeks and writes nothing. A single
    // placed child whose shifted weeks miss its frequency set settles the fate of the whole group.
    // A child whose shift fails is not counted here; DecalerUnCours deletes it in the second pass.
    const std::vector<uint32_t> fils = FCours.NumerosCoursFils(APere);
    bool unVide = false;
    for (const uint32_t numero : fils) {
      const TypeCours& enfant = FCours.Donnees(numero);
      TypeDomaine domaine = enfant.DomainePotentiel;
      if (FUtilitaire.DecalerDomaineSiPossible(domaine, true, true) && enfant.EstPlace() &&
          (domaine * FrequenceDePeriode(FFrequences, enfant.Periode)).EstVide()) {
        unVide = true;
        break;
      }
    }
    if (unVide) {
      if (FSupprimer) {
        SupprimerCours(FBase, FCours.Donnees(APere).NumeroCoursPere, true);
        return;
      }
      // The deposit comes before the shift, and DecalerUnCours reads each row afresh, so it works
      // on what the deposit has written.
      DeposerCours(FBase, APere);
    }
    // A child deleted for lack of weeks leaves the others and the father to shift or go on
    // their own: stopping there kept a father on weeks the year no longer has.
    for (const uint32_t numero : fils)
      if (FCours.ArticleExiste(numero)) DecalerUnCours(numero);
    // The father goes last and is checked again, because deleting its children may have removed it
    // too.
    if (FCours.ArticleExiste(APere)) DecalerUnCours(APere);
  }

  // False when the course was deleted.
  bool DecalerUnCours(uint32_t ANumero) {
    // This is a working copy: nothing reaches the table until Modifier, so a course deleted on the
    // way is never half written.
    TypeCours cours = FCours.Donnees(ANumero);
    TypeDomaine potentiel = cours.DomainePotentiel;
    if (!FUtilitaire.DecalerDomaineSiPossible(potentiel, true, true)) {
      SupprimerCours(FBase, ANumero, false);
      return false;
    }
    // Stays empty for a course that is not placed, and is stored that way below. For a placed one,
    // shifted weeks 3 to 6 crossed with a frequency set of 2, 4 and 6 leave 4 and 6.
    TypeDomaine domaineCours;
    if (cours.EstPlace()) domaineCours = potentiel * FrequenceDePeriode(FFrequences, cours.Periode);
    // Only a simple course is deleted or deposited here; for a father or a child, DecalerPere has
    // already decided for the group.
    if (cours.EstPlace() && cours.Parente == CoursSimple && domaineCours.EstVide()) {
      if (FSupprimer) {
        SupprimerCours(FBase, ANumero, true);
        return false;
      }
      DeposerCours(FBase, ANumero);
      // The deposit changed the stored row, so the copy is read again; writing back the old copy
      // would undo the deposit.
      cours = FCours.Donnees(ANumero);
    }
    // The results of these two shifts are ignored: unlike the potential weeks, roll-call weeks
    // that cannot be shifted do not cost the course its place in the table.
    FUtilitaire.DecalerDomaineSiPossible(cours.DomaineAppel, false, false);
    FUtilitaire.DecalerDomaineSiPossible(cours.DomaineAppelSaisieProf, false, false);
    cours.DomainePotentiel = potentiel;
    cours.DomaineCours = domaineCours;
    cours.DerniereModif = TUtilitaireDateTime::Maintenant();
    FCours.Modifier(ANumero, cours);
    if (!FRelations) return true;
    // Relations shift with the same flags as the potential weeks, so both stay on the same
    // numbering. The result is ignored and the row is rewritten in either case.
    for (const uint32_t relation : FRelations->NumerosDeCours(ANumero)) {
      TypeRelationCoursRessource article = FRelations->Donnees(relation);
      FUtilitaire.DecalerDomaineSiPossible(article.DomaineRelation, true, true);
      FRelations->Modifier(relation, article);
    }
    return true;
  }

  TBaseXi& FBase;
  // Held by reference, so the utility has to outlive this object.
  const TUtilitaireAnneeScolaire& FUtilitaire;
  bool FSupprimer;
  TXiCours& FCours;
  // Null when the base has no relation table; courses are then shifted without relations.
  TXiRelationCoursRessource* FRelations;
  TypeDomainesFrequences FFrequences;
};

// Weeks up to ADerniere, or completed from the old last week to it; the whole new year
// becomes weeks 1 to 52.
TypeDomaine DomaineRecale(const TypeDomaine& ADomaine, int32_t AAncienneDerniere,
                          int32_t ANouvelleDerniere) {
  // With an old last week of 44 and a new one of 46, weeks 10 to 44 become 10 to 46, while 10 to
  // 40 stay as they are. With a new last week of 40, weeks 10 to 44 become 10 to 40, and 1 to 44
  // become 1 to 40, which is returned as the full domain.
  if (ADomaine == TypeDomaine::Plein()) return ADomaine;
  TypeDomaine domaine = ADomaine;
  if (domaine.DerniereSemaine() > ANouvelleDerniere)
    domaine.Intersecter(DomaineDe1A(ANouvelleDerniere));
  else if (domaine.DerniereSemaine() == AAncienneDerniere)
    domaine.AjouterIntervalle(AAncienneDerniere + 1, ANouvelleDerniere);
  if (domaine == DomaineDe1A(std::min(kDerniereSemaineAn, ANouvelleDerniere)))
    return TypeDomaine::Plein();
  return domaine;
}

}  // namespace

void SupprimerCoursSurAnnee(TBaseXi& ABase, const std::vector<uint32_t>& ACours,
                            bool AAussiSurDomaineCloture) {
  TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles};
  if (AAussiSurDomaineCloture) options.Inclure(cSupprimerAussiSurDomaineCloture);
  // Fetched before any entry is detached: if the course service is missing, this throws while the
  // homework book is still untouched.
  const TRef<IServiceCours> facade = FacadeCours(ABase);
  // The homework-book entries outlive their course: detached, on every week, since a course the
  // year's move deletes may keep entries on weeks it no longer runs.
  if (const TRef<IServiceCahierDeTexte> cahiers = ServiceDeBase<IServiceCahierDeTexte>(&ABase)) {
    const auto& tableCours = TableDeBase<TXiCours>(ABase);
    std::vector<uint32_t> detaches;
    for (const uint32_t numero : ACours)
      if (tableCours.ArticleExiste(numero))
        cahiers->DetacherCDTsDuCours(numero, TypeDomaine::Plein(), detaches);
  }
  facade->Supprimer(Annuel(), ACours, options);
}

// Takes the course off the grid on every week, locked or not, without deleting it.
void DeposerCoursSurAnnee(TBaseXi& ABase, uint32_t ACours) {
  FacadeCours(ABase)->Deposer(Annuel(), ACours, TypeDomaine::Plein(),
                              TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
}

void DecalerCoursSurModificationAnnee(TBaseXi& ABase, bool ASupprimerCoursDeDomaineVide,
                                      TDateTime AAncienneDerniereDate,
                                      TDateTime AAncienDebutPremiereSemaine) {
  // The new dates are read from the base's parameters and the old ones come as arguments, so the
  // parameters must already hold the new year when this is called.
  const TUtilitaireAnneeScolaire utilitaire =
      UtilitaireDeDecalage(ABase, AAncienneDerniereDate, AAncienDebutPremiereSemaine);
  TDecalageCours(ABase, utilitaire, ASupprimerCoursDeDomaineVide).Executer();
}

TUtilitaireAnneeScolaire UtilitaireDeDecalage(TBaseXi& ABase, TDateTime AAncienneDerniereDate,
                                              TDateTime AAncienDebutPremiereSemaine) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  // All three week numbers are counted from the old start of week 1, which makes them comparable.
  // If the new first date falls in old week 4, the third argument is 4 - 1 = 3; if it stays in
  // week 1, it is 0.
  return TUtilitaireAnneeScolaire(
      true, TMethodesCalendrier::NumeroSemaine(AAncienneDerniereDate, AAncienDebutPremiereSemaine),
      TMethodesCalendrier::NumeroSemaine(annee.GetPremiereDate(), AAncienDebutPremiereSemaine) - 1,
      TMethodesCalendrier::NumeroSemaine(annee.GetDerniereDate(), AAncienDebutPremiereSemaine));
}

// Unlike the shift above, week numbers keep their meaning here: week 10 stays week 10, and only
// the end of the year is cut or extended.
void RecalerCoursSurNouvelleAnnee(TBaseXi& ABase, bool ASupprimerCoursDeDomaineVide,
                                  int32_t AAncienneDerniereSemaine,
                                  int32_t ANouvelleDerniereSemaine) {
  auto& tableCours = TableDeBase<TXiCours>(ABase);
  auto* relations = TableDeBaseSiPresente<TXiRelationCoursRessource>(ABase);
  const TypeDomainesFrequences frequences =
      ParametresDeBase<TParametresAnnee>(ABase).GetDomainesFrequences();
  for (const uint32_t numero : tableCours.ListeNumeros()) {
    if (!tableCours.ArticleExiste(numero)) continue;
    TypeCours cours = tableCours.Donnees(numero);
    if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils) continue;
    // No potential week falls within the new year, so nothing is left to recut and the course
    // goes.
    if (cours.DomainePotentiel.EstDisjoint(DomaineDe1A(ANouvelleDerniereSemaine))) {
      SupprimerCours(ABase, numero, false);
      continue;
    }
    // Children come first and the father, or the simple course itself, last; a simple course makes
    // a list of one.
    std::vector<uint32_t> aRecaler = tableCours.NumerosCoursFils(numero);
    aRecaler.push_back(numero);
    for (const uint32_t recale : aRecaler) {
      TypeCours article = tableCours.Donnees(recale);
      const TypeDomaine potentiel = DomaineRecale(
          article.DomainePotentiel, AAncienneDerniereSemaine, ANouvelleDerniereSemaine);
      if (potentiel.EstVide()) continue;
      if (article.EstPlace()) {
        const TypeDomaine domaineCours =
            potentiel * FrequenceDePeriode(frequences, article.Periode);
        if (domaineCours.EstVide() && article.Parente == CoursSimple) {
          if (ASupprimerCoursDeDomaineVide) {
            SupprimerCours(ABase, recale, true);
            continue;
          }
          DeposerCours(ABase, recale);
          // Read again so that the Modifier below keeps what the deposit wrote.
          article = tableCours.Donnees(recale);
        } else {
          article.DomaineCours = domaineCours;
        }
      }
      article.DomainePotentiel = potentiel;
      // Roll-call weeks are emptied rather than recut, so none carries over into the new year.
      article.DomaineAppel.Vider();
      article.DomaineAppelSaisieProf.Vider();
      tableCours.Modifier(recale, article);
      if (!relations) continue;
      for (const uint32_t relation : relations->NumerosDeCours(recale)) {
        TypeRelationCoursRessource lien = relations->Donnees(relation);
        const int32_t derniere = lien.DomaineRelation.DerniereSemaine();
        // Full relations, and those that end within the new year without reaching the old last
        // week, need no change. With 44 weeks becoming 40, a relation on 5 to 30 is skipped and
        // one on 5 to 42 goes on to be cut.
        if (lien.DomaineRelation == TypeDomaine::Plein() ||
            (derniere <= ANouvelleDerniereSemaine && derniere != AAncienneDerniereSemaine))
          continue;
        TypeDomaine domaine =
            DomaineRecale(lien.DomaineRelation, AAncienneDerniereSemaine, ANouvelleDerniereSemaine);
        // A relation completed to the new end must not outrun its course. With 44 weeks becoming
        // 46, a relation on 10 to 44 grows to 10 to 46, then falls back to 10 to 40 if the course
        // stops at week 40. The full domain is kept whole.
        if (derniere == AAncienneDerniereSemaine && domaine != TypeDomaine::Plein())
          domaine.Intersecter(potentiel);
        lien.DomaineRelation = domaine;
        relations->Modifier(relation, lien);
      }
    }
  }
}

void SupprimerSubstitutsEtAnnulations(TBaseXi& ABase) {
  const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&ABase);
  // From here on each way out has to release this lock, hence the catch-all that unlocks and
  // rethrows and the unlock at the end.
  if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
  try {
    auto& tableCours = TableDeBase<TXiCours>(ABase);
    for (const uint32_t numero : tableCours.ListeNumeros()) {
      if (!tableCours.ArticleExiste(numero)) continue;
      const TypeStatutCours statut = tableCours.Donnees(numero).StatutCours;
      // The test relies on the order of the enum: it takes each status from
      // EnseignementRemplacement to EnseignementHistorique. Without the substitute service no
      // course is touched, but cancellations and memos are still handled.
      if (statut < EnseignementRemplacement || statut > EnseignementHistorique || !substitut)
        continue;
      try {
        substitut->EnleverDomaineSubstitutMemeVerrouille(numero, TypeDomaine::Plein(), 0);
      } catch (const std::exception&) {
        // A substitute that refuses stays; the others still go.
      }
    }
    if (auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(ABase)) {
      // Cancellations are removed only through their service; a base without it keeps them.
      if (const auto service = ServiceDeBase<IServiceAnnulationCoursDirect>(&ABase)) {
        try {
          service->SupprimerTableau(annulations->ListeNumeros().Items(), OOT_ContinuerSiErreur);
        } catch (const std::exception&) {
          // As above: the cancellations that refuse stay.
        }
      }
    }
    // Memos go straight from their table, outside the inner handlers: a failure here ends the
    // function through the unlock and rethrow.
    if (auto* memos = TableDeBaseSiPresente<TXiMemoCours>(ABase))
      for (const uint32_t numero : memos->ListeNumeros())
        if (memos->ArticleExiste(numero)) memos->Supprimer(numero);
  } catch (...) {
    if (substitut) substitut->DeverrouillerMajAnnulationsPourFairePlace();
    throw;
  }
  if (substitut) substitut->DeverrouillerMajAnnulationsPourFairePlace();
}

}  // namespace calvane
