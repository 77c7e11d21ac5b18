// The courses of a group taking a new component over a date range: its normal courses through
// the course service, its substitutes through the substitute service (the group leaving those
// the component cannot join, or the substitutes in the way going when allowed), then the group
// leaving its substitutes outside the range.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "services/structure/ServiceMrv_GestionGroupe.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

constexpr const char* kRefusNormaux = "Ajout composante refusé : superposition avec cours normaux";
constexpr const char* kRefusSubstituts =
    "Ajout composante refusé: superposition avec substituts, dont suppression non autorisée";

// Each course of the group of the statuses, with the weeks in which it has the group.
std::vector<std::pair<uint32_t, TypeDomaine>> CoursDuGroupe(TBaseXiMrv& ABase, uint32_t AGroupe,
                                                            bool (*AStatut)(TypeStatutCours)) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  std::vector<std::pair<uint32_t, TypeDomaine>> liste;
  // Relations are walked, not courses, so one course can come up several times. The list is a
  // copy, which lets callers change the group's relations while they go through it.
  for (const uint32_t relation : relations.NumerosDeRessource(Groupe, AGroupe)) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    if (!cours.ArticleExiste(lien.NumeroCours) ||
        !AStatut(cours.Donnees(lien.NumeroCours).StatutCours))
      continue;
    auto trouve = std::find_if(liste.begin(), liste.end(), [&](const auto& AEntree) {
      return AEntree.first == lien.NumeroCours;
    });
    // Two relations of one course, on weeks 3 to 10 and 20 to 25, give one entry holding both
    // ranges.
    if (trouve == liste.end())
      liste.emplace_back(lien.NumeroCours, lien.DomaineRelation);
    else
      trouve->second = trouve->second + lien.DomaineRelation;
  }
  return liste;
}

bool StatutNormal(TypeStatutCours AStatut) {
  return AStatut == EnseignementNormal;
}
bool StatutHistorique(TypeStatutCours AStatut) {
  return AStatut == EnseignementHistorique;
}
// Cancelled courses belong here too, and so follow the substitute path rather than the normal one.
bool StatutSubstitut(TypeStatutCours AStatut) {
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
         AStatut == EnseignementPermanence;
}

// Only substitutes are in the way.
bool SeulsSubstitutsGenants(TypeObstaclesSuperposition AConditions) {
  // Substitutes together with a normal or historical course give false. Other obstacles are not
  // looked at, so substitutes plus an absent resource still give true.
  return AConditions.Contient(rasGenantsSimplesDontSubstituts) &&
         !AConditions.Contient(rasGenantsSimplesDontNormaux) &&
         !AConditions.Contient(rasGenantsSimplesDontHistoriques);
}

TypeDomaine DomaineDeDates(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet) {
  if (ADateEffet.EstAnnuel()) return TypeDomaine::Plein();
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  // The start is never earlier than the year's first date, and an end of 0 means open, so it
  // becomes the year's last date.
  return annee.DomaineEntreDates(
      std::max(ADateEffet.DebutDateEffet, annee.GetPremiereDate()),
      ADateEffet.FinDateEffet == 0 ? annee.GetDerniereDate() : ADateEffet.FinDateEffet);
}

// The substitute of the group takes the component over the weeks; one the component cannot
// join loses the group instead, one in the way of another goes when allowed.
void AjouterComposanteAuSubstitut(TBaseXiMrv& ABase, uint32_t ASubstitut,
                                  const TypeDomaine& ASemaines, TypeGenreRessource AGenre,
                                  uint32_t AComposante, uint32_t AGroupe,
                                  bool AAutoriserSuppressionSubstituts) {
  const TRef<IServiceSubstitut> service = ServiceListeCliente<IServiceSubstitut>(ABase);
  auto& cours = TableDeBase<TXiCours>(ABase);
  const TypeCours article = cours.Donnees(ASubstitut);
  const uint32_t place = cours.PlaceReelle(article);
  // With 0 as the old resource and the component as the new one, the call adds; enleverGroupe
  // below passes the group as the old one and 0 as the new, which removes.
  const auto ajouter = [&](const TypeDomaine& ASemainesAjout) {
    service->ModifierRessourceSubstitut(ASubstitut, AGenre, 0, AComposante, 0, ASemainesAjout,
                                        ASemainesAjout, place, article.Duree, cForcerNon, {});
  };
  const auto enleverGroupe = [&](const TypeDomaine& ASemainesRetrait) {
    service->ModifierRessourceSubstitut(
        ASubstitut, Groupe, AGroupe, 0, 0, ASemainesRetrait, ASemainesRetrait, place, article.Duree,
        cForcerNon, TypeOptionsModifRessourceSubstitut{cSansGererComposantesSubstitut});
  };
  // A deletion that fails, by its result or by raising, refuses the addition in its own words.
  const auto supprimer = [&](const TypeDomaine& ASemainesSuppression) {
    // Starts as a failure, so an exception swallowed below counts as one. A null result counts as
    // success; only a result in error refuses.
    bool supprime = false;
    try {
      const TRef<IResultat> resultat = service->AnnulerOuSupprimer(
          {ASubstitut}, ASemainesSuppression, cacManuelle, 0, OOT_AnnulerSiErreur);
      supprime = !resultat || !resultat->EstErreur();
    } catch (const std::exception&) {
    }
    if (!supprime)
      throw EErreurGroupeComposanteSubstituts("Suppression de substitut gênant impossible");
  };
  // The whole range is tried in one call first; only a place refusal leads to the finer handling,
  // and other exceptions go up unchanged.
  try {
    ajouter(ASemaines);
    return;
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    const TypeObstaclesSuperposition conditions = e.ConditionsBloquantes;
    // Equality, not Contient: an absence mixed with another obstacle is not treated as an absence
    // and can only pass through the deletion path.
    const bool absente = conditions == TypeObstaclesSuperposition{rasRessourceAbsente};
    const bool supprimable =
        AAutoriserSuppressionSubstituts && conditions.Contient(rasGenantsSimples);
    if (!absente && !supprimable)
      throw EErreurGroupeComposanteSubstituts(std::string("Ajout composante refusé : ") + e.what());
    std::vector<int32_t> semaines;
    for (int32_t numero = 1; numero <= 55; ++numero)
      if (ASemaines.Contient(numero)) semaines.push_back(numero);
    // A single week has nothing to split, so the failed addition is not tried again.
    if (semaines.size() == 1) {
      if (absente)
        enleverGroupe(ASemaines);
      else
        supprimer(ASemaines);
      return;
    }
    // Week by week, each week as it allows.
    for (const int32_t numero : semaines) {
      // With weeks 12 to 14 and the component absent only in week 13, weeks 12 and 14 take the
      // component and the group leaves the substitute in week 13.
      TypeDomaine semaine;
      semaine.AjouterSemaine(numero);
      try {
        ajouter(semaine);
      } catch (const EErreurPoseSubstitutFairePlace& parSemaine) {
        const TypeObstaclesSuperposition raisons = parSemaine.ConditionsBloquantes;
        if (absente) {
          // The obstacle found on the whole range sets the path for each week: here a week blocked
          // by anything other than the absence alone refuses the entire addition, so weeks already
          // changed rely on the caller's transaction.
          if (raisons != TypeObstaclesSuperposition{rasRessourceAbsente})
            throw EErreurGroupeComposanteSubstituts(std::string("Ajout composante refusé : ") +
                                                    parSemaine.what());
          try {
            enleverGroupe(semaine);
          } catch (const std::exception&) {
            throw EErreurGroupeComposanteSubstituts("Ajout composante refusé");
          }
          continue;
        }
        // On the deletion path each blocked week must itself show a simple obstacle; a week that
        // fails only for absence refuses the addition.
        if (!raisons.Contient(rasGenantsSimples))
          throw EErreurGroupeComposanteSubstituts(std::string("Ajout composante refusé : ") +
                                                  parSemaine.what());
        supprimer(semaine);
      }
    }
  }
}

}  // namespace

void AjouterComposanteAuxCoursDuGroupe(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                       TypeGenreRessource AGenre, uint32_t AComposante,
                                       uint32_t AGroupe, bool AAutoriserSuppressionSubstituts,
                                       bool ASansLien) {
  TypeOptionsModifRessource options{cSansGererComposantes, cAussiDomaineCloture};
  if (!AAutoriserSuppressionSubstituts) options.Inclure(cSansSupprimerSubstitut);
  // With ASansLien a course blocked by substitutes is only noted and the scan goes on, so that a
  // later course blocked by a normal one gives its own refusal first. Without ASansLien and
  // without permission to delete, the refusal is immediate.
  bool substitutsGenants = false;
  const auto substitutsSeuls = [&]() {
    if (ASansLien)
      substitutsGenants = true;
    else if (!AAutoriserSuppressionSubstituts)
      throw EErreurGroupeComposanteSubstituts(kRefusSubstituts);
  };
  const auto normaux = CoursDuGroupe(ABase, AGroupe, StatutNormal);
  if (!normaux.empty()) {
    const TRef<IServiceCours> service = ServiceListeCliente<IServiceCours>(ABase);
    for (const auto& [cours, semaines] : normaux) {
      TypeRefus refus;
      try {
        refus = service->ModifierRessources(ADateEffet, cours, AGenre, 0, AComposante, semaines,
                                            options);
      } catch (const EErreurPoseSubstitutFairePlace& e) {
        // Any mix with a normal or historical course is refused as a normal course, even when
        // substitutes are in the way too.
        if (!SeulsSubstitutsGenants(e.ConditionsBloquantes))
          throw EErreurGroupeComposanteCoursNormaux(kRefusNormaux);
        if (ASansLien)
          substitutsGenants = true;
        else if (!AAutoriserSuppressionSubstituts)
          throw EErreurGroupeComposanteSubstituts();
        continue;
      } catch (const EErreurComposanteGroupe&) {
        // Composition refusals keep their own type; this clause has to come before the general
        // one, which would turn them into the normal-course refusal.
        throw;
      } catch (const std::exception&) {
        throw EErreurGroupeComposanteCoursNormaux(kRefusNormaux);
      }
      if (refus.Vide()) continue;
      if (refus.Contient(CODE_REFUS_SUPERPOSITION))
        throw EErreurGroupeComposanteCoursNormaux(kRefusNormaux);
      if (refus.Contient(CODE_REFUS_FAIRE_PLACE_SUBSTITUT)) {
        // Deletion was allowed and the service still reports substitutes in the way, so the course
        // counts as blocked for good.
        if (!ASansLien && AAutoriserSuppressionSubstituts)
          throw EErreurGroupeComposanteCoursNormaux(kRefusNormaux);
        substitutsSeuls();
        continue;
      }
      // Any other refusal leaves the course without the component: the addition cannot stand.
      throw EErreurGroupeComposanteCoursNormaux(kRefusNormaux);
    }
  }
  // Noted refusals are raised here, before any historical course is changed.
  if (substitutsGenants) throw EErreurGroupeComposanteSubstituts();

  const TypeDomaine dates = DomaineDeDates(ABase, ADateEffet);
  auto& tableCours = TableDeBase<TXiCours>(ABase);
  for (const auto& [cours, semaines] : CoursDuGroupe(ABase, AGroupe, StatutHistorique)) {
    // Course weeks 1 to 30, dates covering weeks 10 to 40 and the group present in weeks 5 to 20
    // leave weeks 10 to 20.
    const TypeDomaine concernees = tableCours.Donnees(cours).DomaineCours * dates * semaines;
    if (concernees.EstVide()) continue;
    try {
      AjouterRessourceCoursHistorique(ABase, cours, concernees, AAutoriserSuppressionSubstituts,
                                      AComposante, AGenre);
    } catch (const EErreurPoseSubstitutFairePlace& e) {
      if (!SeulsSubstitutsGenants(e.ConditionsBloquantes))
        throw EErreurGroupeComposanteCoursHistorique();
      if (ASansLien)
        substitutsGenants = true;
      else if (!AAutoriserSuppressionSubstituts)
        throw EErreurGroupeComposanteSubstituts();
    } catch (const std::exception&) {
      throw EErreurGroupeComposanteCoursHistorique();
    }
  }
  if (substitutsGenants) throw EErreurGroupeComposanteSubstituts();
  // Substitutes come last, and their list is read only now, after the passes that may have removed
  // some of them.
  for (const auto& [cours, semaines] : CoursDuGroupe(ABase, AGroupe, StatutSubstitut)) {
    const TypeDomaine concernees = tableCours.Donnees(cours).DomaineCours * dates * semaines;
    if (!concernees.EstVide())
      AjouterComposanteAuSubstitut(ABase, cours, concernees, AGenre, AComposante, AGroupe,
                                   AAutoriserSuppressionSubstituts);
  }
}

void AdapterCoursPourAjoutComposante(TBaseXiMrv& ABase, uint32_t AGroupe, TypeGenreRessource AGenre,
                                     uint32_t AComposante, bool AAutoriserSuppressionSubstituts,
                                     bool ASansLien, const TypeDateEffet& ADateEffet) {
  AjouterComposanteAuxCoursDuGroupe(ABase, ADateEffet, AGenre, AComposante, AGroupe,
                                    AAutoriserSuppressionSubstituts, ASansLien);
  // An annual range has no outside, so nothing is left to take off.
  if (ADateEffet.EstAnnuel()) return;
  // Outside the dates the group's week-bound courses no longer have the group.
  const TypeDomaine dates = DomaineDeDates(ABase, ADateEffet);
  const TypeDomaine annee = ParametresDeBase<TParametresAnnee>(ABase).GetDomaineAnneeScolaire();
  auto& tableCours = TableDeBase<TXiCours>(ABase);
  // Only historical courses and substitutes are trimmed here; for normal courses the date range
  // went directly to ModifierRessources.
  for (const auto& [cours, semaines] : CoursDuGroupe(ABase, AGroupe, StatutHistorique)) {
    // In a year of weeks 1 to 44, a course on weeks 1 to 30 and dates on weeks 10 to 40 give weeks
    // 1 to 9 and 31 to 44; a group present in weeks 5 to 20 therefore leaves on weeks 5 to 9.
    const TypeDomaine hors = (annee - tableCours.Donnees(cours).DomaineCours * dates) * semaines;
    if (!hors.EstVide()) ChangerGroupeCoursHistorique(ABase, cours, hors, 0, AGroupe);
  }
  // Read again after the additions, which may have deleted substitutes or taken the group off
  // them.
  const auto substituts = CoursDuGroupe(ABase, AGroupe, StatutSubstitut);
  if (substituts.empty()) return;
  const TRef<IServiceSubstitut> service = ServiceListeCliente<IServiceSubstitut>(ABase);
  for (const auto& [cours, semaines] : substituts) {
    // The list holds only courses that existed when it was made, so this covers one that
    // disappears during the loop.
    if (!tableCours.ArticleExiste(cours)) continue;
    const TypeCours article = tableCours.Donnees(cours);
    const TypeDomaine hors = (annee - article.DomaineCours * dates) * semaines;
    if (hors.EstVide()) continue;
    service->ModifierRessourceSubstitut(
        cours, Groupe, AGroupe, 0, 0, hors, hors, tableCours.PlaceReelle(article), article.Duree,
        cForcerNon, TypeOptionsModifRessourceSubstitut{cSansGererComposantesSubstitut});
  }
}

}  // namespace calvane
