/*
 * Creates, edits and deletes rooms and room groups, which share one table: a room with one
 * occurrence is simple, one with more is a group. Edits of occurrences, capacity, site and rights
 * look up or down the room-group links first, because a value on a group constrains or covers the
 * rooms below it. The list verbs run the single-room verb on each room. Deletion is the longest
 * path: it analyses what blocks the room, then unhooks the room from groups, councils, courses and
 * preferences before the record itself goes.
 */
#include "services/salles/ImplServiceMrv_Salle.h"

#include <set>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "services/conseils/ServiceMrv_ConseilDeClasse.h"
#include "services/cours/AuxServiceMrv_RessourceCours.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/salles/CascadeSuppressionSalle.h"
#include "services/salles/DescendantesSalle.h"
#include "services/salles/OccupationSalle.h"
#include "services/salles/ServiceMrv_RelationSalles.h"
#include "services/structure/ServiceMrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {

namespace {

// The highest number of occurrences accepted, itself included: 100 passes and 101 is refused.
constexpr int32_t kOccurencesMax = 100;

TXiSalle& TableSalles(TBaseXi& ABase) {
  return TableDeBase<TXiSalle>(ABase);
}
TXiRelationSalles& LiensDeSalles(TBaseXi& ABase) {
  return TableDeBase<TXiRelationSalles>(ABase);
}

// Refusals leave by exception, so a check made inside a transaction's lambda also ends that
// lambda.
[[noreturn]] void ModificationImpossible() {
  throw EResultat(TRef<IResultat>(Creer<TResultatBaseModificationElementImpossible>()));
}

// The holders of right ADroit of kind APour held on the room itself.
std::set<uint32_t> DetenteursSur(TXiPrecisionDroit& APrecisions, uint32_t ASalle,
                                 TypeGenrePrecisionDroit ADroit,
                                 TypeGenrePrecisionDroitPour APour) {
  std::set<uint32_t> detenteurs;
  for (const uint32_t numero :
       APrecisions.PrecisionsDeLObjetPourDroit(ADroit, GPDS_Salle, ASalle)) {
    const TypePrecisionDroit& precision = APrecisions.Donnees(numero);
    // A holder's number has a meaning only within its kind, so the kind is compared before the
    // number is kept.
    if (precision.Pour.Genre == APour) detenteurs.insert(precision.Pour.NumeroPour);
  }
  return detenteurs;
}

// Does nothing when the holder already has this right on this very room, so callers may pass rooms
// without checking them first. Rights inherited from a group are not looked at here.
void CreerPrecision(IServicePrecisionDroit& AService, TXiPrecisionDroit& APrecisions,
                    uint32_t ASalle, TypeGenrePrecisionDroit ADroit,
                    TypeGenrePrecisionDroitPour APour, uint32_t ADetenteur) {
  if (APrecisions.PrecisionDroit(GPDS_Salle, ASalle, APour, ADetenteur, ADroit) != 0) return;
  uint32_t creee = 0;
  AService.Creer(ADroit, {APour, ADetenteur}, {GPDS_Salle, ASalle}, creee);
}

}  // namespace

std::vector<uint32_t> TServiceSalle::Descendantes(uint32_t ASalle) {
  return DescendantesSalle(LiensDeSalles(Base()), ASalle);
}

// ChangerPrecisionsDroits walks this list as running from the nearest group upwards.
std::vector<uint32_t> TServiceSalle::Ancetres(uint32_t ASalle) {
  return LiensDeSalles(Base()).GroupesAuDessus(ASalle);
}

// Adds up the direct members only, since a member that is itself a group already counts its own
// rooms in its occurrences: members of 1 and 3 give 4. A link to a room no longer in the table
// counts for nothing, and a room without members gives 0.
int32_t TServiceSalle::OccurencesDesMembres(uint32_t ASalle) {
  TXiSalle& salles = TableSalles(Base());
  int32_t somme = 0;
  for (const uint32_t membre : LiensDeSalles(Base()).SallesMembres(ASalle))
    if (salles.ArticleExiste(membre)) somme += salles.Donnees(membre).NombreDOccurences;
  return somme;
}

void TServiceSalle::CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) {
  ANumeroCree = TableSalles(Base()).Creer(ASalle);
}

void TServiceSalle::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  TXiSalle& salles = TableSalles(Base());
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = ANom;
  ANumeroCree = salles.Creer(salle);
}

void TServiceSalle::ModifierNom(uint32_t ANumeroSalle, const std::string& ANom) {
  ModifierChampService(
      *this, TableSalles(Base()), ANumeroSalle, [&](TypeSalle& ASalle) { ASalle.Nom = ANom; },
      true);
}

// Resizes a room, which may turn a simple room into a group (from 1 to more) or a group into a
// simple room (down to 1). The checks run before the write and depend on the direction of the
// change; the group's resource priorities are brought in line after it.
void TServiceSalle::ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) {
  TXiSalle& salles = TableSalles(Base());
  VerifierArticleModifiable(*this, salles, ANumeroSalle);
  TypeSalle salle;
  salles.LireArticle(ANumeroSalle, salle);
  const int32_t actuel = salle.NombreDOccurences;
  const int32_t voulu = ANombreDOccurences;
  EnTransaction([&]() -> TRef<IResultat> {
    if (voulu <= 0 || voulu > kOccurencesMax) ModificationImpossible();
    if (voulu == actuel) return {};
    const int32_t membres = OccurencesDesMembres(ANumeroSalle);
    // A group cannot be smaller than its members together. The second test is for a single member
    // of 1 occurrence: a wish for 1 passes the first test, yet would leave a simple room holding
    // another.
    if (voulu < membres || (voulu == 1 && membres > 0)) ModificationImpossible();
    bool devientGroupe = false;
    bool devientSimple = false;
    const uint32_t groupe = LiensDeSalles(Base()).GroupeDeSalle(ANumeroSalle);
    // From 1 the wish can only be higher here, so the room becomes a group; that is refused while
    // it belongs to a group itself.
    if (actuel == 1) {
      if (groupe != 0) ModificationImpossible();
      devientGroupe = true;
    } else if (actuel > voulu) {
      // Shrinking must leave enough occurrences for the busiest moment over the whole domain: with
      // a peak of 3, going from 5 to 3 passes and going to 2 is refused.
      if (voulu < PicOccupationSalle(Base(), ANumeroSalle, TypeDomaine::Plein()))
        ModificationImpossible();
      devientSimple = voulu == 1;
    } else if (groupe != 0 && salles.ArticleExiste(groupe) &&
               voulu + OccurencesDesMembres(groupe) - actuel >
                   salles.Donnees(groupe).NombreDOccurences) {
      // A growing subgroup must still fit in its parent, whose member total is recomputed with the
      // new count. With a parent of 10 whose members total 9, going from 3 to 4 gives 4 + 9 - 3 =
      // 10 and passes, while 5 gives 11 and is refused.
      ModificationImpossible();
    }
    salle.NombreDOccurences = voulu;
    salles.Modifier(ANumeroSalle, salle);
    // A simple room has no use for group priorities, so they are deleted; a new group has them set
    // up instead. Both happen once the new count is in the table and within the same transaction.
    if (devientSimple) {
      const std::vector<uint32_t> priorites =
          TableDeBase<TXiPrioriteRessourceGroupeDeSalles>(Base()).PrioritesDeGroupe(ANumeroSalle);
      if (!priorites.empty())
        ServiceDe<IServicePrioriteRessourceGroupeDeSalles>(*this)->SupprimerTableau(
            priorites, OOT_AnnulerSiErreur);
    } else if (devientGroupe) {
      ServiceDe<IServicePrioriteRessourceGroupeDeSalles>(*this)->MiseAJourDeGroupeDeSalles(
          ANumeroSalle);
    }
    return {};
  });
}

TRef<IResultat> TServiceSalle::ModifierNombreDOccurencesTableau(
    const std::vector<uint32_t>& ATableauSalles, int32_t ANombreDOccurences,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauSalles, AOption, TableSalles(Base()), [&](uint32_t ASalle) {
    ModifierNombreDOccurences(ASalle, ANombreDOccurences);
  });
}

// A capacity of 0 means none is set: it is accepted without checks, and groups or rooms at 0 are
// skipped when another capacity is compared.
void TServiceSalle::ModifierCapacite(uint32_t ANumeroSalle, uint32_t ACapacite) {
  TXiSalle& salles = TableSalles(Base());
  VerifierArticleModifiable(*this, salles, ANumeroSalle);
  TypeSalle salle;
  salles.LireArticle(ANumeroSalle, salle);
  if (ACapacite != 0) {
    // A group's capacity is a lower bound of its rooms' capacities.
    const auto capacite = [&](uint32_t ASalle) {
      // A linked room missing from the table reads as 0 and so sets no limit.
      return salles.ArticleExiste(ASalle) ? salles.Donnees(ASalle).Capacite : 0u;
    };
    // Every level is compared, not just the direct group, so a group without a capacity does not
    // hide the one above it. Under a group of 30, a room may be set to 30 but not to 25.
    for (const uint32_t ancetre : Ancetres(ANumeroSalle))
      if (capacite(ancetre) != 0 && capacite(ancetre) > ACapacite) ModificationImpossible();
    // The same rule seen from the group: with a room of 20 below it, the group may be set to 20
    // but not to 30.
    for (const uint32_t descendante : Descendantes(ANumeroSalle))
      if (capacite(descendante) != 0 && capacite(descendante) < ACapacite) ModificationImpossible();
  }
  salle.Capacite = ACapacite;
  salles.Modifier(ANumeroSalle, salle);
}

TRef<IResultat> TServiceSalle::ModifierCapaciteTableau(const std::vector<uint32_t>& ATableauSalles,
                                                       uint32_t ACapacite,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauSalles, AOption, TableSalles(Base()),
                                [&](uint32_t ASalle) { ModifierCapacite(ASalle, ACapacite); });
}

// Moves a room to a site and takes the rooms below it along, so that a group and its rooms stay on
// one site.
void TServiceSalle::ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) {
  TableDeBase<TXiSite>(Base()).VerifierArticleExiste(ANumeroSite, true);
  TXiSalle& salles = TableSalles(Base());
  VerifierArticleModifiable(*this, salles, ANumeroSalle);
  TypeSalle salle;
  salles.LireArticle(ANumeroSalle, salle);
  EnTransaction([&]() -> TRef<IResultat> {
    salle.NumeroSite = ANumeroSite;
    salles.Modifier(ANumeroSalle, salle);
    // Only a group has rooms below it, so a simple room skips the walk. Descendantes already gives
    // every depth, and a subgroup in that list passes the site on again to its own rooms, with the
    // same value.
    if (salle.NombreDOccurences > 1)
      ModifierSiteTableau(Descendantes(ANumeroSalle), ANumeroSite, OOT_AnnulerSiErreur);
    return {};
  });
}

TRef<IResultat> TServiceSalle::ModifierSiteTableau(const std::vector<uint32_t>& ATableauSalles,
                                                   uint32_t ANumeroSite,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauSalles, AOption, TableSalles(Base()),
                                [&](uint32_t ASalle) { ModifierSite(ASalle, ANumeroSite); });
}

void TServiceSalle::ModifierInfos(uint32_t ANumeroSalle, const std::string& AInfos) {
  ModifierChampService(
      *this, TableSalles(Base()), ANumeroSalle, [&](TypeSalle& ASalle) { ASalle.Infos = AInfos; },
      true);
}

TRef<IResultat> TServiceSalle::ModifierInfosTableau(const std::vector<uint32_t>& ATableauSalles,
                                                    const std::string& AInfos,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauSalles, AOption, TableSalles(Base()),
                                [&](uint32_t ASalle) { ModifierInfos(ASalle, AInfos); });
}

void TServiceSalle::ModifierEmailResponsable(uint32_t ANumeroSalle,
                                             const std::string& AEmailResponsable) {
  ModifierChampService(
      *this, TableSalles(Base()), ANumeroSalle,
      [&](TypeSalle& ASalle) { ASalle.EmailResponsable = AEmailResponsable; }, true);
}

// Sets who holds one right on a room from the holders chosen, working out first who loses it and
// who gains it. Losing a right inherited from a group means breaking up the group's right into
// rights on its other rooms; gaining one replaces the rights held on the rooms below.
void TServiceSalle::ChangerPrecisionsDroits(uint32_t ANumeroSalle, TypeGenrePrecisionDroit AGenre,
                                            TypeGenrePrecisionDroitPour AGenrePour,
                                            const std::vector<uint32_t>& ATableauPourChoisis,
                                            const std::vector<uint32_t>& ATableauPourInchanges) {
  TXiPrecisionDroit& precisions = TableDeBase<TXiPrecisionDroit>(Base());
  const std::vector<uint32_t> ancetres = Ancetres(ANumeroSalle);
  // A holder counts as holding the right on the room when it holds it there or on one of the
  // room's groups: the client shows the inherited rights too, so a holder it leaves out loses
  // an inherited right as well as its own.
  std::set<uint32_t> actuels = DetenteursSur(precisions, ANumeroSalle, AGenre, AGenrePour);
  for (const uint32_t ancetre : ancetres)
    actuels.merge(DetenteursSur(precisions, ancetre, AGenre, AGenrePour));
  const std::set<uint32_t> choisis(ATableauPourChoisis.begin(), ATableauPourChoisis.end());
  if (actuels == choisis) return;
  std::set<uint32_t> nouveaux = choisis;
  // An unchanged holder is kept only if it holds the right now. With current holders {1, 2},
  // chosen {3} and unchanged {2, 9}, the new set is {2, 3}: 1 loses the right, 3 gains it and 9 is
  // ignored.
  for (const uint32_t inchange : ATableauPourInchanges)
    if (actuels.contains(inchange)) nouveaux.insert(inchange);
  if (nouveaux == actuels) return;

  // The rooms below serve both loops: the first must not give them the right back, the second
  // removes the rights the room will cover.
  const std::vector<uint32_t> descendantes = Descendantes(ANumeroSalle);
  const TRef<IServicePrecisionDroit> service = ServiceDe<IServicePrecisionDroit>(*this);
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t detenteur : actuels) {
      if (nouveaux.contains(detenteur)) continue;
      // A right held on the room itself can be deleted directly, with no other room to make up
      // for.
      if (const uint32_t propre =
              precisions.PrecisionDroit(GPDS_Salle, ANumeroSalle, AGenrePour, detenteur, AGenre)) {
        service->Supprimer(propre);
        continue;
      }
      // Held by a group: the group's right goes, its other rooms keep theirs.
      std::set<uint32_t> exclues(descendantes.begin(), descendantes.end());
      // The rooms that must not receive the right while the group's is shared out: this room, what
      // it holds, and the groups passed on the way up.
      exclues.insert(ANumeroSalle);
      for (const uint32_t ancetre : ancetres) {
        const uint32_t herite =
            precisions.PrecisionDroit(GPDS_Salle, ancetre, AGenrePour, detenteur, AGenre);
        // This group lacks the right but contains the room, so a copy given to it from higher up
        // would bring the right back to the room.
        if (herite == 0) {
          exclues.insert(ancetre);
          continue;
        }
        // Take a group G holding rooms A, B and subgroup H, with C and D in H, and the right on G.
        // Removing it from C passes H, which is excluded, then reaches G: A, B and D each get the
        // right of their own, and G's is deleted.
        for (const uint32_t salle : Descendantes(ancetre))
          if (!exclues.contains(salle))
            CreerPrecision(*service, precisions, salle, AGenre, AGenrePour, detenteur);
        // Deleted after the copies are made, and the walk stops at this nearest group that held
        // the right.
        service->Supprimer(herite);
        break;
      }
    }
    // Holders gaining the right. Those already in the current set are skipped, as they have it on
    // the room or through a group.
    for (const uint32_t detenteur : nouveaux) {
      if (actuels.contains(detenteur)) continue;
      // The room's right covers its rooms.
      std::vector<uint32_t> couvertes;
      // Rights the holder has on the rooms below are gathered first, then removed in a single
      // call.
      for (const uint32_t salle : descendantes)
        if (const uint32_t couverte =
                precisions.PrecisionDroit(GPDS_Salle, salle, AGenrePour, detenteur, AGenre))
          couvertes.push_back(couverte);
      if (!couvertes.empty()) service->SupprimerTableau(couvertes, OOT_ContinuerSiErreur);
      CreerPrecision(*service, precisions, ANumeroSalle, AGenre, AGenrePour, detenteur);
    }
    return {};
  });
}

// Each room's rights are read afresh in its turn, so a room sees what an earlier one in the list
// moved when both belong to the same group.
TRef<IResultat> TServiceSalle::ChangerPrecisionsDroitsTableau(
    const std::vector<uint32_t>& ATableauSalles, TypeGenrePrecisionDroit AGenre,
    TypeGenrePrecisionDroitPour AGenrePour, const std::vector<uint32_t>& ATableauPourChoisis,
    const std::vector<uint32_t>& ATableauPourInchanges, TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauSalles, AOption, TableSalles(Base()), [&](uint32_t ASalle) {
          ChangerPrecisionsDroits(ASalle, AGenre, AGenrePour, ATableauPourChoisis,
                                  ATableauPourInchanges);
        });
  });
}

// Takes a room out of the group links in both directions before it is deleted, without losing the
// grouping of the rooms it holds.
void TServiceSalle::DetacherDesGroupes(uint32_t ASalle) {
  TXiRelationSalles& liens = LiensDeSalles(Base());
  const TRef<IServiceRelationSalles> service = ServiceDe<IServiceRelationSalles>(*this);
  const std::vector<uint32_t> membres = liens.RelationsDeGroupe(
      ASalle, TXiRelationSalles::kSallesSimples | TXiRelationSalles::kSallesMultiples);
  if (!membres.empty()) {
    const uint32_t groupe = liens.GroupeDeSalle(ASalle);
    // Members move up to the room's own group when it has one, ranked after those already there:
    // with a highest priority of 4 they get 5, 6 and so on. Without such a group their links are
    // deleted and they stand alone.
    if (groupe != 0)
      service->RaccrochementGroupeTableau(membres, groupe, liens.PrioriteMaxDeGroupe(groupe),
                                          OOT_AnnulerSiErreur);
    else
      service->SupprimerTableau(membres, OOT_AnnulerSiErreur);
  }
  // The room's own links go last: removed earlier, GroupeDeSalle would no longer find the group
  // that the members move up to.
  const std::vector<uint32_t> propres = liens.RelationsDeSalle(ASalle);
  if (!propres.empty()) service->SupprimerTableau(propres, OOT_AnnulerSiErreur);
}

void TServiceSalle::RetirerDesCours(uint32_t ASalle, const std::vector<uint32_t>& ACoursASupprimer,
                                    const std::vector<uint32_t>& ASubstituts,
                                    const std::vector<uint32_t>& AHistoriques) {
  // Both objects must exist before the courses are touched. The weeks are put back by the explicit
  // Restaurer afterwards, while fairePlace lasts until the method ends.
  TLeveeVerrouSemaines semaines(Base());
  const TVerrouFairePlace fairePlace(Base());
  RetirerRessourceDeSesCours(*Base().Services(), Base(), TypeGenreRessource::Salle, ASalle,
                             ACoursASupprimer, ASubstituts, AHistoriques, {cAussiDomaineCloture},
                             {});
  semaines.Restaurer();
}

// Checks and analysis come before the transaction, so a refused room leaves the data as it was.
// Inside it, the steps use the lists of that single analysis.
void TServiceSalle::Supprimer(uint32_t ANumeroSalle,
                              TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                              TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
  TXiSalle& salles = TableSalles(Base());
  salles.VerifierArticleExiste(ANumeroSalle, false);
  VerifierArticleSupprimable(*this, salles, ANumeroSalle);
  const TResultatAnalyseSuppression analyse = AnalyserSuppressionPourService(
      Base(),
      AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionSalles,
                                 &AnalyserSuppressionSallesClassique),
      ANumeroSalle, kIgnoresSuppressionStandard, ADonneesBloquantesAForcer,
      AForcerSuppressionCoursDeStatut);
  if (!EstSupprimable(analyse, ANumeroSalle)) ModificationImpossible();
  EnTransaction([&]() -> TRef<IResultat> {
    // Comes before the room's record is deleted, as the links still lead to its members and its
    // group.
    DetacherDesGroupes(ANumeroSalle);
    if (const auto& conseils = analyse.Donnees[DSR_ConseilsSupprimes]; !conseils.empty())
      ServiceDe<IServiceConseilDeClasse>(*this)->SupprimerTableau(conseils, OOT_AnnulerSiErreur);
    RetirerDesCours(ANumeroSalle, analyse.Donnees[DSR_CoursNormauxSupprimes],
                    analyse.Donnees[DSR_CoursRemplacementSupprimes],
                    analyse.Donnees[DSR_CoursHistoriquesSupprimes]);
    ServiceDe<IServiceCahierDeTexte>(*this)->MAJDetachementSurSuppressionRessource(
        TypeGenreRessource::Salle, ANumeroSalle);
    SupprimerCeQuiNommeLaSalle(*this, ANumeroSalle);
    // The teachers who prefer this room are listed before any is changed, then their preference is
    // set to 0 in one call.
    TXiProfesseur& professeurs = TableDeBase<TXiProfesseur>(Base());
    std::vector<uint32_t> preferant;
    for (const uint32_t professeur : professeurs.ListeNumeros())
      if (professeurs.Donnees(professeur).NumeroSallePreferentielle == ANumeroSalle)
        preferant.push_back(professeur);
    if (!preferant.empty())
      ServiceDe<IServiceProfesseur>(*this)->ModifierSallePreferentielleTableau(preferant, 0,
                                                                               OOT_AnnulerSiErreur);
    // The record goes last because the steps above still work from the room's number and what
    // refers to it.
    salles.Supprimer(ANumeroSalle);
    return {};
  });
}

// Holds the substitutes' lock around the whole list instead of leaving it to each room's deletion,
// and returns the list's result once the lock is released.
TRef<IResultat> TServiceSalle::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSalles,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  const TRef<IServiceSubstitut> substituts = ServiceDe<IServiceSubstitut>(*this);
  substituts->VerrouillerMajAnnulationsPourFairePlace();
  TRef<IResultat> resultat;
  try {
    resultat =
        SupprimerTableauService(ATableauSalles, AOption, TableSalles(Base()), [&](uint32_t ASalle) {
          Supprimer(ASalle, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut);
        });
  } catch (...) {
    // The lock is released on this path too, since an exception would skip the release below; the
    // exception then goes on to the caller unchanged.
    substituts->DeverrouillerMajAnnulationsPourFairePlace();
    throw;
  }
  substituts->DeverrouillerMajAnnulationsPourFairePlace();
  return resultat;
}

TRef<IResultat> TServiceSalle::SupprimerToutes(
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  // Passing through SupprimerTableau gives the full deletion the same lock and the same checks on
  // each room.
  return SupprimerTableau(TableSalles(Base()).Salles(), ADonneesBloquantesAForcer,
                          AForcerSuppressionCoursDeStatut, AOption);
}

void TServiceSalle::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceSalle>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceSalle(), RuzBase(),
      {{"Salle", &TableSalles(Base())}, {"Site", TableDeBaseSiPresente<TXiSite>(Base())}});
  // The holder numbers of the rights verbs may belong to any of these four tables; the argument of
  // type TypeGenrePrecisionDroitPour tells which one applies.
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceSalle(), RuzBase(),
                                    "TypeGenrePrecisionDroitPour",
                                    {TableDeBaseSiPresente<TXiCopieGroupeUtilisateur>(Base()),
                                     TableDeBaseSiPresente<TXiCopieUtilisateur>(Base()),
                                     TableDeBaseSiPresente<TXiAutorisationProfesseur>(Base()),
                                     TableDeBaseSiPresente<TXiProfesseur>(Base())});
  DeclarerArticleService(description, "CreerSurModele", "ASalle", RuzBase(), &TableSalles(Base()));
}

}  // namespace calvane
