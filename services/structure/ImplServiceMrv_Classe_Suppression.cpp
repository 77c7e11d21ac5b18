// The deletions of classes: the blocking data refuse before anything changes; then, in one
// transaction, the pupils leave the class, the class leaves its courses and what refers to it
// goes through its own services, before its row and its constraints row.

#include <span>
#include <utility>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/classes/ServiceRelationClassePP.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_ClasseHistorique.h"
#include "services/cours/AuxServiceMrv_RessourceCours.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/cours/ServiceMrv_Violation.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/notation/ServiceCoefficientGeneral.h"
#include "services/interfaces/notation/ServiceJeuCoefficient.h"
#include "services/interfaces/professeurs/ServiceHorsEquipePedagogiqueRestreinte.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/interfaces/stages/ServiceRelationSessionDeStageRessource.h"
#include "services/interfaces/viescolaire/ServiceConseilDeClasse.h"
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/ServiceMrv_PrefsOptim.h"
#include "services/structure/ServiceMrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/structure/ServiceMrv_RelationAssouplissementMatiereRessource.h"
#include "services/structure/ServiceMrv_RelationClasseMEF.h"
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/structure/ServiceMrv_RelationClasseSessionRencontre.h"
#include "services/structure/ServiceMrv_RelationClasseSimulation.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"
#include "storage/tables/matieres/ServiceRelationClasseMatiere.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {

namespace {

// Lets a step name its own lookup and still work on a base that lacks the table: the answer is
// then an empty list, which TraiterEtapes passes over. ALignes is only called with a table that
// exists.
template <class T, class F>
std::vector<uint32_t> LignesClasseSi(TBaseXi& ABase, F&& ALignes) {
  T* table = TableDeBaseSiPresente<T>(ABase);
  return table ? ALignes(*table) : std::vector<uint32_t>{};
}

// The live rows of table T held by the class through their resource kind and number.
template <class T, class TArticle>
std::vector<uint32_t> LignesDeRessourceClasse(TBaseXi& ABase, uint32_t AClasse) {
  // Resource numbers are only unique within a kind, so class 12 and another resource numbered 12
  // can both match on the field. The kind is checked row by row to keep only the class's own rows.
  std::vector<uint32_t> lignes;
  for (const uint32_t ligne : LignesDuChamp<T, &TArticle::NumeroRessource>(ABase, AClasse))
    if (TableDeBase<T>(ABase).Donnees(ligne).GenreRessource == TypeGenreRessource::Classe)
      lignes.push_back(ligne);
  return lignes;
}

// What points to a deleted class once its pupils and its courses are gone, in this order,
// before its row goes: what comes before the homework book lets the class go, what comes
// before its partitions and parts, and what follows them, each through its own service.
const TEtapeCascade kEtapesAvantCahier[] = {
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // A step is a pair: the first function lists the rows that refer to the class, the second
       // removes or redirects them. The second receives the service and the rows but not the class
       // number. FAM_Classe is part of the lookup because a bare number does not say what kind of
       // element it belongs to.
       return LignesClasseSi<TXiRelationFamille>(
           ABase, [&](auto& ATable) { return ATable.NumerosDElement(AClasse, FAM_Classe); });
     },
     SupprimerEnTableau<IServiceRelationFamille>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationClasseMEF>(
           ABase, [&](auto& ATable) { return ATable.RelationsDeClasse(AClasse); });
     },
     SupprimerEnTableau<IServiceRelationClasseMEF>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // The audience kind goes with the number, so links to another kind of audience bearing the
       // same number stay. The events step that follows does the same.
       return LignesClasseSi<TXiInternetRelationActualitePublic>(ABase, [&](auto& ATable) {
         return ATable.RelationsDePublic(AClasse, InternetPublic_Classe);
       });
     },
     SupprimerEnTableau<IServiceInternetRelationActualitePublic>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiInternetRelationEvenementPublic>(ABase, [&](auto& ATable) {
         return ATable.RelationsDePublic(AClasse, InternetPublic_Classe);
       });
     },
     SupprimerEnTableau<IServiceInternetRelationEvenementPublic>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiJeuCoefficient>(
           ABase, [&](auto& ATable) { return ATable.ListerJeuxDeLaClasse(AClasse); });
     },
     SupprimerUnParUn<IServiceJeuCoefficient>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiCoefficientGeneral>(
           ABase, [&](auto& ATable) { return ATable.ListerParClasse(AClasse); });
     },
     SupprimerUnParUn<IServiceCoefficientGeneral>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationClasseSimulation>(
           ABase, [&](auto& ATable) { return ATable.SimulationsDeClasse(AClasse); });
     },
     SupprimerUnParUn<IServiceRelationClasseSimulation>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // Runs after the coefficient and simulation steps and before the links between the class
       // and its grading periods.
       return LignesClasseSi<TXiService>(
           ABase, [&](auto& ATable) { return ATable.ListerServicesDeClasse(AClasse, false); });
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AServices) {
       // The class is going already: its services may not take a group with them.
       ServiceDe<IServiceService>(AService)->SupprimerTableau(AServices, false,
                                                              OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationPeriodeNotationClasse>(
           ABase, [&](auto& ATable) { return ATable.ListerRelationsDeLaClasse(AClasse); });
     },
     SupprimerUnParUn<IServiceRelationPeriodeNotationClasse>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // The kind comes first and the number second here, as for the absences. The violation,
       // room-priority, staff and digital-textbook lookups take the number first, so check the
       // order when copying a step.
       return LignesClasseSi<TXiRelationSessionDeStageRessource>(ABase, [&](auto& ATable) {
         return ATable.RelationsDeRessource(TypeGenreRessource::Classe, AClasse);
       });
     },
     SupprimerEnTableau<IServiceRelationSessionDeStageRessource>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationClassePilierDeCompetence>(
           ABase, [&](auto& ATable) { return ATable.ListerRelationsDeLaClasse(AClasse); });
     },
     SupprimerEnTableau<IServiceRelationClassePilierDeCompetence>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiEvaluation>(
           ABase, [&](auto& ATable) { return ATable.ListerEvaluationsDeLaClasse(AClasse); });
     },
     // A refused evaluation does not keep the class.
     [](const TServiceBase& AService, const std::vector<uint32_t>& AEvaluations) {
       // This is the one step to pass OOT_ContinuerSiErreur. Services, subject constraints,
       // councils, partitions and parts pass OOT_AnnulerSiErreur.
       ServiceDe<IServiceEvaluation>(AService)->SupprimerTableau(AEvaluations,
                                                                 OOT_ContinuerSiErreur);
     }},
};
const TEtapeCascade kEtapesAvantPartitions[] = {
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // Correspondences are found by the class's Ident, not by its row number. The class row is
       // read for it, so this step must run while that row still exists.
       const uint32_t ident = TableDeBase<TXiClasse>(ABase).Donnees(AClasse).Ident;
       return LignesClasseSi<TXiCorrespondance>(ABase, [&](auto& ATable) {
         return ATable.CorrespondancesDeRessource(ClasseZav, ident);
       });
     },
     SupprimerEnTableau<IServiceCorrespondance>},
    // The class's history goes to an archived class of its name and level.
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // These rows are redirected, not deleted. Once they carry the archived class, this same
       // lookup by CH_Classe no longer returns them.
       return LignesClasseSi<TXiHistorique>(
           ABase, [&](auto& ATable) { return ATable.HistoriquesDeClasse(CH_Classe, AClasse); });
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AHistoriques) {
       // TraiterEtapes already passes over empty lists; the test keeps front() valid for any other
       // caller.
       if (AHistoriques.empty()) return;
       // The class number is not passed to this function, so it is taken back from the rows. They
       // were all listed for the same class, which makes the first as good as any other.
       const uint32_t numero =
           TableDeBase<TXiHistorique>(AService.Base()).Donnees(AHistoriques.front()).NumeroClasse;
       // The archived class takes its name and level from the live row, one more reason for the
       // class row to go after the steps.
       const TypeClasse classe = TableDeBase<TXiClasse>(AService.Base()).Donnees(numero);
       // Filled in by Creer with the number of the archived class. Since a step without rows is
       // not treated, a class without history creates no archived class.
       uint32_t archivee = 0;
       ServiceDe<IServiceClasseHistorique>(AService)->Creer(classe.Nom, classe.NumeroNiveau,
                                                            archivee);
       const TRef<IServiceHistorique> historiques = ServiceDe<IServiceHistorique>(AService);
       // Kind and number change together in one call. The new number belongs to the archived
       // classes, and under the old kind it would be read as that of a live class.
       for (const uint32_t ligne : AHistoriques)
         historiques->ModifierNumeroClasse(ligne, CH_ClasseHistorique, archivee);
     }},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiContrainteMatiereClasse>(
           ABase, [&](auto& ATable) { return ATable.ContraintesDeClasse(AClasse); });
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AContraintes) {
       ServiceDe<IServiceContrainteMatiereClasse>(AService)->SupprimerTableau(AContraintes, false,
                                                                              OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // Availabilities are looked up by article kind as well as number, so those of another kind
       // of article with the same number stay.
       return LignesClasseSi<TXiDisponibilite>(
           ABase, [&](auto& ATable) { return ATable.DisponibilitesDArticle(GA_Classe, AClasse); });
     },
     SupprimerEnTableau<IServiceDisponibilite>},
};
const TEtapeCascade kEtapesApresParties[] = {
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationAssouplissementMatiereRessource>(
           ABase, [&](auto& ATable) { return ATable.RelationsDeClasse(AClasse); });
     },
     SupprimerEnTableau<IServiceRelationAssouplissementMatiereRessource>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationClasseMatiere>(
           ABase, [&](auto& ATable) { return ATable.RelationsDeClasse(AClasse); });
     },
     SupprimerEnTableau<IServiceRelationClasseMatiere>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationClasseSessionRencontre>(
           ABase, [&](auto& ATable) { return ATable.RelationsDeClasse(AClasse); });
     },
     SupprimerEnTableau<IServiceRelationClasseSessionRencontre>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // Listed only now, after the courses, partitions and parts have gone, so violations that
       // went with them are not handed to the service a second time.
       return LignesClasseSi<TXiViolation>(ABase, [&](auto& ATable) {
         return ATable.ViolationsDeRessource(AClasse, TypeGenreRessource::Classe);
       });
     },
     SupprimerUnParUn<IServiceViolation>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // Publications, like the resource modifications below, are looked up with ClasseEx instead
       // of the TypeGenreRessource value that the neighbouring steps use.
       return LignesClasseSi<TXiPublication>(
           ABase, [&](auto& ATable) { return ATable.PublicationsDeRessource(AClasse, ClasseEx); });
     },
     SupprimerEnTableau<IServicePublication>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiPrioriteRessourceGroupeDeSalles>(ABase, [&](auto& ATable) {
         return ATable.PrioritesDeRessource(AClasse, TypeGenreRessource::Classe);
       });
     },
     SupprimerEnTableau<IServicePrioriteRessourceGroupeDeSalles>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiAbsenceRessource>(ABase, [&](auto& ATable) {
         return ATable.AbsencesDeRessource(TypeGenreRessource::Classe, AClasse);
       });
     },
     SupprimerEnTableau<IServiceAbsenceRessource>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationPersonnelRessource>(ABase, [&](auto& ATable) {
         return ATable.RelationsDeRessource(AClasse, TypeGenreRessource::Classe);
       });
     },
     SupprimerEnTableau<IServiceRelationPersonnelRessource>},
    {LignesDeRessourceClasse<TXiPrefsOptim, TypePrefsOptim>,
     SupprimerEnTableau<IServicePrefsOptim>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiModificationRessource>(
           ABase, [&](auto& ATable) { return ATable.ModificationsDeRessource(AClasse, ClasseEx); });
     },
     SupprimerEnTableau<IServiceModificationRessource>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       // Appraisals attached to the class itself. Its teaching services went in the first series
       // of steps, so what those deletions already removed is no longer listed here.
       return LignesClasseSi<TXiAppreciation>(
           ABase, [&](auto& ATable) { return ATable.ListerAppreciationsDeLaClasse(AClasse); });
     },
     SupprimerEnTableau<IServiceAppreciation>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiHorsEquipePedagogiqueRestreinte>(
           ABase, [&](auto& ATable) { return ATable.HorsEquipeDeClasse(AClasse); });
     },
     SupprimerEnTableau<IServiceHorsEquipePedagogiqueRestreinte>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationClassePP>(
           ABase, [&](auto& ATable) { return ATable.RelationsDeClasse(AClasse); });
     },
     SupprimerEnTableau<IServiceRelationClassePP>},
    {[](TBaseXi& ABase, uint32_t AClasse) {
       return LignesClasseSi<TXiRelationIManuelRessource>(ABase, [&](auto& ATable) {
         return ATable.NumerosDeRessource(AClasse, TypeGenreRessource::Classe);
       });
     },
     // The digital-textbook links have no service of their own.
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       // Deletes straight in the table. The table is known to exist at this point, since the rows
       // in ALiens came from it and an empty list never gets here.
       auto& liens = TableDeBase<TXiRelationIManuelRessource>(AService.Base());
       for (const uint32_t lien : ALiens) liens.Supprimer(lien);
     }},
};

// Every stay of a pupil in the class, taken whole before the first move changes the rows.
std::vector<std::pair<uint32_t, std::pair<TDateTime, TDateTime>>> SejoursDansLaClasse(
    TBaseXi& ABase, uint32_t AClasse) {
  // One entry per stay, not per pupil: a pupil in the class from day 10 to day 40 and again from
  // day 90 to day 120 gives two entries, and each is undone with its own dates.
  std::vector<std::pair<uint32_t, std::pair<TDateTime, TDateTime>>> sejours;
  auto* relations = TableDeBaseSiPresente<TXiRelationRessourceEleve>(ABase);
  // Without the table there are no stays, and the caller then skips the moves altogether.
  if (!relations) return sejours;
  // The range from 0 to DateInfinie takes in past and future stays as well as the current ones, so
  // no pupil remains linked to the class at any date.
  for (const uint32_t eleve :
       relations->ElevesDeRessource(AClasse, TypeGenreRessource::Classe, 0, DateInfinie).Items())
    for (const uint32_t relation : relations->RelationsDEleveEtRessource(
             eleve, TypeGenreRessource::Classe, AClasse, 0, DateInfinie)) {
      // Only a reference to the row, but the two dates are copied into the list, so later changes
      // to the table do not affect what is returned.
      const TypeRelationRessourceEleve& ligne = relations->Donnees(relation);
      sejours.push_back({eleve, {ligne.DateDebut, ligne.DateFin}});
    }
  return sejours;
}

}  // namespace

// Each step lists its rows just before it treats them, not all at the start, so it sees what
// earlier steps have already removed or redirected. The order within the arrays therefore matters.
// It opens no transaction and relies on the one of its caller.
void TServiceClasse::TraiterEtapes(std::span<const TEtapeCascade> AEtapes, uint32_t AClasse) {
  for (const TEtapeCascade& etape : AEtapes) {
    const std::vector<uint32_t> lignes = etape.Lignes(Base(), AClasse);
    // Treatment functions can count on at least one row. A step without a treatment function
    // changes nothing.
    if (!lignes.empty() && etape.Traiter) etape.Traiter(*this, lignes);
  }
}

// Checks, the blocking-data analysis and the cascade check come first and can refuse without
// having changed anything. The transaction then goes from the pupils to the councils, the courses,
// the referring rows, the partitions and parts, and finally the class row with its constraints.
void TServiceClasse::Supprimer(uint32_t ANumeroClasse,
                               TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                               TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
  TXiClasse& classes = TableDeBase<TXiClasse>(Base());
  VerifierArticleSupprimable(*this, classes, ANumeroClasse);
  // The analysis serves twice: it decides whether the class may go, and its lists later name the
  // councils and the courses to handle. It must run while pupils and courses are still attached,
  // and its result has to stay available throughout the transaction.
  const TResultatAnalyseSuppression analyse = AnalyserSuppressionPourService(
      Base(),
      AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionClasses,
                                 &AnalyserSuppressionClassesClassique),
      ANumeroClasse, kIgnoresSuppressionStandard, ADonneesBloquantesAForcer,
      AForcerSuppressionCoursDeStatut);
  // Raised when blocking data remain that the caller did not ask to force.
  if (!EstSupprimable(analyse, ANumeroClasse)) throw EErreurSuppressionClasseAvecNotes();
  // The same three arrays, in the same order, as those run in the transaction. An array added
  // below has to be added here too, or its steps would run without having been checked beforehand.
  for (const std::span<const TEtapeCascade> etapes :
       {std::span<const TEtapeCascade>(kEtapesAvantCahier),
        {kEtapesAvantPartitions},
        {kEtapesApresParties}})
    VerifierCascadeAtteignable(etapes, Base(), ANumeroClasse, "IServiceClasse.Supprimer");
  // A copy, because the number of the constraints row is still needed after the class row has been
  // deleted.
  const TypeClasse classe = classes.Donnees(ANumeroClasse);

  EnTransaction([&]() -> TRef<IResultat> {
    // Taken in full before the first move: each move changes the table the stays are read from.
    const auto sejours = SejoursDansLaClasse(Base(), ANumeroClasse);
    if (!sejours.empty()) {
      const TRef<IServiceGestionRessourcesDeleve> ressources =
          ServiceDe<IServiceGestionRessourcesDeleve>(*this);
      // Class 0 stands for no class, so each call takes the pupil out for exactly the dates of
      // that stay. The output list is fresh for every call and is not read afterwards.
      for (const auto& [eleve, dates] : sejours) {
        TIntervalDatetimeDynArray ajoutees;
        ressources->AffecterLEleveALaClasseEntreLesDates(eleve, 0, dates.first, dates.second, false,
                                                         true, true, ajoutees);
      }
    }
    // The councils come from the analysis made before the transaction. An empty list skips the
    // call, and a failure is not passed over as it is for the evaluations.
    if (const auto& conseils = analyse.Donnees[DSR_ConseilsSupprimes]; !conseils.empty())
      ServiceDe<IServiceConseilDeClasse>(*this)->SupprimerTableau(conseils, OOT_AnnulerSiErreur);

    {
      // The braces limit the lifting of the week locks to the withdrawal from the courses.
      // Restaurer puts them back before the cascade starts, so the steps below run with the locks
      // in place again.
      TLeveeVerrouSemaines semaines(Base());
      const TVerrouFairePlace fairePlace(Base());
      // Normal, replacement and historical courses are passed as three separate lists, all taken
      // from the analysis made at the start rather than looked up again.
      RetirerRessourceDeSesCours(ListeProxies(), Base(), TypeGenreRessource::Classe, ANumeroClasse,
                                 analyse.Donnees[DSR_CoursNormauxSupprimes],
                                 analyse.Donnees[DSR_CoursRemplacementSupprimes],
                                 analyse.Donnees[DSR_CoursHistoriquesSupprimes],
                                 {cAussiDomaineCloture}, {});
      semaines.Restaurer();
    }

    TraiterEtapes(kEtapesAvantCahier, ANumeroClasse);
    // The homework-book service may be absent from the base, in which case the detachment is
    // skipped. When present, it is told while the class row still exists and after the first
    // series of steps.
    if (const auto cahiers = ServiceDeBase<IServiceCahierDeTexte>(&Base()))
      cahiers->MAJDetachementSurSuppressionRessource(TypeGenreRessource::Classe, ANumeroClasse);
    // Must come before the partitions: it is here that the history is redirected and the
    // availabilities of the class are removed.
    TraiterEtapes(kEtapesAvantPartitions, ANumeroClasse);
    // A partition takes its parts with it; the parts left outside any go after.
    if (const std::vector<uint32_t> partitions =
            TableDeBase<TXiPartition>(Base()).PartitionsDeClasse(ANumeroClasse);
        !partitions.empty())
      ServiceDe<IServicePartition>(*this)->SupprimerTableau(partitions, ADonneesBloquantesAForcer,
                                                            AForcerSuppressionCoursDeStatut,
                                                            OOT_AnnulerSiErreur);
    // Looked up after the partitions have been deleted, so parts that went with them are not
    // listed again.
    if (const std::vector<uint32_t> parties =
            TableDeBase<TXiPartieDeClasse>(Base()).NumerosPartiesDeClasse(ANumeroClasse);
        !parties.empty()) {
      // A local copy, so the added forcing reaches the parts only. The partitions above were
      // deleted with exactly what the caller asked to force.
      TypesForcageDonneesBloquantesSR forcage = ADonneesBloquantesAForcer;
      // Without it, a remaining part tied to a system partition could block the deletion even
      // though its class is going.
      forcage.Inclure(FDBSR_PartitionSystem);
      ServiceDe<IServicePartieDeClasse>(*this)->SupprimerTableau(
          parties, forcage, AForcerSuppressionCoursDeStatut, OOT_AnnulerSiErreur);
    }
    // What refers to the class and is not needed by the partitions or parts goes now, just before
    // the row itself.
    TraiterEtapes(kEtapesApresParties, ANumeroClasse);
    // Last but one, because earlier steps still read the row for its Ident, name and level. Moving
    // it up would leave them nothing to read.
    classes.Supprimer(ANumeroClasse);
    auto& contraintes = TableDeBase<TXiContraintesClasse>(Base());
    // 0 means the class has no constraints row, and a number whose row is already gone is passed
    // over too. The number comes from the copy, as the class row no longer exists.
    if (classe.NumeroContraintes != 0 && contraintes.ArticleExiste(classe.NumeroContraintes))
      contraintes.Supprimer(classe.NumeroContraintes);
    return {};
  });
}

// Each class goes through Supprimer when its turn comes, so its analysis reflects what the
// deletions before it have changed. What is to be forced is the same for the whole array.
TRef<IResultat> TServiceClasse::SupprimerTableau(
    const std::vector<uint32_t>& ATableauClasses,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  // Held for the whole array, whereas Supprimer takes its own only around the withdrawal from the
  // courses.
  const TVerrouFairePlace fairePlace(Base());
  return SupprimerTableauService(
      ATableauClasses, AOption, TableDeBase<TXiClasse>(Base()), [&](uint32_t AClasse) {
        Supprimer(AClasse, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut);
      });
}

TRef<IResultat> TServiceClasse::SupprimerToutes(
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  TXiClasse& classes = TableDeBase<TXiClasse>(Base());
  // The list is complete before the first deletion, so the table is not walked while its rows
  // disappear. If only the reserved class exists, it stays empty.
  std::vector<uint32_t> toutes;
  // The reserved class cannot go: in the array it would only fail, and undo the whole deletion
  // when the array stops at its first failure.
  for (const uint32_t classe : classes.ListeNumeros())
    if (classes.ArticleExiste(classe) && classe != classes.ClasseBidon()) toutes.push_back(classe);
  // The rest is left to the array version, so forcing and the error option mean the same here as
  // for a chosen list of classes.
  return SupprimerTableau(toutes, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut,
                          AOption);
}

}  // namespace calvane
