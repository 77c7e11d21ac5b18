/*
 * Splits courses into pieces over whose weeks the resources stay the same, and finds or creates
 * the one group that stands for a course's classes and parts. Splitting computes the pieces, cuts
 * the course through the direct course service and leaves compaction locked until
 * RelancerCompactageCours is called. Group generation filters the courses, gets a group from
 * GroupeFinal, empties the course's old group links and puts the new group in, restoring the old
 * links on failure. Both hold the lock on the cancellations' update while they work.
 */
#include "services/relations/UtilitaireMrv_ImportExport.h"

#include <algorithm>
#include <set>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/TraceSimple.h"
#include "platform/texte/Casse.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/Requetes_SaisiePrecision.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/UtilitaireMrv_NommagePartie.h"
#include "services/structure/ServiceMrv_GestionGroupe.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Fills the gaps: weeks 3, 4 and 9 become the interval 3 to 9. An empty domain stays empty, having
// no first or last week to read.
TypeDomaine Continu(const TypeDomaine& ADomaine) {
  TypeDomaine continu;
  if (!ADomaine.EstVide())
    continu.AjouterIntervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine());
  return continu;
}

// The update of the make-room cancellations, locked for the life of the object.
class TVerrouAnnulations {
 public:
  // If the locking call throws, the object was never built, so the destructor does not run and
  // nothing is unlocked.
  explicit TVerrouAnnulations(TBaseXi& ABase)
      : FSubstitut(ServiceListeCliente<IServiceSubstitut>(ABase)) {
    FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
  }
  ~TVerrouAnnulations() {
    try {
      FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (...) {
      // A destructor cannot raise: the lock stays, the base is still usable.
    }
  }
  // A copy would unlock a second time for a single lock.
  TVerrouAnnulations(const TVerrouAnnulations&) = delete;
  TVerrouAnnulations& operator=(const TVerrouAnnulations&) = delete;

 private:
  TRef<IServiceSubstitut> FSubstitut;
};

// The refusal set as the generation's message writes it: "[ 1, 12, ]".
std::string TexteRefus(const TypeRefus& ARefus) {
  return TexteDeRefus(ARefus);
}

// Length limit passed to Desambiguiser for each group name tried.
constexpr int32_t kLongueurNomGroupe = 20;
// The first set serves to change the weeks of an existing group link, the second to put a group
// into a course; they differ by cAutoriserAjoutFeriePur.
const TypeOptionsModifRessource kOptionsRetraitGroupe{cSansGererComposantes, cAussiDomaineCloture};
const TypeOptionsModifRessource kOptionsGroupeDansCours{cSansGererComposantes, cAussiDomaineCloture,
                                                        cAutoriserAjoutFeriePur};

// The empty date range of the whole year, in which the course services may act.
TypeDateEffet DateEffetAnnuelle() {
  TypeDateEffet date;
  date.InitAnnuel(true);
  return date;
}
// Renamings tolerated before giving up: with the first proposal, up to 1001 names are looked up.
constexpr int32_t kEssaisNomGroupe = 1000;

// Created at first use and not deleted, so the trace remains usable even while static objects are
// being destroyed at exit.
TTraceSimple& TraceGeneration() {
  static TTraceSimple* trace = new TTraceSimple("GenerationGroupesManquants", false, 1, true,
                                                "GenerationGroupesManquants.log");
  return *trace;
}

// Uses the full domain, so a resource linked for a few weeks counts as much as one linked all
// year. The result is indexed by resource genre.
TypeEnsemblesRessources RessourcesSurAnnee(TBaseXi& ABase, uint32_t ACours) {
  return TableDeBase<TXiRelationCoursRessource>(ABase).RessourcesDeCoursParGenre(
      ACours, TypeDomaine::Plein());
}

// Loads the list into the same set type first, so that two sets are compared rather than a list
// with a set.
bool MemesElements(const std::vector<uint32_t>& AListe, const TypeEnsembleCardinal& AEnsemble) {
  TypeEnsembleCardinal liste;
  for (const uint32_t numero : AListe) liste.Add(numero);
  return liste.IsEqual(AEnsemble._ItemsByRef());
}

// The configuration's locked weeks lifted, and the cancellations' update locked, for the life of
// the object.
class TLeveeVerrousGeneration {
 public:
  // The members are built in declaration order: the cancellations are locked before the weeks are
  // lifted. Restaurer puts the weeks back while that lock is still held.
  explicit TLeveeVerrousGeneration(TBaseXi& ABase) : FVerrou(ABase), FSemaines(ABase) {}
  void Restaurer() { FSemaines.Restaurer(); }

 private:
  TVerrouAnnulations FVerrou;
  TLeveeVerrouSemaines FSemaines;
};

// Whether the course already has exactly one group whose components hold all its classes and
// parts.
bool UnSeulGroupeCouvrant(TBaseXi& ABase, const TypeEnsemblesRessources& ARessources) {
  if (ARessources[Groupe].Count() != 1) return false;
  const TypeSetGenreRessourceEtNumero composantes =
      TableDeBase<TXiRelationGroupeComposante>(ABase).EnsembleComposantes(
          ARessources[Groupe].GetVal(0));
  // The test goes one way: the group may have further components that the course lacks. With
  // classes 1 and 2 in the course, a group of 1, 2 and 3 passes.
  for (const TypeGenreRessource genre : {Classe, PartieDivision})
    for (const uint32_t numero : ARessources[genre])
      if (!composantes.contains({genre, numero})) return false;
  return true;
}

// Decides whether a course may receive a generated group. Refused are a missing course, a
// CoursPere, a ConseilDeClasse, one already covered by its single group, and one with neither
// class nor part.
bool CoursEligiblePourGroupe(TBaseXi& ABase, uint32_t ACours,
                             const TypeEnsemblesRessources& ARessources) {
  auto& table = TableDeBase<TXiCours>(ABase);
  if (!table.ArticleExiste(ACours)) return false;
  const TypeCours& cours = table.Donnees(ACours);
  if (cours.Parente == CoursPere) return false;
  if (cours.StatutCours == ConseilDeClasse) return false;
  if (UnSeulGroupeCouvrant(ABase, ARessources)) return false;
  if (ARessources[Classe].Count() + ARessources[PartieDivision].Count() == 0) return false;
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  // Links are counted here, over the whole year. With two or more teacher links, a course of
  // status EnseignementNormal passes only if it is a co-teaching one; other statuses pass.
  if (liens.NumerosDeCoursEtGenreDansDomaine(ACours, Professeur, TypeDomaine::Plein()).size() >= 2)
    return cours.EstUnCoursDeCoEnseignement() || cours.StatutCours != EnseignementNormal;
  return true;
}

// Whether the group went into the course.
bool MettreGroupeDansCours(TBaseXi& ABase, uint32_t ACours, uint32_t AGroupe,
                           const TypeDomaine& ASemaines) {
  auto& table = TableDeBase<TXiCours>(ABase);
  // Taken by value, so that the status and duration read below do not depend on the table, which
  // the services called here modify.
  const TypeCours cours = table.Donnees(ACours);
  if (cours.StatutCours == EnseignementNormal) {
    try {
      // This service reports a refusal through its return value: an empty set means the group went
      // in.
      return ServiceListeCliente<IServiceCours>(ABase)
          ->ModifierRessources(DateEffetAnnuelle(), ACours, Groupe, 0, AGroupe, ASemaines,
                               kOptionsGroupeDansCours)
          .Vide();
    } catch (...) {
      return false;
    }
  }
  if (cours.StatutCours == EnseignementHistorique) {
    try {
      // Here success is the absence of an exception.
      ServiceListeCliente<IServiceGestionGroupe>(ABase)
          ->AjouterGroupeACoursHistoriqueDeMemesComposantes(ACours, ASemaines, AGroupe);
      return true;
    } catch (...) {
      return false;
    }
  }
  // Courses of any remaining status go through the substitute service. The name is looked up by a
  // lambda, hence only when a refusal has to be traced.
  const auto nom = [&] { return TableDeBase<TXiGroupe>(ABase).Nom(AGroupe, false); };
  try {
    ServiceListeCliente<IServiceSubstitut>(ABase)->ModifierRessourceSubstitut(
        ACours, Groupe, 0, AGroupe, 0, ASemaines, ASemaines, table.PlaceReelleDeCours(ACours),
        cours.Duree, cForcerNon, {});
    return true;
  } catch (const EErreurPoseSubstitutFairePlace&) {
    TraceGeneration().FormatterEtTracer("!!! Ajout groupe %u (%s) dans cours %u refusé !!!",
                                        {AGroupe, nom(), ACours});
  } catch (const EOperationNonApplicable& erreur) {
    // The two expected refusals leave a trace, other exceptions do not; all end in false, which
    // makes the caller put the old links back.
    TraceGeneration().Tracer(
        std::string(erreur.what()) +
        Formater("!!! Groupe %u (%s) dans cours %u refusé !!!", {AGroupe, nom(), ACours}));
  } catch (...) {
  }
  return false;
}

// A group link taken out of a course, with the weeks it had.
struct TLienRetire {
  // The link number may no longer exist once its weeks are emptied; the group and the weeks kept
  // beside it are enough to make the link again.
  uint32_t Lien;
  uint32_t Groupe;
  TypeDomaine Semaines;
};

// The links taken out go back, on their own weeks: a course is never left without its group.
void RemettreLiens(TBaseXi& ABase, uint32_t ACours, const std::vector<TLienRetire>& ARetires) {
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  const TRef<IServiceCours> facade = ServiceListeCliente<IServiceCours>(ABase);
  for (const TLienRetire& retire : ARetires) {
    // Each link has its own try, so an exception on one is traced and the next is still attempted.
    // The number is reused only if it still belongs to this course.
    try {
      // The course services delete a link left without weeks: it comes back as a new one.
      if (liens.ArticleExiste(retire.Lien) && liens.Donnees(retire.Lien).NumeroCours == ACours)
        facade->SetDomaineRelationCoursRessource(DateEffetAnnuelle(), retire.Lien, retire.Semaines,
                                                 kOptionsRetraitGroupe);
      else
        facade->ModifierRessources(DateEffetAnnuelle(), ACours, Groupe, 0, retire.Groupe,
                                   retire.Semaines, kOptionsGroupeDansCours);
    } catch (...) {
      TraceGeneration().FormatterEtTracer("!!! Groupe %u non remis dans cours %u !!!",
                                          {retire.Groupe, ACours});
    }
  }
}

}  // namespace

// Cuts the course's weeks wherever a resource comes or goes. With potential weeks 1 to 10, one
// link on 1 to 10 and another on 1 to 4, the second is absent on 5 to 10, so the result is the
// pieces 1 to 4 and 5 to 10. A missing course gives an empty list.
void DomainesHomogenesDeCours(TBaseXi& ABase, uint32_t ACours, bool ASalles,
                              TypeListeDomaine& ADomaines) {
  ADomaines.Clear();
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (!cours.ArticleExiste(ACours)) return;
  const TypeCours& article = cours.Donnees(ACours);
  // Without a calendar there is nothing to cut: the answer is a single full domain.
  if (article.NumeroCalendrier == 0) {
    ADomaines.Append(TypeDomaine::Plein());
    return;
  }
  const TypeDomaine potentiel = article.DomainePotentiel;
  const TypeDomaine annee = ParametresDeBase<TParametresAnnee>(ABase).GetDomaineAnneeScolaire();
  // What no counted link covers, once the links are taken away.
  TypeDomaine nonCouvert = potentiel * annee;
  TypeListeDomaine morceaux;
  // The starting piece is continuous, so weeks inside it that the course does not use stay
  // attached to a neighbouring piece instead of breaking it.
  morceaux.Append(Continu(nonCouvert));
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  for (const uint32_t numero : liens.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& lien = liens.Donnees(numero);
    // Skipped before the subtraction below, so that ignored rooms neither cut pieces nor count as
    // covering a week.
    if (lien.GenreRessource == Salle && !ASalles) continue;
    const TypeDomaine presence = lien.DomaineRelation;
    nonCouvert = nonCouvert - presence;
    // A resource present on all the potential weeks cuts nothing, but it has already counted as
    // coverage above.
    if (presence == potentiel) continue;
    const TypeDomaine absence = potentiel - presence;
    // A piece wholly inside or wholly outside the absence is kept; a mixed one is replaced by its
    // two sides. The halves are appended and visited later in the same loop, where neither is
    // mixed any more, so the loop ends.
    for (int32_t j = 0; j < morceaux.Count();) {
      const TypeDomaine morceau = morceaux.GetVal(j);
      const TypeDomaine commun = morceau * absence;
      if (commun.EstVide() || commun == morceau) {
        ++j;
        continue;
      }
      // The piece that moves into position j is looked at next.
      morceaux.Delete(j, j + 1);
      morceaux.Append(commun);
      morceaux.Append(morceau - commun);
    }
  }
  // Nothing was cut and the weeks have no gap: the answer widens to the whole potential range,
  // including weeks outside the school year.
  if (morceaux.Count() == 1 && morceaux.GetVal(0) == potentiel * annee) {
    ADomaines.Append(Continu(potentiel));
    return;
  }
  for (int32_t j = 0; j < morceaux.Count(); ++j) {
    const TypeDomaine& morceau = morceaux.GetVal(j);
    // Drops a piece holding weeks that no counted link covers, and a piece made solely of weeks
    // the course does not use.
    if ((morceau * nonCouvert).EstVide() && !(morceau * potentiel).EstVide())
      ADomaines.Append(morceau);
  }
  ADomaines.SortInPlace();
}

// Cuts each course into its homogeneous pieces. Compaction is locked here and not released, even
// after an exception; RelancerCompactageCours is the counterpart to call afterwards.
void FractionnerCoursSurDomainesHomogenes(TBaseXi& ABase, const std::vector<uint32_t>& ACours,
                                          bool ASalles, std::vector<uint32_t>& ACrees,
                                          std::vector<uint32_t>& AEchecs) {
  // Sets, so both result lists come out sorted and without duplicates.
  std::set<uint32_t> crees, echecs;
  ServiceListeCliente<IServiceCours>(ABase)->VerrouillerCompactage();
  const auto rendre = [&] {
    ACrees.assign(crees.begin(), crees.end());
    AEchecs.assign(echecs.begin(), echecs.end());
  };
  try {
    const TVerrouAnnulations verrou(ABase);
    const TRef<IServiceCoursDirect> direct = ServiceListeCliente<IServiceCoursDirect>(ABase);
    auto& cours = TableDeBase<TXiCours>(ABase);
    for (const uint32_t numero : ACours) {
      if (!cours.ArticleExiste(numero)) continue;
      TypeListeDomaine morceaux;
      DomainesHomogenesDeCours(ABase, numero, ASalles, morceaux);
      // With no piece or just one, the course is already homogeneous.
      if (morceaux.Count() <= 1) continue;
      // Holds the original course and whatever has been split from it, since a later piece may lie
      // in any of them.
      std::set<uint32_t> fractions{numero};
      for (int32_t i = morceaux.Count() - 1; i >= 0; --i) {
        const TypeDomaine& morceau = morceaux.GetVal(i);
        // Takes the lowest-numbered existing fraction that shares a week with the piece. The
        // existence test also passes over numbers that no longer name a course.
        const auto fraction = std::find_if(fractions.begin(), fractions.end(), [&](uint32_t AF) {
          return cours.ArticleExiste(AF) &&
                 !(cours.Donnees(AF).DomainePotentiel * morceau).EstVide();
        });
        if (fraction == fractions.end()) {
          echecs.insert(numero);
          break;
        }
        uint32_t nouveau = 0;
        // A refusal stops this course only. Cuts already made stay, so a course may be in AEchecs
        // while its new fractions are in ACrees.
        if (!direct->Fractionner(*fraction, morceau, cModeManuel, nouveau).Vide()) {
          echecs.insert(numero);
          break;
        }
        fractions.insert(nouveau);
        // Zero means no new course was made, and must not be reported as one.
        if (nouveau != 0) crees.insert(nouveau);
      }
    }
  } catch (...) {
    // The courses created before the exception exist, so the caller is told of them before it is
    // raised again.
    rendre();
    throw;
  }
  rendre();
}

// Ends the compaction lock taken by FractionnerCoursSurDomainesHomogenes; the unlocking comes
// before the compaction request, and the cancellations' update stays locked throughout.
void RelancerCompactageCours(TBaseXi& ABase) {
  const TVerrouAnnulations verrou(ABase);
  const TRef<IServiceCours> facade = ServiceListeCliente<IServiceCours>(ABase);
  facade->DeverrouillerCompactage();
  facade->CompacterCours({0});
}

// Takes out of ARessources the classes and parts already held by one of its groups, and returns
// how many groups have neither. The group set being walked is not modified, so the iteration stays
// valid.
int32_t RetirerComposantesDesGroupes(TBaseXi& ABase, TypeEnsemblesRessources& ARessources) {
  auto& compositions = TableDeBase<TXiRelationGroupeComposante>(ABase);
  int32_t sansComposante = 0;
  for (const uint32_t groupe : ARessources[Groupe]) {
    bool composante = false;
    for (const TypeGenreRessourceEtNumero& element : compositions.EnsembleComposantes(groupe))
      if (element.Genre == Classe || element.Genre == PartieDivision) {
        ARessources[element.Genre].Remove(element.Numero);
        composante = true;
      }
    if (!composante) ++sansComposante;
  }
  return sansComposante;
}

namespace {

// Works on a by-value argument because the reduction below removes entries from it.
bool PlusieursComposantes(TBaseXi& ABase, uint32_t ACours, TypeEnsemblesRessources ARessources) {
  auto& table = TableDeBase<TXiCours>(ABase);
  if (!table.ArticleExiste(ACours) || table.Donnees(ACours).Parente == CoursPere) return false;
  const int32_t sansComposante = RetirerComposantesDesGroupes(ABase, ARessources);
  // Groups without class or part are discounted: what remains must exceed one, or a loose part
  // must be left. One group holding classes 1 and 2 gives 1 > 1, false; adding a class 3 outside
  // it gives 2 > 1, true.
  return ARessources[Groupe].Count() + ARessources[Classe].Count() > sansComposante + 1 ||
         ARessources[PartieDivision].Count() > 0;
}

// Declared ahead because GroupeFinalDeCours calls it before its definition.
uint32_t GroupeFinal(TBaseXi& ABase, uint32_t ACours, const TypeEnsemblesRessources& ARessources);

}  // namespace

bool CoursAPlusieursComposantes(TBaseXi& ABase, uint32_t ACours) {
  return PlusieursComposantes(ABase, ACours, RessourcesSurAnnee(ABase, ACours));
}

// Reads the resources over the whole year, then defers to the overload that takes them ready-made.
uint32_t ChercherGroupeFinalCours(TBaseXi& ABase, const TypeDateEffet& ADateEffet, uint32_t ACours,
                                  const std::string& APrefixeRequis,
                                  uint32_t AMatiereCaracteristique) {
  return ChercherGroupeFinalCours(ABase, ADateEffet, ACours, RessourcesSurAnnee(ABase, ACours),
                                  APrefixeRequis, AMatiereCaracteristique);
}

// Looks for a group made of exactly the course's classes and parts, and creates one if there is
// none. Returns 0 when no group is needed; may throw if no free name is found or a service fails.
uint32_t ChercherGroupeFinalCours(TBaseXi& ABase, const TypeDateEffet& ADateEffet, uint32_t ACours,
                                  const TypeEnsemblesRessources& ARessources,
                                  const std::string& APrefixeRequis,
                                  uint32_t AMatiereCaracteristique) {
  const TypeEnsemblesRessources& ressources = ARessources;
  const TypeEnsembleCardinal& classes = ressources[Classe];
  const TypeEnsembleCardinal& parties = ressources[PartieDivision];
  if (classes.Count() == 0 && parties.Count() == 0) return 0;
  auto& compositions = TableDeBase<TXiRelationGroupeComposante>(ABase);
  auto& groupes = TableDeBase<TXiGroupe>(ABase);
  // An exact match must contain every component, so going through the groups of a single one finds
  // them all.
  const TypeGenreRessource genrePremier = classes.Count() > 0 ? Classe : PartieDivision;
  const uint32_t premier = classes.Count() > 0 ? classes.GetVal(0) : parties.GetVal(0);
  TypeEnsembleCardinal candidats;
  for (const uint32_t relation : compositions.RelationsDeComposante(genrePremier, premier)) {
    const uint32_t groupe = compositions.Donnees(relation).NumeroGroupe;
    // Equality both ways: for classes 1 and 2, a group of 1, 2 and 3 is not a candidate.
    if (MemesElements(compositions.ClassesComposantesDeGroupe(groupe), classes) &&
        MemesElements(compositions.PartiesDeGroupe(groupe), parties))
      candidats.Add(groupe);
  }
  // A sole candidate is returned even if the course already has it; the 0 on the next line
  // therefore concerns two candidates or more.
  if (candidats.Count() == 1) return candidats.GetVal(0);
  if (ressources[Groupe].Count() == 1 && candidats.Contains(ressources[Groupe].GetVal(0))) return 0;
  if (candidats.Count() > 1) {
    std::vector<uint32_t> retenus;
    // The prefix is compared without regard to case and is only a preference: if no name matches,
    // all candidates stay. Among those retained, the first not marked CreeParRepartition wins,
    // otherwise the first one.
    const std::string prefixe = EnMajuscules(APrefixeRequis);
    for (const uint32_t groupe : candidats)
      if (EnMajuscules(groupes.Donnees(groupe).NomZAV).starts_with(prefixe))
        retenus.push_back(groupe);
    if (retenus.empty()) retenus = candidats.Items();
    for (const uint32_t groupe : retenus)
      if (!groupes.Donnees(groupe).CreeParRepartition) return groupe;
    return retenus.front();
  }
  // No existing group fits. A lone class needs none, whereas a lone part goes on to creation.
  if (parties.Count() == 0 && classes.Count() <= 1) return 0;
  std::string patron = APrefixeRequis;
  if (patron.empty()) {
    // The caller's subject comes first, then that of the parent course if it exists, then the
    // course's own.
    uint32_t matiere = AMatiereCaracteristique;
    if (matiere == 0) {
      auto& cours = TableDeBase<TXiCours>(ABase);
      const uint32_t pere = cours.NumeroCoursPere(ACours);
      matiere = cours.NumeroMatiere(pere != 0 && cours.ArticleExiste(pere) ? pere : ACours);
    }
    TFactNomGroupes::ProposerNomGroupe(ABase, ressources, patron, CodeCourtMatiere(ABase, matiere));
  }
  // The pattern's ending chooses the numbering: "X&#" gives base "X", counter 1, numeric; "X&&"
  // gives the same with numerique false. Without either, the counter is 0 and the first try passes
  // -1.
  std::string base = patron;
  bool numerique = true;
  int32_t compteur = 0;
  if (patron.ends_with("&#")) {
    base = patron.substr(0, patron.size() - 2);
    compteur = 1;
  } else if (patron.ends_with("&&")) {
    base = patron.substr(0, patron.size() - 2);
    compteur = 1;
    numerique = false;
  }
  std::string candidat = compteur == 0
                             ? Desambiguiser(base, -1, true, kLongueurNomGroupe)
                             : Desambiguiser(base, compteur, numerique, kLongueurNomGroupe);
  int32_t essais = 0;
  // The name must be free under both lookups. The counter is raised before each retry, so a
  // suffixed pattern goes from 1 to 2 and a plain one starts at 1.
  while (groupes.GroupeDeNomZav(candidat) != 0 || groupes.GroupeDeNomCalvane(candidat) != 0) {
    if (++essais > kEssaisNomGroupe)
      throw ENommageRessource("Impossibilite répétée de créer des groupes");
    candidat = Desambiguiser(base, ++compteur, numerique, kLongueurNomGroupe);
  }
  uint32_t groupe = 0;
  ServiceListeCliente<IServiceGroupe>(ABase)->CreerParRepartition(candidat, groupe);
  const TRef<IServiceGestionGroupe> gestion = ServiceListeCliente<IServiceGestionGroupe>(ABase);
  // The group starts without components. Each addition returns a group number, which is the one to
  // use for the next addition and for the result.
  for (const uint32_t classe : classes)
    groupe = gestion->AjouterUneComposanteAuGroupe(ADateEffet, ADateEffet, groupe, classe, Classe,
                                                   false, true);
  for (const uint32_t partie : parties)
    groupe = gestion->AjouterUneComposanteAuGroupe(ADateEffet, ADateEffet, groupe, partie,
                                                   PartieDivision, false, true);
  return groupe;
}

uint32_t GroupeFinalDeCours(TBaseXi& ABase, uint32_t ACours) {
  return GroupeFinal(ABase, ACours, RessourcesSurAnnee(ABase, ACours));
}

namespace {

// Works out the name prefix and subject to pass to the search, and answers 0 when the course does
// not have several components or when the search throws.
uint32_t GroupeFinal(TBaseXi& ABase, uint32_t ACours, const TypeEnsemblesRessources& ARessources) {
  if (!PlusieursComposantes(ABase, ACours, ARessources)) return 0;
  std::string prefixe;
  uint32_t matiere = 0;
  auto& cours = TableDeBase<TXiCours>(ABase);
  const TypeCours article = cours.Donnees(ACours);
  if (article.Parente == CoursFils) {
    auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
    auto& precisions = TableDeBase<TXiSaisiePrecision>(ABase);
    const TypeEnsembleCardinal& professeurs = ARessources[Professeur];
    // A child course takes its prefix from the parent's precisions: the first fpRessourcePrimaire
    // one whose link still exists and names a teacher of this child.
    for (const uint32_t numero :
         RequetesExigeesDeBaseMrv<TRequetesSaisiePrecision>(ABase).PrecisionsDeCours(
             article.NumeroCoursPere, TypeDomaine::Plein())) {
      const TypeSaisiePrecision& precision = precisions.Donnees(numero);
      if (precision.FormePrecision != fpRessourcePrimaire) continue;
      if (!liens.ArticleExiste(precision.NumeroRelationCoursRessource)) continue;
      const TypeRelationCoursRessource& lien =
          liens.Donnees(precision.NumeroRelationCoursRessource);
      if (lien.GenreRessource != Professeur || !professeurs.Contains(lien.NumeroRessource))
        continue;
      prefixe = precision.NomGroupePrecise;
      break;
    }
    matiere = article.NumeroMatiere;
    // If a sibling has the same subject, it is reset to 0 and the search falls back on the
    // parent's. Children 11 and 12 both on subject 5 give 0; with 12 on subject 7, course 11 keeps
    // 5.
    for (const uint32_t frere : cours.NumerosCoursFils(article.NumeroCoursPere))
      if (frere != ACours && cours.Donnees(frere).NumeroMatiere == article.NumeroMatiere) {
        matiere = 0;
        break;
      }
  }
  try {
    return ChercherGroupeFinalCours(ABase, DateEffetAnnuelle(), ACours, ARessources, prefixe,
                                    matiere);
  } catch (...) {
    return 0;
  }
}

}  // namespace

// Handles each course on its own: a missing, ineligible or failing one is skipped after any links
// taken out are put back, and the next follows.
void GenererGroupesManquants(TBaseXi& ABase, const std::vector<uint32_t>& ACours,
                             std::vector<uint32_t>& AGroupes) {
  AGroupes.clear();
  auto& table = TableDeBase<TXiCours>(ABase);
  TLeveeVerrousGeneration verrous(ABase);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  for (const uint32_t cours : ACours) {
    if (!table.ArticleExiste(cours)) continue;
    // Read once, before any link changes, and shared by the eligibility test and the group search.
    const TypeEnsemblesRessources ressources = RessourcesSurAnnee(ABase, cours);
    if (!CoursEligiblePourGroupe(ABase, cours, ressources)) continue;
    const uint32_t groupe = GroupeFinal(ABase, cours, ressources);
    if (groupe == 0) continue;
    // Recorded before the group is placed, so AGroupes also holds groups whose placement then
    // fails, and may repeat one shared by two courses.
    AGroupes.push_back(groupe);
    const TypeDomaine semaines = TypeDomaine::Plein() * table.Donnees(cours).DomainePotentiel;
    std::vector<TLienRetire> retires;
    try {
      const TRef<IServiceCours> facade = ServiceListeCliente<IServiceCours>(ABase);
      for (const uint32_t lien : liens.NumerosDeCoursEtGenreDansDomaine(cours, Groupe, semaines)) {
        // Copied before the call below, which can delete the link along with its weeks.
        const TypeRelationCoursRessource avant = liens.Donnees(lien);
        // Giving the link an empty domain is how the old group is taken out.
        const TypeRefus refus = facade->SetDomaineRelationCoursRessource(
            DateEffetAnnuelle(), lien, TypeDomaine(), kOptionsRetraitGroupe);
        // Raising here sends a returned refusal down the same restoring path as a service
        // exception.
        if (!refus.Vide())
          throw EExecptionGenerationGroupe(
              "Echec au remplacement du groupe ( code refus : " + TexteRefus(refus) +
              ", on continue, comme avant, tant qu'il n'y a pas de service invocable...");
        // Noted only after the removal succeeded, so restoration does not touch links that were
        // left alone.
        retires.push_back({lien, avant.NumeroRessource, avant.DomaineRelation});
      }
    } catch (...) {
      RemettreLiens(ABase, cours, retires);
      continue;
    }
    // The old group links are already emptied at this point, so a failed placement must put them
    // back.
    if (!MettreGroupeDansCours(ABase, cours, groupe, semaines))
      RemettreLiens(ABase, cours, retires);
  }
  // Reached once all the courses are done; an exception leaving the loop bypasses it and leaves
  // the cleanup to the destructors.
  verrous.Restaurer();
}

}  // namespace calvane
