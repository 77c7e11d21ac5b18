// Groups that become one: a group's courses are given to another group over weeks before it
// goes, and a group's teaching services are handed to another group, keeping the grades of the
// pupils the other group does not hold.

#include <algorithm>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ServiceMrv_GestionParties.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tables/notation/ServiceService.h"

namespace calvane {

namespace {

// For the course services that report a refusal by their return value: turning it into an
// exception makes the surrounding transaction undo what was done.
[[noreturn]] void RefuserModification() {
  throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationElementImpossible>()));
}

// A service holds grading content: assessments, evaluations or appraisals, its own or its
// sub-services'.
bool ServiceAvecContenu(TBaseXi& ABase, uint32_t AService) {
  // The sub-services are listed and the service itself is added, so a single assessment in one
  // sub-service is enough to answer true.
  std::vector<uint32_t> famille = TableDeBase<TXiService>(ABase).ListerSousServices(AService);
  famille.push_back(AService);
  // A table the base lacks counts as holding nothing.
  auto* devoirs = TableDeBaseSiPresente<TXiDevoir>(ABase);
  auto* evaluations = TableDeBaseSiPresente<TXiEvaluation>(ABase);
  auto* appreciations = TableDeBaseSiPresente<TXiAppreciation>(ABase);
  auto* annuelles = TableDeBaseSiPresente<TXiAppreciationAnnuelle>(ABase);
  for (const uint32_t membre : famille)
    if ((devoirs && !devoirs->ListerDevoirsDuService(membre).empty()) ||
        (evaluations && !evaluations->ListerEvaluationsDuService(membre).empty()) ||
        (appreciations && !appreciations->ListerAppreciationsDuService(membre).empty()) ||
        (annuelles && !annuelles->ListerParService(membre).empty()))
      return true;
  return false;
}

// The parts met by a course within the weeks: those of its siblings for a child, those of the
// placed courses at its time for a placed course.
std::vector<uint32_t> PartiesRencontrees(TBaseXi& ABase, uint32_t ACours,
                                         const TypeDomaine& ADomaine) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  const TypeCours article = cours.Donnees(ACours);
  // The product keeps the weeks common to both: a course in weeks 1 to 10 asked about for weeks 8
  // to 20 is compared over 8 to 10. If none is common, a placed course meets nobody.
  const TypeDomaine semaines = article.DomaineCours * ADomaine;
  std::vector<uint32_t> voisins;
  // Siblings are taken whatever their time, because no place is compared for a child. A course
  // that is neither a child nor placed has no neighbour, and the result is empty.
  if (article.Parente == CoursFils) {
    voisins = cours.CoursFreres(ACours);
  } else if (article.EstPlace() && !semaines.EstVide()) {
    // The end is excluded. A course that starts at 10 and lasts 4 ends at 14: a neighbour starting
    // at 13 meets it, one starting at 14 does not.
    const int64_t debut = cours.PlaceReelle(article), fin = debut + article.Duree;
    for (const uint32_t autre : cours.ListeNumeros()) {
      if (autre == ACours) continue;
      const TypeCours& voisin = cours.Donnees(autre);
      // Parent courses and class councils are never neighbours, even at the same time.
      if (!voisin.EstPlace() || voisin.StatutCours == ConseilDeClasse ||
          voisin.Parente == CoursPere || voisin.DomaineCours.EstDisjoint(semaines))
        continue;
      const int64_t debutVoisin = cours.PlaceReelle(voisin), finVoisin = debutVoisin + voisin.Duree;
      // SemaineAB goes with any period. Two other periods must be equal, so courses held in
      // alternate weeks at the same hour do not meet.
      const bool compatible = article.Periode == SemaineAB || voisin.Periode == SemaineAB ||
                              article.Periode == voisin.Periode;
      if (debut < finVoisin && debutVoisin < fin && compatible) voisins.push_back(autre);
    }
  }
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  std::vector<uint32_t> parties;
  for (const uint32_t voisin : voisins)
    for (const uint32_t relation : relations.NumerosDeCours(voisin)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      // The weeks tested are those of the part's own link, since a part may attend a course for
      // some weeks only. A part found through several neighbours is kept once.
      if (lien.GenreRessource == PartieDivision && !lien.DomaineRelation.EstDisjoint(ADomaine) &&
          std::find(parties.begin(), parties.end(), lien.NumeroRessource) == parties.end())
        parties.push_back(lien.NumeroRessource);
    }
  return parties;
}

// Each part the courses meet loses its optional links with the parts of the group.
void DelierPartiesRencontrees(TBaseXi& ABase, IServiceGestionParties& AParties, uint32_t AGroupe,
                              const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine) {
  auto* liens = TableDeBaseSiPresente<TXiRelationPartiesDeClasse>(ABase);
  // Without a link table there is no link to take away.
  if (!liens) return;
  const std::vector<uint32_t> composantes =
      TableDeBase<TXiRelationGroupeComposante>(ABase).PartiesDeGroupe(AGroupe);
  for (const uint32_t numero : ACours)
    for (const uint32_t partie : PartiesRencontrees(ABase, numero, ADomaine))
      for (const uint32_t composante : composantes) {
        // The group's own parts can be met in a neighbouring course, and a part is not untied from
        // itself.
        if (composante == partie) continue;
        // The link is looked up afresh for each pair, and 0 means there is none. A pair already
        // untied for an earlier course is therefore passed over. Compulsory links are left in
        // place.
        const uint32_t lien = liens->LienDeParties(composante, partie);
        if (lien != 0 && !liens->Donnees(lien).Obligatoire)
          AParties.DelierLesParties(composante, partie);
      }
}

}  // namespace

// Group 1 stays and group 2 goes. The courses are first sorted, then the links that would get in
// the way are untied, then the resource is replaced, and the deletion comes last. A refusal at any
// step undoes the whole.
void TServiceGroupe::Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2,
                                const TypeDomaine& ADomaine, bool ASupprimerLiens) {
  Groupes().VerifierArticleExiste(ANumeroGroupe1, true);
  Groupes().VerifierArticleExiste(ANumeroGroupe2, true);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& cours = TableDeBase<TXiCours>(Base());
    auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
    // Two lists, because normal courses and the others are changed through different services.
    // Both are complete before the first change, which would alter the relations being walked.
    std::vector<uint32_t> normaux, substituts;
    for (const uint32_t relation : relations.NumerosDeRessource(Groupe, ANumeroGroupe2)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      // A link outside the weeks asked for does not bring its course in.
      if (!cours.ArticleExiste(lien.NumeroCours) || lien.DomaineRelation.EstDisjoint(ADomaine))
        continue;
      const TypeCours& ligne = cours.Donnees(lien.NumeroCours);
      // Councils and parent courses are not handed over; a parent's children are judged on their
      // own links.
      if (ligne.StatutCours == ConseilDeClasse || ligne.Parente == CoursPere) continue;
      std::vector<uint32_t>& liste = ligne.StatutCours == EnseignementNormal ? normaux : substituts;
      // Group 2 may have several links with one course. If it attends course 30 in weeks 1 to 5
      // and again in 10 to 15, the course is still listed once.
      if (std::find(liste.begin(), liste.end(), lien.NumeroCours) == liste.end())
        liste.push_back(lien.NumeroCours);
    }
    // The courses' neighbours must not hold a part optionally linked to one of G1's parts.
    if (ASupprimerLiens && !(normaux.empty() && substituts.empty())) {
      const TRef<IServiceGestionParties> parties = ServiceDe<IServiceGestionParties>(*this);
      // Held to the end of this block only, so it is released before the resources are replaced.
      const TVerrouFairePlace fairePlace(Base());
      DelierPartiesRencontrees(Base(), *parties, ANumeroGroupe1, normaux, ADomaine);
      DelierPartiesRencontrees(Base(), *parties, ANumeroGroupe1, substituts, ADomaine);
    }
    TypeDateEffet toutesDates;
    toutesDates.InitAnnuel(true);
    // An empty return means the change was made; anything in it is a refusal. Group 2 is the
    // resource taken out and group 1 the one put in, for all the normal courses in one call.
    if (!normaux.empty() &&
        !ServiceDe<IServiceCours>(*this)
             ->ModifierRessources(toutesDates, normaux, Groupe, {ANumeroGroupe2}, {ANumeroGroupe1},
                                  ADomaine, TypeOptionsModifRessource{cSansAjouterAuPere})
             .empty())
      RefuserModification();
    // These go one at a time, each with the place read from its row at that moment. Here a return
    // of 0 is the refusal, and the exception also undoes the courses already handed over.
    if (!substituts.empty()) {
      const TRef<IServiceSubstitut> service = ServiceDe<IServiceSubstitut>(*this);
      for (const uint32_t substitut : substituts)
        if (service->ModifierRessourceSubstitut(
                substitut, Groupe, ANumeroGroupe2, ANumeroGroupe1, 0, ADomaine, ADomaine,
                cours.Donnees(substitut).Place, 0, cForcerNon, {}) == 0)
          RefuserModification();
    }
    // Nothing is forced, so data that block the deletion of group 2 also cancel the handover.
    // Courses it still holds outside ADomaine are left by the deletion itself.
    Supprimer(ANumeroGroupe2, {}, {});
    return {};
  });
}

void TServiceGroupe::IdentifierGroupesPourNotation(uint32_t ANumeroGroupeSrce,
                                                   uint32_t ANumeroGroupeDest) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto* table = TableDeBaseSiPresente<TXiService>(Base());
    // The grading requests and service are needed only if the source group has a service, so a
    // group without one never fails for want of them.
    if (table && !table->ListerServicesDeGroupe(ANumeroGroupeSrce, false).empty()) {
      const TRef<IServiceService> services = ServiceDe<IServiceService>(*this);
      auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesServiceNotation>();
      if (!requetes)
        throw EOperationNonApplicable("Requêtes des services de notation non disponibles");
      for (const uint32_t service : table->ListerServicesDeGroupe(ANumeroGroupeSrce, false)) {
        // The list was made before the loop and the loop deletes services, so each number is
        // tested again.
        if (!table->ArticleExiste(service)) continue;
        // A copy, because the table gains, loses and changes rows further down.
        const TypeService source = table->Donnees(service);
        uint32_t cible = 0;
        // The first service with the same subject and teacher wins, sub-subjects apart. The list
        // is read anew each turn, so a service moved just before can be found. If services 20 and
        // 21 share subject and teacher and the destination has neither, 20 moves there and then
        // becomes the target of 21.
        for (const uint32_t candidat : table->ListerServicesDeGroupe(ANumeroGroupeDest, false)) {
          const TypeService& ligne = table->Donnees(candidat);
          if (ligne.GenreService != GS_SousMatiere && ligne.NumeroMatiere == source.NumeroMatiere &&
              ligne.NumeroProfesseur == source.NumeroProfesseur) {
            cible = candidat;
            break;
          }
        }
        // Four outcomes follow. Pupils outside the destination: the content is copied and the
        // source service stays. An empty target: it is replaced by the source service. A target
        // with content: the content is copied into it. No target: the source service changes
        // group.
        if (requetes->ExisteDonneeDEleveHorsGroupe(service, ANumeroGroupeDest)) {
          // The grades of pupils the destination does not hold stay where they are.
          if (cible == 0) {
            TypeService copie = source;
            // Cleared so that the new row does not carry the identity of the service it is copied
            // from. Creer then puts the new number in cible.
            copie.Ident = 0;
            copie.NumeroGroupe = ANumeroGroupeDest;
            services->Creer(copie, {}, cible);
          }
          services->DupliquerContenuServiceNumeroDansServiceNumero(service, cible);
        } else if (cible != 0 && !ServiceAvecContenu(Base(), cible)) {
          try {
            // The empty target goes first, so that the destination does not hold two services for
            // the same subject and teacher.
            services->Supprimer(cible, false);
            services->ModifierGroupeDeServiceEnGroupeNumero(service, ANumeroGroupeDest);
          } catch (const std::exception&) {
            // The empty service stays; this service keeps its group.
          }
        } else if (cible != 0) {
          services->DupliquerContenuServiceNumeroDansServiceNumero(service, cible);
        } else {
          services->ModifierGroupeDeServiceEnGroupeNumero(service, ANumeroGroupeDest);
        }
      }
    }
    // The source group gives up its name only when it has no service left, so after a copy, which
    // leaves the source service in place, it stays.
    if (!table || table->ListerServicesDeGroupe(ANumeroGroupeSrce, true).empty()) {
      try {
        // This call throws for a group that is not an old one, among other refusals. Catching it
        // here keeps the grading changes, which the transaction would otherwise undo.
        SupprimerLeNomDeLAncienGroupe(ANumeroGroupeSrce, {});
      } catch (const std::exception&) {
        // A group that cannot go by its name stays, without services.
      }
    }
    return {};
  });
}

}  // namespace calvane
