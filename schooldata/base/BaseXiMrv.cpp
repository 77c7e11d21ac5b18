#include "schooldata/base/BaseXiMrv.h"

#include "foundation/serialisation/InfoType.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/classes/Requetes_PartieDeClasse.h"
#include "schooldata/classes/Requetes_Partition.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/groupes/Requetes_Effectif.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/Requetes_Orientation.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/previsionnel/Requetes_CoursPrevisionnel.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"

namespace calvane {

namespace {

// One value of a kind enumeration and the table class it designates.
template <class E>
struct TAssociationGenreMrv {
  E Valeur;
  const TClasse& (*Classe)();
};

template <class E>
void AssocierGenresMrv(TBaseXi& ABase, std::initializer_list<TAssociationGenreMrv<E>> AListe) {
  for (const auto& association : AListe)
    ABase.AssocParGenre().Associer(&InfoType<E>(), static_cast<int64_t>(association.Valeur),
                                   ABase.GetTableFromType(association.Classe()));
}

}  // namespace

void TBaseXiMrv::CreerTables() {
  CatalogueTablesMrv().CreerTables(*this);
}

void TBaseXiMrv::InitialiserAssociationsParGenre() {
  // The tables still to come (staff, internship tutors...) join their values
  // when their units do.
  AssocierGenresMrv<TypeGenreRessource>(*this,
                                        {{Professeur, &TXiProfesseur::ClasseStatique},
                                         {Classe, &TXiClasse::ClasseStatique},
                                         {Salle, &TXiSalle::ClasseStatique},
                                         {PartieDivision, &TXiPartieDeClasse::ClasseStatique},
                                         {Groupe, &TXiGroupe::ClasseStatique}});
  AssocierGenresMrv<TypeGenreRessourceEx>(*this, {{ProfesseurEx, &TXiProfesseur::ClasseStatique},
                                                  {GroupeEx, &TXiGroupe::ClasseStatique},
                                                  {ClasseEx, &TXiClasse::ClasseStatique},
                                                  {PartieEx, &TXiPartieDeClasse::ClasseStatique},
                                                  {SalleEx, &TXiSalle::ClasseStatique},
                                                  {EleveEx, &TXiEleve::ClasseStatique},
                                                  {ResponsableEx, &TXiResponsable::ClasseStatique},
                                                  {PersonnelEx, &TXiPersonnel::ClasseStatique}});
  AssocierGenresMrv<TypeGenreIndividu>(*this, {{GI_Professeur, &TXiProfesseur::ClasseStatique},
                                               {GI_Responsable, &TXiResponsable::ClasseStatique},
                                               {GI_IPR, &TXiInspecteurPedagogique::ClasseStatique},
                                               {GI_Eleve, &TXiEleve::ClasseStatique}});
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
  AssocierGenresMrv<TypeGenreRencontre>(*this, {{GR_Professeur, &TXiProfesseur::ClasseStatique},
                                                {GR_Responsable, &TXiResponsable::ClasseStatique}});
  AssocierGenresMrv<TypeGenreEleveHistorique>(
      *this, {{EH_Eleve, &TXiEleve::ClasseStatique},
              {EH_EleveHistorique, &TXiEleveHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProfesseurHistorique>(
      *this, {{PH_Professeur, &TXiProfesseur::ClasseStatique},
              {PH_ProfesseurHistorique, &TXiProfesseurHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreClasseHistorique>(
      *this, {{CH_Classe, &TXiClasse::ClasseStatique},
              {CH_ClasseHistorique, &TXiClasseHistorique::ClasseStatique}});
  AssocierGenresMrv<TypeGenreGenerationAutomatiquePartie>(
      *this, {{GAPMatiere, &TXiMatiere::ClasseStatique}});
  AssocierGenresMrv<TypeGenreService>(*this, {{GS_SousMatiere, &TXiSousMatiere::ClasseStatique},
                                              {GS_Matiere, &TXiMatiere::ClasseStatique}});
  AssocierGenresMrv<TypeGenreArticleDispo>(*this, {{GA_Professeur, &TXiProfesseur::ClasseStatique},
                                                   {GA_Classe, &TXiClasse::ClasseStatique},
                                                   {GA_Salle, &TXiSalle::ClasseStatique},
                                                   {GA_Cours, &TXiCours::ClasseStatique}});
  AssocierGenresMrv<TypeCauseAnnulationCours>(*this,
                                              {{cacAbsence, &TXiAbsenceRessource::ClasseStatique}});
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
  AssocierGenresMrv<TypeGenreElementCDT>(
      *this, {{tGECDT_ContenuDeCours, &TXiContenuDeCours::ClasseStatique},
              {tGECDT_TravailAFaire, &TXiTravailAFaire::ClasseStatique}});
  AssocierGenresMrv<TypeGenreProprietaireIManuel>(
      *this,
      {{PIM_Professeur, &TXiProfesseur::ClasseStatique}, {PIM_Eleve, &TXiEleve::ClasseStatique}});
  AssocierGenresMrv<TypeGenreIndividuAuteur>(
      *this, {{GIA_Inspecteur, &TXiInspecteurPedagogique::ClasseStatique},
              {GIA_Personnel, &TXiPersonnel::ClasseStatique},
              {GIA_Professeur, &TXiProfesseur::ClasseStatique},
              {GIA_ProfesseurHistorique, &TXiProfesseurHistorique::ClasseStatique},
              {GIA_PersonnelHistorique, &TXiPersonnelHistorique::ClasseStatique}});
}

void TBaseXiMrv::CreerRequetes() {
  auto eleves = CreerPossede<TRequetesEleve>(
      ParametresDeBase<TParametresAnnee>(*this), TableDeBase<TXiClasse>(*this),
      TableDeBase<TXiGroupe>(*this), TableDeBase<TXiPartieDeClasse>(*this),
      TableDeBase<TXiRelationGroupeComposante>(*this),
      TableDeBase<TXiRelationPersonnelRessource>(*this),
      TableDeBase<TXiRelationRessourceEleve>(*this), TableDeBase<TXiHistorique>(*this),
      TableDeBase<TXiEleve>(*this), TableDeBase<TXiNiveau>(*this),
      TableDeBase<TXiPeriodeNotation>(*this));
  FRequetesEleve = eleves.get();
  eleves->AttacherInfosLivretScolaire(TableDeBase<TXiInfosLivretScolaireEleve>(*this));
  AjouterRequetes(std::move(eleves));
  auto& parties = TableDeBase<TXiPartieDeClasse>(*this);
  auto& partitions = TableDeBase<TXiPartition>(*this);
  auto& coursRessources = TableDeBase<TXiRelationCoursRessource>(*this);
  AjouterRequetes(CreerPossede<TRequetesGroupe>(
      ParametresDeBase<TParametresAnnee>(*this), TableDeBase<TXiClasse>(*this),
      TableDeBase<TXiGroupe>(*this), TableDeBase<TXiNiveau>(*this), parties,
      TableDeBase<TXiRelationGroupeComposante>(*this),
      TableDeBase<TXiRelationPersonnelRessource>(*this), *FRequetesEleve));
  AjouterRequetes(CreerPossede<TRequetesEffectif>(
      TableDeBase<TXiGroupe>(*this), TableDeBase<TXiClasse>(*this), parties,
      TableDeBase<TXiRelationGroupeComposante>(*this), coursRessources, *FRequetesEleve));
  auto partiesDeClasse =
      CreerPossede<TRequetesPartieDeClasse>(parties, partitions, coursRessources);
  auto requetesPartition = CreerPossede<TRequetesPartition>(parties, partitions, *partiesDeClasse);
  AjouterRequetes(std::move(partiesDeClasse));
  AjouterRequetes(std::move(requetesPartition));
  AjouterRequetes(
      CreerPossede<TRequetesOrientation>(TableDeBase<TXiOrientationEleve>(*this), *FRequetesEleve));
  AjouterRequetes(CreerPossede<TRequetesCoursPrevisionnel>(
      TableDeBase<TXiCoursPrevisionnel>(*this), TableDeBase<TXiServicePrevisionnel>(*this),
      TableDeBase<TXiClassePrev>(*this)));
}

void TBaseXiMrv::ReinitialiserCaches() {
  if (FRequetesEleve) FRequetesEleve->ReinitialiserCaches();
}

TypeTableauInfosTransaction TBaseXiMrv::InfosRollbackCaches() {
  TypeTableauInfosTransaction infos;
  if (FRequetesEleve) infos.push_back(FRequetesEleve->CreerInfosRollback());
  return infos;
}

template <class E>
TXiClientServeur_* TBaseXiMrv::TableDeGenre(int64_t AOrdinal) {
  return AssocParGenre().Table(&InfoType<E>(), AOrdinal);
}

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

TXiClientServeur_* TBaseXiMrv::TableDeGenreArticleDispo(int64_t AOrdinal) {
  return TableDeGenre<TypeGenreArticleDispo>(AOrdinal);
}

std::vector<const TClasse*> TBaseXiMrv::TablesAPurger() {
  // Class constraints, lesson contents and homework follow the contacts,
  // accounts and teachers' constraints once their tables exist.
  return {&TXiCoordonnees::ClasseStatique(), &TXiAuthentifiant::ClasseStatique(),
          &TXiContraintesProfesseur::ClasseStatique()};
}

void TBaseXiMrv::SupprimerArticlesOrphelins() {
  TBaseXi::SupprimerArticlesOrphelins();
  // The medical information rows of a file will go before it once their table
  // exists; a file no pupil holds goes now, and a failure here surfaces.
  auto& dossiers = TableDeBase<TXiDossierMedical>(*this);
  auto& eleves = TableDeBase<TXiEleve>(*this);
  for (uint32_t dossier : dossiers.ListeNumeros())
    if (dossiers.ArticleExiste(dossier) && !dossiers.EstReferenceDepuisTable(dossier, &eleves))
      dossiers.Supprimer(dossier);
}

void TBaseXiMrv::CorrigerApresLecture() {
  auto& cours = TableDeBase<TXiCours>(*this);
  for (uint32_t numero : cours.ListeNumeros()) {
    if (!cours.ArticleExiste(numero)) continue;
    TypeCours article = cours.Donnees(numero);
    const bool normal = article.StatutCours == EnseignementNormal;
    bool automatique = false;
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
    if (change) cours.Modifier(numero, article);
  }
}

void TBaseXiMrv::LeverServiceNonRecense(const TGUID& AGuid) {
  throw Exception("Service non recensé " + AGuid.Texte());
}

}  // namespace calvane
