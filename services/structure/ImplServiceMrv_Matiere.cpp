/*
 * Creates, edits and deletes school subjects, and carries each change over to the rows of other
 * tables that depend on them. Creation goes through CreerSurModele, which finds or makes a
 * meta-subject for a labelled or coded subject that comes without one, using a label dictionary
 * loaded on first need and kept in the service. Deletion is driven by two ordered lists of steps,
 * each step pairing a function that finds dependent rows with one that settles them. Supprimer
 * runs the first list, removes the courses that must go, then runs the second list and deletes the
 * row. The Tableau methods repeat the single-subject method over a list, and DeclarerProxies
 * publishes the interface with the table behind each row number.
 */
#include "services/structure/ImplServiceMrv_Matiere.h"

#include <set>

#include "platform/texte/Casse.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_CoursHistorique.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/cours/ServiceSaisiePrecision.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/matieres/ServiceRelationMetaMatiereEleve.h"
#include "services/interfaces/notation/ServiceCoefficientGeneral.h"
#include "services/interfaces/previsionnel/ServiceAlignementPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "services/interfaces/professeurs/ServiceRelationRemplacantMatiere.h"
#include "services/interfaces/rencontres/ServiceRelationRencontreMatiere.h"
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/LibellesMetaMatieres.h"
#include "services/structure/ServiceMrv_RelationAssouplissementMatiereRessource.h"
#include "services/structure/ServiceMrv_RelationDisciplineStructurePRV.h"
#include "services/structure/ServiceMrv_RelationProfMatiere.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/classes/ServicePartieDeClasse.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tables/matieres/ServiceRelationClasseMatiere.h"
#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"
#include "storage/tables/matieres/ServiceRelationMatiereMatiereGEP.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {

namespace {

// The three colour channels are equal, so the value reads the same whatever order TColor stores
// them in.
constexpr TColor kCouleurGrise = 0xC0C0C0;
// Used both to search for the special subject and to create it, and the code is derived from it
// too. With another text, a subject known only by the present label would no longer be found and a
// second one would be created.
constexpr const char* kLibelleNonDesignee = "Matière non désignée";
constexpr const char* kLibelleReservationSalle = "Réservation de salle";

// Gives a reference, with no absent-table case to test, unlike the TableDeBaseSiPresente calls
// further down, whose result is a pointer that can be null.
TXiMatiere& Matieres(TBaseXi& ABase) {
  return TableDeBase<TXiMatiere>(ABase);
}
TXiMetaMatiere& MetaMatieres(TBaseXi& ABase) {
  return TableDeBase<TXiMetaMatiere>(ABase);
}

// Strips spaces at both ends; tabs and other blanks stay. For "  Arts " the first non-space is at
// 2 and the last at 5, so substr(2, 4) gives "Arts".
std::string Rogne(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(' ');
  // A text that is empty or made only of spaces has no first non-space; without this exit, substr
  // would get npos as its start and throw.
  if (debut == std::string::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(' ') - debut + 1);
}

// The first ANombre code points of a UTF-8 text.
std::string PremiersCaracteres(const std::string& ATexte, size_t ANombre) {
  // Ends as a byte offset, not a count of characters, because substr cuts in bytes.
  size_t fin = 0;
  // A byte of the form 10xxxxxx continues a code point, so only lead bytes raise vus, and the loop
  // stops on the lead byte after the last one wanted. With "Élève" and 2, É fills bytes 0 and 1, l
  // is byte 2, and the è at byte 3 finds vus at 2: three bytes are kept, "Él". A shorter text is
  // returned whole.
  for (size_t vus = 0; fin < ATexte.size(); ++fin)
    if ((static_cast<unsigned char>(ATexte[fin]) & 0xC0) != 0x80 && vus++ == ANombre) break;
  return ATexte.substr(0, fin);
}

// The subject that takes over what a deleted one leaves: the "non désignée" subject, made when
// the base has none; none when the deleted subject is that one.
uint32_t MatiereRemplacante(const TServiceBase& AService, uint32_t AMatiere) {
  // Stays 0 if the search gives nothing, and callers read 0 as "no replacement". The call can
  // create a row, so even asking for the replacement may write to the base.
  uint32_t remplacante = 0;
  ServiceDe<IServiceMatiere>(AService)->ChercherOuCreerNonDesignee(remplacante);
  // If the "non désignée" subject is number 3, deleting subject 7 gives 3, while deleting subject
  // 3 gives 0, so that its courses are never handed to the row about to go.
  return remplacante == AMatiere ? 0 : remplacante;
}

// What points to a deleted subject, in this order, before the row goes. Its courses are
// given to the "non désignée" subject, unless it is that subject.
// What names the subject outside the courses, cleared before the courses change.
const TEtapeCascade kEtapesAvantCours[] = {
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // The field is named by a string that the compiler does not check, so renaming
       // NumeroMatierePref means changing this text as well.
       return TableDeBase<TXiProfesseur>(ABase).ProfesseursParReference("NumeroMatierePref",
                                                                        AMatiere);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AProfesseurs) {
       // The preferred subject becomes the reserved subject given by MatiereVide, not 0 and not
       // the "non désignée" subject that takes over the courses.
       ServiceDe<IServiceProfesseur>(AService)->ModifierMatierePrefTableau(
           AProfesseurs, Matieres(AService.Base()).MatiereVide(), OOT_AnnulerSiErreur);
     }},
    // The forecast alignments of the subject are aligned on the reserved subject.
    {LignesDuChamp<TXiAlignementPrevisionnel, &TypeAlignementPrevisionnel::NumeroMatiere>,
     [](const TServiceBase& AService, const std::vector<uint32_t>& AAlignements) {
       ServiceDe<IServiceAlignementPrevisionnel>(AService)->ModifierMatiereTableau(
           AAlignements, Matieres(AService.Base()).MatiereVide(), OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // A family link can point to several kinds of element, and NumeroElement is a subject
       // number only when the kind is FAM_Matiere. Without the test on the kind, deleting subject
       // 12 would also take the links of any other element numbered 12.
       return LignesTellesQue<TXiRelationFamille>(ABase, [&](const TypeRelationFamille& ALien) {
         return ALien.GenreFamilleElement == FAM_Matiere && ALien.NumeroElement == AMatiere;
       });
     },
     SupprimerEnTableau<IServiceRelationFamille>},
    // The pupils' subject links.
    {LignesDuChamp<TXiRelationMatiereEleve, &TypeRelationMatiereEleve::NumeroMatiere>,
     SupprimerEnTableau<IServiceRelationMatiereEleve>},
    // The meetings' service decides what its links keep; the step's one row is the subject.
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // A meeting link can name the subject in either of two fields, and one match in either is
       // enough for the step to run.
       const bool nommee = !LignesTellesQue<TXiRelationRencontreMatiere>(
                                ABase,
                                [&](const TypeRelationRencontreMatiere& ALien) {
                                  return ALien.NumeroMatiere == AMatiere ||
                                         ALien.NumeroMatiereUtilisateur == AMatiere;
                                })
                                .empty();
       // The list carries the subject itself rather than the links found. An empty list means
       // there is nothing to do, and the second function relies on that, since it calls front()
       // without a test.
       return nommee ? std::vector<uint32_t>{AMatiere} : std::vector<uint32_t>{};
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AMatiere) {
       ServiceDe<IServiceRelationRencontreMatiere>(AService)->NettoyerSurSuppressionMatiere(
           AMatiere.front());
     }},
    // A course's resource that was taught the subject is taught the reserved subject.
    {LignesDuChamp<TXiRelationCoursRessource, &TypeRelationCoursRessource::NumeroMatiere>,
     [](const TServiceBase& AService, const std::vector<uint32_t>& ARelations) {
       const TRef<IServiceRessourceCoursDirect> ressources =
           ServiceDe<IServiceRessourceCoursDirect>(AService);
       // Read once before the loop, so every relation of the step receives the same reserved
       // subject.
       const uint32_t reservee = Matieres(AService.Base()).MatiereVide();
       // The relations are changed one by one, and the set of precisions passed holds
       // cccMatiereRelation alone, the subject being what this step has to change.
       for (const uint32_t relation : ARelations)
         ressources->ModifierPrecisionDeRelation(
             relation, TypePrecisionsRelation{cccMatiereRelation}, reservee, 0, 0, "");
     }},
};

// What is left once the courses changed.
const TEtapeCascade kEtapesApresCours[] = {
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // Looks the courses up only after Supprimer has removed those that go with the subject, so
       // the ones found here are survivors that need another subject.
       return TableDeBase<TXiCours>(ABase).NumerosCoursDeMatiere(AMatiere);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ACours) {
       auto& cours = TableDeBase<TXiCours>(AService.Base());
       // A step receives only the rows it found, so the deleted subject is read back from the
       // first course, which still names it. This has to come before the loop: once that course is
       // rewritten, it would give the replacement instead. For subject 7 with courses 40 and 52,
       // course 40 gives 7, and both courses then receive the "non désignée" subject.
       const uint32_t remplacante =
           MatiereRemplacante(AService, cours.Donnees(ACours.front()).NumeroMatiere);
       // Zero means the deleted subject is itself the "non désignée" one; the courses are then
       // left as they are.
       if (remplacante == 0) return;
       for (const uint32_t numero : ACours)
         ModifierChampService(AService, cours, numero,
                              [&](TypeCours& ALigne) { ALigne.NumeroMatiere = remplacante; });
     }},
    // The homework book's detachments of the subject, or failing them its detachments'
    // resource links, follow the courses to the "non désignée" subject; the step's one row is
    // the subject itself.
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // These two tables may be missing from a base, in which case the pointer is null and counts
       // as a table without rows.
       auto* detachements = TableDeBaseSiPresente<TXiDetachementCDT>(ABase);
       auto* liens = TableDeBaseSiPresente<TXiRelationDetachementCDTRessource>(ABase);
       // Links are looked at as well as detachments, because a resource link can name the subject
       // when no detachment does; either one is enough to call the homework book's service.
       const bool aDesDetachements =
           (detachements && !detachements->DetachementsDeMatiere(AMatiere).empty()) ||
           (liens && !liens->RelationsDeMatiere(AMatiere).empty());
       return aDesDetachements ? std::vector<uint32_t>{AMatiere} : std::vector<uint32_t>{};
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AMatiere) {
       // The service receives 0 as the new subject when the deleted one is the "non désignée"
       // subject.
       ServiceDe<IServiceCahierDeTexte>(AService)->MAJDetachementSurChangementMatiere(
           AMatiere.front(), MatiereRemplacante(AService, AMatiere.front()));
     }},
    // The class parts generated from the subject are no longer generated from any.
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // ValeurGeneration holds a subject number only when the generation kind is GAPMatiere.
       // Under another kind the same number means something else, so both fields are compared.
       return LignesTellesQue<TXiPartieDeClasse>(ABase, [&](const TypePartieDeClasse& APartie) {
         return APartie.GenerationAutomatique == GAPMatiere && APartie.ValeurGeneration == AMatiere;
       });
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AParties) {
       const TRef<IServicePartieDeClasse> parties = ServiceDe<IServicePartieDeClasse>(AService);
       // Kind and value are reset in the same call, so no part is left marked as generated from a
       // subject while its value is already 0.
       for (const uint32_t partie : AParties)
         parties->ModifierGenerationAutomatique(partie, GAPAutre, 0);
     }},
    // The curriculum subjects, then the forecast services of the subject.
    {LignesDuChamp<TXiRelationMatiereMEF, &TypeRelationMatiereMEF::NumeroMatiere>,
     SupprimerEnTableau<IServiceRelationMatiereMEF>},
    {LignesDuChamp<TXiServicePrevisionnel, &TypeServicePrevisionnel::NumeroMatiere>,
     SupprimerEnTableau<IServiceServicePrevisionnel>},
    {LignesDuChamp<TXiAlignementMatierePrevisionnel,
                   &TypeAlignementMatierePrevisionnel::NumeroMatiere>,
     SupprimerEnTableau<IServiceAlignementMatierePrevisionnel>},
    // The quizzes of the subject keep no subject.
    {LignesDuChamp<TXiQCM, &TypeQCM::NumeroMatiere>,
     [](const TServiceBase& AService, const std::vector<uint32_t>& AQCMs) {
       // The quizzes receive 0, whereas the teachers' preferences and the precision entries
       // receive the number of the reserved subject; the two are not interchangeable here.
       ServiceDe<IServiceQCM>(AService)->ModifierMatieres(AQCMs, 0, OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       return TableDeBase<TXiRelationClasseMatiere>(ABase).RelationsDeMatiere(AMatiere);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       ServiceDe<IServiceRelationClasseMatiere>(AService)->SupprimerTableau(ALiens,
                                                                            OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       return TableDeBase<TXiRelationProfMatiere>(ABase).NumerosDeMatiere(AMatiere);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       ServiceDe<IServiceRelationProfMatiere>(AService)->SupprimerTableau(ALiens,
                                                                          OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       return TableDeBase<TXiRelationMatiereMatiereGEP>(ABase).RelationsDeMatiere(AMatiere);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       ServiceDe<IServiceRelationMatiereMatiereGEP>(AService)->SupprimerTableau(
           ALiens, OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // The class constraints table is optional: a null pointer gives an empty list, just as a
       // subject without constraints does.
       auto* contraintes = TableDeBaseSiPresente<TXiContrainteMatiereClasse>(ABase);
       return contraintes ? contraintes->ContraintesDeMatiere(AMatiere) : std::vector<uint32_t>{};
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AContraintes) {
       ServiceDe<IServiceContrainteMatiereClasse>(AService)->SupprimerTableau(AContraintes, false,
                                                                              OOT_AnnulerSiErreur);
     }},
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // Handled like the class constraints, since this table too can be absent from the base.
       auto* relations = TableDeBaseSiPresente<TXiRelationAssouplissementMatiereRessource>(ABase);
       return relations ? relations->RelationsDeMatiere(AMatiere) : std::vector<uint32_t>{};
     },
     SupprimerEnTableau<IServiceRelationAssouplissementMatiereRessource>},
    // The subjects a teacher can replace a colleague in.
    {LignesDuChamp<TXiRelationRemplacantMatiere, &TypeRelationRemplacantMatiere::NumeroMatiere>,
     SupprimerEnTableau<IServiceRelationRemplacantMatiere>},
    // The forecast structures of the subject, then those of it as their sub-subject.
    {LignesDuChamp<TXiStructurePRV, &TypeStructurePRV::NumeroMatiere>,
     SupprimerEnTableau<IServiceStructurePRV>},
    {LignesDuChamp<TXiStructurePRV, &TypeStructurePRV::NumeroSousMatiere>,
     SupprimerEnTableau<IServiceStructurePRV>},
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       return TableDeBase<TXiSousMatiere>(ABase).SousMatieresDeMatiere(AMatiere);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ASousMatieres) {
       // The rows are removed straight from their table, the same way Creer writes them, and not
       // through a service.
       auto& sousMatieres = TableDeBase<TXiSousMatiere>(AService.Base());
       for (const uint32_t sousMatiere : ASousMatieres) sousMatieres.Supprimer(sousMatiere);
     }},
    // The precision entries of the subject name the reserved subject instead.
    {LignesDuChamp<TXiSaisiePrecision, &TypeSaisiePrecision::NumeroMatierePrecisee>,
     [](const TServiceBase& AService, const std::vector<uint32_t>& ASaisies) {
       // The entries are kept and only their subject changes, so the precision itself outlives the
       // deleted subject.
       ServiceDe<IServiceSaisiePrecision>(AService)->ModifierMatiereTableau(
           ASaisies, Matieres(AService.Base()).MatiereVide(), OOT_AnnulerSiErreur);
     }},
    // The general coefficients, the exemptions, the assessments and the history rows of the
    // subject.
    {LignesDuChamp<TXiCoefficientGeneral, &TypeCoefficientGeneral::NumeroMatiere>,
     SupprimerUnParUn<IServiceCoefficientGeneral>},
    // The teaching services of the subject, less those that go with an ancestor of the list.
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // Keeps only the topmost services of the subject, because deleting a service takes its
       // descendants along and a child listed too would already be gone when its turn came. Take
       // services 5, 6 and 8, where 6 has 5 as father and 8 has 6: the climbs from 6 and from 8
       // both meet a listed service, so only 5 is returned.
       auto& services = TableDeBase<TXiService>(ABase);
       // NumeroMatiere counts only on services of the kind GS_Matiere; services of other kinds are
       // left out even if the number matches.
       const std::vector<uint32_t> deMatiere =
           LignesTellesQue<TXiService>(ABase, [&](const TypeService& AService) {
             return AService.GenreService == GS_Matiere && AService.NumeroMatiere == AMatiere;
           });
       // A set of the same numbers, because membership is tested at each step of each climb while
       // deMatiere keeps the order of the result.
       const std::set<uint32_t> liste(deMatiere.begin(), deMatiere.end());
       std::vector<uint32_t> sansAncetre;
       for (const uint32_t service : deMatiere) {
         bool ancetreDansLaListe = false;
         // The father is held as an ident, not as a row number, so each step up has to translate
         // it with NumeroDIdent before reading the row. Zero means no father, and the climb does
         // not start.
         uint32_t pere = services.Donnees(service).IdentServicePere;
         // Bounded by the table's size, so that a loop of fathers ends.
         for (uint32_t pas = 0; pere != 0 && pas < services.NombreArticles(); ++pas) {
           const uint32_t numero = services.NumeroDIdent(pere);
           // A father ident that leads to no existing row ends the climb. The service then counts
           // as having no listed ancestor and is kept for deletion.
           if (numero == 0 || !services.ArticleExiste(numero)) break;
           // The assignment inside the condition is deliberate: it records the answer and leaves
           // the loop on the first listed ancestor.
           if ((ancetreDansLaListe = liste.contains(numero))) break;
           // A father outside the list does not end the search, since a listed service may stand
           // higher up; the climb goes on from that father's own father.
           pere = services.Donnees(numero).IdentServicePere;
         }
         // Reached with false when the chain ended at a root, broke off, or used up the bound, and
         // in those cases the service has to be deleted in its own right.
         if (!ancetreDansLaListe) sansAncetre.push_back(service);
       }
       return sansAncetre;
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AServices) {
       ServiceDe<IServiceService>(AService)->SupprimerTableau(AServices, false,
                                                              OOT_AnnulerSiErreur);
     }},
    {LignesDuChamp<TXiDispense, &TypeDispense::NumeroMatiere>,
     SupprimerEnTableau<IServiceDispense>},
    // The punishments of the subject keep no subject.
    {LignesDuChamp<TXiPunition, &TypePunition::NumeroMatiere>,
     [](const TServiceBase& AService, const std::vector<uint32_t>& APunitions) {
       ModifierParService<IServicePunition, TXiPunition>(
           AService, APunitions, [](TypePunition& APunition) { APunition.NumeroMatiere = 0; });
     }},
    // The correspondences name a subject by its ident; one that fails does not stop the others.
    {[](TBaseXi& ABase, uint32_t AMatiere) {
       // The ident is read from the subject's own row, so this step can only run while that row
       // still exists, before the final deletion.
       const uint32_t ident = Matieres(ABase).Donnees(AMatiere).Ident;
       // The genre is compared along with the ident, because correspondences of other genres can
       // carry the same ident for something that is not a subject.
       return LignesTellesQue<TXiCorrespondance>(ABase, [&](const TypeCorrespondance& ALigne) {
         return ALigne.Genre == MatiereZav && ALigne.IdentCVL == ident;
       });
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServiceCorrespondance>(AService)->SupprimerTableau(ALignes,
                                                                     OOT_ContinuerSiErreur);
     }},
    {LignesDuChamp<TXiRelationMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMatiere>,
     SupprimerEnTableau<IServiceRelationMetaMatiereEleve>},
    {LignesDuChamp<TXiEvaluation, &TypeEvaluation::NumeroMatiere>,
     SupprimerEnTableau<IServiceEvaluation>},
    // The historical assessments of the subject, then those of it as their language.
    {LignesDuChamp<TXiEvaluationHistorique, &TypeEvaluationHistorique::NumeroMatiere>,
     SupprimerEnTableau<IServiceEvaluationHistorique>},
    {LignesDuChamp<TXiEvaluationHistorique, &TypeEvaluationHistorique::NumeroMatiereLVE>,
     SupprimerEnTableau<IServiceEvaluationHistorique>},
    // The progressions of the subject, their external files with them.
    {LignesDuChamp<TXiProgression, &TypeProgression::NumeroMatiere>,
     [](const TServiceBase& AService, const std::vector<uint32_t>& AProgressions) {
       ServiceDe<IServiceProgression>(AService)->SupprimerTableau(AProgressions, true,
                                                                  OOT_AnnulerSiErreur);
     }},
    {LignesDuChamp<TXiHistorique, &TypeHistorique::NumeroMatiere>,
     SupprimerUnParUn<IServiceHistorique>},
};

}  // namespace

// Ties a method and one of its parameters to the table that the number refers to. A parameter that
// carries a list is written with ".Elements", and numbers handed back, such as ANumeroCree, are
// listed like those received. The names are plain strings, so renaming a method or a parameter in
// the interface has to be repeated here. SupprimerToutes has no entry because it takes no row
// number.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMatiere() {
  // Built on the first call and kept for the life of the program, which is what allows a reference
  // to be returned.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Matiere"},
      {"Creer", "ANumeroCree", "Matiere"},
      {"Creer", "ANumeroMetaMatiere", "MetaMatiere"},
      {"ChercherOuCreerNonDesignee", "ANumeroCree", "Matiere"},
      {"ChercherOuCreerReservationSalle", "ANumeroCree", "Matiere"},
      {"ModifierOrigineCreation", "ANumeroMatiere", "Matiere"},
      {"ModifierCode", "ANumeroMatiere", "Matiere"},
      {"ModifierLibelle", "ANumeroMatiere", "Matiere"},
      {"ModifierCodeEtLibelle", "ANumeroMatiere", "Matiere"},
      {"ModifierLibelleLong", "ANumeroMatiere", "Matiere"},
      {"ModifierCouleur", "ANumeroMatiere", "Matiere"},
      {"ModifierCouleurTableau", "ATableauMatieres.Elements", "Matiere"},
      {"ModifierEffectifParGroupe", "ANumeroMatiere", "Matiere"},
      {"ModifierEffectifParGroupeTableau", "ATableauMatieres.Elements", "Matiere"},
      {"ModifierDiscipline", "ANumeroMatiere", "Matiere"},
      {"ModifierDiscipline", "ANumeroDiscipline", "Discipline"},
      {"ModifierDisciplineTableau", "ATableauMatieres.Elements", "Matiere"},
      {"ModifierDisciplineTableau", "ANumeroDiscipline", "Discipline"},
      {"ModifierMetaMatiere", "ANumeroMatiere", "Matiere"},
      {"ModifierMetaMatiere", "ANumeroMetaMatiere", "MetaMatiere"},
      {"ModifierMetaMatiereTableau", "ATableauMatieres.Elements", "Matiere"},
      {"ModifierMetaMatiereTableau", "ANumeroMetaMatiere", "MetaMatiere"},
      {"AffecterMetaMatiereParDefaut", "ANumeroMatiere", "Matiere"},
      {"ModifierEstSpecialite", "ANumeroMatiere", "Matiere"},
      {"ModifierEstSpecialiteTableau", "ATableauMatieres.Elements", "Matiere"},
      {"ModifierEstLVE", "ANumeroMatiere", "Matiere"},
      {"ModifierEstLVETableau", "ATableauMatieres.Elements", "Matiere"},
      {"Supprimer", "ANumeroMatiere", "Matiere"},
      {"SupprimerTableau", "ATableauMatieres.Elements", "Matiere"},
  };
  return numeros;
}

// Turns a subject label into the label of its meta-subject. The lookup uses the normalised form,
// and a label the dictionary does not know comes back in that normalised form, not as the caller
// wrote it.
std::string TServiceMatiere::LibelleMetaMatiereDeMatiere(const std::string& ALibelle) {
  // The dictionary is loaded on the first need and then reused, so later changes to the file are
  // not seen by this service object. If loading gives an empty dictionary, the next call tries
  // again.
  if (FDictMatieres.empty())
    FDictMatieres =
        RemplirDictMatieres(FCheminFixe ? FCheminFichierMatieres : CheminFichierMatieres());
  const std::string cle = NormaliserLibelleMatiere(ALibelle);
  const auto trouve = FDictMatieres.find(cle);
  return trouve == FDictMatieres.end() ? cle : trouve->second;
}

// Gives the meta-subject that suits a label, creating it if the base has none. The origin is
// looked at first and the label only afterwards.
uint32_t TServiceMatiere::ChercherOuCreerMetaMatiereParDefaut(const std::string& ALibelle,
                                                              TypeOrigineCreationMatiere AOrigine) {
  uint32_t numero = 0;
  // The two special subjects share the "non désignée" meta-subject whatever their label says, so
  // no meta-subject named after a room booking is made for them.
  if (AOrigine == OCMa_Util_NonDesignee || AOrigine == OCMa_Util_ReservationSalle) {
    ServiceDe<IServiceMetaMatiere>(*this)->ChercherOuCreerNonDesignee(numero);
    return numero;
  }
  // The label is trimmed first, so surrounding spaces do not prevent a match in the dictionary.
  const std::string libelle = LibelleMetaMatiereDeMatiere(Rogne(ALibelle));
  numero = MetaMatieres(Base()).ChercherParLibelle(libelle, true);
  // Creation happens only when the search gave 0; otherwise a second meta-subject with the same
  // label would appear. The service writes the new number into numero.
  if (numero == 0) ServiceDe<IServiceMetaMatiere>(*this)->Creer(libelle, "", 0, numero);
  return numero;
}

// Finds the subject that plays a special role, or adopts an ordinary one of the same name, or
// creates it, then makes it fit the role. Later calls find it by its origin, so users may rename
// it without a second one being created.
uint32_t TServiceMatiere::ChercherOuCreerMatiereSpeciale(TypeOrigineCreationMatiere AOrigine,
                                                         const std::string& ALibelle) {
  const std::string libelle = Rogne(ALibelle);
  // The code is the first six characters in capitals, counted in code points: in "Matière non
  // désignée" they are "Matièr", which takes seven bytes because of the è. A cut at six bytes
  // would lose the r.
  const std::string code = EnMajuscules(PremiersCaracteres(libelle, 6));
  // An empty label or an origin outside the accepted range gives 0, and nothing is searched or
  // created.
  if (ALibelle.empty() || AOrigine < OCMa_Vide || AOrigine > OCMa_Util_ReservationSalle) return 0;
  TXiMatiere& matieres = Matieres(Base());
  // A subject already marked with the origin is returned at once, and its label, language flag and
  // meta-subject are left as they are.
  if (const uint32_t existante = matieres.MatiereDOrigine(AOrigine); existante != 0)
    return existante;
  // The searches go from the narrowest to the widest, by label and code first and by label alone
  // last, and each runs only if the previous one gave 0. An existing subject is therefore reused
  // before a new one is made.
  uint32_t numero = matieres.ChercherParLibelleEtCode(ALibelle, code, false);
  if (numero == 0) numero = matieres.ChercherParLibelleEtCode(ALibelle, code, true);
  if (numero == 0) numero = matieres.MatiereDeLibelle(ALibelle);
  // Creer has no parameter for the origin, so a new row begins with the table's default one and
  // goes through the same adjustments below as an adopted row.
  if (numero == 0) Creer(libelle, code, 0, kCouleurGrise, false, false, numero);
  // A copy taken before the changes: the three tests below compare the state in which the row was
  // found or created, and each write happens only where that state differs from what the role
  // needs.
  const TypeMatiere matiere = matieres.Donnees(numero);
  if (matiere.OrigineCreation != AOrigine) ModifierOrigineCreation(numero, AOrigine);
  // A special subject is not a foreign language. An adopted row, or one whose default meta-subject
  // is a language, may carry the flag, and ModifierMetaMatiere would never lower it.
  if (matiere.EstLVE) ModifierEstLVE(numero, false);
  uint32_t nonDesignee = 0;
  ServiceDe<IServiceMetaMatiere>(*this)->ChercherOuCreerNonDesignee(nonDesignee);
  // Replaces the meta-subject that Creer chose from the label, or the one an adopted subject
  // already had.
  if (matiere.NumeroMetaMatiere == 0 || matiere.NumeroMetaMatiere != nonDesignee)
    ModifierMetaMatiere(numero, nonDesignee);
  return numero;
}

// Creates a row from a filled model, completing its meta-subject if needed. The other creation
// paths of this service end here.
void TServiceMatiere::CreerSurModele(TypeMatiere& AMatiere, bool /*AAvecInitContraintes*/,
                                     uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    // Works on a copy, so the caller's model does not receive the meta-subject or the language
    // flag found here; they are read from the created row.
    TypeMatiere matiere = AMatiere;
    // A meta-subject given by the caller is respected, and so is the model's language flag with
    // it. A model with neither code nor label keeps 0, as there is nothing to choose a
    // meta-subject from.
    if (matiere.NumeroMetaMatiere == 0 && !(matiere.Code.empty() && matiere.Libelle.empty())) {
      matiere.NumeroMetaMatiere =
          ChercherOuCreerMetaMatiereParDefaut(matiere.Libelle, matiere.OrigineCreation);
      // The model's own flag is overwritten here: once the meta-subject is chosen by default, it
      // alone decides whether the subject is a language.
      matiere.EstLVE = MetaMatieres(Base()).EstLangueVivante(matiere.NumeroMetaMatiere);
    }
    ANumeroCree = Matieres(Base()).Creer(matiere);
    return {};
  });
}

// Builds a model from the arguments and hands it to CreerSurModele, then adds what depends on the
// new number: the sub-subjects and the colour of the meta-subject.
void TServiceMatiere::Creer(const std::string& ALibelle, const std::string& ACode,
                            uint32_t ANumeroMetaMatiere, TColor ACouleur,
                            bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes,
                            uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiMatiere& matieres = Matieres(Base());
    // Starting from the table's new article gives the fields that have no parameter here, such as
    // the origin, the table's own defaults.
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    matiere.NumeroMetaMatiere = ANumeroMetaMatiere;
    matiere.CouleurMatiere = ACouleur;
    CreerSurModele(matiere, AAvecInitContraintes, ANumeroCree);
    // Read back from the table because CreerSurModele may have chosen the meta-subject; the local
    // model would still show the 0 it was given.
    const TypeMatiere cree = matieres.Donnees(ANumeroCree);
    // A subject without code or label gets no sub-subjects and passes no colour on.
    if (cree.Code.empty() && cree.Libelle.empty()) return {};
    if (AAvecSousMatieresParDefaut) {
      // No service of the sub-subjects runs in this program: their rows go to their table.
      auto& sousMatieres = TableDeBase<TXiSousMatiere>(Base());
      // The order of the list is the order in which the rows are created, both attached to the
      // subject just made.
      for (const char* libelle : {"Écrit", "Oral"})
        CreerDepuisDefaut(sousMatieres, [&](TypeSousMatiere& ASousMatiere) {
          ASousMatiere.NumeroMatiereMere = ANumeroCree;
          ASousMatiere.Libelle = libelle;
        });
    }
    // The meta-subject takes the colour of the newest subject created under it. The "non désignée"
    // one is left out because it gathers unrelated subjects, and each creation would otherwise
    // recolour it.
    if (cree.NumeroMetaMatiere != 0 &&
        cree.NumeroMetaMatiere != MetaMatieres(Base()).MetaMatiereNonDesignee())
      ServiceDe<IServiceMetaMatiere>(*this)->ModifierCouleur(cree.NumeroMetaMatiere, ACouleur);
    return {};
  });
}

void TServiceMatiere::ChercherOuCreerNonDesignee(uint32_t& ANumeroCree) {
  ANumeroCree = ChercherOuCreerMatiereSpeciale(OCMa_Util_NonDesignee, kLibelleNonDesignee);
}

void TServiceMatiere::ChercherOuCreerReservationSalle(uint32_t& ANumeroCree) {
  ANumeroCree =
      ChercherOuCreerMatiereSpeciale(OCMa_Util_ReservationSalle, kLibelleReservationSalle);
}

// Writes the origin alone. The meta-subject does not follow, so ChercherOuCreerMatiereSpeciale
// sets it in a separate call.
void TServiceMatiere::ModifierOrigineCreation(uint32_t ANumeroMatiere,
                                              TypeOrigineCreationMatiere AOrigineCreation) {
  ModifierChampService(
      *this, Matieres(Base()), ANumeroMatiere,
      [&](TypeMatiere& AMatiere) { AMatiere.OrigineCreation = AOrigineCreation; }, true);
}

void TServiceMatiere::ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) {
  ModifierChampService(
      *this, Matieres(Base()), ANumeroMatiere,
      [&](TypeMatiere& AMatiere) { AMatiere.Code = ACode; }, true);
}

// A new label does not move the subject to another meta-subject; AffecterMetaMatiereParDefaut has
// to be called for that.
void TServiceMatiere::ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) {
  ModifierChampService(
      *this, Matieres(Base()), ANumeroMatiere,
      [&](TypeMatiere& AMatiere) { AMatiere.Libelle = ALibelle; }, true);
}

// Both fields change in a single write, so the subject is never stored with the new code beside
// the old label, as it would be between two separate calls.
void TServiceMatiere::ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const std::string& ACode,
                                            const std::string& ALibelle) {
  ModifierChampService(
      *this, Matieres(Base()), ANumeroMatiere,
      [&](TypeMatiere& AMatiere) {
        AMatiere.Code = ACode;
        AMatiere.Libelle = ALibelle;
      },
      true);
}

// The long label plays no part in choosing the meta-subject, which depends on Libelle and the
// origin.
void TServiceMatiere::ModifierLibelleLong(uint32_t ANumeroMatiere,
                                          const std::string& ALibelleLong) {
  ModifierChampService(
      *this, Matieres(Base()), ANumeroMatiere,
      [&](TypeMatiere& AMatiere) { AMatiere.LibelleLong = ALibelleLong; }, true);
}

// Changes the subject only. Unlike Creer, it does not pass the colour on to the meta-subject.
void TServiceMatiere::ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleurMatiere) {
  ModifierChampService(
      *this, Matieres(Base()), ANumeroMatiere,
      [&](TypeMatiere& AMatiere) { AMatiere.CouleurMatiere = ACouleurMatiere; }, true);
}

// Each subject goes through ModifierCouleur, so the list behaves like repeated single calls, and
// AOption tells the shared helper how to treat a failure. The other Tableau methods are built the
// same way.
TRef<IResultat> TServiceMatiere::ModifierCouleurTableau(
    const std::vector<uint32_t>& ATableauMatieres, TColor ACouleurMatiere,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauMatieres, AOption, Matieres(Base()),
      [&](uint32_t AMatiere) { ModifierCouleur(AMatiere, ACouleurMatiere); });
}

// Changes the group size and carries it to the curriculum rows that were following the subject,
// leaving alone those that had been given a size of their own.
void TServiceMatiere::ModifierEffectifParGroupe(uint32_t ANumeroMatiere,
                                                uint32_t AEffectifParGroupe) {
  TXiMatiere& matieres = Matieres(Base());
  VerifierArticleModifiable(*this, matieres, ANumeroMatiere);
  EnTransaction([&]() -> TRef<IResultat> {
    // The former size has to be read before the write, as it is the key for finding the rows to
    // update. Going from 24 to 18, curriculum rows at 24 become 18 and a row at 30 stays at 30.
    // Read after the write, it would select the rows already at 18.
    const uint32_t ancien = matieres.Donnees(ANumeroMatiere).EffectifParGroupe;
    ModifierChampService(*this, matieres, ANumeroMatiere, [&](TypeMatiere& AMatiere) {
      AMatiere.EffectifParGroupe = AEffectifParGroupe;
    });
    // No service of the curriculum subjects runs in this program: the one field is written
    // through their table, only where it still holds the former value.
    auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
    for (const uint32_t relation :
         relations.RelationsDeMatiereAvecEffectifParGroupe(ANumeroMatiere, ancien))
      ModifierChampService(*this, relations, relation, [&](TypeRelationMatiereMEF& ARelation) {
        ARelation.EffectifParGroupe = AEffectifParGroupe;
      });
    return {};
  });
}

// The former size is read again for each subject, so subjects that started from different sizes
// each update the curriculum rows matching their own.
TRef<IResultat> TServiceMatiere::ModifierEffectifParGroupeTableau(
    const std::vector<uint32_t>& ATableauMatieres, uint32_t AEffectifParGroupe,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauMatieres, AOption, Matieres(Base()),
      [&](uint32_t AMatiere) { ModifierEffectifParGroupe(AMatiere, AEffectifParGroupe); });
}

// Works like ModifierEffectifParGroupe, with one more set of followers: the links between
// disciplines and forecast structures.
void TServiceMatiere::ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) {
  TXiMatiere& matieres = Matieres(Base());
  VerifierArticleModifiable(*this, matieres, ANumeroMatiere);
  EnTransaction([&]() -> TRef<IResultat> {
    // Kept before the subject is written, because both searches below look for rows that still
    // hold the former discipline. Rows given a different discipline by hand are not selected.
    const uint32_t ancienne = matieres.Donnees(ANumeroMatiere).NumeroDiscipline;
    ModifierChampService(*this, matieres, ANumeroMatiere, [&](TypeMatiere& AMatiere) {
      AMatiere.NumeroDiscipline = ANumeroDiscipline;
    });
    auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
    for (const uint32_t relation :
         relations.RelationsDeMatiereAvecDiscipline(ANumeroMatiere, ancienne))
      ModifierChampService(*this, relations, relation, [&](TypeRelationMatiereMEF& ARelation) {
        ARelation.NumeroDiscipline = ANumeroDiscipline;
      });
    // These links have a service of their own, so they are changed through it in one call rather
    // than field by field in their table.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationDisciplineStructurePRV>(Base()).RelationsDeMatierePourDiscipline(
            ANumeroMatiere, ancienne);
    // The service is not called for an empty list.
    if (!liens.empty())
      ServiceDe<IServiceRelationDisciplineStructurePRV>(*this)->ModifierDisciplineTableau(
          liens, ANumeroDiscipline, OOT_AnnulerSiErreur);
    return {};
  });
}

// Each subject compares its dependents with its own former discipline, so the subjects of the list
// need not share one at the start.
TRef<IResultat> TServiceMatiere::ModifierDisciplineTableau(
    const std::vector<uint32_t>& ATableauMatieres, uint32_t ANumeroDiscipline,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauMatieres, AOption, Matieres(Base()),
      [&](uint32_t AMatiere) { ModifierDiscipline(AMatiere, ANumeroDiscipline); });
}

// Moves the subject to another meta-subject and may raise its language flag. Moving from a
// language to a non-language keeps the flag; ModifierEstLVE is the way to lower it.
void TServiceMatiere::ModifierMetaMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiMatiere& matieres = Matieres(Base());
    VerifierArticleModifiable(*this, matieres, ANumeroMatiere);
    // Checked before the write, so that the subject is not made to point to a missing meta-subject
    // and EstLangueVivante is not asked about one.
    MetaMatieres(Base()).VerifierArticleExiste(ANumeroMetaMatiere, true);
    ModifierChampService(*this, matieres, ANumeroMatiere, [&](TypeMatiere& AMatiere) {
      AMatiere.NumeroMetaMatiere = ANumeroMetaMatiere;
      // Never set back to false here.
      if (!AMatiere.EstLVE)
        AMatiere.EstLVE = MetaMatieres(Base()).EstLangueVivante(ANumeroMetaMatiere);
    });
    return {};
  });
}

TRef<IResultat> TServiceMatiere::ModifierMetaMatiereTableau(
    const std::vector<uint32_t>& ATableauMatieres, uint32_t ANumeroMetaMatiere,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauMatieres, AOption, Matieres(Base()),
      [&](uint32_t AMatiere) { ModifierMetaMatiere(AMatiere, ANumeroMetaMatiere); });
}

// Chooses the meta-subject again from the present label and origin, dropping the current choice.
// It is the way to realign a subject after its label has changed.
void TServiceMatiere::AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiMatiere& matieres = Matieres(Base());
    VerifierArticleModifiable(*this, matieres, ANumeroMatiere);
    const TypeMatiere matiere = matieres.Donnees(ANumeroMatiere);
    // The new meta-subject is found or created before ModifierMetaMatiere is entered, since it is
    // an argument of the call.
    ModifierMetaMatiere(ANumeroMatiere, ChercherOuCreerMetaMatiereParDefaut(
                                            matiere.Libelle, matiere.OrigineCreation));
    // Comes after the move for two reasons: the former meta-subject may only now have lost its
    // last subject, and one just created would still look unused before it. A failure on one row
    // does not stop the others.
    ServiceDe<IServiceMetaMatiere>(*this)->SupprimerInutilisees(OOT_ContinuerSiErreur);
    return {};
  });
}

void TServiceMatiere::ModifierEstSpecialite(uint32_t ANumeroMatiere, bool AEstSpecialite) {
  ModifierChampService(
      *this, Matieres(Base()), ANumeroMatiere,
      [&](TypeMatiere& AMatiere) { AMatiere.EstSpecialite = AEstSpecialite; }, true);
}

TRef<IResultat> TServiceMatiere::ModifierEstSpecialiteTableau(
    const std::vector<uint32_t>& ATableauMatieres, bool AEstSpecialite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauMatieres, AOption, Matieres(Base()),
      [&](uint32_t AMatiere) { ModifierEstSpecialite(AMatiere, AEstSpecialite); });
}

// Sets the flag either way, whereas ModifierMetaMatiere can only raise it.
void TServiceMatiere::ModifierEstLVE(uint32_t ANumeroMatiere, bool AEstLVE) {
  ModifierChampService(
      *this, Matieres(Base()), ANumeroMatiere,
      [&](TypeMatiere& AMatiere) { AMatiere.EstLVE = AEstLVE; }, true);
}

TRef<IResultat> TServiceMatiere::ModifierEstLVETableau(
    const std::vector<uint32_t>& ATableauMatieres, bool AEstLVE,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauMatieres, AOption, Matieres(Base()),
                                [&](uint32_t AMatiere) { ModifierEstLVE(AMatiere, AEstLVE); });
}

// Checks and analyses first, then does all its writing in one transaction: outside references,
// courses, remaining references, and last the subject's own row. The order matters, because the
// later steps expect to find only the courses that survive.
void TServiceMatiere::Supprimer(uint32_t ANumeroMatiere,
                                TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
  TXiMatiere& matieres = Matieres(Base());
  VerifierArticleSupprimable(*this, matieres, ANumeroMatiere);
  // The analysis is made before anything is written. It decides whether the deletion may go on,
  // taking into account what the caller agrees to force, and it supplies the lists of courses used
  // inside the transaction.
  const TResultatAnalyseSuppression analyse = AnalyserSuppressionPourService(
      Base(),
      AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionMatieres,
                                 &AnalyserSuppressionMatieresClassique),
      ANumeroMatiere, kIgnoresSuppressionMatieres, ADonneesBloquantesAForcer,
      AForcerSuppressionCoursDeStatut);
  // A refusal leaves here as an exception before the transaction opens, so nothing has been
  // changed yet.
  if (!EstSupprimable(analyse, ANumeroMatiere)) throw EErreurSuppressionMatiereAvecNotes();
  // The courses of a forced status go with the subject; the others keep their place and
  // change subject in the cascade.
  const std::vector<uint32_t>& coursSupprimes = analyse.Donnees[DSR_CoursNormauxSupprimes];
  EnTransaction([&]() -> TRef<IResultat> {
    // Runs while all the courses are still there, so the relations between courses and resources
    // can be changed before some of those courses disappear.
    ExecuterEtapes(*this, ANumeroMatiere, kEtapesAvantCours);
    if (!coursSupprimes.empty()) {
      TypeDateEffet annuel;
      annuel.InitAnnuel(true);
      // This service reports refusals in its result instead of throwing, so the result has to be
      // looked at. The two options let locked courses and those on a closed period be deleted as
      // well.
      const TypeRefusMultiple refus =
          ServiceDirectDeFacade<IServiceCours>(ListeProxies())
              ->Supprimer(annuel, coursSupprimes,
                          {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
      // One refused course is enough to abandon the deletion; the steps that follow would
      // otherwise hand it over as if it had been meant to stay.
      if (!refus.empty()) throw EOperationNonApplicable("Modification impossible");
    }
    // Each course of a list that an earlier step did not take along.
    const auto pourChaqueCoursRestant = [&](const std::vector<uint32_t>& ACours, auto&& ATraiter) {
      // The lists date from the analysis, before any write, so a number in them may have lost its
      // row since. Existence is tested just before each course is handled, because handling one
      // course can also remove another further down the list.
      auto& cours = TableDeBase<TXiCours>(Base());
      for (const uint32_t numero : ACours)
        if (cours.ArticleExiste(numero)) ATraiter(numero);
    };
    // A history course goes through the history service, which gives its memos and homework
    // entries back to the course it kept.
    if (const auto& historiques = analyse.Donnees[DSR_CoursHistoriquesSupprimes];
        !historiques.empty()) {
      const TRef<IServiceCoursHistorique> service = ServiceDe<IServiceCoursHistorique>(*this);
      // The full domain is passed, so the history course is removed for all its weeks and not for
      // part of them.
      pourChaqueCoursRestant(historiques, [&](uint32_t ACours) {
        service->Supprimer(ACours, TypeDomaine::Plein(), 0, false);
      });
    }
    // A substitute of the subject leaves all its weeks, locked or not, to the course it stood
    // for.
    if (const auto& substituts = analyse.Donnees[DSR_CoursRemplacementSupprimes];
        !substituts.empty()) {
      const TRef<IServiceSubstitut> service = ServiceDe<IServiceSubstitut>(*this);
      pourChaqueCoursRestant(substituts, [&](uint32_t ACours) {
        service->EnleverDomaineSubstitutMemeVerrouille(ACours, TypeDomaine::Plein(), 0);
      });
    }
    // By now the courses that had to go are gone. The second list settles what is left, then the
    // subject's row is deleted; the row must last until then because one of the steps still reads
    // its ident.
    SupprimerAvecEtapes(*this, matieres, ANumeroMatiere, kEtapesApresCours);
    return {};
  });
}

// Each subject goes through the complete Supprimer, with its own analysis and transaction body, so
// one may be refused while another is accepted. AOption governs what a refusal does to the rest of
// the list.
TRef<IResultat> TServiceMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMatieres,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauMatieres, AOption, Matieres(Base()), [&](uint32_t AMatiere) {
        Supprimer(AMatiere, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut);
      });
}

// Applies the same Supprimer to the subjects of the table, with the same forcing options for each,
// so the checks are no looser than for a single deletion.
TRef<IResultat> TServiceMatiere::SupprimerToutes(
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  return SupprimerTousService(AOption, Matieres(Base()), [&](uint32_t AMatiere) {
    Supprimer(AMatiere, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut);
  });
}

// Registers the interface so that its methods can be invoked through a proxy, and describes which
// of their arguments are row numbers.
void TServiceMatiere::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceMatiere>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Each table name used in NumerosArticlesServiceMatiere needs its pair here. An entry that
  // refers to a fourth table has to come with a new line in this map.
  DeclarerNumerosArticles(description, NumerosArticlesServiceMatiere(), RuzBase(),
                          {{"Matiere", &Matieres(Base())},
                           {"MetaMatiere", &MetaMatieres(Base())},
                           {"Discipline", &TableDeBase<TXiDiscipline>(Base())}});
  // Declared apart from the numbers because AMatiere is a whole subject row, not the number of
  // one.
  DeclarerArticleService(description, "CreerSurModele", "AMatiere", RuzBase(), &Matieres(Base()));
}

}  // namespace calvane
