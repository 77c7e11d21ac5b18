/*
 * Assembles the school database object: its tables, the link from kind enumerations to the tables
 * they designate, and the query objects with their options and caches. Tables come first, since
 * the kind associations look them up by class and the queries are built over them; options are
 * then pushed into the queries that exist. The TableDeGenre methods read the associations back,
 * turning an ordinal into a table. Cache reset and rollback go through the same query objects. Two
 * further passes work on the rows themselves: one deletes medical files without a pupil, the other
 * realigns course flags with the course status.
 */
#include "schooldata/base/BaseXiMrv.h"

#include "foundation/serialisation/InfoType.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/cahierdetexte/GenreClasseurEdition.h"
#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TypeGenreEvaluation.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "schooldata/internet/Requetes_Agenda.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/valeurs/IndividuAuteur.h"
#include "schooldata/valeurs/TypeStatutCours.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {

namespace {

// One value of a kind enumeration and the table class it designates.
template <class E>
struct TAssociationGenreMrv {
  // Widened to a 64-bit ordinal when registered; the TableDeGenre methods must be given that same
  // ordinal.
  E Valeur;
  // Held as a function, so the class object is asked for only when the association is made.
  const TClasse& (*Classe)();
};

// E has to be written out at each call, since nested braces give the compiler nothing to deduce it
// from; in return, a value of another enumeration does not compile. The key is the pair of the
// enumeration's type information and the ordinal, because values of different enumerations can
// have equal ordinals. TableDeGenre builds its key the same way, from InfoType of the same E. The
// table is looked up in the base, so it has to exist already.
template <class E>
void AssocierGenresMrv(TBaseXi& ABase, std::initializer_list<TAssociationGenreMrv<E>> AListe) {
  for (const auto& association : AListe)
    ABase.AssocParGenre().Associer(&InfoType<E>(), static_cast<int64_t>(association.Valeur),
                                   ABase.GetTableFromType(association.Classe()));
}

}  // namespace

// The catalogue takes the tables from the domains' own lists, such as the Visiter method of
// TTablesMrvAnnee, so a new table is added to its domain's list and not here.
void TBaseXiMrv::CreerTables() {
  CatalogueTablesMrv().CreerTables(*this);
}

// Fills the associations that TableDeGenre reads. Where a link may lead to several tables, a row
// number alone is ambiguous: row 12 may exist among both teachers and pupils, and the kind picks
// the table. A new value of one of these enumerations needs its entry here before its table can be
// found through the kind. Several values may share one class, so a table does not always lead back
// to a single kind.
void TBaseXiMrv::InitialiserAssociationsParGenre() {
  AssocierGenresMrv<TypeGenreRessource>(*this,
                                        {{Professeur, &TXiProfesseur::ClasseStatique},
                                         {Classe, &TXiClasse::ClasseStatique},
                                         {Salle, &TXiSalle::ClasseStatique},
                                         {PartieDivision, &TXiPartieDeClasse::ClasseStatique},
                                         {Groupe, &TXiGroupe::ClasseStatique}});
  // Wider than TypeGenreRessource: it adds pupils, responsables and personnel, and it has
  // enumerators of its own. An ordinal of one must not be looked up under the other.
  AssocierGenresMrv<TypeGenreRessourceEx>(*this, {{ProfesseurEx, &TXiProfesseur::ClasseStatique},
                                                  {GroupeEx, &TXiGroupe::ClasseStatique},
                                                  {ClasseEx, &TXiClasse::ClasseStatique},
                                                  {PartieEx, &TXiPartieDeClasse::ClasseStatique},
                                                  {SalleEx, &TXiSalle::ClasseStatique},
                                                  {EleveEx, &TXiEleve::ClasseStatique},
                                                  {ResponsableEx, &TXiResponsable::ClasseStatique},
                                                  {PersonnelEx, &TXiPersonnel::ClasseStatique}});
  // GI_MaitreDeStage and GI_PersonnelEntreprise lead to the same table, while
  // GI_ResponsableEntreprise leads to the company table itself: a number kept with that kind is a
  // company's row, not a person's.
  AssocierGenresMrv<TypeGenreIndividu>(
      *this, {{GI_Professeur, &TXiProfesseur::ClasseStatique},
              {GI_Responsable, &TXiResponsable::ClasseStatique},
              {GI_IPR, &TXiInspecteurPedagogique::ClasseStatique},
              {GI_Personnel, &TXiPersonnel::ClasseStatique},
              {GI_Eleve, &TXiEleve::ClasseStatique},
              {GI_MaitreDeStage, &TXiMaitreDeStage::ClasseStatique},
              {GI_ResponsableEntreprise, &TXiEntreprise::ClasseStatique},
              {GI_PersonnelEntreprise, &TXiMaitreDeStage::ClasseStatique}});
  // Current and historical authors are in separate tables, so a number is valid only with its
  // kind: a number from the historical table kept under GIA_Professeur would be looked for among
  // the current teachers.
  AssocierGenresMrv<TypeGenreIndividuAuteur>(
      *this, {{GIA_Inspecteur, &TXiInspecteurPedagogique::ClasseStatique},
              {GIA_Personnel, &TXiPersonnel::ClasseStatique},
              {GIA_Professeur, &TXiProfesseur::ClasseStatique},
              {GIA_ProfesseurHistorique, &TXiProfesseurHistorique::ClasseStatique},
              {GIA_PersonnelHistorique, &TXiPersonnelHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProprietaireDocJointEleve>(
      *this, {{GPDJE_Professeur, &TXiProfesseur::ClasseStatique},
              {GPDJE_Personnel, &TXiPersonnel::ClasseStatique},
              {GPDJE_Responsable, &TXiResponsable::ClasseStatique},
              {GPDJE_MaitreDeStage, &TXiMaitreDeStage::ClasseStatique}});
  AssocierGenresMrv<TypeParticipantConseil>(*this,
                                            {{PC_Professeur, &TXiProfesseur::ClasseStatique},
                                             {PC_Eleve, &TXiEleve::ClasseStatique},
                                             {PC_Responsable, &TXiResponsable::ClasseStatique},
                                             {PC_Personnel, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreRencontre>(*this, {{GR_Session, &TXiSessionRencontre::ClasseStatique},
                                                {GR_Professeur, &TXiProfesseur::ClasseStatique},
                                                {GR_Responsable, &TXiResponsable::ClasseStatique},
                                                {GR_Rencontre, &TXiRencontre::ClasseStatique}});
  // This enumeration and the next two each pair a current table with its historical one; the value
  // tells which of the two a number belongs to.
  AssocierGenresMrv<TypeGenreEleveHistorique>(
      *this, {{EH_Eleve, &TXiEleve::ClasseStatique},
              {EH_EleveHistorique, &TXiEleveHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProfesseurHistorique>(
      *this, {{PH_Professeur, &TXiProfesseur::ClasseStatique},
              {PH_ProfesseurHistorique, &TXiProfesseurHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreClasseHistorique>(
      *this, {{CH_Classe, &TXiClasse::ClasseStatique},
              {CH_ClasseHistorique, &TXiClasseHistorique::ClasseStatique}});
  // GAPMatiere is the one value registered here; another would need its entry before
  // TableDeGenreGenerationAutomatiquePartie could give its table.
  AssocierGenresMrv<TypeGenreGenerationAutomatiquePartie>(
      *this, {{GAPMatiere, &TXiMatiere::ClasseStatique}});
  AssocierGenresMrv<TypeGenreAbsenceRetard>(
      *this, {{GAR_Absence, &TXiAbsenceEleve::ClasseStatique},
              {GAR_Retard, &TXiRetard::ClasseStatique},
              {GAR_AbsenceRepas, &TXiAbsenceRepas::ClasseStatique},
              {GAR_AbsenceInternat, &TXiAbsenceInternat::ClasseStatique}});
  AssocierGenresMrv<TypeGenreService>(*this, {{GS_SousMatiere, &TXiSousMatiere::ClasseStatique},
                                              {GS_Matiere, &TXiMatiere::ClasseStatique}});
  AssocierGenresMrv<TypeGenreArticleDispo>(*this, {{GA_Professeur, &TXiProfesseur::ClasseStatique},
                                                   {GA_Classe, &TXiClasse::ClasseStatique},
                                                   {GA_Salle, &TXiSalle::ClasseStatique},
                                                   {GA_Cours, &TXiCours::ClasseStatique}});
  // The cause linked here is the absence of a resource, with rows in TXiAbsenceRessource; pupils'
  // absences are another table, reached through TypeGenreAbsenceRetard.
  AssocierGenresMrv<TypeCauseAnnulationCours>(*this,
                                              {{cacAbsence, &TXiAbsenceRessource::ClasseStatique}});
  // The two enumerations of right precisions complete each other: this one gives whom the
  // precision is for, from a user group down to a single teacher, and the next one what it bears
  // on, a course or a room.
  AssocierGenresMrv<TypeGenrePrecisionDroitPour>(
      *this, {{GPDP_GroupeUtilisateur, &TXiCopieGroupeUtilisateur::ClasseStatique},
              {GPDP_Utilisateur, &TXiCopieUtilisateur::ClasseStatique},
              {GPDP_ProfilProfesseur, &TXiAutorisationProfesseur::ClasseStatique},
              {GPDP_Professeur, &TXiProfesseur::ClasseStatique}});
  AssocierGenresMrv<TypeGenrePrecisionDroitSur>(
      *this, {{GPDS_Cours, &TXiCours::ClasseStatique}, {GPDS_Salle, &TXiSalle::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProprietaireQuestionnaire>(
      *this, {{GPQ_Professeur, &TXiProfesseur::ClasseStatique},
              {GPQ_Personnel, &TXiPersonnel::ClasseStatique},
              {GPQ_Editeur, &TXiQCMEditeur::ClasseStatique}});
  AssocierGenresMrv<TypeGenreRepondantQuestionnaire>(
      *this,
      {{GRQ_Eleve, &TXiEleve::ClasseStatique}, {GRQ_Responsable, &TXiResponsable::ClasseStatique}});
  // The textbook refers to these rows by kind and number alone, which is why TablesAPurger leaves
  // both tables out.
  AssocierGenresMrv<TypeGenreElementCDT>(
      *this, {{tGECDT_ContenuDeCours, &TXiContenuDeCours::ClasseStatique},
              {tGECDT_TravailAFaire, &TXiTravailAFaire::ClasseStatique}});
  AssocierGenresMrv<TypeGenreClasseurEdition>(
      *this, {{GCE_CahierDeTexte, &TXiCahierDeTexte::ClasseStatique},
              {GCE_Progression, &TXiDossierProgression::ClasseStatique}});
  // The users of each web space; the common and mobile spaces have no table of their own.
  AssocierGenresMrv<TypeGenreEspace>(*this,
                                     {{Espace_Professeur, &TXiProfesseur::ClasseStatique},
                                      {Espace_Parent, &TXiResponsable::ClasseStatique},
                                      {Espace_Eleve, &TXiEleve::ClasseStatique},
                                      {Espace_Entreprise, &TXiMaitreDeStage::ClasseStatique},
                                      {Espace_Academie, &TXiInspecteurPedagogique::ClasseStatique},
                                      {Espace_Etablissement, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProprietaireIManuel>(
      *this,
      {{PIM_Professeur, &TXiProfesseur::ClasseStatique}, {PIM_Eleve, &TXiEleve::ClasseStatique}});
  AssocierGenresMrv<TypeGenreIndividuAuteur>(
      *this, {{GIA_Inspecteur, &TXiInspecteurPedagogique::ClasseStatique},
              {GIA_Personnel, &TXiPersonnel::ClasseStatique},
              {GIA_Professeur, &TXiProfesseur::ClasseStatique},
              {GIA_ProfesseurHistorique, &TXiProfesseurHistorique::ClasseStatique},
              {GIA_PersonnelHistorique, &TXiPersonnelHistorique::ClasseStatique}});

  // Families, national-database links, publication, councils and school life.
  AssocierGenresMrv<TypeGenreRelationRessourceGEP>(
      *this, {{tgr_ClassePartie, &TXiDivisionGEP::ClasseStatique},
              {tgr_GroupeComposante, &TXiGroupeGEP::ClasseStatique}});
  AssocierGenresMrv<TypeGenreFamille>(*this, {{FAM_Professeur, &TXiProfesseur::ClasseStatique},
                                              {FAM_Classe, &TXiClasse::ClasseStatique},
                                              {FAM_Matiere, &TXiMatiere::ClasseStatique},
                                              {FAM_Groupe, &TXiGroupe::ClasseStatique},
                                              {FAM_Cours, &TXiCours::ClasseStatique},
                                              {FAM_Eleve, &TXiEleve::ClasseStatique},
                                              {FAM_Salle, &TXiSalle::ClasseStatique}});
  AssocierGenresMrv<TypeCorrespondanceRessourceZav>(*this,
                                                    {{MatiereZav, &TXiMatiere::ClasseStatique},
                                                     {ProfZav, &TXiProfesseur::ClasseStatique},
                                                     {ClasseZav, &TXiClasse::ClasseStatique},
                                                     {GroupeZav, &TXiGroupe::ClasseStatique}});
  AssocierGenresMrv<TypeGenreGroupeServiceGEP>(
      *this, {{EstUneDivisionGEP, &TXiDivisionGEP::ClasseStatique},
              {EstUnGroupeGEP, &TXiGroupeGEP::ClasseStatique}});
  AssocierGenresMrv<TypeGenreInternetPublic>(
      *this, {{InternetPublic_Classe, &TXiClasse::ClasseStatique},
              {InternetPublic_Groupe, &TXiGroupe::ClasseStatique},
              {InternetPublic_Professeur, &TXiProfesseur::ClasseStatique},
              {InternetPublic_Parent, &TXiResponsable::ClasseStatique},
              {InternetPublic_Eleve, &TXiEleve::ClasseStatique},
              {InternetPublic_MaitreDeStage, &TXiMaitreDeStage::ClasseStatique},
              {InternetPublic_Inspecteur, &TXiInspecteurPedagogique::ClasseStatique},
              {InternetPublic_Personnel, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreInternetEvenement>(
      *this, {{GIE_ConseilDeClasse, &TXiConseilDeClasse::ClasseStatique},
              {GIE_Rencontre, &TXiRencontre::ClasseStatique}});
  // GCC_President and GCC_AutrePersonnel both lead to the personnel table, so the table does not
  // tell which of the two a person is; code that needs to know has to keep the kind.
  AssocierGenresMrv<TypeGenreConvocationConseil>(
      *this, {{GCC_President, &TXiPersonnel::ClasseStatique},
              {GCC_Eleve, &TXiEleve::ClasseStatique},
              {GCC_Responsable, &TXiResponsable::ClasseStatique},
              {GCC_AutrePersonnel, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreConvocationVieScolaire>(
      *this, {{CVS_Retard, &TXiRetard::ClasseStatique},
              {CVS_Absence, &TXiAbsenceEleve::ClasseStatique},
              {CVS_Observation, &TXiObservationIndividuEleve::ClasseStatique},
              {CVS_Punition, &TXiPunition::ClasseStatique}});
  // Shares absences, latenesses and punishments with TypeGenreConvocationVieScolaire, under
  // enumerators of its own. An ordinal taken from one and looked up under the other would give
  // whatever table it designates there.
  AssocierGenresMrv<TypeGenreElementDossier>(
      *this, {{GE_Absence, &TXiAbsenceEleve::ClasseStatique},
              {GE_Retard, &TXiRetard::ClasseStatique},
              {GE_Dispense, &TXiDispense::ClasseStatique},
              {GE_Punition, &TXiPunition::ClasseStatique},
              {GE_Sanction, &TXiSanction::ClasseStatique},
              {GE_Communication, &TXiCommunication::ClasseStatique},
              {GE_ConvocationVS, &TXiConvocationVieScolaire::ClasseStatique}});
  AssocierGenresMrv<TypeGenreAbsenceRetard>(
      *this, {{GAR_Absence, &TXiAbsenceEleve::ClasseStatique},
              {GAR_Retard, &TXiRetard::ClasseStatique},
              {GAR_AbsenceRepas, &TXiAbsenceRepas::ClasseStatique},
              {GAR_AbsenceInternat, &TXiAbsenceInternat::ClasseStatique}});
  AssocierGenresMrv<TypeGenreEvaluation>(
      *this, {{tGE_Evaluation, &TXiEvaluation::ClasseStatique},
              {tGE_EvaluationHistorique, &TXiEvaluationHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreEvenementVS>(
      *this, {{GEVS_DossierVS, &TXiDossier::ClasseStatique},
              {GEVS_Stage, &TXiStage::ClasseStatique},
              {GEVS_SuiviStage, &TXiSuiviStage::ClasseStatique},
              {GEVS_Punition, &TXiPunition::ClasseStatique},
              {GEVS_Sanction, &TXiSanction::ClasseStatique},
              {GEVS_Dispense, &TXiDispense::ClasseStatique},
              {GEVS_OrientationEleve, &TXiOrientationEleve::ClasseStatique},
              {GEVS_AbsenceEleve, &TXiAbsenceEleve::ClasseStatique},
              {GEVS_Retard, &TXiRetard::ClasseStatique},
              {GEVS_MemoEleve, &TXiMemoEleve::ClasseStatique}});
}

// Runs the steps of the Requetes phase, then keeps a pointer to the pupil queries, which the
// options, reset and rollback methods use directly. The lookup has to follow the steps, since
// these create the object; done earlier, it would have nothing to find.
void TBaseXiMrv::CreerRequetes() {
  ExecuterEtapes(TPhaseRequetesMrv::Requetes);
  FRequetesEleve = Requetes<TRequetesEleve>();
}

// Options reach their users in two ways. The cache mode, the two course link settings and the
// domain validation flag are handed over at the call, so a change to them needs another call; the
// two absence settings are functions that read FOptionsRequetes. Query objects that do not exist
// yet are passed over, so this has to come after CreerRequetes for them to receive their options.
void TBaseXiMrv::AppliquerOptionsRequetes(const TypeOptionsRequetesMrv& AOptions) {
  // The functions given to the absence queries read this copy, not the caller's object, so it has
  // to be kept up to date even though the other options are handed over below.
  FOptionsRequetes = AOptions;
  if (FRequetesEleve) FRequetesEleve->SetModeCache(AOptions.ModeCachePartiesLiees);
  if (auto* coursDeRessource = Requetes<TRequetesCoursDeRessource>()) {
    coursDeRessource->SetLiensPossiblesDansCoursEtGroupe(AOptions.LiensPossiblesDansCoursEtGroupe);
    coursDeRessource->SetUtiliseFonctionDomaineLien(AOptions.UtiliseFonctionDomaineLien);
  }
  // Read when asked, so that options applied again take effect at once.
  if (auto* absences = Requetes<TRequetesAbsenceEleve>()) {
    // Both functions capture this, so the absence queries must not call them once the base is
    // destroyed.
    absences->SetEnleveDJEnStage([this] { return FOptionsRequetes.EnleveDJEnStage; });
    absences->SetSaisieSurJoursLibres(
        [this] { return FOptionsRequetes.SaisieAbsenceSurJoursLibres; });
  }
  // This table is fetched by reference with no test, unlike the queries above, so CreerTables has
  // to have run.
  TableDeBase<TXiRelationPalierPilierDeCompetence>(*this).SetAutoriseValidationDomaine(
      AOptions.AutoriseValidationDomaine);
}

void TBaseXiMrv::CreerRequetesVisu() {
  ExecuterEtapes(TPhaseRequetesMrv::Visu);
}

// Both phases come through here, each with a new factory; what links them is the members handed to
// it. FAlternanceDeCours is also the function CorrigerApresLecture consults, so the query steps
// and the corrected courses work from the same alternation.
void TBaseXiMrv::ExecuterEtapes(TPhaseRequetesMrv APhase) {
  TFabriqueRequetesMrv fabrique(*this, FRequetesFaites, FAlternanceDeCours);
  // Steps run in the order EtapesRequetesMrv gives them, so a step that uses another's query
  // object depends on that order.
  for (const auto& etape : EtapesRequetesMrv(APhase)) etape.Executer(fabrique);
}

// A query object that was not created is passed over, so a base with only part of its queries can
// still be reset. This method and InfosRollbackCaches cover the same three caches; a new cache
// needs its line in both, or it would keep outdated values after a reset or a rollback.
void TBaseXiMrv::ReinitialiserCaches() {
  if (FRequetesEleve) FRequetesEleve->ReinitialiserCaches();
  if (auto* occupation = Requetes<TRequetesCacheOccupation>()) occupation->Reinitialiser();
  if (auto* occupation = Requetes<TRequetesCacheRessourceOccupation>())
    occupation->InvaliderTout({});
}

// Collects one rollback record for each cache whose query object exists, then lets the providers
// add theirs to the same list. With the pupil queries and the occupation cache present but no
// resource occupation cache, two records come before those of the providers.
TypeTableauInfosTransaction TBaseXiMrv::InfosRollbackCaches() {
  TypeTableauInfosTransaction infos;
  if (FRequetesEleve) infos.push_back(FRequetesEleve->CreerInfosRollback());
  if (auto* occupation = Requetes<TRequetesCacheOccupation>())
    infos.push_back(occupation->CreerInfosRollback());
  if (auto* occupation = Requetes<TRequetesCacheRessourceOccupation>())
    infos.push_back(occupation->CreerInfosRollback());
  // Called without a test, so the providers' object has to be set before the first transaction
  // asks for its records.
  FFournisseursInfosTransaction->AjouterInfos(infos);
  return infos;
}

// Its body is in this source file, so code elsewhere goes through the named methods below, each of
// which fixes one E. An enumeration registered above without such a method needs one before
// outside code can look it up this way. The ordinal is a plain integer: the caller must take it
// from the enumeration that the method stands for, as the compiler cannot tell.
template <class E>
TXiClientServeur_* TBaseXiMrv::TableDeGenre(int64_t AOrdinal) {
  return AssocParGenre().Table(&InfoType<E>(), AOrdinal);
}

// Salle converted to int64_t, for example, gives the TXiSalle table that was registered under it.
TXiClientServeur_* TBaseXiMrv::TableDeGenreRessource(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreRessource>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreRessourceEx(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreRessourceEx>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreIndividu(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreIndividu>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreGenerationAutomatiquePartie(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreGenerationAutomatiquePartie>(AOrdinal);
}

// Courses can be reached here along with teachers, classes and rooms; groups and class parts are
// not registered for this enumeration.
TXiClientServeur_* TBaseXiMrv::TableDeGenreArticleDispo(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreArticleDispo>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreFamille(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreFamille>(AOrdinal);
}

// Serves council participants, teachers included. TableDeGenreConvocationConseil is for the
// convocations, whose enumeration has ordinals of its own and no teacher entry.
TXiClientServeur_* TBaseXiMrv::TableDeParticipantConseil(int64_t AOrdinal) {
  return TableDeGenre<TypeParticipantConseil>(AOrdinal);
}

TXiClientServeur_* TBaseXiMrv::TableDeGenreConvocationConseil(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreConvocationConseil>(AOrdinal);
}

// The result may be a table of people, of sessions or of meetings, so a caller has to look at the
// kind before reading a row as a person.
TXiClientServeur_* TBaseXiMrv::TableDeGenreRencontre(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreRencontre>(AOrdinal);
}

// A table belongs in this list only if the links to its rows are declared references, since a row
// without one counts as an orphan.
std::vector<const TClasse*> TBaseXiMrv::TablesAPurger() {
  // Lesson contents and homework are not purged: the textbook holds them by
  // kind and number, a link no reference declares, so every one of them
  // would look unreferenced and go.
  return {&TXiCoordonnees::ClasseStatique(), &TXiAuthentifiant::ClasseStatique(),
          &TXiContraintesProfesseur::ClasseStatique(), &TXiContraintesClasse::ClasseStatique()};
}

// The inherited purge runs first, then the medical files get a rule of their own. If no pupil
// holds file 5 and information rows 8 and 9 point to it, rows 8 and 9 are deleted, then file 5. A
// file that a pupil still holds is left with its rows.
void TBaseXiMrv::SupprimerArticlesOrphelins() {
  TBaseXi::SupprimerArticlesOrphelins();
  // A file no pupil holds goes with its medical information rows, those
  // first; a failure here surfaces.
  auto& dossiers = TableDeBase<TXiDossierMedical>(*this);
  // Given to EstReferenceDepuisTable so that only references from pupils count; the information
  // rows point to the file too, and must not be what keeps it.
  auto& eleves = TableDeBase<TXiEleve>(*this);
  auto& informations = TableDeBase<TXiRelationDossierInfoMedical>(*this);
  for (uint32_t dossier : dossiers.ListeNumeros()) {
    // The existence test comes first, so that neither the reference check nor the deletion is
    // tried on a number without a row.
    if (!dossiers.ArticleExiste(dossier) || dossiers.EstReferenceDepuisTable(dossier, &eleves))
      continue;
    // The whole information table is read again for each file to delete, so the work grows with
    // the number of such files times the number of information rows.
    for (uint32_t information : informations.ListeNumeros())
      if (informations.ArticleExiste(information) &&
          informations.Donnees(information).NumeroDossierMedical == dossier)
        informations.Supprimer(information);
    dossiers.Supprimer(dossier);
  }
}

// Recomputes two flags of each course from its status. A course whose status is not
// EnseignementNormal ends with both AlternanceAutomatique and DansDomaine false; a normal one has
// DansDomaine true, and its alternation flag depends on FAlternanceDeCours. A course that is not
// normal but was read with both flags true is therefore written once, with both cleared.
void TBaseXiMrv::CorrigerApresLecture() {
  auto& cours = TableDeBase<TXiCours>(*this);
  for (uint32_t numero : cours.ListeNumeros()) {
    if (!cours.ArticleExiste(numero)) continue;
    // A copy, so the stored row keeps its values until Modifier receives the whole article with
    // both corrections.
    TypeCours article = cours.Donnees(numero);
    const bool normal = article.StatutCours == EnseignementNormal;
    bool automatique = false;
    // With a function set, the flag means that the course bears the alternation the function
    // gives: if the course has 3, a result of 3 sets it and 4 clears it. With no function there is
    // nothing to compare with, so the value read is kept.
    if (normal)
      automatique = FAlternanceDeCours ? FAlternanceDeCours(numero) == article.NumeroAlternance
                                       : article.AlternanceAutomatique;
    bool change = false;
    if (article.AlternanceAutomatique != automatique) {
      article.AlternanceAutomatique = automatique;
      change = true;
    }
    if (article.DansDomaine != normal) {
      article.DansDomaine = normal;
      change = true;
    }
    // Rows that are already right are not written, so running the method again changes nothing as
    // long as the alternation function gives the same results.
    if (change) cours.Modifier(numero, article);
  }
}

// Always throws, so control does not come back to the caller; the GUID in the message is what
// identifies the service.
void TBaseXiMrv::LeverServiceNonRecense(const TGUID& AGuid) {
  throw Exception("Service non recensé " + AGuid.Texte());
}

}  // namespace calvane
