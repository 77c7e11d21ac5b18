// The deletions of groups: the blocking data refuse before anything changes; then, in one
// transaction, the group leaves its courses (or, for a deletion of its name only, its courses
// keep its components) and what refers to it goes, before its row.

#include <algorithm>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/AuxServiceMrv_RessourceCours.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/interfaces/stages/ServiceRelationSessionDeStageRessource.h"
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ServiceMrv_RelationGroupeComposante.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"
#include "services/substituts/VerrouFairePlace.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {

namespace {

template <class T>
T* Table(TBaseXi& ABase) {
  // Null when the base lacks the table.
  return TableDeBaseSiPresente<T>(ABase);
}

template <class T, class F>
std::vector<uint32_t> LignesSi(TBaseXi& ABase, F&& ALignes) {
  // A missing table gives an empty list, and SupprimerGroupe passes over a step without rows.
  T* table = Table<T>(ABase);
  return table ? ALignes(*table) : std::vector<uint32_t>{};
}

// What points to a deleted group once it is out of its courses, in this order, before its row
// goes.
const TEtapeCascade kEtapesSuppressionGroupe[] = {
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       // Each step pairs a function that lists the rows with one that handles them. The second is
       // called only with a list that is not empty.
       return LignesSi<TXiRelationGroupeComposante>(
           ABase, [&](auto& ATable) { return ATable.RelationsDeGroupe(AGroupe); });
     },
     SupprimerEnTableau<IServiceRelationGroupeComposante>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       return LignesSi<TXiRelationFamille>(
           ABase, [&](auto& ATable) { return ATable.NumerosDElement(AGroupe, FAM_Groupe); });
     },
     SupprimerEnTableau<IServiceRelationFamille>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       // The constant for a group changes with the table: GroupeEx here and for the resource
       // changes, GroupeZav for the correspondences, FAM_Groupe for the families. With the wrong
       // one, the rows of the group would not be found.
       return LignesSi<TXiPublication>(
           ABase, [&](auto& ATable) { return ATable.PublicationsDeRessource(AGroupe, GroupeEx); });
     },
     SupprimerEnTableau<IServicePublication>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       return LignesSi<TXiInternetRelationActualitePublic>(ABase, [&](auto& ATable) {
         return ATable.RelationsDePublic(AGroupe, InternetPublic_Groupe);
       });
     },
     SupprimerEnTableau<IServiceInternetRelationActualitePublic>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       return LignesSi<TXiInternetRelationEvenementPublic>(ABase, [&](auto& ATable) {
         return ATable.RelationsDePublic(AGroupe, InternetPublic_Groupe);
       });
     },
     SupprimerEnTableau<IServiceInternetRelationEvenementPublic>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       // Services still attached at this point are deleted, which is why
       // SupprimerLeNomDeLAncienGroupe hands them to the current group beforehand.
       return LignesSi<TXiService>(
           ABase, [&](auto& ATable) { return ATable.ListerServicesDeGroupe(AGroupe, false); });
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AServices) {
       // The group is going already: its services may not take it with them.
       ServiceDe<IServiceService>(AService)->SupprimerTableau(AServices, false,
                                                              OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       return LignesSi<TXiEvaluation>(
           ABase, [&](auto& ATable) { return ATable.ListerEvaluationsDuGroupe(AGroupe); });
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AEvaluations) {
       // An evaluation that cannot go does not stop the others, while a failure among the services
       // above cancels their whole array.
       ServiceDe<IServiceEvaluation>(AService)->SupprimerTableau(AEvaluations,
                                                                 OOT_ContinuerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       return LignesSi<TXiRelationPersonnelRessource>(ABase, [&](auto& ATable) {
         return ATable.RelationsDeRessource(AGroupe, TypeGenreRessource::Groupe);
       });
     },
     SupprimerEnTableau<IServiceRelationPersonnelRessource>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       // Correspondences are looked up by the Ident stored in the group's row, not by its number.
       // The row must therefore still exist when this step runs.
       const uint32_t ident = TableDeBase<TXiGroupe>(ABase).Donnees(AGroupe).Ident;
       return LignesSi<TXiCorrespondance>(ABase, [&](auto& ATable) {
         return ATable.CorrespondancesDeRessource(GroupeZav, ident);
       });
     },
     SupprimerEnTableau<IServiceCorrespondance>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       return LignesSi<TXiRelationSessionDeStageRessource>(ABase, [&](auto& ATable) {
         return ATable.RelationsDeRessource(TypeGenreRessource::Groupe, AGroupe);
       });
     },
     SupprimerEnTableau<IServiceRelationSessionDeStageRessource>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       return LignesSi<TXiModificationRessource>(
           ABase, [&](auto& ATable) { return ATable.ModificationsDeRessource(AGroupe, GroupeEx); });
     },
     SupprimerEnTableau<IServiceModificationRessource>},
    {[](TBaseXi& ABase, uint32_t AGroupe) {
       return LignesSi<TXiRelationIManuelRessource>(ABase, [&](auto& ATable) {
         return ATable.NumerosDeRessource(AGroupe, TypeGenreRessource::Groupe);
       });
     },
     // The digital-textbook links have no service of their own.
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       auto& liens = TableDeBase<TXiRelationIManuelRessource>(AService.Base());
       for (const uint32_t lien : ALiens) liens.Supprimer(lien);
     }},
};

// The name without an ending made of "_" and a valid date dd/mm/yyyy; empty when it has none.
std::string NomSansDate(const std::string& ANom) {
  // One "_", two digits, "/", two digits, "/", four digits: 1 + 2 + 1 + 2 + 1 + 4 = 11.
  constexpr size_t kLongueurFin = 11;
  // A name of 11 characters or fewer would have nothing left in front of the date. The test also
  // keeps the subtraction below from going under zero.
  if (ANom.size() <= kLongueurFin) return {};
  const std::string fin = ANom.substr(ANom.size() - kLongueurFin);
  if (fin[0] != '_' || fin[3] != '/' || fin[6] != '/') return {};
  // With digits alone at these places, std::stoi cannot throw and no sign or space gets through.
  // The day is at 1 and 2, the month at 4 and 5, the year at 7 to 10.
  for (const size_t position : {1, 2, 4, 5, 7, 8, 9, 10})
    if (fin[position] < '0' || fin[position] > '9') return {};
  const int32_t jour = std::stoi(fin.substr(1, 2)), mois = std::stoi(fin.substr(4, 2)),
                annee = std::stoi(fin.substr(7, 4));
  // The month is bounded before it is used as an index into kJours.
  if (annee < 1 || mois < 1 || mois > 12 || jour < 1) return {};
  const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
  constexpr int32_t kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // February gets one day more in a leap year. The year 1900 divides by 4 and by 100 but not by
  // 400, so its limit is 28; for 2000 it is 29.
  if (jour > kJours[mois - 1] + (mois == 2 && bissextile ? 1 : 0)) return {};
  return ANom.substr(0, ANom.size() - kLongueurFin);
}

}  // namespace

// Finds the group that took over from a dated one, by looking for the same name without its date.
// The answer 0 means there is none.
uint32_t TServiceGroupe::GroupeCourant(uint32_t AGroupe) const {
  const TypeGroupe& groupe = Groupes().Donnees(AGroupe);
  // The ZAV name comes first. If it has no date, or if no group bears the name without it, the
  // search goes on with the other name.
  if (const std::string nom = NomSansDate(groupe.NomZAV); !nom.empty())
    if (const uint32_t courant = Groupes().GroupeDeNomZav(nom); courant != 0) return courant;
  // The second name is tried only when it differs from the first.
  if (groupe.NomZAV == groupe.NomCALVANE) return 0;
  const std::string nom = NomSansDate(groupe.NomCALVANE);
  return nom.empty() ? 0 : Groupes().GroupeDeNomCalvane(nom);
}

TResultatAnalyseSuppression TServiceGroupe::VerifierDonneesBloquantes(
    uint32_t AGroupe, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, bool AAvecCours) const {
  // The analysis depends on what the deletion does to the courses. With them, the analyser is
  // picked for the base from two; for a deletion of the name alone, a third one is used.
  TResultatAnalyseSuppression analyse = AnalyserSuppressionPourService(
      Base(),
      AAvecCours ? AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionGroupes,
                                              &AnalyserSuppressionGroupesClassique)
                 : &AnalyserSuppressionGroupesSansCours,
      AGroupe, kIgnoresSuppressionGroupes, ADonneesBloquantesAForcer,
      AForcerSuppressionCoursDeStatut);
  // The refusal is an exception, so an analysis that comes back allows the deletion. It also
  // carries the lists of courses that SupprimerGroupe will use.
  if (!EstSupprimable(analyse, AGroupe)) throw EErreurSuppressionGroupeAvecNotes();
  return analyse;
}

void TServiceGroupe::SupprimerGroupe(uint32_t AGroupe, bool ANomSeulement,
                                     const TResultatAnalyseSuppression& AAnalyse) {
  // Supprimer has made this check already, but SupprimerLeNomDeLAncienGroupe has not: it looks
  // only at whether the row exists and is an old group.
  VerifierArticleSupprimable(*this, Groupes(), AGroupe);
  // The steps are checked for this group before the transaction opens, under the name of the
  // operation that was asked for.
  VerifierCascadeAtteignable(
      kEtapesSuppressionGroupe, Base(), AGroupe,
      ANomSeulement ? "IServiceGroupe.SupprimerLeNomDuGroupe" : "IServiceGroupe.Supprimer");
  EnTransaction([&]() -> TRef<IResultat> {
    {
      // Both objects live for this block only. Restaurer is called once the courses have been
      // left, so the cascade below runs with the weeks put back.
      TLeveeVerrouSemaines semaines(Base());
      const TVerrouFairePlace fairePlace(Base());
      // A deletion of the name only leaves the group's components in its courses.
      TypeOptionsModifRessource options{cAussiDomaineCloture};
      TypeOptionsModifRessourceSubstitut optionsSubstitut;
      if (ANomSeulement) {
        options.Inclure(cSansGererComposantes);
        optionsSubstitut.Inclure(cSansGererComposantesSubstitut);
      }
      // The three lists come from the analysis. The callers that delete the name only pass an
      // empty one, so no course is named for deletion.
      RetirerRessourceDeSesCours(ListeProxies(), Base(), TypeGenreRessource::Groupe, AGroupe,
                                 AAnalyse.Donnees[DSR_CoursNormauxSupprimes],
                                 AAnalyse.Donnees[DSR_CoursRemplacementSupprimes],
                                 AAnalyse.Donnees[DSR_CoursHistoriquesSupprimes], options,
                                 optionsSubstitut);
      semaines.Restaurer();
    }
    // Done while the group's row and links still exist; a base without this service skips it.
    if (const auto cahiers = ServiceDeBase<IServiceCahierDeTexte>(&Base()))
      cahiers->MAJDetachementSurSuppressionRessource(TypeGenreRessource::Groupe, AGroupe);
    for (const TEtapeCascade& etape : kEtapesSuppressionGroupe) {
      // The rows are listed when their step comes up, not all at the start, so rows that an
      // earlier step took away are not handed over again.
      const std::vector<uint32_t> lignes = etape.Lignes(Base(), AGroupe);
      if (!lignes.empty() && etape.Traiter) etape.Traiter(*this, lignes);
    }
    // The row goes last, since the correspondence step reads it. An exception in any step leaves
    // the group as it was.
    Groupes().Supprimer(AGroupe);
    return {};
  });
}

void TServiceGroupe::Supprimer(uint32_t ANumeroGroupe,
                               TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                               TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
  VerifierArticleSupprimable(*this, Groupes(), ANumeroGroupe);
  // The analysis is an argument, so it is complete, or has refused, before SupprimerGroupe begins.
  SupprimerGroupe(ANumeroGroupe, false,
                  VerifierDonneesBloquantes(ANumeroGroupe, ADonneesBloquantesAForcer,
                                            AForcerSuppressionCoursDeStatut, true));
}

TRef<IResultat> TServiceGroupe::SupprimerTableau(
    const std::vector<uint32_t>& ATableauGroupes,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  // Taken for the whole array. SupprimerGroupe takes its own for each group inside it.
  const TVerrouFairePlace fairePlace(Base());
  return SupprimerTableauService(ATableauGroupes, AOption, Groupes(), [&](uint32_t AGroupe) {
    Supprimer(AGroupe, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut);
  });
}

TRef<IResultat> TServiceGroupe::SupprimerTous(
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  // The reserved group cannot go: in the array it would only fail, and undo the whole deletion
  // when the array stops at its first failure.
  std::vector<uint32_t> groupes;
  // The numbers are copied first, because the deletions change the table being listed.
  for (const uint32_t groupe : Groupes().ListeNumeros())
    if (Groupes().ArticleExiste(groupe) && groupe != Groupes().GroupeBidon())
      groupes.push_back(groupe);
  return SupprimerTableau(groupes, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut,
                          AOption);
}

void TServiceGroupe::SupprimerLeNomDuGroupe(
    uint32_t ANumeroGroupe, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) {
  VerifierArticleSupprimable(*this, Groupes(), ANumeroGroupe);
  // Only the refusal matters here: the analysis returned is dropped and an empty one is passed on,
  // as the courses are to be kept.
  VerifierDonneesBloquantes(ANumeroGroupe, ADonneesBloquantesAForcer, {}, false);
  SupprimerGroupe(ANumeroGroupe, true, {});
}

TRef<IResultat> TServiceGroupe::SupprimerLeNomDuGroupeTableau(
    const std::vector<uint32_t>& ATableauGroupes,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer, TypeOptionOperationTableau AOption) {
  const TVerrouFairePlace fairePlace(Base());
  return SupprimerTableauService(ATableauGroupes, AOption, Groupes(), [&](uint32_t AGroupe) {
    SupprimerLeNomDuGroupe(AGroupe, ADonneesBloquantesAForcer);
  });
}

}  // namespace calvane

namespace calvane {

// The order counts. The services move first, then those of classes without pupils in the current
// group go, then the missing parts are made, and the evaluations follow. The caller deletes the
// old group afterwards, within the same transaction.
void TServiceGroupe::TransfererAuGroupeCourant(uint32_t AAncien, uint32_t ACourant) {
  auto& relations = TableDeBase<TXiRelationGroupeComposante>(Base());
  // Suppose the old group reaches classes 5 and 6 and the current one 6 and 7. The services for
  // class 5 are deleted, each service gets a part for class 7, and class 6 is left alone.
  const TypeEnsembleCardinal classesAncien = relations.ClassesDeGroupe(AAncien);
  const TypeEnsembleCardinal classesCourant = relations.ClassesDeGroupe(ACourant);
  if (auto* table = TableDeBaseSiPresente<TXiService>(Base())) {
    // Asked for only when a service moves, goes or is made.
    TRef<IServiceService> reference;
    const auto services = [&]() -> IServiceService& {
      if (!reference) reference = ServiceDe<IServiceService>(*this);
      return *reference;
    };
    // One service that cannot move does not hold back the others. It still belongs to the old
    // group when that group's deletion runs.
    if (const std::vector<uint32_t> anciens = table->ListerServicesDeGroupe(AAncien, true);
        !anciens.empty())
      services().ModifierGroupeTableau(anciens, ACourant, OOT_ContinuerSiErreur);
    // The services of a class the current group does not reach have no pupil left there.
    for (const uint32_t classe : classesAncien.Items()) {
      if (classesCourant.Contains(classe)) continue;
      // Searched under the current group, because the services have just been moved there.
      const std::vector<uint32_t> horsGroupe =
          table->ListerServicesDeGroupeEtClasse(ACourant, classe, true);
      if (horsGroupe.empty()) continue;
      try {
        services().SupprimerTableau(horsGroupe, false, OOT_ContinuerSiErreur);
      } catch (const std::exception&) {
        // A service that cannot go stays with its class.
      }
    }
    // Each service of the group gets its part in the classes only the current group reaches.
    for (const uint32_t service : table->ListerServicesDeGroupe(ACourant, false)) {
      // A copy, since creating parts adds rows to the table it was read from.
      const TypeService modele = table->Donnees(service);
      for (const uint32_t classe : classesCourant.Items()) {
        if (classesAncien.Contains(classe)) continue;
        bool present = false;
        // A part belongs to this service when its IdentServicePere is the service's Ident. A class
        // that already has such a part gets no second one.
        for (const uint32_t partie : table->ListerServicesDeGroupeEtClasse(ACourant, classe, true))
          present = present || table->Donnees(partie).IdentServicePere == modele.Ident;
        if (present) continue;
        TypeService partie = modele;
        // The part takes everything from its service except its own identity, which is cleared for
        // the creation, its parent and its class.
        partie.Ident = 0;
        partie.IdentServicePere = modele.Ident;
        partie.NumeroClasse = classe;
        uint32_t cree = 0;
        try {
          services().Creer(partie, {}, cree);
        } catch (const std::exception&) {
          // The class goes without its part of the service, as it would by hand.
        }
      }
    }
  }
  // Here one failure cancels the array, unlike for the services. An evaluation left behind would
  // be taken by the evaluation step when the old group is deleted.
  if (auto* evaluations = TableDeBaseSiPresente<TXiEvaluation>(Base()))
    if (const std::vector<uint32_t> liste = evaluations->ListerEvaluationsDuGroupe(AAncien);
        !liste.empty())
      ServiceDe<IServiceEvaluation>(*this)->ModifierGroupeTableau(liste, ACourant,
                                                                  OOT_AnnulerSiErreur);
}

void TServiceGroupe::SupprimerLeNomDeLAncienGroupe(
    uint32_t ANumeroGroupe, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) {
  Groupes().VerifierArticleExiste(ANumeroGroupe, false);
  // Only an old group may go this way; IdentifierGroupesPourNotation relies on the exception to
  // keep any other group.
  if (!EstGroupeAncien(ANumeroGroupe)) throw EErreurSuppressionGroupeNonAncien();
  // Blocking data refuse before anything is handed to the current group.
  VerifierDonneesBloquantes(ANumeroGroupe, ADonneesBloquantesAForcer, {}, false);
  const uint32_t courant = GroupeCourant(ANumeroGroupe);
  // Without a current group there is nobody to hand over to, and the services and evaluations
  // still attached fall to the cascade.
  if (courant == 0) {
    SupprimerGroupe(ANumeroGroupe, true, {});
    return;
  }
  // The handover and the deletion stand or fall together.
  EnTransaction([&]() -> TRef<IResultat> {
    // Must come before the deletion, whose cascade removes the services and evaluations still tied
    // to the group.
    TransfererAuGroupeCourant(ANumeroGroupe, courant);
    SupprimerGroupe(ANumeroGroupe, true, {});
    return {};
  });
}

TRef<IResultat> TServiceGroupe::SupprimerLeNomDeLAncienGroupeTableau(
    const std::vector<uint32_t>& ATableauGroupes,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer, TypeOptionOperationTableau AOption) {
  const TVerrouFairePlace fairePlace(Base());
  // The current group is looked up when each group's turn comes. Two old groups of the same
  // current group hand over one after the other, and the second finds the services the first
  // brought.
  return SupprimerTableauService(ATableauGroupes, AOption, Groupes(), [&](uint32_t AGroupe) {
    SupprimerLeNomDeLAncienGroupe(AGroupe, ADonneesBloquantesAForcer);
  });
}

}  // namespace calvane
