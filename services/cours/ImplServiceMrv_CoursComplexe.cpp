/*
 * Splits a root course into child courses, one per computed séance, and gives them teachers,
 * rooms, classes, class parts and a pupil group. CreerSeancesCours checks the request, opens the
 * transaction and hands a TGeneration to Generer, which creates partitions and parts first, then
 * the children, then puts the root back at its place. TGeneration is the state shared by these
 * steps, and its lists are read by index: CoursFils follows Seances, PartiesCreees follows
 * PartiesACreer and GroupesUtilises follows PrecisionsGroupe, so entries must not be skipped or
 * reordered. Refusals reach the caller as false or as an exception, and both lead to a rollback.
 */
#include "services/cours/ImplServiceMrv_CoursComplexe.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/cours/UtilitaireMrv_NommagePartie.h"
#include "services/cours/UtilitaireMrv_RepartitionCours.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/classes/ServicePartieDeClasse.h"
#include "storage/tables/groupes/ServiceGestionGroupe.h"

namespace calvane {

namespace {

// Longest group name, counted in bytes because it is applied with substr. The first candidate is
// cut to it and Desambiguiser receives it for the following ones.
constexpr int32_t kLongueurNomGroupe = 20;
constexpr int32_t kEssaisNomGroupe = 1000;

// Converts byte by byte. The lambda takes an unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold for accented letters.
std::string Majuscules(std::string ATexte) {
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(),
                 [](unsigned char ACaractere) { return std::toupper(ACaractere); });
  return ATexte;
}

// The size test must come first: the subtraction is unsigned and would wrap around for a text
// shorter than the suffix.
bool FinitPar(const std::string& ATexte, const std::string& AFin) {
  return ATexte.size() >= AFin.size() &&
         ATexte.compare(ATexte.size() - AFin.size(), AFin.size(), AFin) == 0;
}

// The precise message is given only when the incompatibility is the sole refusal. Two refusals,
// even if one carries that code, get the general message.
[[noreturn]] void RefuserRessources(const TypeRefusMultiple& ARefus) {
  if (ARefus.size() == 1 && ARefus[0].CodeRefus == CODE_REFUS_GAEV_INCOMPATIBLE)
    throw ERepartitionCoursComplexe(
        "Les précisions ne sont pas compatibles avec l'accompagnement personnalisé.");
  throw ERepartitionCoursComplexe("Ce mode de répartition n'est pas possible pour ce cours");
}

}  // namespace

// Returns false when the mode check, the split, the placement or the lock refuses, and throws when
// the request is inconsistent or a resource is refused. The output lists are filled only after the
// commit, so on false or on an exception they are empty and ACoursFrac is 0.
bool TServiceCoursComplexe::CreerSeancesCours(
    const TypeDateEffet& ADateEffet, uint32_t ANoCoursRacine, const TypeDomaine& ADomaine,
    TypeModeRepartitionCours AMode, const std::vector<TypeInfoPartition>& ATabPartitionsACreer,
    const std::vector<TypeInfoPartie>& ATabPartiesACreerMat,
    const std::vector<TypeInfoPartie>& ATabPartiesACreerSaufMat,
    const TypeRecNumerosRessourcesParGenre& ATabRessEleves,
    const std::vector<TypePrecisionProf>& APrecisionsProf,
    const std::vector<TypePrecisionGroupe>& APrecisionsGroupe,
    std::vector<uint32_t>& ANumerosGroupesSeances, std::vector<uint32_t>& ANumerosCoursFils,
    uint32_t& ACoursFrac) {
  ANumerosGroupesSeances.clear();
  ANumerosCoursFils.clear();
  ACoursFrac = 0;
  // Everything the séances read is checked before anything changes.
  TypeCours racine;
  const bool existe = LireCoursSiExistant(ANoCoursRacine, racine);
  if (!VerifierModeRepartition(existe ? &racine : nullptr, AMode, APrecisionsProf.size(),
                               APrecisionsGroupe.size()))
    return false;
  // The order of the two lists matters, since an entity with Existe false holds an index into
  // their concatenation. With 2 parts in the first list and 3 in the second, Ref 2 is the first
  // part of the second list.
  std::vector<TypeInfoPartie> parties = ATabPartiesACreerMat;
  parties.insert(parties.end(), ATabPartiesACreerSaufMat.begin(), ATabPartiesACreerSaufMat.end());
  const TGenreRessourceEtNumeroDynArray ressEleves =
      static_cast<TGenreRessourceEtNumeroDynArray>(ATabRessEleves);
  // DonnerRessources later uses Ref as an index without testing it, so the bounds are settled
  // here. Ref is signed, hence the negative test before the cast. With 5 parts to create, Ref 4 is
  // the last one accepted and Ref 5 throws, before any transaction is open.
  for (const TypePrecisionGroupe& groupe : APrecisionsGroupe)
    for (const TypeEntiteEleves& entite : groupe.LstEleves)
      if (entite.Ref < 0 ||
          static_cast<size_t>(entite.Ref) >= (entite.Existe ? ressEleves.size() : parties.size()))
        throw ERepartitionCoursComplexe("Les précisions de ce cours sont incohérentes.");

  // The same weeks serve for Fractionner, Deposer and Placer, so that the root is split, taken off
  // and put back over one identical domain.
  const TypeDomaine semaines =
      PeriodesTouchees((racine.DomainePotentiel * ADomaine) -
                           DomaineClotureDuCalendrierDeCours(racine.NumeroCalendrier),
                       racine.NumeroCalendrier);
  // The values are matched to the fields by position, so this list must follow the order of the
  // fields in TGeneration. The empty entries are filled during the generation.
  TGeneration generation{ADateEffet,           ANoCoursRacine,    semaines, AMode, ressEleves,
                         APrecisionsProf,      APrecisionsGroupe, {},       {},    {},
                         ATabPartitionsACreer, parties,           {}};
  generation.Seances = CalculerSeances(AMode, APrecisionsProf.size(), APrecisionsGroupe.size(),
                                       ressEleves.size(), racine.Duree, racine.Periode);

  TRef<ITransactionBase> transaction;
  // The reference is tested before each Commit or Rollback: if it comes back empty, nothing is
  // ended here.
  OuvrirTransaction(false, transaction);
  bool resultat = false;
  try {
    const TRef<IServiceCours> facade = ServiceDirectDeFacade<IServiceCours>(ListeProxies());
    uint32_t fraction = 0;
    // An empty refusal means the split succeeded. Otherwise Generer is not called, resultat stays
    // false and the transaction is rolled back.
    if (facade->Fractionner(ANoCoursRacine, semaines, cModeManuel, fraction).Vide()) {
      ACoursFrac = fraction;
      resultat = Generer(generation);
    }
    if (transaction) {
      if (resultat)
        transaction->Commit();
      else
        transaction->Rollback();
    }
  } catch (...) {
    if (transaction) transaction->Rollback();
    ACoursFrac = 0;
    throw;
  }
  if (!resultat) {
    ACoursFrac = 0;
    return false;
  }
  // Copied after the commit so that the caller doesn't receive numbers of rolled-back records. A 0
  // among the groups marks a group precision for which no final group was set, and a 0 among the
  // children a séance whose creation gave no course.
  ANumerosGroupesSeances = generation.GroupesUtilises;
  ANumerosCoursFils = generation.CoursFils;
  return true;
}

// Runs inside the caller's transaction and undoes nothing itself. False means that the root could
// not be put back or locked again; other failures are thrown. Partitions and parts come before the
// séances because DonnerRessources looks up their numbers.
bool TServiceCoursComplexe::Generer(TGeneration& AGeneration) {
  TLeveeVerrouSemaines verrouSemaines(Base());
  // Sized now because DonnerRessources writes into it by index of group precision, not in the
  // order of the séances.
  AGeneration.GroupesUtilises.assign(AGeneration.PrecisionsGroupe.size(), 0);
  CreerEnSignalantAnomalies([&] { CreerPartitionsEtParties(AGeneration); });
  const TRef<IServiceCours> facade = ServiceDirectDeFacade<IServiceCours>(ListeProxies());
  TypeCours racine;
  // Read after the caller's Fractionner, so these are the values of the root as it stands after
  // the split.
  LireCours(AGeneration.Racine, racine);
  const bool place = racine.EstPlace();
  // An imposed root is locked at its place again once placed.
  const TypeVerrou verrou = EtatCoursToVerrou(racine.Etat);
  // Place, period and lock are saved before Deposer takes the root off the timetable, because
  // Placer and ModifierVerrou need them at the end.
  const uint32_t placeRacine = racine.Place;
  const TypeGenrePeriode periode = racine.Periode;
  if (place) {
    facade->Deposer(AGeneration.DateEffet, AGeneration.Racine, AGeneration.Semaines,
                    {cAutoriserDeposeVerrouilles, cConserverAnnulationsDepose});
  } else {
    // This number stays local; ACoursFrac keeps the one obtained by the caller's split.
    uint32_t fraction = 0;
    facade->Fractionner(AGeneration.Racine, AGeneration.Semaines, cModeManuel, fraction);
  }

  // From here on each way out must release compaction: the catch block does it for exceptions and
  // the line after it for the normal end. Don't add a return inside the try.
  facade->VerrouillerCompactage();
  bool resultat = true;
  try {
    // Only the superposition refusal stops the generation. The exception leaves through the catch
    // below, which releases compaction before the caller rolls back.
    const TypeRefus depersonnalisation = facade->CoursPeresEnSimples(
        AGeneration.DateEffet, AGeneration.Racine, false, TypeDomaine::Plein());
    if (depersonnalisation.Contient(CODE_REFUS_SUPERPOSITION))
      throw ERepartitionCoursComplexe(
          "La dépersonnalisation de ce cours engendre une superposition.\r\nVous devez "
          "dépositionner le cours avant de le dépersonnaliser.");
    for (size_t i = 0; i < AGeneration.Seances.size(); ++i) {
      const TypeSeance& seance = AGeneration.Seances[i];
      const TypePrecisionProf& prof = AGeneration.PrecisionsProf[seance.IPrecProf];
      // Frequency, relative place and duration come from the séance, while subject, alternance and
      // weighting come from its teacher precision. Several séances may share one precision through
      // IPrecProf.
      const uint32_t fils = facade->CreerFils(
          AGeneration.DateEffet, AGeneration.Racine, seance.Frequence, seance.PlaceRelative,
          seance.Duree, prof.NoMatiere, prof.NoAlternance, prof.NoPonderation);
      // A 0 is stored too, before the test that skips it, so that CoursFils[i] keeps matching
      // Seances[i].
      AGeneration.CoursFils.push_back(fils);
      if (fils == 0) continue;
      // The first child is the source for its siblings: with children 41, 42 and 43, the calls go
      // from 41 to 42 and from 41 to 43. Nothing is transferred if the first creation gave 0 or if
      // the substitute service is not registered.
      if (i > 0 && AGeneration.CoursFils[0] != 0 &&
          ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID))
        ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies())
            ->TransfererAmenagementsCours(AGeneration.CoursFils[0], fils, TypeDomaine::Plein(),
                                          cTransfertCopie1erFilsVersFreres);
      DonnerRessources(AGeneration, seance, fils);
    }
    // A root that had no place skips this block and resultat stays true. Otherwise the lock is put
    // back only after an accepted placement, since the && stops at the first failure.
    if (place) {
      TypeResultatPlacement placement;
      facade->Placer(AGeneration.DateEffet, AGeneration.Racine, placeRacine, periode, 0,
                     AGeneration.Semaines,
                     {cReorganiserSiFilsVolatiles, cConserverAnnulationsPlace}, placement);
      resultat =
          !placement.EstUnRefus() &&
          facade->ModifierVerrou(AGeneration.Racine, verrou)
              .Vide();
    }
    TypeCours apres;
    // The root is read again because the steps above changed it. If it has not become a parent
    // course, the mode and the print setting are left untouched.
    if (resultat && LireCoursSiExistant(AGeneration.Racine, apres) && apres.Parente == CoursPere) {
      // The cast to a reference throws if the base is of another type; the catch below then
      // releases compaction.
      auto& base = dynamic_cast<TBaseXiMrv&>(Base());
      for (uint32_t fils : Cours().NumerosCoursFils(AGeneration.Racine))
        AnnulerCoursPourAbsences(base, ListeProxies(), fils, Cours().PlaceEtDuree(fils));
      facade->ModifierModeRepartitionReel(AGeneration.Racine,
                                          ModeRepartitionCoursToModeRepartition(AGeneration.Mode));
      facade->ModifierImpressionMonoBloc({AGeneration.Racine},
                                         RegroupementAImprimer(AGeneration, apres)
                                             ? TypeImpsMonoBloc{TISC_Regroupement}
                                             : TypeImpsMonoBloc{});
    }
  } catch (...) {
    facade->DeverrouillerCompactage();
    throw;
  }
  facade->DeverrouillerCompactage();
  // Also reached when resultat is false, as a refused placement doesn't leave the function early.
  verrouSemaines.Restaurer();
  return resultat;
}

// True as soon as one child has, within the root's potential domain, a part of a kind other than
// the five listed. Modes other than the two standard ones answer false, as does a base without a
// parts table.
bool TServiceCoursComplexe::RegroupementAImprimer(const TGeneration& AGeneration,
                                                  const TypeCours& ARacine) const {
  if (AGeneration.Mode != rModeRepartitionStd && AGeneration.Mode != rModeRepartitionStdPermutable)
    return false;
  // Parts cut by halving, thirds or girls and boys are printed group by group.
  auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(Base());
  if (!parties) return false;
  for (uint32_t fils : Cours().NumerosCoursFils(AGeneration.Racine))
    for (uint32_t numero : Relations().NumerosDeCoursEtGenreDansDomaine(fils, PartieDivision,
                                                                        ARacine.DomainePotentiel)) {
      const uint32_t partie = Relations().Donnees(numero).NumeroRessource;
      // Donnees is read only for a part present in the table; a relation to an absent one has no
      // influence on the answer.
      if (!parties->ArticleExiste(partie)) continue;
      switch (parties->Donnees(partie).GenerationAutomatique) {
        case GAPAucun:
        case GAPDedoublement:
        case GAPUnTiersDeuxTiers:
        case GAPFillesGarcons:
        case GAPDedoublementManuel:
          break;
        // A kind added later to the enumeration lands here and turns on grouped printing, unless
        // it is listed above.
        default:
          return true;
      }
    }
  return false;
}

// Gives the subject of a teacher precision only if it tells that precision apart from the others,
// and 0 otherwise. With subjects 7, 7 and 9, the first two precisions give 0 and the third gives
// 9. On 0, ChercherGroupeFinalCours names the group from the subject of the parent course.
uint32_t TServiceCoursComplexe::MatiereCaracteristique(const TGeneration& AGeneration,
                                                       size_t APrecisionProf) const {
  switch (AGeneration.Mode) {
    case rModeRepartitionQuinzaines:
    case rModeRepartitionAlternance:
    case rModeRepartitionAlternanceQuinzaines:
    case rModeRepartitionStdPermutable:
      return 0;
    default:
      break;
  }
  if (AGeneration.PrecisionsProf.size() == 1) return 0;
  const uint32_t matiere = AGeneration.PrecisionsProf[APrecisionProf].NoMatiere;
  for (size_t i = 0; i < AGeneration.PrecisionsProf.size(); ++i)
    if (i != APrecisionProf && AGeneration.PrecisionsProf[i].NoMatiere == matiere) return 0;
  return matiere;
}

// The order is binding: classes and parts must be attached before the final group is sought,
// because ChercherGroupeFinalCours reads them from the relations of the child, not from the
// precision.
void TServiceCoursComplexe::DonnerRessources(TGeneration& AGeneration, const TypeSeance& ASeance,
                                             uint32_t AFils) {
  const TRef<IServiceCours> facade = ServiceDirectDeFacade<IServiceCours>(ListeProxies());
  const TypeDomaine annee = TypeDomaine::Plein();
  auto ajouter = [&](TypeGenreRessource AGenre, const std::vector<uint32_t>& ARemplacees,
                     const std::vector<uint32_t>& ARessources, TypeOptionsModifRessource AOptions) {
    // An empty list is not sent, so a precision without rooms or groups is valid. Any refusal
    // throws and thereby abandons the whole generation, not just this child.
    if (ARessources.empty()) return;
    const TypeRefusMultiple refus = facade->ModifierRessources(
        AGeneration.DateEffet, {AFils}, AGenre, ARemplacees, ARessources, annee, AOptions);
    if (!refus.empty()) RefuserRessources(refus);
  };
  const TypePrecisionProf& prof = AGeneration.PrecisionsProf[ASeance.IPrecProf];
  ajouter(Professeur, {}, {prof.NoProf}, {});
  ajouter(Salle, {}, prof.Salles, {});

  const TypePrecisionGroupe& groupe = AGeneration.PrecisionsGroupe[ASeance.IPrecGroupe];
  std::vector<uint32_t> groupes, classes, parties;
  for (const TypeEntiteEleves& entite : groupe.LstEleves) {
    // Ref points into RessEleves for an existing resource and into PartiesCreees for a new part.
    // The second list has one entry per requested part, so the bound checked by CreerSeancesCours
    // still holds.
    const TypeGenreRessourceEtNumero ressource =
        entite.Existe
            ? AGeneration.RessEleves[static_cast<size_t>(entite.Ref)]
            : TypeGenreRessourceEtNumero{
                  PartieDivision, AGeneration.PartiesCreees[static_cast<size_t>(entite.Ref)]};
    if (ressource.Genre == Groupe) groupes.push_back(ressource.Numero);
    if (ressource.Genre == TypeGenreRessource::Classe) classes.push_back(ressource.Numero);
    if (ressource.Genre == PartieDivision) parties.push_back(ressource.Numero);
  }
  ajouter(Groupe, {}, groupes, {});
  ajouter(TypeGenreRessource::Classe, {}, classes, {});
  ajouter(PartieDivision, {}, parties, {});

  // A group chosen for reuse is taken as it is, without comparing its composition with that of the
  // child.
  const uint32_t final =
      groupe.GroupeReutilise != 0
          ? groupe.GroupeReutilise
          : ChercherGroupeFinalCours(AGeneration.DateEffet, AFils, groupe.NomGroupePrecise,
                                     MatiereCaracteristique(AGeneration, ASeance.IPrecProf));
  // With 0 the child keeps the resources attached above.
  if (final == 0) return;
  AGeneration.GroupesUtilises[ASeance.IPrecGroupe] = final;
  // The final group takes the place of the groups given by the precision. When several séances
  // share a group precision, GroupesUtilises keeps the last group found.
  ajouter(Groupe, groupes, {final}, {cSansAjouterAuPere, cSansGererComposantes});
}

// Looks for a group made of exactly the classes and parts of the séance, and creates one if none
// exists. Returns 0 when the séance should stay as it is: no class or part, a suitable group
// already attached, a single whole class without a matching group, or a creation that gave no
// number.
uint32_t TServiceCoursComplexe::ChercherGroupeFinalCours(const TypeDateEffet& ADateEffet,
                                                         uint32_t ANoSeance,
                                                         const std::string& APrefixeRequis,
                                                         uint32_t AMatiereCaracteristique) {
  TypeCours seance;
  LireCours(ANoSeance, seance);
  const TypeDomaine annee = TypeDomaine::Plein();
  auto ressources = [&](TypeGenreRessource AGenre) {
    std::vector<uint32_t> numeros;
    for (uint32_t numero : Relations().NumerosDeCoursEtGenreDansDomaine(ANoSeance, AGenre, annee))
      numeros.push_back(Relations().Donnees(numero).NumeroRessource);
    // Sorting makes duplicates adjacent, as std::unique requires, and lets the compositions be
    // compared with == further down. A resource linked by several relations therefore counts once.
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
  };
  const std::vector<uint32_t> classes = ressources(TypeGenreRessource::Classe),
                              parties = ressources(PartieDivision);
  const std::vector<uint32_t> groupesSeance = ressources(Groupe);
  if (classes.empty() && parties.empty()) return 0;

  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
  auto& groupes = TableDeBase<TXiGroupe>(Base());
  // A group with the right composition must contain the first component, so searching from that
  // one is enough. The return above guarantees that at least one of the two lists has an element.
  const TypeGenreRessource genrePremier =
      classes.empty() ? PartieDivision : TypeGenreRessource::Classe;
  const uint32_t premier = classes.empty() ? parties[0] : classes[0];
  std::vector<uint32_t> candidats;
  for (uint32_t groupe : composantes.GroupesDeComposante(genrePremier, premier)) {
    std::vector<uint32_t> siennesClasses = composantes.ClassesComposantesDeGroupe(groupe);
    std::vector<uint32_t> siennesParties = composantes.PartiesDeGroupe(groupe);
    std::sort(siennesClasses.begin(), siennesClasses.end());
    std::sort(siennesParties.begin(), siennesParties.end());
    // Both lists must be equal, not merely included. For a séance with classes 3 and 5, a group of
    // 3, 5 and 8 is rejected, and so is a group of 3 and 5 with an extra part.
    if (siennesClasses == classes && siennesParties == parties) candidats.push_back(groupe);
  }
  // A single match is taken whatever its name; the required prefix only serves to choose between
  // several.
  if (candidats.size() == 1) return candidats[0];
  // Among several equivalent groups, the one the séance already has is kept, and 0 tells the
  // caller to replace nothing.
  if (groupesSeance.size() == 1 &&
      std::find(candidats.begin(), candidats.end(), groupesSeance[0]) != candidats.end())
    return 0;
  if (!candidats.empty()) {
    // The prefix is compared without regard to case, and an empty one accepts all candidates. If
    // no name fits, all candidates come back into play. A group not created by a repartition is
    // preferred, then the first one retained.
    std::vector<uint32_t> retenus;
    const std::string prefixe = Majuscules(APrefixeRequis);
    for (uint32_t groupe : candidats)
      if (Majuscules(groupes.Donnees(groupe).NomZAV).rfind(prefixe, 0) == 0)
        retenus.push_back(groupe);
    if (retenus.empty()) retenus = candidats;
    for (uint32_t groupe : retenus)
      if (!groupes.Donnees(groupe).CreeParRepartition) return groupe;
    return retenus[0];
  }
  if (parties.empty() && classes.size() <= 1) return 0;

  std::string patron = APrefixeRequis;
  if (patron.empty()) {
    TypeEnsemblesRessources ensembles;
    ensembles[TypeGenreRessource::Classe].Add(std::span<const uint32_t>(classes));
    ensembles[PartieDivision].Add(std::span<const uint32_t>(parties));
    // The characteristic subject has priority, then that of the parent course; a séance without a
    // parent uses its own.
    const uint32_t matiere =
        AMatiereCaracteristique != 0
            ? AMatiereCaracteristique
            : Cours()
                  .Donnees(seance.NumeroCoursPere != 0 ? seance.NumeroCoursPere : ANoSeance)
                  .NumeroMatiere;
    TFactNomGroupes::ProposerNomGroupe(Base(), ensembles, patron,
                                       CodeCourtMatiere(Base(), matiere));
  }
  // The ending of the pattern selects the numbering. "ANG&#" starts with "ANG1" and "ANG&&" with
  // "ANGA", both with the counter at 1, so the next name is asked for with 2. Without an ending
  // the pattern itself is tried first and the next name is asked for with 1.
  std::string base = patron, candidat = patron;
  bool numerique = true;
  int32_t compteur = 0;
  if (FinitPar(patron, "&#")) {
    base = patron.substr(0, patron.size() - 2);
    candidat = base + "1";
    compteur = 1;
  } else if (FinitPar(patron, "&&")) {
    base = patron.substr(0, patron.size() - 2);
    candidat = base + "A";
    numerique = false;
    compteur = 1;
  }
  candidat = candidat.substr(0, kLongueurNomGroupe);
  int32_t essais = 0;
  // The name must be free in both name lookups. After the first candidate up to 1000 others are
  // tried, and the clash of the last one throws, which keeps the loop finite.
  while (groupes.GroupeDeNomZav(candidat) != 0 || groupes.GroupeDeNomCalvane(candidat) != 0) {
    if (++essais > kEssaisNomGroupe)
      throw ENommageRessource("Impossibilite répétée de créer des groupes");
    candidat = Desambiguiser(base, ++compteur, numerique, kLongueurNomGroupe);
  }
  uint32_t cree = 0;
  ServiceDirectDeFacade<IServiceGroupe>(ListeProxies())->CreerParRepartition(candidat, cree);
  if (cree == 0) return 0;
  const TRef<IServiceGestionGroupe> gestion =
      ServiceDirectDeFacade<IServiceGestionGroupe>(ListeProxies());
  // Each addition returns a group number that replaces the previous one, so the next component
  // goes to the returned group and the last number is the result. Ignoring a returned value could
  // attach components to the wrong group.
  uint32_t groupe = cree;
  for (uint32_t classe : classes)
    groupe = gestion->AjouterUneComposanteAuGroupe(ADateEffet, ADateEffet, groupe, classe,
                                                   TypeGenreRessource::Classe, false, true);
  for (uint32_t partie : parties)
    groupe = gestion->AjouterUneComposanteAuGroupe(ADateEffet, ADateEffet, groupe, partie,
                                                   PartieDivision, false, true);
  return groupe;
}

// The final name is worked out just before the creation, so two calls with the same pattern take
// into account the parts already created. Returns 0 if the service sets no number.
uint32_t TServiceCoursComplexe::CreerPartie(const std::string& APatron, uint32_t AClasse,
                                            uint32_t APartition,
                                            TypeGenreGenerationAutomatiquePartie AGenre,
                                            uint32_t AValeur) {
  uint32_t cree = 0;
  ServiceDirectDeFacade<IServicePartieDeClasse>(ListeProxies())
      ->CreerParGenerationAuto(NomPartieUnique(Base(), APatron, AClasse, APartition), AClasse,
                               APartition, AGenre, AValeur, cree);
  return cree;
}

// Partitions come first because parts refer to them. If two requested partitions concern the same
// class, the map keeps the later one for the parts, while creees retains both for the completion
// below.
void TServiceCoursComplexe::CreerPartitionsEtParties(TGeneration& AGeneration) {
  std::map<uint32_t, uint32_t> partitionParClasse;
  std::vector<std::pair<uint32_t, TypeInfoPartition>> creees;
  for (const TypeInfoPartition& info : AGeneration.PartitionsACreer) {
    const uint32_t partition =
        CreerPartitionNommee(Base(), info.NomTmp, info.NoClasse, info.Genre, info.GAEV);
    partitionParClasse[info.NoClasse] = partition;
    creees.emplace_back(partition, info);
  }
  // NoPartition 0 means the partition just created for the class. One number is added per request,
  // even if it is 0, so that the indexes held in Ref stay right.
  for (const TypeInfoPartie& info : AGeneration.PartiesACreer) {
    const uint32_t partition =
        info.NoPartition != 0 ? info.NoPartition : partitionParClasse[info.NoClasseMere];
    AGeneration.PartiesCreees.push_back(CreerPartie(info.PrefixePartie, info.NoClasseMere,
                                                    partition, info.GenreAuto, info.ValeurAuto));
  }
  // A halving or a girls-and-boys partition left with one part gets its other part.
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  // Only partitions created in this run are completed, and only if they have exactly one part. The
  // added part is not put in PartiesCreees: no precision refers to it, and an extra entry has no
  // matching request.
  for (const auto& [partition, info] : creees) {
    if (parties.NumerosPartiesDePartition(partition).size() != 1) continue;
    if (info.Genre == GAPDedoublement)
      CreerPartie(ProposerNomPartie(Base(), info.NoClasse, GAPDedoublement, "", false, 0),
                  info.NoClasse, partition, GAPDedoublement, 2);
    else if (info.Genre == GAPFillesGarcons)
      CreerPartie(ProposerNomPartie(Base(), info.NoClasse, GAPFillesGarcons, "", false, 0),
                  info.NoClasse, partition, GAPFillesGarcons, 1);
  }
}

// Creates a partition together with its two parts. Kinds other than the three handled return 0
// before anything is created.
uint32_t TServiceCoursComplexe::CreerPartitionAutomatique(
    uint32_t ANumeroClasse, TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique) {
  TypeNomPartitionPredefini nom;
  switch (AGenreGenerationAutomatique) {
    case GAPDedoublement:
      nom = partitionDedoublement;
      break;
    case GAPUnTiersDeuxTiers:
      nom = partitionUnTiersDeuxTiers;
      break;
    case GAPFillesGarcons:
      nom = partitionGarconsFilles;
      break;
    default:
      return 0;
  }
  const auto* parametres = ParametresDeBaseSiPresent<TParametresRessources>(Base());
  const std::string libelle =
      parametres ? parametres->GetNomPartitionPredefini(nom) : std::string();
  const uint32_t partition =
      CreerPartitionNommee(Base(), libelle, ANumeroClasse, AGenreGenerationAutomatique, false);
  const std::string patron =
      ProposerNomPartie(Base(), ANumeroClasse, AGenreGenerationAutomatique, "", false, 0);
  // Both parts start from the same pattern and differ by their value, 1 then 2; CreerPartie gives
  // each its own name.
  for (uint32_t valeur : {1u, 2u})
    CreerPartie(patron, ANumeroClasse, partition, AGenreGenerationAutomatique, valeur);
  return partition;
}

// The interface is registered first because the article numbers are declared on the description
// held by its proxy. Apart from Cours, the tables are looked up as optional, so their entries can
// be null.
void TServiceCoursComplexe::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCoursComplexe>(false, -1);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceCoursComplexe(),
                          RuzBase(),
                          {{"Cours", &Cours()},
                           {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
                           {"Partition", TableDeBaseSiPresente<TXiPartition>(Base())},
                           {"Matiere", TableDeBaseSiPresente<TXiMatiere>(Base())},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
                           {"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())},
                           {"PartieDeClasse", TableDeBaseSiPresente<TXiPartieDeClasse>(Base())},
                           {"Salle", TableDeBaseSiPresente<TXiSalle>(Base())},
                           {"Alternance", TableDeBaseSiPresente<TXiAlternance>(Base())},
                           {"Ponderation", TableDeBaseSiPresente<TXiPonderation>(Base())}});
}

}  // namespace calvane
