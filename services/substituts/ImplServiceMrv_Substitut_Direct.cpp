/*
 * Takes weeks away from substitutes, deletes them, and carries cancellations and links from one
 * course to another. TVerrouMaj holds a counter of the base: while it is up,
 * MettreAJourAnnulationsPourFairePlace only notes the weeks it is given, and the last release runs
 * the update for what was gathered. Link changes go through three helpers that use the link
 * service if it is registered and write to the table otherwise. DeclarerProxies registers the
 * service and ties its article numbers to the tables they refer to.
 */
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

// A failed release is reported to the caller when nothing else is wrong. During unwinding a second
// exception escaping from here would end the program, so a std::exception is swallowed and the
// first error goes on.
TSubstitutTmpLibere::~TSubstitutTmpLibere() noexcept(false) {
  if (std::uncaught_exceptions() > 0) {
    try {
      FFacade.LibererSubstitutTmp(FCours);
    } catch (const std::exception&) {
    }
    return;
  }
  FFacade.LibererSubstitutTmp(FCours);
}

// Both ways out bring the counter down by one, otherwise later updates would be noted and not run.
// Declared noexcept(false) because the normal way may run the whole update, which can throw.
TServiceSubstitutDirect::TVerrouMaj::~TVerrouMaj() noexcept(false) {
  if (std::uncaught_exceptions() > 0) {
    // The update would run on rows the failing operation is about to roll back.
    if (auto* compteurs = CompteursVerrouillagesMorvex(FService.Base()))
      compteurs->PourMajAnnulations().IncCompteur(-1, 0);
    return;
  }
  FService.DeverrouillerMajAnnulationsPourFairePlace();
}

TRef<IServiceSubstitut> TServiceSubstitutDirect::Facade() const {
  return ServiceDirectDeFacade<IServiceSubstitut>(ListeProxies());
}

TRef<IServiceAnnulationCours> TServiceSubstitutDirect::ServiceAnnulations() const {
  return ServiceDirectDeFacade<IServiceAnnulationCours>(ListeProxies());
}

TXiAnnulationCours& TServiceSubstitutDirect::Annulations() const {
  return TableDeBase<TXiAnnulationCours>(Base());
}

TXiRelationCoursSubstitut& TServiceSubstitutDirect::LiensSubstitution() const {
  return TableDeBase<TXiRelationCoursSubstitut>(Base());
}

// Gives 0 without grid parameters, which makes callers comparing a place with it refuse every
// place.
uint32_t TServiceSubstitutDirect::PlacesParSemaine() const {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  return grille ? grille->GetPlacesParSemaine() : 0;
}

uint32_t TServiceSubstitutDirect::PlacesParJour() const {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  return grille ? grille->GetPlacesParJour() : 0;
}

// Without configuration parameters no week counts as locked.
TypeDomaine TServiceSubstitutDirect::SemainesVerrouillees() const {
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(Base());
  return configuration ? configuration->GetDomaineVerrouSemaines() : TypeDomaine();
}

// Gives the weeks of ADomaine on which the course is cancelled, whatever the cause. The result is
// empty when there are none, but also when the base offers no such requests.
TypeDomaine TServiceSubstitutDirect::DomaineNonTenu(uint32_t ACours, const TypeDomaine& ADomaine) {
  auto* requetes = BaseMrv() ? BaseMrv()->Requetes<TRequetesSubstituts>() : nullptr;
  if (!requetes) return TypeDomaine();
  return requetes->DomaineAnnuleCours(ACours, ADomaine, kToutesCauses);
}

// Keeps one link for a pair of courses by widening the one found: a link on weeks 3 to 5 asked for
// 5 to 7 becomes 3 to 7. Empty weeks create nothing.
void TServiceSubstitutDirect::LierSubstitut(uint32_t ANormal, uint32_t ASubstitut,
                                            const TypeDomaine& ADomaine) {
  if (ADomaine.EstVide()) return;
  auto& liens = LiensSubstitution();
  if (const uint32_t lien = liens.RelationDeSubstitution(ANormal, ASubstitut)) {
    ModifierDomaineLien(lien, liens.Donnees(lien).Domaine + ADomaine);
    return;
  }
  CreerLien(ANormal, ASubstitut, ADomaine);
}

void TServiceSubstitutDirect::CreerLien(uint32_t ANormal, uint32_t ASubstitut,
                                        const TypeDomaine& ADomaine) {
  if (ListeProxies().ProxyRecense(IServiceRelationCoursSubstitut::IID)) {
    uint32_t cree = 0;
    ListeProxies().GetProxyParInterface<IServiceRelationCoursSubstitut>()->Creer(
        ANormal, ASubstitut, ADomaine, cree);
    return;
  }
  auto& liens = LiensSubstitution();
  TypeRelationCoursSubstitut ligne = liens.NouvelArticle();
  ligne.NumeroCoursNormal = ANormal;
  ligne.NumeroCoursSubstitut = ASubstitut;
  ligne.Domaine = ADomaine;
  liens.Creer(ligne);
}

// ADomaine is the full set of weeks the link must end with, not a change to apply. An unchanged
// set writes nothing.
void TServiceSubstitutDirect::ModifierDomaineLien(uint32_t ALien, const TypeDomaine& ADomaine) {
  auto& liens = LiensSubstitution();
  TypeRelationCoursSubstitut ligne = liens.Donnees(ALien);
  if (ligne.Domaine == ADomaine) return;
  if (ListeProxies().ProxyRecense(IServiceRelationCoursSubstitut::IID)) {
    // The service wants the difference in two parts, weeks to remove and weeks to add: going from
    // 3 to 6 to 5 to 8 passes 3 and 4, then 7 and 8.
    ListeProxies().GetProxyParInterface<IServiceRelationCoursSubstitut>()->ModifierDomaine(
        ALien, ligne.Domaine - ADomaine, ADomaine - ligne.Domaine);
    return;
  }
  // On the table path a link left without weeks is deleted, so no empty row stays behind.
  if (ADomaine.EstVide()) {
    liens.Supprimer(ALien);
    return;
  }
  ligne.Domaine = ADomaine;
  liens.Modifier(ALien, ligne);
}

void TServiceSubstitutDirect::SupprimerLien(uint32_t ALien) {
  if (ListeProxies().ProxyRecense(IServiceRelationCoursSubstitut::IID)) {
    ListeProxies().GetProxyParInterface<IServiceRelationCoursSubstitut>()->Supprimer(ALien);
    return;
  }
  LiensSubstitution().Supprimer(ALien);
}

// Calls nest: each one must be matched by one release, which TVerrouMaj sees to.
void TServiceSubstitutDirect::VerrouillerMajAnnulationsPourFairePlace() {
  if (auto* compteurs = CompteursVerrouillagesMorvex(Base()))
    compteurs->PourMajAnnulations().IncCompteur(1, 0);
}

// Only the release that brings the counter to zero runs the update: with two holders the first
// release leaves 1 and does nothing more. A call while nothing is held returns early, so the
// counter does not go below zero.
void TServiceSubstitutDirect::DeverrouillerMajAnnulationsPourFairePlace() {
  auto* compteurs = CompteursVerrouillagesMorvex(Base());
  if (!compteurs || !compteurs->PourMajAnnulations().EstVerrouille()) return;
  if (!compteurs->PourMajAnnulations().IncCompteur(-1, 0))
    MettreAJourAnnulationsPourFairePlace(compteurs->GetDomaineMajAnnulations());
}

// Checks each cacPourFairePlace cancellation again, week by week, and lifts it where no single
// course is in the way any more. While the counter is held it only adds ADomaine to the weeks
// awaiting the last release.
void TServiceSubstitutDirect::MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) {
  if (ADomaine.EstVide()) return;
  auto* compteurs = CompteursVerrouillagesMorvex(Base());
  if (compteurs && compteurs->PourMajAnnulations().EstVerrouille()) {
    compteurs->AjouterDomaineMajAnnulations(ADomaine);
    return;
  }
  TBaseXiMrv* base = BaseMrv();
  if (!base) return;
  EnTransactionCours([&] {
    TAnalyseurSuperposition analyseur(*base, TypeDateEffet{}, cAnalyseAvecSubstitutsZavAnnuel,
                                      cAnnulationsModeIgnorer);
    const TRef<IServiceAnnulationCoursDirect> direct =
        ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies());
    std::vector<uint32_t> orphelines;
    for (uint32_t annulation : Annulations().AnnulationsDeGenre(cacPourFairePlace)) {
      // A copy is needed: the row in the table is emptied for a while below, and this holds what
      // must be put back.
      const TypeAnnulationCours ligne = Annulations().Donnees(annulation);
      if (!Cours().ArticleExiste(ligne.NumeroCours)) {
        orphelines.push_back(annulation);
        continue;
      }
      const TypeCours cours = Cours().Donnees(ligne.NumeroCours);
      const uint32_t place = Cours().PlaceReelle(cours);
      TypeDomaine bloquees;
      // A week is worth testing only if the course runs on it, the caller asks for it and the row
      // cancels it. For a course on 1 to 20, a request for 12 to 30 and a row on 10 to 14, that
      // leaves 12 to 14.
      const TypeDomaine examinees = cours.DomaineCours * ADomaine * ligne.DomaineAnnulation;
      {
        // The analyser takes the weeks a course is not held off its study: the row's own weeks
        // are hidden meanwhile, so that what made the room is seen again.
        struct TAnnulationMasquee {
          TXiAnnulationCours& Table;
          uint32_t Numero;
          TypeAnnulationCours Ligne;
          TAnnulationMasquee(TXiAnnulationCours& ATable, uint32_t ANumero,
                             const TypeAnnulationCours& ALigne)
              : Table(ATable), Numero(ANumero), Ligne(ALigne) {
            TypeAnnulationCours vide = Ligne;
            vide.DomaineAnnulation = TypeDomaine();
            Table.TCustomXi::Modifier(Numero, &vide);
          }
          // Restores the row on every way out of the block, an exception from the analyser
          // included. The block has to close before ModifierDomaine below, which must work on the
          // real weeks and not on the emptied row.
          ~TAnnulationMasquee() { Table.TCustomXi::Modifier(Numero, &Ligne); }
          TAnnulationMasquee(const TAnnulationMasquee&) = delete;
          TAnnulationMasquee& operator=(const TAnnulationMasquee&) = delete;
        } masque(Annulations(), annulation, ligne);
        // Each week is asked about alone because the analyser answers for the whole set it is
        // given, and the weeks may differ.
        for (int32_t semaine = 1; semaine <= 52; ++semaine) {
          if (!examinees.Contient(semaine)) continue;
          TypeDomaine uneSemaine;
          uneSemaine.AjouterSemaine(semaine);
          const TypeObstaclesSuperposition obstacles = analyseur.ChercherGenants(
              ligne.NumeroCours, CreerPlaceEtDuree(place, cours.Duree, cours.Periode, uneSemaine),
              {rasGenantsCollectifs});
          // A week stays cancelled only if single courses block it and no collective obstacle is
          // reported; a collective one makes the week count as not blocked.
          if (!obstacles.Contient(rasGenantsCollectifs) &&
              !analyseur.GetListeGenantsSimples().empty())
            bloquees.AjouterSemaine(semaine);
        }
      }
      // Weeks outside ADomaine are left as they are. For a row on 10 to 14 with ADomaine 12 and 13
      // and only 12 still blocked, the call gets 12 and 13 to take out and 12 to put back, so 13
      // alone is lifted. If all of them are blocked nothing is written.
      const TypeDomaine concernees = ADomaine * ligne.DomaineAnnulation;
      if (!(concernees <= bloquees)) direct->ModifierDomaine(annulation, concernees, bloquees);
    }
    // Rows whose course is gone are deleted after the loop, each tested again in case it has
    // disappeared since it was noted.
    for (uint32_t annulation : orphelines)
      if (Annulations().ArticleExiste(annulation)) direct->Supprimer(annulation);
  });
}

// Returns the weeks really taken from a substitute that remains. The result is empty when nothing
// could be taken and also when the whole substitute was deleted, so a caller cannot tell these two
// apart by it.
TypeDomaine TServiceSubstitutDirect::EnleverDomaineSubstitut(uint32_t ANoSubstitut,
                                                             const TypeDomaine& ADomaine,
                                                             uint32_t ADeposePar,
                                                             TypeForcageSubstitut AForcer) {
  // Locked weeks are left out silently unless the forcing covers them: asking for 5 to 8 with 6
  // locked takes 5, 7 and 8.
  const TypeDomaine aPrendre =
      AForcer == cForcerSemainesMemeVerrouillees ? ADomaine : ADomaine - SemainesVerrouillees();
  if (aPrendre.EstVide()) return TypeDomaine();
  TypeCours substitut;
  LireCours(ANoSubstitut, substitut);
  // Historical courses are accepted here along with substitutes; other statuses are refused.
  if (!EstStatutSubstitut(substitut.StatutCours) && substitut.StatutCours != EnseignementHistorique)
    throw EArgumentInvalide("Seulement accepté sur substitut");
  // For a substitute on 5 to 8 and weeks 7 to 10 to take, 5 and 6 remain and the caller is told 7
  // and 8.
  const TypeDomaine reste = substitut.DomaineCours - aPrendre;
  if (reste.EstVide()) {
    SupprimerSubstitut(ANoSubstitut, ADeposePar, false);
    return TypeDomaine();
  }
  return EnTransactionCours([&] {
    TVerrouMaj verrou(*this);
    auto& liens = LiensSubstitution();
    const std::vector<uint32_t> relations = liens.RelationsDeCoursSubstitut(ANoSubstitut);
    TypeDomaine lies;
    for (uint32_t relation : relations) lies = lies + liens.Donnees(relation).Domaine;
    // The links are cut down only when together they cover exactly the weeks of the substitute, or
    // none at all. Links on a different set of weeks are left alone.
    if (lies.EstVide() || lies == substitut.DomaineCours)
      for (uint32_t relation : relations) {
        ModifierDomaineLien(relation, liens.Donnees(relation).Domaine * reste);
      }
    ModifierDomaineSubstitut(ANoSubstitut, reste);
    // The lock is held here, so with counters in the base this only notes the weeks, and the check
    // runs on release, once links and course have their new weeks.
    MettreAJourAnnulationsPourFairePlace(aPrendre);
    return substitut.DomaineCours - reste;
  });
}

// Opens no transaction of its own around its steps. The course is read before it is deleted
// because its weeks are still needed for the final update.
void TServiceSubstitutDirect::SupprimerSubstitut(uint32_t ASubstitut, uint32_t /*ADeposePar*/,
                                                 bool APourCompactage) {
  TVerrouMaj verrou(*this);
  TypeCours substitut;
  LireCours(ASubstitut, substitut);
  // Its links go first: this server has no service of the links to end them with the course.
  auto& liens = LiensSubstitution();
  for (uint32_t lien : liens.RelationsDeCoursSubstitut(ASubstitut)) SupprimerLien(lien);
  TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles};
  if (APourCompactage) options.Inclure(cPourCompactage);
  ServiceDirectDeFacade<IServiceCours>(ListeProxies())
      ->Supprimer(TypeDateEffet{}, ASubstitut, options);
  MettreAJourAnnulationsPourFairePlace(substitut.DomaineCours);
}

// Carries the cancellations of the given weeks to ACible, and takes them off ASource unless ACopie
// is set. A row on 10 to 14 with ADomaine 13 to 20 gives the target 13 and 14.
void TServiceSubstitutDirect::TransfererAnnulations(uint32_t ASource, uint32_t ACible,
                                                    const TypeDomaine& ADomaine, bool ACopie) {
  const TRef<IServiceAnnulationCoursDirect> direct =
      ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies());
  for (uint32_t annulation : Annulations().AnnulationsDeCours(ASource)) {
    // The list was made before the loop, and a change to one row may have removed another since.
    if (!Annulations().ArticleExiste(annulation)) continue;
    const TypeAnnulationCours ligne = Annulations().Donnees(annulation);
    const TypeDomaine semaines = ligne.DomaineAnnulation * ADomaine;
    if (semaines.EstVide()) continue;
    if (!ACopie) direct->ModifierDomaine(annulation, ADomaine, TypeDomaine());
    // Absences cancel the target again from their own rows.
    if (ligne.GenreCauseAnnulation != cacAbsence)
      ServiceAnnulations()->AjouterPourLeCours(ACible, ligne.GenreCauseAnnulation,
                                               ligne.NumeroCauseAnnulation, semaines);
  }
}

// Does for the links of a replaced course what TransfererAnnulations does for its cancellations.
// LierSubstitut merges the weeks if the target is already linked to the same substitute.
void TServiceSubstitutDirect::TransfererSubstitutions(uint32_t ASource, uint32_t ACible,
                                                      const TypeDomaine& ADomaine, bool ACopie) {
  auto& liens = LiensSubstitution();
  const bool cibleHistorique = Cours().Donnees(ACible).StatutCours == EnseignementHistorique;
  for (uint32_t lien : liens.RelationsDeCoursNormal(ASource)) {
    if (!liens.ArticleExiste(lien)) continue;
    const TypeRelationCoursSubstitut ligne = liens.Donnees(lien);
    const TypeDomaine semaines = ligne.Domaine * ADomaine;
    if (semaines.EstVide()) continue;
    // A historical course does not become the replaced course of another historical one; such a
    // link stays whole on the source, even when moving.
    if (cibleHistorique && Cours().ArticleExiste(ligne.NumeroCoursSubstitut) &&
        Cours().Donnees(ligne.NumeroCoursSubstitut).StatutCours == EnseignementHistorique)
      continue;
    if (!ACopie) ModifierDomaineLien(lien, ligne.Domaine - ADomaine);
    LierSubstitut(ACible, ligne.NumeroCoursSubstitut, semaines);
  }
}

// Checks that the mode fits the two courses, builds the pairs to treat, then transfers them all in
// one transaction. The mode also decides whether the source keeps its cancellations and links.
void TServiceSubstitutDirect::TransfererAmenagementsCours(
    uint32_t ADepuisCours, uint32_t AVersCours, const TypeDomaine& ADomaine,
    TypeTransfertAmenagements AModeTransfert) {
  TypeCours source, cible;
  LireCours(ADepuisCours, source);
  LireCours(AVersCours, cible);
  switch (AModeTransfert) {
    case cTransfertFractionnementCompactage:
      if (source.Parente != cible.Parente)
        throw EArgumentInvalide("Transfert mode std entre cours de parentés différentes");
      break;
    case cTransfertPereVers1erFils:
      if (source.Parente != CoursPere || cible.Parente != CoursFils)
        throw EArgumentInvalide("TransfererAmenagementsCours : mode incompatible avec parentés");
      break;
    case cTransfertCopie1erFilsVersFreres:
      if (source.Parente != CoursFils || cible.Parente != CoursFils)
        throw EArgumentInvalide("Transfert mode fils entre cours non fils");
      break;
    case cTransfertHistorisation:
      if (cible.StatutCours != EnseignementHistorique)
        throw EArgumentInvalide("Transfert mode historisation vers cours non historique");
      break;
    case cTransfertsFilsVersPere:
      if (source.Parente != CoursFils || cible.Parente != CoursPere)
        throw EArgumentInvalide("TransfererAmenagementsCours : mode incompatible avec parentés");
      break;
  }
  // In these two modes the source keeps its rows and the target gets copies; in the others the
  // weeks leave the source.
  const bool copie = AModeTransfert == cTransfertCopie1erFilsVersFreres ||
                     AModeTransfert == cTransfertsFilsVersPere;
  std::vector<std::pair<uint32_t, uint32_t>> paires{{ADepuisCours, AVersCours}};
  // For a parent course the children are treated in its place, and the pair of parents is dropped.
  // In the mode towards the first child the given pair stands, since the target is already a
  // child.
  if (source.Parente == CoursPere && AModeTransfert != cTransfertPereVers1erFils) {
    paires.clear();
    auto premierProf = [&](uint32_t ACours) {
      const std::vector<uint32_t> profs = Relations().NumerosDeCoursEtGenre(ACours, Professeur);
      // Children are matched by the resource number of their first teacher. Those without a
      // teacher give 0 and so match each other; a child without a counterpart is left out of the
      // transfer.
      return profs.empty() ? 0u : Relations().Donnees(profs.front()).NumeroRessource;
    };
    for (uint32_t filsSource : Cours().NumerosCoursFils(ADepuisCours))
      for (uint32_t filsCible : Cours().NumerosCoursFils(AVersCours))
        if (premierProf(filsSource) == premierProf(filsCible))
          paires.emplace_back(filsSource, filsCible);
  }
  EnTransactionCours([&] {
    // Cancellations of all the pairs go over before the first link is touched.
    for (const auto& [de, vers] : paires) TransfererAnnulations(de, vers, ADomaine, copie);
    for (const auto& [de, vers] : paires) {
      TransfererSubstitutions(de, vers, ADomaine, copie);
      // A split or a history copy takes the entries of its weeks along, and a history copy
      // its memos too.
      if (AModeTransfert == cTransfertFractionnementCompactage ||
          AModeTransfert == cTransfertHistorisation)
        TransfererMemosEtCahiersDeTexte(de, vers, AModeTransfert == cTransfertHistorisation,
                                        ADomaine);
    }
  });
}

// Registers the interface, then tells its description which table each article number belongs to.
// Numbers with a fixed table are declared by name; those whose table depends on a genre or a cause
// parameter come after.
void TServiceSubstitutDirect::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceSubstitutDirect>(false, -1);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceSubstitutDirect(), RuzBase(),
      {{"Cours", &Cours()},
       {"AnnulationCours", &Annulations()},
       {"Matiere", TableDeBaseSiPresente<TXiMatiere>(base)},
       {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(base)},
       {"Groupe", TableDeBaseSiPresente<TXiGroupe>(base)},
       {"Classe", TableDeBaseSiPresente<TXiClasse>(base)},
       {"PartieDeClasse", TableDeBaseSiPresente<TXiPartieDeClasse>(base)},
       {"Salle", TableDeBaseSiPresente<TXiSalle>(base)},
       {"Site", TableDeBaseSiPresente<TXiSite>(base)},
       {"Ponderation", TableDeBaseSiPresente<TXiPonderation>(base)},
       {"Modalite", TableDeBaseSiPresente<TXiModalite>(base)},
       {"AbsenceRessource", TableDeBaseSiPresente<TXiAbsenceRessource>(base)},
       {"SessionConseil", TableDeBaseSiPresente<TXiSessionConseil>(base)},
       {"GroupeUtilisateur", TableDeBaseSiPresente<TXiCopieGroupeUtilisateur>(base)},
       {"Utilisateur", TableDeBaseSiPresente<TXiCopieUtilisateur>(base)},
       {"ProfilProfesseur", TableDeBaseSiPresente<TXiAutorisationProfesseur>(base)}});
  // Tables by resource genre come from TBaseXiMrv, so with another kind of base only the named
  // tables above are declared.
  auto* mrv = dynamic_cast<TBaseXiMrv*>(&base);
  if (mrv == nullptr) return;
  std::vector<const TXiClientServeur_*> ressources;
  // The tables are stored in the order of the genre values, Professeur and Salle included.
  // Skipping one would shift those after it onto the wrong genre.
  for (int64_t genre = Professeur; genre <= Salle; ++genre)
    ressources.push_back(mrv->TableDeGenreRessource(genre));
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceSubstitutDirect(), RuzBase(),
                                    "TypeGenreRessource", ressources);
  // Only an absence cause names a row.
  std::vector<const TXiClientServeur_*> causes(cacCalvaneSuperposition + 1, nullptr);
  causes[cacAbsence] = TableDeBaseSiPresente<TXiAbsenceRessource>(base);
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceSubstitutDirect(), RuzBase(),
                                    "TypeCauseAnnulationCours", causes);
}

}  // namespace calvane
