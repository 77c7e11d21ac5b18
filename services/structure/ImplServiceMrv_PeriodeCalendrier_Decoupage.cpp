// The alternation of a calendar period, and the standard periods a calendar's model cuts the
// school year into (trimesters, semesters), with their predefined alternations and links.

#include <optional>
#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresSelonPays.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ImplServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/calendrier/ServiceAlternance.h"
#include "storage/tables/calendrier/ServiceJourFerie.h"

namespace calvane {

namespace {

// The letters a code taken by another alternation is renamed with, in this order.
constexpr std::string_view kLettresPourRenommage = "UVWXYZABCDEFGIJKLMNOPR";
// Indexed by position in the cut: entry 0 goes to the first trimester, entry 2 to the third.
constexpr uint32_t kCouleursTrimestres[] = {0x00FF00, 0xCC66FF, 0xFF9933};
constexpr uint32_t kCouleursSemestres[] = {0xFFCCFF, 0xFFFFCC};

using TLiens = TXiRelationAlternancePeriodeCalendrierCalendrier;

// Unites the weeks of the periods behind the links. A link whose period is gone adds nothing, and
// an empty list gives the empty set, which ModifierAlternance relies on to tell a calendar without
// links from one that already matches.
TypeDomaine DomaineDesPeriodesDeLiens(TBaseXi& ABase, const std::vector<uint32_t>& ALiens) {
  auto& liens = TableDeBase<TLiens>(ABase);
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(ABase);
  TypeDomaine domaine;
  for (const uint32_t lien : ALiens) {
    const uint32_t periode = liens.Donnees(lien).NumeroPeriodeCalendrier;
    if (periodes.ArticleExiste(periode))
      domaine = domaine + periodes.Donnees(periode).DomainePeriode;
  }
  return domaine;
}

// Both bounds are included. A first week past the last gives the empty set, which happens when the
// earlier parts of a cut already reach the last week.
TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  if (APremiere <= ADerniere) domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// Counts over weeks 1 to 52, the same range as the other week loops here.
int32_t NombreSemaines(const TypeDomaine& ADomaine) {
  int32_t nombre = 0;
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ADomaine.Contient(semaine)) ++nombre;
  return nombre;
}

// From week ADebut, the shortest run of weeks holding AOuvrees working weeks, not past AFin.
TypeDomaine RunOuvre(int32_t ADebut, int32_t AFin, int32_t AOuvrees, const TypeDomaine& AFeriees) {
  TypeDomaine domaine;
  int32_t ouvrees = 0;
  // Closed weeks are taken into the run but not counted. From week 1, with three working weeks
  // wanted and week 2 closed, the counter reads 1, 1, 2, 3 and the run is 1-4. Asking for zero
  // weeks gives an empty run.
  for (int32_t semaine = ADebut; semaine <= AFin && ouvrees < AOuvrees; ++semaine) {
    domaine.AjouterIntervalle(semaine, semaine);
    if (!AFeriees.Contient(semaine)) ++ouvrees;
  }
  return domaine;
}

// Returns 0 for an empty set, so a caller adding 1 to find where the next part starts gets week 1.
int32_t DerniereSemaine(const TypeDomaine& ADomaine) {
  for (int32_t semaine = 52; semaine >= 1; --semaine)
    if (ADomaine.Contient(semaine)) return semaine;
  return 0;
}

// Weeks outside the year are in no week set.
bool Contient(const TypeDomaine& ADomaine, int32_t ASemaine) {
  // ChangementCompatible asks about the neighbours of weeks 1 and 52, that is weeks 0 and 53; the
  // range test answers false for them without querying the set.
  return ASemaine >= 1 && ASemaine <= 52 && ADomaine.Contient(ASemaine);
}

// At an end AFrontiere of a run of the alternation's weeks, with its neighbour outside the run:
// the end is outside both the old and the new weeks, or inside both with its neighbour the same
// way in both.
bool BordCompatible(const TypeDomaine& AAnciennes, const TypeDomaine& ANouvelles,
                    int32_t AFrontiere, int32_t AVoisine) {
  // Take an alternation over 1-10 and old weeks 1-5. With new weeks 1-6, end 1 is in both and end
  // 10 in neither, so both pass. With new weeks 2-5, end 1 is lost and the change is refused; with
  // 1-10, end 10 is gained and it is refused too.
  const bool dansA = Contient(AAnciennes, AFrontiere), dansN = Contient(ANouvelles, AFrontiere);
  if (!dansA && !dansN) return true;
  if (!(dansA && dansN)) return false;
  return Contient(AAnciennes, AVoisine) == Contient(ANouvelles, AVoisine);
}

// The new weeks lie inside the alternation's and every run of these keeps its ends.
bool ChangementCompatible(const TypeDomaine& AAlternance, const TypeDomaine& AAnciennes,
                          const TypeDomaine& ANouvelles) {
  // The intersection equals the new weeks exactly when none of them falls outside: for an
  // alternation over 1-10, new weeks 4-12 intersect to 4-10, which differs, so the answer is
  // false.
  if (!(ANouvelles * AAlternance == ANouvelles)) return false;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!AAlternance.Contient(semaine)) continue;
    // A week whose left neighbour is outside starts a run; the test after it finds the end of a
    // run in the same way. A run of one week goes through both tests.
    if (!Contient(AAlternance, semaine - 1) &&
        !BordCompatible(AAnciennes, ANouvelles, semaine, semaine - 1))
      return false;
    if (!Contient(AAlternance, semaine + 1) &&
        !BordCompatible(AAnciennes, ANouvelles, semaine, semaine + 1))
      return false;
  }
  return true;
}

}  // namespace

// Changes the period's weeks, then goes through its links and repairs the alternations that no
// longer fit. For each one, either the link is dropped and the courses return to the empty
// alternation, or the alternation's own weeks are changed.
void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomainePeriodeCalendrier) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiPeriodeCalendrier& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
    // Copied before ModifierDomaine, because the stored row holds the new weeks afterwards and the
    // comparisons below need the old ones.
    const TypeDomaine anciennes = periodes.Donnees(ANumeroPeriodeCalendrier).DomainePeriode;
    const TypeDomaine& nouvelles = ADomainePeriodeCalendrier;
    ModifierDomaine(ANumeroPeriodeCalendrier, nouvelles);
    auto& liens = TableDeBase<TLiens>(Base());
    auto& alternances = TableDeBase<TXiAlternance>(Base());
    auto& calendriers = TableDeBase<TXiCalendrier>(Base());
    const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
    for (const uint32_t lien : liens.RelationsDePeriode(ANumeroPeriodeCalendrier)) {
      // Tested again on each turn, since earlier turns may have deleted links from the list.
      if (!liens.ArticleExiste(lien)) continue;
      // A copy, because the link may be deleted below while its calendar and alternation are still
      // needed to find the courses.
      const TypeRelationAlternancePeriodeCalendrierCalendrier ligne = liens.Donnees(lien);
      if (ligne.NumeroAlternance == vide || !alternances.ArticleExiste(ligne.NumeroAlternance))
        continue;
      const TypeDomaine siennes = alternances.Donnees(ligne.NumeroAlternance).DomaineAlternance;
      // The period counts with its old weeks.
      TypeDomaine couvertes;
      for (const uint32_t autre :
           liens.RelationsDAlternanceEtCalendrier(ligne.NumeroAlternance, ligne.NumeroCalendrier)) {
        const TypeDomaine semaines =
            periodes.Donnees(liens.Donnees(autre).NumeroPeriodeCalendrier).DomainePeriode;
        // The stored row already carries the new weeks, so a set equal to them is replaced by the
        // old ones. The union is then what the alternation covered in this calendar before the
        // change.
        couvertes = couvertes + (semaines == nouvelles ? anciennes : semaines);
      }
      // When the ends of the runs are kept, the alternation stays as it is and so do its courses.
      if (ChangementCompatible(couvertes, anciennes, nouvelles)) continue;
      // The partner of the calendar of rank r is the one of rank (r mod 2) + 1.
      uint32_t partenaire = 0;
      // Ranks 1 and 2 point at each other, rank 3 at 2 and rank 4 at 1. The partner stays 0 when
      // the link has no calendar or its calendar is not found among the ranks.
      for (uint32_t rang = 1; rang <= calendriers.NombreArticles() && ligne.NumeroCalendrier != 0;
           ++rang)
        if (calendriers.CalendrierDeRang(rang) == ligne.NumeroCalendrier)
          partenaire = calendriers.CalendrierDeRang(rang % 2 + 1);
      // If the partner calendar uses the same alternation, changing its weeks would change them
      // there as well. So the alternation is left whole and this calendar gives it up.
      if (partenaire != 0 && partenaire != ligne.NumeroCalendrier &&
          !liens.RelationsDAlternanceEtCalendrier(ligne.NumeroAlternance, partenaire).empty()) {
        ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->Supprimer(lien);
        ChangerAlternanceDesCours(ligne.NumeroCalendrier, siennes, ligne.NumeroAlternance, vide);
      } else {
        // The old weeks go out before the new come in: an alternation over 1-10 with a period
        // moved from 1-5 to 3-8 becomes 6-10 plus 3-8, that is 3-10.
        ServiceDe<IServiceAlternance>(*this)->ModifierDomaineAlternance(
            ligne.NumeroAlternance, (siennes - anciennes) + nouvelles);
      }
    }
    return {};
  });
}

// Moves courses from one alternation to another when calendar, potential weeks and current
// alternation match exactly. A course whose potential weeks are merely part of ASemaines is not
// touched, so callers must pass the weeks the courses still carry, not those about to be set.
void TServicePeriodeCalendrier::ChangerAlternanceDesCours(uint32_t ACalendrier,
                                                          const TypeDomaine& ASemaines,
                                                          uint32_t AAncienne, uint32_t ANouvelle) {
  const std::vector<uint32_t> cours = LignesTellesQueCours([&](const TypeCours& ACours) {
    return ACours.NumeroCalendrier == ACalendrier && ACours.DomainePotentiel == ASemaines &&
           ACours.NumeroAlternance == AAncienne;
  });
  // A course that cannot take the alternation keeps its own.
  if (!cours.empty())
    ServiceDe<IServiceCours>(*this)->ModifierAlternance(cours, TypeDomaine::Plein(), ANouvelle);
}

// Gives a predefined alternation to the courses marked automatic that still have the empty one. A
// number that is not predefined does nothing.
void TServicePeriodeCalendrier::AffecterAlternanceAuxCoursAutomatiques(uint32_t AAlternance) {
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  if (!alternances.EstAlternancePredefinie(AAlternance)) return;
  const TypeChoixFrequencePlace choix = alternances.Donnees(AAlternance).ChoixFrequence;
  // The default for a choice that is none of the three tested below, such as H alone.
  TypeGenrePeriode genre = SemaineAB;
  if (choix == TypeChoixFrequencePlace{QZ1})
    genre = SemaineA;
  else if (choix == TypeChoixFrequencePlace{QZ2})
    genre = SemaineB;
  else if (choix == TypeChoixFrequencePlace{QZ1, QZ2})
    genre = SemaineQ;
  const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
  // Courses limited to some weeks are left out; a match needs the full week set and the same
  // Periode as the choice.
  const std::vector<uint32_t> cours = LignesTellesQueCours([&](const TypeCours& ACours) {
    return ACours.AlternanceAutomatique && ACours.NumeroAlternance == vide &&
           ACours.DomainePotentiel == TypeDomaine::Plein() && ACours.Periode == genre;
  });
  if (!cours.empty())
    ServiceDe<IServiceCours>(*this)->ModifierAlternance(cours, TypeDomaine::Plein(), AAlternance);
}

// Replaces the period's alternation in each calendar that shows it, not in a single one. The new
// alternation takes exactly the period's weeks, so calendars where it was used for other weeks
// lose their links to it. Nothing happens in a calendar where the period has no link, which is why
// LierPeriodeAuCalendrier creates one first.
void TServicePeriodeCalendrier::ModifierAlternance(uint32_t ANumeroPeriodeCalendrier,
                                                   uint32_t ANumeroAlternance) {
  TXiPeriodeCalendrier& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
  VerifierArticleModifiable(*this, periodes, ANumeroPeriodeCalendrier);
  const TypeDomaine semaines = periodes.Donnees(ANumeroPeriodeCalendrier).DomainePeriode;
  EnTransaction([&]() -> TRef<IResultat> {
    auto& liens = TableDeBase<TLiens>(Base());
    auto& alternances = TableDeBase<TXiAlternance>(Base());
    auto& calendriers = TableDeBase<TXiCalendrier>(Base());
    const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
    const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> relations =
        ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this);
    const TRef<IServiceAlternance> service = ServiceDe<IServiceAlternance>(*this);
    // False for the empty alternation and for a number that does not exist: the period then gives
    // up its current alternation without any new link being made.
    const bool nouvelle = ANumeroAlternance != vide && alternances.ArticleExiste(ANumeroAlternance);
    std::vector<uint32_t> tous;
    // The calendar numbers are collected before any service call, so the loop that writes does not
    // run on the table's own iterator.
    for (const uint32_t calendrier : calendriers) tous.push_back(calendrier);
    for (const uint32_t calendrier : tous) {
      if (!liens.ExistePourPeriodeEtCalendrier(ANumeroPeriodeCalendrier, calendrier)) continue;
      const uint32_t courante = liens.AlternanceDePeriode(ANumeroPeriodeCalendrier, calendrier);
      if (courante == ANumeroAlternance) continue;
      // Without a single current alternation there is nothing to release, but the new one is still
      // set up.
      if (courante != TLiens::kSansAlternanceUnique) {
        const uint32_t lien = liens.RelationDe(courante, calendrier, ANumeroPeriodeCalendrier);
        // The link goes only if the weeks reported for the alternation equal the period's. An
        // alternation spanning more, such as T12 seen from the first trimester, keeps its link.
        if (lien != 0 && liens.DomaineDAlternance(courante) == semaines) relations->Supprimer(lien);
        // The reset comes before the assignment, because AffecterAlternanceAuxCoursAutomatiques
        // reads the alternation's ChoixFrequence to pick its courses.
        ReinitialiserAlternancePredefinieVidee(courante);
        AffecterAlternanceAuxCoursAutomatiques(courante);
      }
      if (nouvelle) {
        // Kept from before the weeks are changed: the courses to release further down are
        // recognised by these old weeks.
        const TypeDomaine actuelles = alternances.Donnees(ANumeroAlternance).DomaineAlternance;
        if (!(semaines == TypeDomaine::Plein())) {
          const std::vector<uint32_t> sansCalendrier =
              liens.RelationsDAlternanceEtCalendrier(ANumeroAlternance, 0);
          if (!sansCalendrier.empty())
            relations->SupprimerTableau(sansCalendrier, OOT_AnnulerSiErreur);
        }
        for (uint32_t rang = 1; rang <= calendriers.NombreArticles(); ++rang) {
          const uint32_t autre = calendriers.CalendrierDeRang(rang);
          if (autre == 0) continue;
          const std::vector<uint32_t> siens =
              liens.RelationsDAlternanceEtCalendrier(ANumeroAlternance, autre);
          // A calendar whose linked periods already add up to these weeks is left alone. In the
          // others, links to the alternation are removed and its courses go back to the empty one;
          // a calendar without links still has its courses treated.
          if (DomaineDesPeriodesDeLiens(Base(), siens) == semaines) continue;
          if (!siens.empty()) relations->SupprimerTableau(siens, OOT_AnnulerSiErreur);
          ChangerAlternanceDesCours(autre, actuelles, ANumeroAlternance, vide);
        }
        if (!(alternances.Donnees(ANumeroAlternance).DomaineAlternance == semaines))
          service->ModifierDomaineAlternance(ANumeroAlternance, semaines);
        service->ModifierChoixFrequence(ANumeroAlternance, TypeChoixFrequencePlace{H});
        // Looked up after the clean-up above, which may have removed this very link, and created
        // only if absent, so that the same triple is not linked twice.
        if (liens.RelationDe(ANumeroAlternance, calendrier, ANumeroPeriodeCalendrier) == 0) {
          uint32_t cree = 0;
          relations->Creer(OCRAPCC_Utilisateur, ANumeroAlternance, ANumeroPeriodeCalendrier,
                           calendrier, cree);
        }
      }
      // Courses move last, once the alternation has its weeks, its choice and its link.
      ChangerAlternanceDesCours(calendrier, semaines, courante, ANumeroAlternance);
    }
    return {};
  });
}

// AOrigine marks only the provisional link to the empty alternation. The final link is created
// inside ModifierAlternance with the origin OCRAPCC_Utilisateur.
void TServicePeriodeCalendrier::LierPeriodeAuCalendrier(TypeOrigineCreationRAPCC AOrigine,
                                                        uint32_t AAlternance, uint32_t APeriode,
                                                        uint32_t ACalendrier) {
  const uint32_t vide = TableDeBase<TXiAlternance>(Base()).AlternancePredefinie(OCA_Vide);
  // Mind the argument orders: RelationDe takes alternation, calendar, period, while Creer takes
  // alternation, period, calendar. They are plain integers, so a swap compiles.
  if (TableDeBase<TLiens>(Base()).RelationDe(vide, ACalendrier, APeriode) == 0) {
    uint32_t cree = 0;
    ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->Creer(
        AOrigine, vide, APeriode, ACalendrier, cree);
  }
  ModifierAlternance(APeriode, AAlternance);
}

// Frees ACode by giving its holder another code. False means no candidate was available and
// nothing was changed.
bool TServicePeriodeCalendrier::RenommerAlternance(uint32_t AAlternance, const std::string& ACode) {
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  const auto libre = [&](const std::string& ACandidat) {
    return alternances.AlternanceDeCode(ACandidat) == 0;
  };
  std::optional<std::string> trouve;
  // Codes of up to two characters get a letter appended: T1 becomes T1U, or T1V if T1U is taken.
  // An empty code is handled here too and becomes a single letter.
  if (ACode.size() <= 2)
    for (const char lettre : kLettresPourRenommage)
      if (libre(ACode + lettre)) {
        trouve = ACode + lettre;
        break;
      }
  if (!trouve && !ACode.empty())
    for (const char lettre : kLettresPourRenommage) {
      std::string candidat = ACode;
      // The search for the first character finds position 0, so the first letter is replaced: T12
      // becomes U12, then V12 if that is taken. The emptiness test above is needed because front()
      // must not be called on an empty string.
      candidat[candidat.find(ACode.front())] = lettre;
      if (libre(candidat)) {
        trouve = candidat;
        break;
      }
    }
  if (!trouve) return false;
  ServiceDe<IServiceAlternance>(*this)->ModifierCode(AAlternance, *trouve);
  return true;
}

// Finds or creates an alternation and returns its number. ANumerateur is used at creation only; an
// existing alternation keeps its own. With AMettreAJourSemaines false an existing one also keeps
// its weeks, and the trimester, semester and week cuts leave it to LierPeriodeAuCalendrier to set
// them.
uint32_t TServicePeriodeCalendrier::CreerOuMettreAJourAlternancePredefinie(
    TypeOrigineCreationAlternance AOrigine, const std::string& ACode, uint32_t ANumerateur,
    const TypeChoixFrequencePlace& AChoix, const TypeDomaine& ASemaines,
    bool AMettreAJourSemaines) {
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  uint32_t trouvee = 0;
  // Origins in this range are looked up by origin and not by code, which depends on the order of
  // the enumeration: a value inserted between the two bounds changes behaviour here.
  if (AOrigine >= OCA_Vide && AOrigine <= OCA_PreSiSem_S2) {
    trouvee = alternances.AlternancePredefinie(AOrigine);
    // Another alternation may hold the code already. It is renamed to make room, and it is taken
    // over itself only when no replacement code is free.
    if (trouvee == 0)
      if (const uint32_t homonyme = alternances.AlternanceDeCode(ACode))
        if (!RenommerAlternance(homonyme, ACode)) trouvee = homonyme;
  } else {
    trouvee = alternances.AlternanceDeCode(ACode);
  }
  const TRef<IServiceAlternance> service = ServiceDe<IServiceAlternance>(*this);
  if (trouvee == 0) {
    uint32_t cree = 0;
    service->Creer(AOrigine, ACode, ANumerateur, AChoix, ASemaines, cree);
    return cree;
  }
  service->ModifierChoixFrequence(trouvee, AChoix);
  if (AMettreAJourSemaines) {
    service->ModifierDomaineAlternance(trouvee, ASemaines);
    auto& liens = TableDeBase<TLiens>(Base());
    auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
    const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
    // Read before the loop deletes links, so that each link is compared with the same set.
    const TypeDomaine couvertes = liens.DomaineDAlternance(trouvee);
    for (const uint32_t lien : liens.RelationsDAlternance(trouvee)) {
      const TypeRelationAlternancePeriodeCalendrierCalendrier ligne = liens.Donnees(lien);
      const TypeDomaine siennes = periodes.Donnees(ligne.NumeroPeriodeCalendrier).DomainePeriode;
      // Only a period that alone accounts for the weeks keeps its link. For T12, the links to the
      // first and second trimesters both differ from the union and are dropped;
      // CreerPourCalendrier then links the pair again for its calendar.
      if (siennes == couvertes) continue;
      ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->Supprimer(lien);
      ChangerAlternanceDesCours(ligne.NumeroCalendrier, siennes, trouvee, vide);
    }
  }
  return trouvee;
}

// Reuses a period having the same label and exactly the same weeks, otherwise creates one. A
// reused period is not attached to ACalendrier here; the caller does that with
// LierPeriodeAuCalendrier.
uint32_t TServicePeriodeCalendrier::CreerOuMettreAJourPeriodePredefinie(
    TypeOrigineCreationPeriodeCalendrier AOrigine, const std::string& ALibelle,
    const TypeDomaine& ASemaines, uint32_t ACalendrier, const std::string& AAbreviation,
    uint32_t ACouleur, const std::string& ALibelleRacine) {
  TXiPeriodeCalendrier& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
  uint32_t periode = 0;
  for (const uint32_t numero : periodes) {
    const TypePeriodeCalendrier& ligne = periodes.Donnees(numero);
    // The loop does not stop at a match, so among duplicates the last one visited is taken.
    if (ligne.Libelle == ALibelle && ligne.DomainePeriode == ASemaines) periode = numero;
  }
  if (periode != 0) {
    ModifierOrigineCreation(periode, AOrigine);
  } else {
    Creer(AOrigine, ALibelle, ASemaines, ACalendrier, periode);
    ModifierEstCloturee(periode, false);
  }
  ModifierAbreviation(periode, AAbreviation);
  ModifierCouleur(periode, ACouleur);
  ModifierLibelleRacine(periode, ALibelleRacine);
  return periode;
}

// Widens the dates to whole weeks, then cuts them by model. Personnalise creates nothing,
// PourTestAuto and Hebdomadaire go to their own methods, Trimestriel gives three parts, and the
// remaining models give two. The trimester and semester cuts are computed in full before their
// transaction opens, so a year too short is refused with nothing written.
void TServicePeriodeCalendrier::CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier,
                                                    uint32_t ANumeroCalendrier,
                                                    TDateTime APremiereDate,
                                                    TDateTime ADerniereDate,
                                                    const TypeDomaine& /*ADomainesFrequences*/) {
  // The dates cover whole weeks of the grid.
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  // Weekdays run from 1 to 7; without grid parameters the week starts on day 2.
  const int32_t premierJour = grille ? static_cast<int32_t>(grille->GetPremierJourSemaine()) : 2;
  // Reached by arithmetic, not by steps of a day: a date at the calendar's limit keeps its
  // weekday however far it is moved, and a step-by-step search would never end.
  const auto ecart = [](int32_t AJours) { return ((AJours % 7) + 7) % 7; };
  TDateTime premiere = JoursEntiers(APremiereDate);
  // Moves back to the first day of the week. With the week starting on day 2, a date on day 5 goes
  // back 3 days, and one on day 1 gives -1, which ecart folds to 6.
  premiere -= ecart(JourDeSemaine(premiere) - premierJour);
  TDateTime derniere = JoursEntiers(ADerniereDate);
  const int32_t veille = premierJour == 1 ? 7 : premierJour - 1;
  // Moves forward to the last day of the week. With the week starting on day 2 its last day is 1,
  // so a date on day 5 gives -4, folded to 3 days ahead.
  derniere += ecart(veille - JourDeSemaine(derniere));
  TableDeBase<TXiCalendrier>(Base()).VerifierArticleExiste(ANumeroCalendrier, true);
  if (AModeleCalendrier == Personnalise) return;
  if (AModeleCalendrier == PourTestAuto) {
    EnTransaction([&]() -> TRef<IResultat> {
      CreerPeriodesDeTest(ANumeroCalendrier, premiere, derniere);
      return {};
    });
    return;
  }

  // Capped at 52, the last week the loops over week sets look at.
  const int32_t fin = std::min(TMethodesCalendrier::NumeroSemaine(derniere, premiere), 52);
  // Stays empty when the base is of another type or has no such requests; each week then counts as
  // a working week.
  TypeDomaine feriees;
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
    if (auto* domaines = base->Requetes<TRequetesDomaines>())
      domaines->DomaineSemainesFermees(feriees);
  const int32_t ouvrees = NombreSemaines(Semaines(1, fin) - feriees);
  if (AModeleCalendrier == Hebdomadaire) {
    // The weekly cut looks at the total number of weeks, closed ones included, whereas the
    // trimester and semester cuts need enough working weeks.
    if (fin < 2)
      throw EArgumentInvalide("Nombre de semaines insuffisantes pour un découpage hebdomadaire");
    EnTransaction([&]() -> TRef<IResultat> {
      DecouperEnSemaines(ANumeroCalendrier, fin);
      return {};
    });
    return;
  }
  // The year's own number of weeks, used for the numerators alone; the weeks of the parts come
  // from the dates.
  const uint32_t n = ParametresDeBase<TParametresAnnee>(Base()).GetNombreSemaines();
  const TypeParametresSelonPays pays = RemplirParametresSelonPays();

  // One part of the cut with what its alternation and its period need. Code also serves as the
  // period's abbreviation, and Libelle as its root label.
  struct TPeriodeCoupee {
    TypeOrigineCreationAlternance Origine;
    std::string Code;
    uint32_t Numerateur;
    TypeDomaine Semaines;
    std::string Libelle;
    uint32_t Couleur;
  };
  std::vector<TPeriodeCoupee> coupees;
  TypeOrigineCreationPeriodeCalendrier originePeriode = OCPC_Expl_Trimestriel;
  TypeOrigineCreationRAPCC origineLien = OCRAPCC_Expl_Trimestrielles;
  if (AModeleCalendrier == Trimestriel) {
    if (ouvrees < 3)
      throw EArgumentInvalide("Nombre de semaines insuffisantes pour un découpage en trimestre");
    int32_t t1 = pays.NbSemainesT1, t2 = pays.NbSemainesT2;
    // The country's lengths hold only if they leave a working week for the third trimester. With
    // 32 working weeks and lengths 16 and 16, both become 10 and the last trimester receives the
    // remaining 12.
    if (t1 >= ouvrees || t1 + t2 >= ouvrees) t1 = t2 = ouvrees / 3;
    const TypeDomaine premier = RunOuvre(1, fin, t1, feriees);
    const TypeDomaine second = RunOuvre(DerniereSemaine(premier) + 1, fin, t2, feriees);
    // Takes what is left up to the last week, so trailing closed weeks belong to a trimester as
    // well.
    const TypeDomaine troisieme = Semaines(DerniereSemaine(second) + 1, fin);
    // The rounding makes the numerators add up to n, with the earlier trimesters taking the
    // surplus: 35 weeks give 12, 12 and 11, and 34 give 12, 11 and 11.
    coupees = {
        {OCA_PreSiTrim_T1, "T1", (n + 2) / 3, premier, "Trimestre 1", kCouleursTrimestres[0]},
        {OCA_PreSiTrim_T2, "T2", (n + 1) / 3, second, "Trimestre 2", kCouleursTrimestres[1]},
        {OCA_PreSiTrim_T3, "T3", n / 3, troisieme, "Trimestre 3", kCouleursTrimestres[2]}};
  } else {
    if (ouvrees < 2)
      throw EArgumentInvalide("Nombre de semaines insuffisantes pour un découpage en semestre");
    int32_t s1 = pays.NbSemainesS1;
    // The first semester must leave at least one working week: a length of 31 for 31 working weeks
    // falls back to 15.
    if (s1 >= ouvrees) s1 = ouvrees / 2;
    const TypeDomaine premier = RunOuvre(1, fin, s1, feriees);
    // The numerators add up to n again: 35 weeks give 18 and 17.
    coupees = {{OCA_PreSiSem_S1, "S1", (n + 1) / 2, premier, "Semestre 1", kCouleursSemestres[0]},
               {OCA_PreSiSem_S2, "S2", n / 2, Semaines(DerniereSemaine(premier) + 1, fin),
                "Semestre 2", kCouleursSemestres[1]}};
    originePeriode = OCPC_Expl_Semestriel;
    origineLien = OCRAPCC_Expl_Semestrielles;
  }

  EnTransaction([&]() -> TRef<IResultat> {
    auto& alternances = TableDeBase<TXiAlternance>(Base());
    std::vector<uint32_t> periodesCoupees;
    for (const TPeriodeCoupee& coupee : coupees) {
      const uint32_t alternance = CreerOuMettreAJourAlternancePredefinie(
          coupee.Origine, coupee.Code, coupee.Numerateur, TypeChoixFrequencePlace{H},
          coupee.Semaines, false);
      // Recorded under its origin, so that AlternancePredefinie finds it next time even if it was
      // taken over from another alternation through its code.
      alternances.DefinirAlternancePredefinie(coupee.Origine, alternance);
      const uint32_t periode = CreerOuMettreAJourPeriodePredefinie(
          originePeriode, coupee.Libelle, coupee.Semaines, ANumeroCalendrier, coupee.Code,
          coupee.Couleur, coupee.Libelle);
      LierPeriodeAuCalendrier(origineLien, alternance, periode, ANumeroCalendrier);
      // Kept in the order of the parts, because the pairs below use one index for both lists.
      periodesCoupees.push_back(periode);
    }
    if (AModeleCalendrier != Trimestriel) return {};
    // A and B are positions in the cut, counted from 0, so T13 joins entries 0 and 2.
    struct TPaire {
      TypeOrigineCreationAlternance Origine;
      const char* Code;
      size_t A, B;
    };
    const TPaire paires[] = {{OCA_PreSiTrim_T12, "T12", 0, 1},
                             {OCA_PreSiTrim_T13, "T13", 0, 2},
                             {OCA_PreSiTrim_T23, "T23", 1, 2}};
    auto& liens = TableDeBase<TLiens>(Base());
    const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> relations =
        ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this);
    for (const TPaire& paire : paires) {
      // The pair gets the sum of both numerators and the union of both week sets: for 35 weeks,
      // T12 has 12 + 12 = 24. Here the weeks are updated, since no later call would set them.
      const uint32_t alternance = CreerOuMettreAJourAlternancePredefinie(
          paire.Origine, paire.Code, coupees[paire.A].Numerateur + coupees[paire.B].Numerateur,
          TypeChoixFrequencePlace{H}, coupees[paire.A].Semaines + coupees[paire.B].Semaines, true);
      alternances.DefinirAlternancePredefinie(paire.Origine, alternance);
      for (const size_t indice : {paire.A, paire.B}) {
        if (liens.RelationDe(alternance, ANumeroCalendrier, periodesCoupees[indice]) != 0) continue;
        uint32_t cree = 0;
        // Linked directly and not through LierPeriodeAuCalendrier: ModifierAlternance would reduce
        // the pair's weeks to those of one period and move that period's courses onto the pair.
        relations->Creer(OCRAPCC_Expl_Trimestrielles, alternance, periodesCoupees[indice],
                         ANumeroCalendrier, cree);
      }
    }
    return {};
  });
}

// The week sets come from the year: the interface carries a single set, and every caller passes
// the year's own.
void TServicePeriodeCalendrier::DecouperEnSemaines(uint32_t ACalendrier, int32_t AFin) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  const TypeDomaine toutes = annee.GetDomaineFrequence(H);
  const TypeDomaine qz1 = annee.GetDomaineFrequence(QZ1);
  const TypeDomaine qz2 = annee.GetDomaineFrequence(QZ2);
  // Each week gets its own alternation, period and link. A taught week 7 gives code 7, numerator 1
  // and the label "Semaine 7"; an untaught one gives code F7, numerator 0 and "Semaine fériée 7".
  for (int32_t semaine = 1; semaine <= AFin; ++semaine) {
    const std::string numero = std::to_string(semaine);
    const bool enseignee = toutes.Contient(semaine);
    uint32_t couleur = 255;
    // QZ1 is tried before QZ2, so a week in both sets takes the colour of QZ1. A week outside H
    // keeps 255 even if one of the two sets holds it.
    if (enseignee && qz1.Contient(semaine))
      couleur = static_cast<uint32_t>(annee.GetCouleurFrequence(QZ1));
    else if (enseignee && qz2.Contient(semaine))
      couleur = static_cast<uint32_t>(annee.GetCouleurFrequence(QZ2));
    const TypeDomaine laSemaine = Semaines(semaine, semaine);
    const uint32_t alternance = CreerOuMettreAJourAlternancePredefinie(
        OCA_Expl_Hebdo, enseignee ? numero : "F" + numero, enseignee ? 1 : 0,
        TypeChoixFrequencePlace{H}, laSemaine, false);
    // The abbreviation of an untaught week is a bare F, without the number its code has.
    // MettreAJourHebdoSelonFrequence recognises standard values by these exact texts, so both
    // places must change together.
    const uint32_t periode = CreerOuMettreAJourPeriodePredefinie(
        OCPC_Expl_Hebdo, enseignee ? "Semaine " + numero : "Semaine fériée " + numero, laSemaine,
        ACalendrier, enseignee ? numero : "F", couleur, enseignee ? numero : "F");
    LierPeriodeAuCalendrier(OCRAPCC_Expl_Hebdo, alternance, periode, ACalendrier);
  }
}

// Fills the calendar with six fixed periods and checks that they cover the year without overlap.
// It runs in the transaction opened by CreerPourCalendrier and reports refusals by throwing.
void TServicePeriodeCalendrier::CreerPeriodesDeTest(uint32_t ACalendrier, TDateTime APremiere,
                                                    TDateTime ADerniere) {
  // Holidays over weeks 14 to 23 only.
  bool deposes = false;
  // The offsets are 91 and 154 days, the first days of weeks 14 and 23. This comes before the
  // closed weeks are read, because the numerators below depend on them.
  ServiceDe<IServiceJourFerie>(*this)->ModifierLesDatesFeriees(
      {TypeIntervalDateTime{APremiere, ADerniere}},
      {TypeIntervalDateTime{APremiere + 7.0 * 13, APremiere + 7.0 * 22}}, true, true, false, false,
      {}, deposes);
  struct TPeriodeDeTest {
    const char* Libelle;
    const char* Abreviation;
    int32_t Premiere, Derniere;
    uint32_t Couleur;
    const char* Alternance;
  };
  const TPeriodeDeTest periodesDeTest[] = {
      {"TestNormal1", "N1", 1, 10, 0xFF0000, "N1"}, {"TestMono1", "M1", 11, 11, 255, nullptr},
      {"TestMono2", "M2", 12, 12, 255, nullptr},    {"TestPatho1", "P1", 13, 14, 255, nullptr},
      {"TestPatho2", "P2", 15, 20, 255, nullptr},   {"TestNormal2", "N2", 21, 52, 0xFF0000, "N2"}};
  const TypeDomaine annee = Semaines(
      1,
      static_cast<int32_t>(ParametresDeBase<TParametresAnnee>(Base()).GetNumeroDerniereSemaine()));
  TypeDomaine feriees;
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
    if (auto* domaines = base->Requetes<TRequetesDomaines>())
      domaines->DomaineSemainesFermees(feriees);
  TypeDomaine couvertes;
  for (const TPeriodeDeTest& definition : periodesDeTest) {
    // Trimmed to the year: with a last week of 44, the period 21-52 becomes 21-44. With a last
    // week of 20 or less it comes out empty and the creation is refused.
    const TypeDomaine semaines = Semaines(definition.Premiere, definition.Derniere) * annee;
    if (semaines.EstVide())
      throw EArgumentInvalide("Un des domaines de périodes dépasse la fin d'année");
    if (!(semaines * couvertes).EstVide())
      throw EArgumentInvalide("Recouvrement des domaines de périodes");
    TypePeriodeCalendrier periode = TableDeBase<TXiPeriodeCalendrier>(Base()).NouvelArticle();
    periode.OrigineCreation = OCPC_Utilisateur;
    periode.Libelle = definition.Libelle;
    periode.LibelleRacine = definition.Libelle;
    periode.Abreviation = definition.Abreviation;
    periode.DomainePeriode = semaines;
    periode.Couleur = definition.Couleur;
    periode.EstCloturee = false;
    uint32_t creee = 0;
    CreerSurModele(periode, ACalendrier, creee);
    if (creee == 0) throw EEtapeRefusee("Refus de création de période");
    couvertes = couvertes + semaines;
    // A period without an alternation code is created without any alternation of its own.
    if (definition.Alternance == nullptr) continue;
    uint32_t alternance = 0;
    // The numerator counts the period's weeks that are not closed, while the week set keeps the
    // closed ones.
    ServiceDe<IServiceAlternance>(*this)->Creer(
        OCA_Utilisateur, definition.Alternance,
        static_cast<uint32_t>(NombreSemaines(semaines - feriees)), TypeChoixFrequencePlace{H},
        semaines, alternance);
    if (alternance == 0) throw EEtapeRefusee("Refus de création d'alternance");
    // The period must exist in the calendar and the alternation must have its number before they
    // can be joined.
    LierPeriodeAuCalendrier(OCRAPCC_Utilisateur, alternance, creee, ACalendrier);
  }
  if (!(annee - couvertes).EstVide()) throw EArgumentInvalide("Périodes non exhaustives");
}

// Brings a one-week period of the weekly calendar back in line after its week was closed or
// reopened: first the label, abbreviation and colour, then the alternation. Values that are not in
// the standard form are kept.
void TServicePeriodeCalendrier::MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) {
  TXiPeriodeCalendrier& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
  VerifierArticleModifiable(*this, periodes, ANumeroPeriodeCalendrier);
  TypePeriodeCalendrier periode = periodes.Donnees(ANumeroPeriodeCalendrier);
  auto& calendriers = TableDeBase<TXiCalendrier>(Base());
  uint32_t hebdo = 0, nombre = 0;
  for (const uint32_t calendrier : calendriers)
    if (calendriers.Donnees(calendrier).ModeleCalendrier == Hebdomadaire) {
      hebdo = calendrier;
      ++nombre;
    }
  // With no weekly calendar, or several, there is no single one to work on, and the change is
  // refused before the transaction starts.
  if (nombre != 1)
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
  EnTransaction([&]() -> TRef<IResultat> {
    auto& liens = TableDeBase<TLiens>(Base());
    if (!liens.ExistePourPeriodeEtCalendrier(ANumeroPeriodeCalendrier, hebdo) ||
        NombreSemaines(periode.DomainePeriode) != 1)
      return {};
    // The set holds exactly one week at this point, so its last week is that week.
    const int32_t q = DerniereSemaine(periode.DomainePeriode);
    const std::string numero = std::to_string(q);
    TypeDomaine feriees;
    if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
      if (auto* domaines = base->Requetes<TRequetesDomaines>())
        domaines->DomaineSemainesFermees(feriees);
    const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
    const auto couleurDe = [&](TypeFrequencePlace AFrequence) {
      return static_cast<uint32_t>(annee.GetCouleurFrequence(AFrequence));
    };
    // Decided by the closed weeks, whereas DecouperEnSemaines looks at the week set of H.
    const bool feriee = feriees.Contient(q);
    const std::string libelle = feriee ? "Semaine fériée " + numero : "Semaine " + numero;
    const std::string abreviation = feriee ? "F" : numero;
    uint32_t couleur = 255;
    if (!feriee && annee.GetDomaineFrequence(QZ1).Contient(q))
      couleur = couleurDe(QZ1);
    else if (!feriee && annee.GetDomaineFrequence(QZ2).Contient(q))
      couleur = couleurDe(QZ2);
    // Only the values the user left standard follow the week.
    bool modifiee = false;
    // When week 7 is closed, "Semaine 7" becomes "Semaine fériée 7", while a label such as
    // "Examens" stays.
    if ((periode.Libelle == "Semaine fériée " + numero || periode.Libelle == "Semaine " + numero) &&
        periode.Libelle != libelle) {
      periode.Libelle = libelle;
      modifiee = true;
    }
    // Abbreviation and root label change together; a root label that differs from a standard
    // abbreviation is overwritten too.
    if ((periode.Abreviation == "F" || periode.Abreviation == numero) &&
        (periode.Abreviation != abreviation || periode.LibelleRacine != abreviation)) {
      periode.Abreviation = abreviation;
      periode.LibelleRacine = abreviation;
      modifiee = true;
    }
    // A colour counts as standard if it is 255 or the present colour of QZ1 or QZ2.
    if ((periode.Couleur == 255 || periode.Couleur == couleurDe(QZ1) ||
         periode.Couleur == couleurDe(QZ2)) &&
        periode.Couleur != couleur) {
      periode.Couleur = couleur;
      modifiee = true;
    }
    // The three changes are gathered in the copy and written once, and not at all when the period
    // was already right.
    if (modifiee) periodes.Modifier(ANumeroPeriodeCalendrier, periode);

    auto& alternances = TableDeBase<TXiAlternance>(Base());
    const uint32_t courante = liens.AlternanceDePeriode(ANumeroPeriodeCalendrier, hebdo);
    if (courante == TLiens::kSansAlternanceUnique || !alternances.ArticleExiste(courante))
      return {};
    const TypeAlternance actuelle = alternances.Donnees(courante);
    // Only the two standard forms are followed, for week 7 numerator 1 with code 7 or numerator 0
    // with code F7. Another alternation was chosen for this period and is left in place.
    if (!((actuelle.Numerateur == 1 && actuelle.Code == numero) ||
          (actuelle.Numerateur == 0 && actuelle.Code == "F" + numero)))
      return {};
    const std::string code = feriee ? "F" + numero : numero;
    const uint32_t numerateur = feriee ? 0 : 1;
    const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
    const TRef<IServiceAlternance> service = ServiceDe<IServiceAlternance>(*this);
    if (const uint32_t cible = alternances.AlternanceDeCode(code)) {
      // The holder of the wanted code is taken if nothing is linked to it, or if the weekly
      // calendar does not use it and its weeks are already the period's. If the holder is the
      // current alternation, the code is right and neither branch does anything.
      if (liens.RelationsDAlternance(cible).empty() ||
          (liens.RelationsDAlternanceEtCalendrier(cible, hebdo).empty() &&
           alternances.Donnees(cible).DomaineAlternance == periode.DomainePeriode)) {
        service->ModifierChoixFrequence(cible, TypeChoixFrequencePlace{H});
        ModifierAlternance(ANumeroPeriodeCalendrier, cible);
      } else if (cible != courante) {
        // The code is in use elsewhere for something else, so the period falls back to the empty
        // alternation.
        ModifierAlternance(ANumeroPeriodeCalendrier, vide);
      }
    } else if (numerateur != actuelle.Numerateur) {
      // With this period's link as its single one, the alternation can be converted in place, from
      // code 7 and numerator 1 to F7 and 0 for example. If other links share it, converting would
      // alter them too, so the period leaves it instead.
      if (liens.RelationsDAlternance(courante).size() == 1) {
        service->ModifierCode(courante, code);
        service->ModifierNumerateur(courante, numerateur);
        service->ModifierDomaineAlternance(courante, periode.DomainePeriode);
      } else {
        ModifierAlternance(ANumeroPeriodeCalendrier, vide);
      }
    }
    return {};
  });
}

// Collects the numbers of matching courses before anything is modified, so callers can hand the
// list to a service that writes to the same table. Without a course table the list is empty, and
// the callers then skip their service call.
std::vector<uint32_t> TServicePeriodeCalendrier::LignesTellesQueCours(
    const std::function<bool(const TypeCours&)>& APredicat) {
  std::vector<uint32_t> lignes;
  auto* cours = TableDeBaseSiPresente<TXiCours>(Base());
  if (!cours) return lignes;
  for (const uint32_t numero : *cours)
    if (APredicat(cours->Donnees(numero))) lignes.push_back(numero);
  return lignes;
}

}  // namespace calvane
