/*
 * Creates, removes and tests the links that let two parts of one class have pupils in common. A
 * link is stored as two rows, one in each direction, written through
 * IServiceRelationPartiesDeClasse. VerifierLien holds the rules and throws a distinct exception
 * for each kind of refusal; linking calls it directly, while the test methods go through
 * BitsDuLien, which turns the exception into a refusal code. The restoring of default links
 * combines both: it tests each other part of the class, then links, unlinks or records the
 * obstacle.
 */
#include "services/structure/ImplServiceMrv_GestionParties.h"

#include <algorithm>
#include <utility>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ServiceMrv_RelationPartiesDeClasse.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verificateurs/ErreursLienParties.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

TXiPartieDeClasse& Parties(TBaseXi& ABase) {
  return TableDeBase<TXiPartieDeClasse>(ABase);
}
TXiRelationPartiesDeClasse& Liens(TBaseXi& ABase) {
  return TableDeBase<TXiRelationPartiesDeClasse>(ABase);
}

// Either of the two automatic kinds counts as generated. Default links are not set between such a
// part and another when neither is GAEV.
bool EstPartieGeneree(const TypePartieDeClasse& APartie) {
  return APartie.GenerationAutomatique == GAPCalvaneNonGAEV ||
         APartie.GenerationAutomatique == GACalvaneGAEV;
}

}  // namespace

// The flag belongs to the partition, not to the part, so all the parts of one partition give the
// same answer. A missing part or partition answers false instead of throwing.
bool TServiceGestionParties::EstPartieGAEV(uint32_t APartie) const {
  auto& parties = Parties(Base());
  if (!parties.ArticleExiste(APartie)) return false;
  auto& partitions = TableDeBase<TXiPartition>(Base());
  const uint32_t partition = parties.Donnees(APartie).NumeroPartition;
  return partitions.ArticleExiste(partition) && partitions.Donnees(partition).Gaev;
}

// Returns quietly when the link is possible and throws at the first rule broken. The order
// matters: identity, existence, class and partition are settled first, then groups in common, and
// the courses come last.
void TServiceGestionParties::VerifierLien(uint32_t APartie1, uint32_t APartie2, bool AParDates,
                                          TDateTime ADateDebut, TDateTime ADateFin, bool ACollecter,
                                          bool AForcer) const {
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  // The dates are cut to the school year, so the pair 0 and DateInfinie used by callers without
  // dates means the whole year.
  const TDateTime debut = std::max(ADateDebut, annee.GetPremiereDate());
  const TDateTime fin = std::min(ADateFin, annee.GetDerniereDate());
  // A row from the first part to the second ends the check at once, with no other rule applied.
  // This lets LierLesParties be called again on linked parts just to change the obligatory flag.
  if (Liens(Base()).LienDeParties(APartie1, APartie2) != 0) return;
  if (APartie1 == APartie2) throw EErreurLienPartiesMemePartie(base, APartie1);
  auto& parties = Parties(Base());
  parties.VerifierArticleExiste(APartie1, false);
  parties.VerifierArticleExiste(APartie2, false);
  const TypePartieDeClasse partie1 = parties.Donnees(APartie1);
  const TypePartieDeClasse partie2 = parties.Donnees(APartie2);
  if (partie1.NumeroClasse != partie2.NumeroClasse)
    throw EErreurLienPartiespasMemeClasse(base, APartie1, APartie2);
  // Testing one part is enough: if the partitions are equal, the other part has the same GAEV
  // flag.
  if (EstPartieGAEV(APartie1) && partie1.NumeroPartition == partie2.NumeroPartition)
    throw EErreurLienPartiesGAEV(base, APartie1, APartie2);

  TTableauIntervalDateTime intervalles{CreerIntervalle(debut, fin)};
  if (AParDates) {
    // The days a pupil already belongs to both parts need no check.
    auto& membres = TableDeBase<TXiRelationRessourceEleve>(Base());
    TTableauIntervalDateTime communs;
    // Each membership in the first part is crossed with the same pupil's memberships in the second
    // over the same period.
    for (const uint32_t relation : membres.RelationsDeRessource(APartie1, PartieDivision)) {
      const TypeRelationRessourceEleve ligne = membres.Donnees(relation);
      if (ligne.DateDebut > ADateFin) continue;
      for (const uint32_t autre : membres.RelationsDEleveEtRessource(
               ligne.NumeroEleve, PartieDivision, APartie2, ligne.DateDebut, ligne.DateFin)) {
        const TypeRelationRessourceEleve& deux = membres.Donnees(autre);
        // A pupil in the first part from day 1 to 10 and in the second from day 6 to 20 gives days
        // 6 to 10.
        communs.push_back(IntersectionIntervalles(CreerIntervalle(ligne.DateDebut, ligne.DateFin),
                                                  CreerIntervalle(deux.DateDebut, deux.DateFin)));
      }
    }
    // The days of different pupils can overlap, so they are normalised into one list before being
    // taken away. A day covered by one pupil is removed from the check for both parts.
    if (!communs.empty())
      intervalles = SoustraireListesIntervalles(intervalles, NormaliserIntervalles(communs));
    // When every day of the range is covered, neither groups nor courses are looked at and the
    // link is accepted.
    if (intervalles.empty()) return;
  }
  // Courses are placed by week, so the remaining days are also turned into weeks for the course
  // check.
  const TypeDomaine semaines = annee.DomaineDIntervalles(intervalles);

  std::vector<uint32_t> groupes;
  // When the options allow linked parts in the same course and group, a group in common is no
  // obstacle and the search is skipped.
  if (!base.OptionsRequetes().LiensPossiblesDansCoursEtGroupe) {
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
    const std::vector<uint32_t> groupes1 =
        composantes.GroupesDeComposante(PartieDivision, APartie1);
    // Keeps the groups that hold both parts, each one once, and the sort below gives the exception
    // a list in ascending order.
    for (const uint32_t groupe : composantes.GroupesDeComposante(PartieDivision, APartie2))
      if (std::find(groupes1.begin(), groupes1.end(), groupe) != groupes1.end() &&
          std::find(groupes.begin(), groupes.end(), groupe) == groupes.end())
        groupes.push_back(groupe);
    std::sort(groupes.begin(), groupes.end());
    if (!groupes.empty() && !ACollecter)
      throw EErreurLienPartiesGroupeCommun(base, APartie1, APartie2, groupes);
  }
  // The groups in common come first among the conflicts gathered.
  if (!groupes.empty()) throw EErreurLienPartiesGroupeCommun(base, APartie1, APartie2, groupes);
  // Reached only when no group stands in the way. The dates passed are those cut to the school
  // year, with the intervals already free of the days pupils share.
  ControlerCoursDuLien(APartie1, APartie2, AParDates, debut, fin, intervalles, semaines,
                       EstPartieGAEV(APartie1) || EstPartieGAEV(APartie2), ACollecter, AForcer);
}

// Runs the check and gives 0 for a possible link, otherwise the code of the exception caught. As
// the check stops at its first exception, one call reports one kind of refusal. A list is filled
// only by its own kind and otherwise left untouched, so callers must empty their lists before the
// call.
TypeRefusLienParties TServiceGestionParties::BitsDuLien(
    uint32_t APartie1, uint32_t APartie2, bool AParDates, TDateTime ADateDebut, TDateTime ADateFin,
    bool ACollecter, std::vector<uint32_t>* AGroupes, std::vector<uint32_t>* ACoursCommuns,
    std::vector<uint32_t>* ACoursSimultanes, std::vector<uint32_t>* ASubstituts) const {
  try {
    VerifierLien(APartie1, APartie2, AParDates, ADateDebut, ADateFin, ACollecter);
    return 0;
  } catch (const EErreurLienPartiesMemePartie&) {
    return kRefusLienMemePartie;
  } catch (const EErreurLienPartiespasMemeClasse&) {
    return kRefusLienPasMemeClasse;
  } catch (const EErreurLienPartiesGAEV&) {
    return kRefusLienGAEV;
  } catch (const EErreurLienPartiesGroupeCommun& e) {
    if (AGroupes) *AGroupes = e.GroupesGenants();
    return kRefusLienGroupeCommun;
  } catch (const EErreurLienPartiesCoursNormauxCommuns& e) {
    if (ACoursCommuns) *ACoursCommuns = e.CoursGenants();
    return kRefusLienCoursNormauxCommuns;
  } catch (const EErreurLienPartiesCoursNormauxSimultanes& e) {
    if (ACoursSimultanes) *ACoursSimultanes = e.CoursGenants();
    return kRefusLienCoursNormauxSimultanes;
  } catch (const EErreurLienPartiesCoursSubstitutsCommuns& e) {
    if (ASubstituts) *ASubstituts = e.CoursGenants();
    return kRefusLienSubstituts;
  } catch (const EErreurLienPartiesCoursSubstitutsSimultanes& e) {
    if (ASubstituts) *ASubstituts = e.CoursGenants();
    return kRefusLienSubstituts;
  } catch (const std::exception&) {
    return kRefusLienAutre;
  }
}

// Returns the two rows of the link, the direction from the first part to the second coming first.
// No row at all and a single row raise different exceptions, which DelierLesParties relies on to
// ignore only the first case.
std::vector<uint32_t> TServiceGestionParties::VerifierLienExistant(uint32_t APartie1,
                                                                   uint32_t APartie2) const {
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  std::vector<uint32_t> lignes;
  for (const auto& [de, vers] : {std::pair{APartie1, APartie2}, std::pair{APartie2, APartie1}})
    if (const uint32_t lien = Liens(Base()).LienDeParties(de, vers); lien != 0)
      lignes.push_back(lien);
  if (lignes.empty()) throw EErreurLienPartiesInexistants(base, APartie1, APartie2);
  // The size is tested first because lignes[1] exists only with two entries. The same row found in
  // both directions also counts as incomplete.
  if (lignes.size() == 1 || lignes[0] == lignes[1])
    throw EErreurLienPartiesAsymetrique(base, APartie1, APartie2);
  return lignes;
}

// A link touching a GAEV part can be removed only when both parts are in the same partition. When
// neither part is GAEV there is no restriction.
void TServiceGestionParties::VerifierSuppressionGAEV(uint32_t APartie1, uint32_t APartie2) const {
  if (!EstPartieGAEV(APartie1) && !EstPartieGAEV(APartie2)) return;
  auto& parties = Parties(Base());
  if (parties.Donnees(APartie1).NumeroPartition != parties.Donnees(APartie2).NumeroPartition)
    throw EErreurSuppressionLienPartiesGAEV(dynamic_cast<TBaseXiMrv&>(Base()), APartie1, APartie2);
}

void TServiceGestionParties::VerifierObligatoire(uint32_t APartie1, uint32_t APartie2,
                                                 bool AObligatoire) const {
  // Making a link optional follows the same rule as removing it: it is refused when a GAEV part is
  // linked to a part of another partition.
  if (!AObligatoire) return VerifierSuppressionGAEV(APartie1, APartie2);
  // An obligatory link needs at least one GAEV part.
  if (!EstPartieGAEV(APartie1) && !EstPartieGAEV(APartie2))
    throw EErreurLienPartiesObligatoireSansGAEV(dynamic_cast<TBaseXiMrv&>(Base()), APartie1,
                                                APartie2);
}

// Sets the link in both directions, or only updates its obligatory flag where a row already
// exists. Both checks come before the first write, and the transaction keeps the two rows together
// if the second fails.
void TServiceGestionParties::LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                            bool AObligatoire, bool AForcerSuppressionSubstituts) {
  Parties(Base()).VerifierArticleExiste(ANumeroPartie1, false);
  Parties(Base()).VerifierArticleExiste(ANumeroPartie2, false);
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierLien(ANumeroPartie1, ANumeroPartie2, false, 0, DateInfinie, false,
                 AForcerSuppressionSubstituts);
    VerifierObligatoire(ANumeroPartie1, ANumeroPartie2, AObligatoire);
    const TRef<IServiceRelationPartiesDeClasse> relations =
        ServiceDe<IServiceRelationPartiesDeClasse>(*this);
    auto& liens = Liens(Base());
    // For parts 12 and 15 this treats the rows 12 to 15 and 15 to 12. Each direction is looked up
    // on its own, so a link with only one row is completed instead of being created twice.
    for (const auto& [de, vers] :
         {std::pair{ANumeroPartie1, ANumeroPartie2}, std::pair{ANumeroPartie2, ANumeroPartie1}}) {
      if (const uint32_t lien = liens.LienDeParties(de, vers); lien != 0) {
        relations->ModifierObligatoire(lien, AObligatoire);
        continue;
      }
      TypeRelationPartiesDeClasse ligne = liens.NouvelArticle();
      ligne.NumeroPartie1 = de;
      ligne.NumeroPartie2 = vers;
      ligne.Obligatoire = AObligatoire;
      uint32_t cree = 0;
      relations->CreerSurModele(ligne, cree);
    }
    return {};
  });
}

// Uses the common helper for operations on a table of parts, here with an action that links. The
// option decides whether a failure cancels the whole table, in which case a transaction surrounds
// all the links.
TRef<IResultat> TServiceGestionParties::LierLaPartieAuxParties(
    uint32_t ANumeroPartie, const std::vector<uint32_t>& ATableauPartiesDeClasse, bool AObligatoire,
    bool AForcerSuppressionSubstituts, TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&]() {
    return SupprimerTableauService(
        ATableauPartiesDeClasse, AOption, Parties(Base()),
        [&](uint32_t APartie) {
          LierLesParties(ANumeroPartie, APartie, AObligatoire, AForcerSuppressionSubstituts);
        },
        false);
  });
}

// Two parts with no link are already in the wanted state, so nothing is done. A link with a single
// row is still reported by its exception.
void TServiceGestionParties::DelierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
  std::vector<uint32_t> lignes;
  try {
    lignes = VerifierLienExistant(ANumeroPartie1, ANumeroPartie2);
  } catch (const EErreurLienPartiesInexistants&) {
    return;
  }
  // Must come before the deletion, which checks nothing about partitions here.
  VerifierSuppressionGAEV(ANumeroPartie1, ANumeroPartie2);
  // Both rows go in one operation that cancels on error, so that no half link is left.
  ServiceDe<IServiceRelationPartiesDeClasse>(*this)->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
  // Done once the rows are gone, and over all weeks, so that the cancellations are worked out
  // without the link.
  ServiceDe<IServiceSubstitut>(*this)->MettreAJourAnnulationsPourFairePlace(TypeDomaine::Plein());
}

// Both rows must already exist, unlike in LierLesParties, which creates what is missing. The two
// rows change together or not at all.
void TServiceGestionParties::RendreObligatoireOuPasLeLienEntreLesParties(uint32_t ANumeroPartie1,
                                                                         uint32_t ANumeroPartie2,
                                                                         bool AObligatoire) {
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> lignes = VerifierLienExistant(ANumeroPartie1, ANumeroPartie2);
    VerifierObligatoire(ANumeroPartie1, ANumeroPartie2, AObligatoire);
    ServiceDe<IServiceRelationPartiesDeClasse>(*this)->ModifierObligatoireTableau(
        lignes, AObligatoire, OOT_AnnulerSiErreur);
    return {};
  });
}

// Brings the links of one part to their default state, or with ATest only reports what would
// prevent it. The work continues past an obstacle, so one refused part does not keep the others
// from being linked. True means that no obstacle was met.
bool TServiceGestionParties::LiensParDefaut(
    uint32_t APartie, bool ATest, bool AForcer,
    TTypeInfosErreurRetablissementLiensDefautArray& AInfos) {
  auto& parties = Parties(Base());
  parties.VerifierArticleExiste(APartie, false);
  const TypePartieDeClasse partie = parties.Donnees(APartie);
  const bool gaev = EstPartieGAEV(APartie);
  // The caller's list may already hold entries, so success is judged by whether this call added
  // some, not by the list being empty.
  const size_t avant = AInfos.size();
  for (const uint32_t autre : parties.NumerosPartiesDeClasse(partie.NumeroClasse)) {
    const TypePartieDeClasse ligne = parties.Donnees(autre);
    const bool autreGaev = EstPartieGAEV(autre);
    // By default there is no link inside one partition, nor with a generated part when neither
    // side is GAEV. In both cases the GAEV rule on removal is satisfied. The part itself, if
    // listed, also falls here and has no link to remove.
    if (ligne.NumeroPartition == partie.NumeroPartition ||
        (!gaev && !autreGaev && (EstPartieGeneree(partie) || EstPartieGeneree(ligne)))) {
      if (!ATest) DelierLesParties(APartie, autre);
      continue;
    }
    // An existing link is kept as it is, including its obligatory flag.
    if (Liens(Base()).LienDeParties(APartie, autre) != 0) continue;
    TypeInfosErreurRetablissementLiensDefaut infos;
    std::vector<uint32_t> simultanes;
    const TypeRefusLienParties bits =
        TesterLien(APartie, autre, infos.GroupesGenants, infos.CoursGenants, simultanes);
    // With AForcer, substitutes are accepted as an obstacle only when they are the sole refusal,
    // and the flag is passed on so that the link check can deal with them.
    if (bits == 0 || (AForcer && bits == kRefusLienSubstituts)) {
      // Obligatory as soon as one side is GAEV, which is exactly what VerifierObligatoire accepts.
      // Two ordinary parts get an optional link.
      if (!ATest) LierLesParties(APartie, autre, gaev || autreGaev, AForcer);
      continue;
    }
    // The report has one list of courses, so those in common and those at the same time are put
    // together.
    infos.CoursGenants.insert(infos.CoursGenants.end(), simultanes.begin(), simultanes.end());
    // The number of the part and the kinds of error are needed only by a caller who asked for a
    // report. When restoring, the entry serves to signal the failure.
    if (ATest) {
      infos.NumeroPartieNonLiee = autre;
      if (bits & kRefusLienSubstituts) infos.GenresErreurs.Inclure(TERD_SubstitusGenants);
      if (bits & kRefusLienGAEV) infos.GenresErreurs.Inclure(TERD_PartieGAEV);
      if (!infos.GroupesGenants.empty()) infos.GenresErreurs.Inclure(TERD_GroupesGenants);
      if (!infos.CoursGenants.empty()) infos.GenresErreurs.Inclure(TERD_CoursGenants);
    }
    AInfos.push_back(std::move(infos));
  }
  return AInfos.size() == avant;
}

// The exception names only the part treated. It is thrown after all the other parts of the class
// have been tried, so the links that were possible have been set by then.
void TServiceGestionParties::RetablirLesLiensParDefautDeLaPartie(
    uint32_t ANumeroPartie, bool AForcerSuppressionSubstituts) {
  TTypeInfosErreurRetablissementLiensDefautArray infos;
  if (!LiensParDefaut(ANumeroPartie, false, AForcerSuppressionSubstituts, infos))
    throw EErreurLienDefautPartie(dynamic_cast<TBaseXiMrv&>(Base()), ANumeroPartie);
}

TRef<IResultat> TServiceGestionParties::RetablirLesLiensParDefautDesParties(
    const std::vector<uint32_t>& ATableauPartiesDeClasse, bool AForcerSuppressionSubstituts,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauPartiesDeClasse, AOption, Parties(Base()), [&](uint32_t APartie) {
        RetablirLesLiensParDefautDeLaPartie(APartie, AForcerSuppressionSubstituts);
      });
}

TypeRefusLienParties TServiceGestionParties::TesterLien(uint32_t ANumeroPartie1,
                                                        uint32_t ANumeroPartie2,
                                                        std::vector<uint32_t>& AGroupesGenants,
                                                        std::vector<uint32_t>& ACoursCommuns,
                                                        std::vector<uint32_t>& ACoursSimultanes) {
  // Needed because BitsDuLien fills at most the list matching the refusal and would leave old
  // numbers in the others.
  AGroupesGenants.clear();
  ACoursCommuns.clear();
  ACoursSimultanes.clear();
  // No list of substitutes is requested, so that refusal shows only in the code returned.
  return BitsDuLien(ANumeroPartie1, ANumeroPartie2, false, 0, DateInfinie, false, &AGroupesGenants,
                    &ACoursCommuns, &ACoursSimultanes);
}

TypeRefusLienParties TServiceGestionParties::TesterLienToutesErreurs(uint32_t ANumeroPartie1,
                                                                     uint32_t ANumeroPartie2) {
  return BitsDuLien(ANumeroPartie1, ANumeroPartie2, false, 0, DateInfinie, true, nullptr, nullptr,
                    nullptr);
}

// The day of ADate is excluded: for the 15th, the check runs from the start of the year to the
// 14th. Days when pupils are already in both parts are not set aside here.
bool TServiceGestionParties::LienPossibleAvantLaDate(uint32_t ANumeroPartie1,
                                                     uint32_t ANumeroPartie2, TDateTime ADate) {
  return BitsDuLien(ANumeroPartie1, ANumeroPartie2, false, 0, ADate - 1, true, nullptr, nullptr,
                    nullptr) == 0;
}

// Here the days on which pupils already belong to both parts are set aside, unlike in the tests
// over the whole year.
TypeRefusLienParties TServiceGestionParties::TesterLienEntreLesDates(uint32_t ANumeroPartie1,
                                                                     uint32_t ANumeroPartie2,
                                                                     TDateTime ADateDebut,
                                                                     TDateTime ADateFin) {
  return BitsDuLien(ANumeroPartie1, ANumeroPartie2, true, ADateDebut, ADateFin, true, nullptr,
                    nullptr, nullptr);
}

// Adds to the dated test the days of the substitutes in the way. For a refusal of another kind the
// dates come back empty while the code is not 0, so the code alone tells whether the link is
// possible.
TypeRefusLienParties TServiceGestionParties::TesterLienEntreLesDatesAvecDatesSubstituts(
    uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, TTableauIntervalDateTime& ADatesSubstituts,
    TDateTime ADateDebut, TDateTime ADateFin) {
  ADatesSubstituts.clear();
  std::vector<uint32_t> substituts;
  const TypeRefusLienParties bits =
      BitsDuLien(ANumeroPartie1, ANumeroPartie2, true, ADateDebut, ADateFin, true, nullptr, nullptr,
                 nullptr, &substituts);
  // Each substitute in the way stands for the days it takes place.
  auto& cours = TableDeBase<TXiCours>(Base());
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesCours>(Base());
  TTableauIntervalDateTime jours;
  for (const uint32_t substitut : substituts) {
    if (!cours.ArticleExiste(substitut)) continue;
    const TypeDomaine semaines = cours.Donnees(substitut).DomaineCours;
    // Each week of the course is turned into a real day. A week for which the query gives 0 has no
    // day and adds nothing.
    for (int32_t semaine = 1; semaine <= 55; ++semaine)
      if (semaines.Contient(semaine))
        if (const TDateTime jour =
                requetes.DateHeureDeCoursEnSemaine(substitut, semaine, false, false);
            jour != 0)
          jours.push_back(CreerIntervalle(jour, jour));
  }
  // Several substitutes may fall on the same or neighbouring days, and the caller gets them as one
  // normalised list.
  ADatesSubstituts = NormaliserIntervalles(jours);
  return bits;
}

// Applies the link rules for the dates without creating any row. The transaction is there because
// the check runs with AForcer and whatever it changes must be undone if it then fails.
void TServiceGestionParties::PreparerLienEntreLesDates(uint32_t ANumeroPartie1,
                                                       uint32_t ANumeroPartie2, bool AForcer,
                                                       TDateTime ADateDebut, TDateTime ADateFin) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierLien(ANumeroPartie1, ANumeroPartie2, true, ADateDebut, ADateFin, false, AForcer);
    return {};
  });
}

void TServiceGestionParties::PartiesNonLiablesEntreLesDates(uint32_t ANumeroPartie,
                                                            TypeRefusLienParties AGenresIgnores,
                                                            std::vector<uint32_t>& AParties,
                                                            TDateTime ADateDebut,
                                                            TDateTime ADateFin) {
  AParties.clear();
  auto& parties = Parties(Base());
  parties.VerifierArticleExiste(ANumeroPartie, false);
  // The ignored kinds are masked out of the code: with kRefusLienSubstituts ignored, a part
  // refused only for substitutes gives 0 and is not listed, while one refused for a common group
  // still is.
  for (const uint32_t autre : parties.AutresPartiesDeClasse(ANumeroPartie))
    if ((TesterLienEntreLesDates(ANumeroPartie, autre, ADateDebut, ADateFin) & ~AGenresIgnores) !=
        0)
      AParties.push_back(autre);
}

// Starts from an empty list and changes no link, since the test flag is set and substitutes are
// not forced.
bool TServiceGestionParties::TesterLiensParDefaut(
    uint32_t ANumeroPartie, TTypeInfosErreurRetablissementLiensDefautArray& AInfos) {
  AInfos.clear();
  return LiensParDefaut(ANumeroPartie, true, false, AInfos);
}

bool TServiceGestionParties::TesterLiensParDefautDesParties(
    const std::vector<uint32_t>& AParties, TDictionnaireErreursLiensDefaut* AErreurs) {
  // Refused before any part is tested, as the errors would have nowhere to go.
  if (!AErreurs) throw Exception("Dictionnaire d'erreurs non instancié");
  bool toutes = true;
  for (const uint32_t partie : AParties) {
    TTypeInfosErreurRetablissementLiensDefautArray infos;
    // Only parts with an obstacle get an entry in the dictionary. The others are absent from it,
    // not present with an empty list.
    if (TesterLiensParDefaut(partie, infos)) continue;
    toutes = false;
    auto& entrees = (*AErreurs)[partie];
    // Added after what the dictionary already holds, so a part given twice, or a dictionary used
    // again, accumulates its errors.
    entrees.insert(entrees.end(), infos.begin(), infos.end());
  }
  return toutes;
}

// Registers the interface under its proxy and ties the article numbers named PartieDeClasse to
// this base's table of parts. The integrity interface gets a local proxy of its own.
void TServiceGestionParties::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceGestionParties>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceGestionParties(),
                          RuzBase(), {{"PartieDeClasse", &Parties(Base())}});
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceIntegriteGestionParties::IID));
}

}  // namespace calvane
