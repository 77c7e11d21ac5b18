#include "tools/serveurdonnees/BaseDemoEssai.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "application/administration/ModeCommitApplication.h"
#include "application/bases/CacheFichiersExternesServeur.h"
#include "application/bases/FabriquesFacadesCoursMrv.h"
#include "application/bases/FabriquesServicesAdministrationMrv.h"
#include "application/bases/FabriquesServicesAnneeMrv.h"
#include "application/bases/FabriquesServicesCahierDeTexteMrv.h"
#include "application/bases/FabriquesServicesConseilsMrv.h"
#include "application/bases/FabriquesServicesEnseignementMrv.h"
#include "application/bases/FabriquesServicesInternetMrv.h"
#include "application/bases/FabriquesServicesMessagesMrv.h"
#include "application/bases/FabriquesServicesNotationMrv.h"
#include "application/bases/FabriquesServicesParametresMrv.h"
#include "application/bases/FabriquesServicesPartenairesMrv.h"
#include "application/bases/FabriquesServicesPrevisionnelMrv.h"
#include "application/bases/FabriquesServicesProfesseursMrv.h"
#include "application/bases/FabriquesServicesQCMMrv.h"
#include "application/bases/FabriquesServicesRelationsMrv.h"
#include "application/bases/FabriquesServicesRencontresMrv.h"
#include "application/bases/FabriquesServicesResponsablesMrv.h"
#include "application/bases/FabriquesServicesSallesMrv.h"
#include "application/bases/FabriquesServicesStructureMrv.h"
#include "application/bases/FabriquesServicesVieScolaireMrv.h"
#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "http/espaces/Type_GenreEspace.h"
#include "platform/xml/DocumentXml.h"
#include "printing/graphes/ImprimableGrapheResultat.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/internet/ImplServiceMrv_InternetCategorie.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/notation/GestionnaireArticlesInitiauxQCM.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/violations/MrvGestionViolation.h"
#include "tools/serveurdonnees/AcademieDemoEssai.h"
#include "tools/serveurdonnees/BrevetDemoEssai.h"
#include "tools/serveurdonnees/CahierDetacheDemoEssai.h"
#include "tools/serveurdonnees/CompetencesHistoriquesDemoEssai.h"
#include "tools/serveurdonnees/CourriersDemoEssai.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"
#include "tools/serveurdonnees/DeuxiemeTrimestreDemoEssai.h"
#include "tools/serveurdonnees/DevoirDemoEssai.h"
#include "tools/serveurdonnees/EleveSansClasseDemoEssai.h"
#include "tools/serveurdonnees/EntrepriseDemoEssai.h"
#include "tools/serveurdonnees/FratrieDemoEssai.h"
#include "tools/serveurdonnees/LivretFiliereDemoEssai.h"
#include "tools/serveurdonnees/LivretLyceeDemoEssai.h"
#include "tools/serveurdonnees/OrientationsDemoEssai.h"
#include "tools/serveurdonnees/ReleveDemoEssai.h"
#include "tools/serveurdonnees/RencontresDemoEssai.h"
#include "tools/serveurdonnees/RuzBaseDemoEssai.h"
#include "tools/serveurdonnees/SallesDemoEssai.h"
#include "tools/serveurdonnees/StageHistoriqueDemoEssai.h"
#include "tools/serveurdonnees/SuiviPluriannuelDemoEssai.h"
#include "tools/serveurdonnees/VacancesDemoEssai.h"
#include "web/motdepasse/RequeteHttpSaisieMotDePasse.h"

namespace calvane {

namespace {

// The school year that holds today (from 1 September to 3 July), so that the demonstration's
// weekly lesson is in the week a visitor opens.
int32_t AnneeScolaireDemo() {
  const std::chrono::year_month_day jour{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  const int32_t annee = static_cast<int32_t>(jour.year());
  return static_cast<unsigned>(jour.month()) >= 8 ? annee : annee - 1;
}

}  // namespace

TypeVersion VersionBaseDemo() {
  return CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
}

namespace {

// The week of the class outing, in March: a week no other demonstration reads.
constexpr int32_t KSemaineSortieDemo = 28;

// The demonstration base and its image, kept for the entries that change it.
struct TBaseDemo {
  std::unique_ptr<TBaseXiMrv> Base;
  TRef<TRuzBaseDemo> Image;
  // The base's services that the entries run through, as the data server runs them.
  std::unique_ptr<TProxiesServicesLocauxMrv> Services;
};

// Sets the option or node ALigne names (by parent, name and index): the base's default tree
// may already hold it, with its default value and publication.
uint32_t DefinirPublicationDemo(TXiPublicationSurInternet& APublication,
                                const TypePublicationSurInternet& ALigne) {
  if (const uint32_t numero = APublication.NumeroNoeud(ALigne.IdentPere, ALigne.Nom, ALigne.Indice);
      numero != 0) {
    TypePublicationSurInternet ligne = APublication.Donnees(numero);
    ligne.TypeVariable = ALigne.TypeVariable;
    ligne.Valeur = ALigne.Valeur;
    ligne.Publie = ALigne.Publie;
    APublication.Modifier(numero, ligne);
    return ligne.Ident;
  }
  return APublication.Donnees(APublication.Creer(ALigne)).Ident;
}

// The published category node under APere, made when the base has none.
uint32_t NoeudPublication(TXiPublicationSurInternet& APublication, uint32_t APere, const char* ANom,
                          uint32_t AIndice) {
  TypePublicationSurInternet ligne;
  ligne.IdentPere = APere;
  ligne.Nom = ANom;
  ligne.Indice = AIndice;
  ligne.Publie = true;
  return DefinirPublicationDemo(APublication, ligne);
}

// Publishes tab AOnglet in space AEspace: where the space's tree already holds the tab, that node
// and the headings above it, as a school publishes it; else a new first-level tab.
void PublierOngletDemo(TXiPublicationSurInternet& APublication, uint32_t AEspace,
                       uint32_t AOnglet) {
  for (uint32_t ident = APublication.IdentOnglet(AEspace, AOnglet); ident != 0;) {
    const uint32_t numero = APublication.NumeroNoeud(ident, "", 0);
    if (numero == 0) break;
    TypePublicationSurInternet noeud = APublication.Donnees(numero);
    if (!noeud.Publie) {
      noeud.Publie = true;
      APublication.Modifier(numero, noeud);
    }
    if (noeud.IdentPere == 0 || (noeud.Nom == "Onglet" && noeud.Indice == 0)) return;
    ident = noeud.IdentPere;
  }
  NoeudPublication(
      APublication,
      NoeudPublication(APublication, NoeudPublication(APublication, 0, "Espace", AEspace), "Onglet",
                       0),
      "Onglet", AOnglet);
}
void PublierOngletDemo(TXiPublicationSurInternet& APublication, uint32_t AEspace,
                       TypeGenreOngletInternet AOnglet) {
  PublierOngletDemo(APublication, AEspace, static_cast<uint32_t>(AOnglet));
}

// A published setting of tab AOnglet.
void ParametreOngletDemo(TXiPublicationSurInternet& APublication, TypeGenreOngletInternet AOnglet,
                         const char* ANom, uint8_t AType, const char* AValeur) {
  TypePublicationSurInternet ligne;
  ligne.IdentPere = NoeudPublication(APublication, NoeudPublication(APublication, 0, "Onglets", 0),
                                     "Onglet", static_cast<uint32_t>(AOnglet));
  ligne.Nom = ANom;
  ligne.TypeVariable = AType;
  ligne.Valeur = AValeur;
  ligne.Publie = true;
  DefinirPublicationDemo(APublication, ligne);
}

// Every week of the demonstration year.
TypeDomaine SemainesAnneeDemo() {
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 52);
  return semaines;
}

// A lesson's class and teacher on its weeks, by default the whole year.
void LierLeconDemo(TXiRelationCoursRessource& ALiens, uint32_t ALecon, uint32_t AClasse,
                   uint32_t AProfesseur, const TypeDomaine& ASemaines = SemainesAnneeDemo()) {
  for (const auto& [genre, numero] : {std::pair{TypeGenreRessource::Classe, AClasse},
                                      std::pair{TypeGenreRessource::Professeur, AProfesseur}}) {
    TypeRelationCoursRessource lien = ALiens.NouvelArticle();
    lien.NumeroCours = ALecon;
    lien.GenreRessource = genre;
    lien.NumeroRessource = numero;
    lien.DomaineRelation = ASemaines;
    ALiens.Creer(lien);
  }
}

TBaseDemo& BaseDemo() {
  static TBaseDemo demo;
  return demo;
}

void ConstruireBaseDemo(TBaseDemo& ADemo) {
  EnregistrerDonneesScolaires();
  EnregistrerStockageScolaire();
  const TypeVersion version = VersionBaseDemo();
  ADemo.Base = CreerBaseXi<TBaseXiMrv>();
  TBaseXiMrv* base = ADemo.Base.get();
  base->ReinitialiserParametres();
  ADemo.Image = Creer<TRuzBaseDemo>(*base, 0, Creer<TListeRuzFormatterClassMrv>(), version,
                                    InstanciateursTablesMrvPartages());
  ADemo.Image->InstancierPourVersion(version, false);

  // The school: its name, ten one-hour slots a day from 08:00, Monday to Friday, this year.
  auto& entetes = TableDeBase<TXiEntete>(*base);
  TypeEnteteCP entete = entetes.NouvelArticle();
  entete.Libelle = "Principal";
  entete.OrigineCreation = OCE_Pre_Principal;
  const uint32_t entetePrincipal = entetes.Creer(entete);
  entetes.SetEntetePrincipal(entetePrincipal);
  auto& contrats = TableDeBase<TXiContrat>(*base);
  contrats.SetContratVide(contrats.Creer(TypeContrat{}));
  // The special rows that classes, teachers and lessons refer to.
  auto& alternances = TableDeBase<TXiAlternance>(*base);
  alternances.DefinirAlternancePredefinie(
      OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
  auto& modalites = TableDeBase<TXiModalite>(*base);
  modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
  auto& ponderations = TableDeBase<TXiPonderation>(*base);
  ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(*base);
  TypeMaquetteReleve standard;
  standard.OrigineCreation = OCMR_Pre_Standard;
  standard.Libelle = "Standard";
  standard.NumeroEntete = entetePrincipal;
  // The transcripts show every grade with its date, the pupil's and the class's averages and
  // the teachers' appraisals.
  standard.TitreReleve = "Relevé de notes";
  standard.TitreDevoirBareme = "Notes sur <<Barème>>";
  standard.AfficherDateDevoir = standard.AfficherCoefficients = true;
  standard.AfficherMoyenneDevoirs = standard.AfficherMoyenneClasse = true;
  standard.AfficherMoyenneGenerale = standard.AfficherAppreciations = true;
  standard.AfficherProfPrincipal = true;
  maquettes.MaquetteStandard = maquettes.Creer(standard);
  const uint32_t definitif = TableDeBase<TXiStatut>(*base).Creer(
      TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  auto& matieres = TableDeBase<TXiMatiere>(*base);
  matieres.SetMatiereVide(matieres.Creer(matieres.NouvelArticle()));
  auto& etablissements = TableDeBase<TXiEtablissement>(*base);
  TypeEtablissement etablissement = etablissements.NouvelArticle();
  etablissement.Nom = "Collège de la Démonstration";
  auto& bases = TableDeBase<TXiEtablissementBase>(*base);
  TypeEtablissementBase principal = bases.NouvelArticle();
  principal.NumeroEtablissement = etablissements.Creer(etablissement);
  principal.Rang = Et_Principal;
  bases.Creer(principal);
  TypeGrilleParDefaut grille;
  grille.SequencesParJour = 10;
  grille.PlacesParSequence = 1;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  ParametresDeBase<TParametresGrille>(*base).InitialiserDepuis(grille);
  auto& horaires = TableDeBase<TXiLibelleHoraire>(*base);
  for (uint32_t place = 0; place < 10; ++place)
    for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
      TypeLibelleHoraire libelle;
      libelle.PlaceDansJour = place;
      libelle.PositionPlage = position;
      libelle.Horaire =
          ((8 + place + (position == TypePositionPlage::H_Fin ? 1 : 0)) * 60) / 1440.0;
      libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
      libelle.AffichageEcran = true;
      libelle.AffichageImpression = true;
      horaires.Creer(libelle);
    }
  const int32_t annee = AnneeScolaireDemo();
  ParametresDeBase<TParametresAnnee>(*base).InitialiserDepuisDates(
      EncoderDate(annee, 9, 1), EncoderDate(annee + 1, 7, 3), true);

  auto& publication = TableDeBase<TXiPublicationSurInternet>(*base);
  auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice) {
    return NoeudPublication(publication, APere, ANom, AIndice);
  };
  const auto publier = [&](uint32_t AEspace, uint32_t AOnglet) {
    PublierOngletDemo(publication, AEspace, AOnglet);
  };
  constexpr uint32_t ongletsEleves = Espace_Eleve;
  constexpr uint32_t ongletsParents = Espace_Parent;
  constexpr uint32_t ongletsProfesseurs = Espace_Professeur;
  for (const uint32_t onglets : {ongletsEleves, ongletsParents, ongletsProfesseurs})
    for (const TypeGenreOngletInternet onglet :
         {TypeGenreOngletInternet::Onglet_Accueil, TypeGenreOngletInternet::Onglet_EmploiDuTemps,
          TypeGenreOngletInternet::Onglet_Compte})
      publier(onglets, static_cast<uint32_t>(onglet));
  // The families read their school life; the teachers' tab tree has no such tab, and no request
  // of their space serves it: they reach absences through the roll call and the pupils' files.
  for (const uint32_t onglets : {ongletsEleves, ongletsParents})
    publier(onglets, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Absences));
  // The teacher also calls the roll of his lessons.
  publier(ongletsProfesseurs,
          static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Saisie_Absences));
  // And fills the homework book of his lessons.
  publier(ongletsProfesseurs,
          static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes));
  // And consults and fills his pupils' school-life files.
  publier(ongletsProfesseurs, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Dossier));
  // The teacher looks at his classes' photos.
  publier(ongletsProfesseurs,
          static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_TrombinoscopeClasse));
  // And follows his pupils' internships, which the pupils and their parents read.
  for (const uint32_t onglets : {ongletsProfesseurs, ongletsEleves, ongletsParents})
    publier(onglets,
            static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Saisie_AppreciationDeFinDeStage));
  // And hands out his digital textbooks of the publisher.
  publier(ongletsProfesseurs, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_IManuels));
  // The parents keep their contact details and consents up to date.
  publier(ongletsParents, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_InfosPerso));
  // The teacher keeps his own contact details and consents up to date; the parents see their
  // child's teaching team.
  publier(ongletsProfesseurs, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_InfosPerso));
  publier(ongletsParents, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_EquipePedagogique));
  // The parents state the orientation they request for their child.
  publier(ongletsParents,
          static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Saisie_Orientation));
  // The teacher reads his classes' results and the formulas of their averages, and his grade
  // sheets.
  for (const TypeGenreOngletInternet onglet :
       {TypeGenreOngletInternet::Onglet_ResultatClasses, TypeGenreOngletInternet::Onglet_Releve,
        TypeGenreOngletInternet::Onglet_Saisie_Notes})
    publier(ongletsProfesseurs, static_cast<uint32_t>(onglet));
  // He enters his services' report-card and transcript appraisals and, as 4A's principal
  // teacher, its general ones.
  for (const TypeGenreOngletInternet onglet :
       {TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin,
        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve,
        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales})
    publier(ongletsProfesseurs, static_cast<uint32_t>(onglet));
  // The pupil reads her transcript and report card and the formulas of their averages.
  for (const TypeGenreOngletInternet onglet :
       {TypeGenreOngletInternet::Onglet_Releve, TypeGenreOngletInternet::Onglet_Bulletin})
    publier(ongletsEleves, static_cast<uint32_t>(onglet));
  // The teacher reads 4A's class council and his pupils' report cards.
  publier(ongletsProfesseurs,
          static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_ConseilDeClasse));
  publier(ongletsProfesseurs, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Bulletin));
  // Léa and her father read the council of her class; he also keeps the login and password of
  // her account.
  for (const uint32_t onglets : {ongletsEleves, ongletsParents})
    publier(onglets, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_ConseilDeClasse));
  publier(ongletsParents, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_CompteEleve));
  // The teacher and the pupil read the school booklet.
  publier(ongletsProfesseurs,
          static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_LivretScolaire));
  publier(ongletsEleves, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_LivretScolaire));
  // The teacher and the pupil open the exam sheet.
  publier(ongletsProfesseurs, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_FicheBrevet));
  publier(ongletsEleves, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_FicheBrevet));
  // The school-life staff's space offers every tab of the tree a new base gives it, published or
  // not (the space shows what its member's rights open).
  for (const uint32_t onglet :
       {7, 62, 29, 78, 73, 74, 68, 72, 60, 81, 93, 56, 65, 67, 45, 8, 9, 10, 11, 77, 21, 49})
    publier(Espace_Etablissement, onglet);
  // On their phones, the pupil and her father read her home page, timetable, lessons' content,
  // homework and transcript (the menus join them where the school publishes its menus).
  for (const uint32_t espace : {uint32_t{Mobile_Eleve}, uint32_t{Mobile_Parent}})
    for (const TypeGenreOngletInternet onglet :
         {TypeGenreOngletInternet::Onglet_Accueil, TypeGenreOngletInternet::Onglet_EmploiDuTemps,
          TypeGenreOngletInternet::Onglet_CDT_Contenu, TypeGenreOngletInternet::Onglet_CDT_TAF,
          TypeGenreOngletInternet::Onglet_Releve})
      PublierOngletDemo(publication, espace, onglet);

  auto& comptes = TableDeBase<TXiAuthentifiant>(*base);
  auto creerCompte = [&comptes](TypeGenreConnexion AGenre, const char* ALogin,
                                const char* AMotDePasse) {
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreConnexion = AGenre;
    compte.Login.Creer(ALogin);
    compte.Login.FModeComparaison = 3;
    compte.MotDePasse.Creer(AMotDePasse);
    return comptes.Creer(compte);
  };
  auto& regimes = TableDeBase<TXiRegimeSortie>(*base);
  if (regimes.RegimeSortieVide == 0)
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  auto& eleves = TableDeBase<TXiEleve>(*base);
  // Léa and her father give the school their mail addresses, to which a forgotten password's
  // key is sent: the families' spaces allow that recovery.
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*base);
  const auto courriel = [&coordonnees](const char* AAdresse) {
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Email = AAdresse;
    return coordonnees.Creer(adresse);
  };
  for (const uint32_t espace : {uint32_t{Espace_Eleve}, uint32_t{Espace_Parent}}) {
    TypePublicationSurInternet recuperation;
    recuperation.IdentPere = noeud(0, "Espace", espace);
    recuperation.Nom = "AutoriserRecuperationMPD";
    recuperation.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    recuperation.Valeur = "true";
    recuperation.Publie = true;
    DefinirPublicationDemo(publication, recuperation);
  }
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Nom = "PETIT";
  eleve.Prenom = "Léa";
  eleve.NumeroCoordonnees = courriel("lea.petit@famille.demo");
  eleve.NumeroAuthentifiant = eleve.NumeroAuthentifiantENT =
      creerCompte(GConnex_Eleves, "lea.petit", "Demo1");
  // Her road-safety certificate of the first level and her first-aid one, which her report card
  // prints.
  eleve.ASSR1 = eleve.PSC1 = TE_Oui;
  eleve.DateASSR1 = EncoderDate(annee - 1, 5, 18);
  eleve.DatePSC1 = EncoderDate(annee - 1, 6, 8);
  const uint32_t lea = eleves.Creer(eleve);
  auto& classes = TableDeBase<TXiClasse>(*base);
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "4A";
  TypeNiveau niveau = TableDeBase<TXiNiveau>(*base).NouvelArticle();
  niveau.Libelle = "4EME";
  niveau.NombreMaxDemandeFamille[0] = niveau.NombreMaxDemandeFamille[1] = 1;
  classe.NumeroNiveau = TableDeBase<TXiNiveau>(*base).Creer(niveau);
  // The families' requests of the first round are open all year; the councils meet at its end.
  const auto& dates = ParametresDeBase<TParametresAnnee>(*base);
  classe.DatesSaisieOrientations[0] = dates.GetPremiereDate();
  for (size_t indice = 1; indice < 6; ++indice)
    classe.DatesSaisieOrientations[indice] = dates.GetDerniereDate();
  classe.PublierSaisieOrientations[0] = true;
  auto& contraintesClasses = TableDeBase<TXiContraintesClasse>(*base);
  classe.NumeroContraintes = contraintesClasses.Creer(contraintesClasses.NouvelArticle());
  const uint32_t quatriemeA = classes.Creer(classe);
  TypeRelationRessourceEleve inscription;
  inscription.GenreRessource = TypeGenreRessource::Classe;
  inscription.NumeroRessource = quatriemeA;
  inscription.NumeroEleve = lea;
  TableDeBase<TXiRelationRessourceEleve>(*base).Creer(inscription);

  // The teacher, whose profile opens the teachers' space, and the weekly lesson of 4A.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*base);
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.OrigineCreation = OCAPr_Pre_Profil1;
  profil.Libelle = "Profil 1";
  profil.AutInternet.SaisieNotes = true;
  profil.AutInternet.AccesPageAccueil = true;
  // He subscribes his calendar programs to his timetable and agenda.
  profil.AutInternet.AutGestionSemaine.TelechargerZAVIcal = true;
  profil.AutInternet.AccesExportICAL = true;
  profil.AutInternet.AutAbsence.AfficherSaisieAppelEtVS = true;
  profil.AutInternet.AutAbsence.SaisieAppelAbsence = true;
  profil.AutInternet.AutAbsence.SaisieAppelRetard = true;
  // He writes to the parents in the correspondence book.
  profil.AutInternet.AutAbsence.SaisieObservationAuxParents = true;
  profil.AutInternet.AutCahierDeTexte.SaisieCahierDeTexte = true;
  profil.AutInternet.AutDossierVieScolaire.AccesDossierVieScolaire = true;
  profil.AutInternet.AutDossierVieScolaire.CreerDossierVieScolaire = true;
  profil.AutInternet.AutDossierVieScolaire.ModifierDossierVieScolaire = true;
  profil.AutInternet.AccesPhotoEleve = true;
  profil.AutInternet.AutProfPrincipal.SaisieAppGenerale = true;
  profil.AutInternet.ActivationIManuelNathan = true;
  profil.AutInternet.AutStage.ConsulterStage = true;
  profil.AutInternet.ModifierFicheProf = true;
  // His home page tells him of his classes' absences.
  profil.AutInternet.AutGestionSemaine.RechercherCreneauLibre = true;
  auto& professeurs = TableDeBase<TXiProfesseur>(*base);
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Nom = "DUPONT";
  professeur.Prenom = "Jean";
  professeur.NumeroAutorisation = profils.Creer(profil);
  professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
      professeur.NumeroAuthentifiantDalvarin =
          creerCompte(GConnex_PersonnelProfs, "jean.dupont", "Demo3");
  professeur.NumeroStatut = definitif;
  // He has signed in to the publisher once.
  professeur.IDNathan = "demo-dupont";
  auto& contraintesProfesseurs = TableDeBase<TXiContraintesProfesseur>(*base);
  professeur.NumeroContraintes =
      contraintesProfesseurs.Creer(contraintesProfesseurs.NouvelArticle());
  const uint32_t dupont = professeurs.Creer(professeur);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Code = matiere.Libelle = "MATHEMATIQUES";
  matiere.CouleurMatiere = 0xE0C090;
  auto& cours = TableDeBase<TXiCours>(*base);
  TypeCours lecon = cours.NouvelArticle();
  lecon.Place = 0;  // Monday, the slot of 08:00
  lecon.Duree = 1;
  lecon.DomaineCours.AjouterIntervalle(1, 52);
  // Every week: a new course's period is the A weeks only, which leaves its teacher and class
  // free on the B weeks.
  lecon.Periode = SemaineAB;
  lecon.Etat = Pose;
  const uint32_t mathematiques = matieres.Creer(matiere);
  lecon.NumeroMatiere = mathematiques;
  const uint32_t lundi = cours.Creer(lecon);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*base);
  LierLeconDemo(liens, lundi, quatriemeA, dupont);
  // The year's grading periods (the first term is also the one over which the class photos are
  // read), the terms ending on 1 December and 9 March, the first semester on 26 January; the
  // teacher's maths service of 4A, whose principal teacher he is, and Léa's 15 in its first-term
  // assessment of 6 October.
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*base);
  const struct {
    TypeOrigineCreationPeriodeNotation Origine;
    const char* Libelle;
    TypePeriodeDeNotation Infos;
  } predefinies[] = {{OCPN_Pre_Trimestre1, "Trimestre 1", {Trimestrielle, Trimestre1, Semestre1}},
                     {OCPN_Pre_Trimestre2, "Trimestre 2", {Trimestrielle, Trimestre2, Semestre1}},
                     {OCPN_Pre_Trimestre3, "Trimestre 3", {Trimestrielle, Trimestre3, Semestre1}},
                     {OCPN_Pre_Semestre1, "Semestre 1", {Semestrielle, Trimestre1, Semestre1}},
                     {OCPN_Pre_Semestre2, "Semestre 2", {Semestrielle, Trimestre1, Semestre2}},
                     {OCPN_Pre_Annuelle, "Année continue", {Annuelle, Trimestre1, Semestre1}}};
  uint32_t premierTrimestre = 0;
  for (const auto& predefinie : predefinies) {
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = predefinie.Libelle;
    periode.OrigineCreation = predefinie.Origine;
    periode.InfosPeriodeNotation = predefinie.Infos;
    const uint32_t numero = periodes.Creer(periode);
    if (predefinie.Origine == OCPN_Pre_Trimestre1) premierTrimestre = numero;
  }
  // The year's settings hold the first day of the next period.
  auto& parametresAnnee = ParametresDeBase<TParametresAnnee>(*base);
  parametresAnnee.SetDateFinPeriodeNotation(PremierTrimestre, EncoderDate(annee, 12, 2));
  parametresAnnee.SetDateFinPeriodeNotation(SecondTrimestre, EncoderDate(annee + 1, 3, 10));
  parametresAnnee.SetDateFinPeriodeNotation(PremierSemestre, EncoderDate(annee + 1, 1, 27));
  auto& services = TableDeBase<TXiService>(*base);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = mathematiques;
  service.NumeroProfesseur = dupont;
  service.NumeroClasse = quatriemeA;
  const uint32_t serviceMaths = services.Creer(service);
  service = services.Donnees(serviceMaths);
  service.IdentServicePere = service.Ident;
  services.Modifier(serviceMaths, service);
  TableDeBase<TXiRelationClassePP>(*base).Creer(TypeRelationClassePP{0, quatriemeA, dupont});
  const uint32_t controle =
      CreerDevoirDemo(*base, serviceMaths, premierTrimestre, EncoderDate(annee, 10, 6));
  TableDeBase<TXiNoteDEleve>(*base).Creer(TypeNoteDEleve{0, ComposerNote(15, 0), lea, controle});

  // The reason a roll call's absence takes until the family gives one.
  TypeMotifAbsenceEleve inconnu;
  inconnu.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
  inconnu.Libelle = "Motif non encore connu";
  inconnu.HorsEtablissement = true;
  TableDeBase<TXiMotifAbsenceEleve>(*base).Creer(inconnu);

  // The built-in labels of the lessons that do not take place as planned, which the data server
  // installs in every base: the outing's cancelled lesson is printed with its own.
  base->InitialiserArticles(&TXiEtiquetteCours::ClasseStatique(), false);
  // 4A's outing on the Monday of week 28 cancels its maths lesson that day.
  if (auto* requetesPlaces = base->Requetes<TRequetesPlaces>()) {
    TypeMotifAbsenceRessource motif;
    motif.Libelle = "Sortie";
    TypeAbsenceRessource sortie;
    sortie.PlaceDebut = requetesPlaces->PlaceAnnee(0, KSemaineSortieDemo);
    sortie.PlaceFin = requetesPlaces->PlaceAnnee(9, KSemaineSortieDemo);
    sortie.NumeroMotif = TableDeBase<TXiMotifAbsenceRessource>(*base).Creer(motif);
    sortie.GenreRessource = TypeGenreRessource::Classe;
    sortie.NumeroRessource = quatriemeA;
    TypeAnnulationCours annulation;
    annulation.NumeroCours = lundi;
    annulation.GenreCauseAnnulation = cacAbsence;
    annulation.NumeroCauseAnnulation = TableDeBase<TXiAbsenceRessource>(*base).Creer(sortie);
    annulation.DomaineAnnulation.AjouterIntervalle(KSemaineSortieDemo, KSemaineSortieDemo);
    TableDeBase<TXiAnnulationCours>(*base).Creer(annulation);
  }

  // Léa's internship in February, followed by her maths teacher, with its first visit.
  TypeTypeDeStage typeDeStage;
  typeDeStage.Libelle = "Stage d'observation";
  TypeSessionDeStage sessionDeStage;
  sessionDeStage.Libelle = "Février";
  sessionDeStage.NumeroTypeDeStage = TableDeBase<TXiTypeDeStage>(*base).Creer(typeDeStage);
  TypeStage stage;
  stage.NumeroEleve = lea;
  stage.NumeroSessionDeStage = TableDeBase<TXiSessionDeStage>(*base).Creer(sessionDeStage);
  stage.NumeroSujetDeStage =
      TableDeBase<TXiSujetDeStage>(*base).Creer(TypeSujetDeStage{0, "Découverte du commerce"});
  stage.Objectifs = "Observer les métiers de la vente";
  stage.SignatureConvention = true;
  const uint32_t stageLea = TableDeBase<TXiStage>(*base).Creer(stage);
  TableDeBase<TXiDatesStage>(*base).Creer(
      TypeDatesStage{0, stageLea, EncoderDate(annee + 1, 2, 2), EncoderDate(annee + 1, 2, 13)});
  TableDeBase<TXiRelationStageProfesseur>(*base).Creer(
      TypeRelationStageProfesseur{0, stageLea, dupont, 0, ""});
  // Its agreement signed in the first term, the school reports it on that term's report card.
  TableDeBase<TXiRelationStagePeriodeNotation>(*base).Creer(
      TypeRelationStagePeriodeNotation{0, stageLea, premierTrimestre});
  TypeObjetDossier visite;
  visite.GenreCategorieDossier = CD_Stage;
  visite.Libelle = "Visite en entreprise";
  visite.Couleur = 0x008000;
  TypeSuiviStage suiviStage;
  suiviStage.NumeroStage = stageLea;
  suiviStage.NumeroObjetDossier = TableDeBase<TXiObjetDossier>(*base).Creer(visite);
  suiviStage.Date = EncoderDate(annee + 1, 2, 5);
  suiviStage.Commentaire = "Léa est bien accueillie.";
  TableDeBase<TXiSuiviStage>(*base).Creer(suiviStage);

  // The teacher's maths textbook, given to 4A: his licence is active, Léa's opens the
  // publisher's textbooks to her and to her parents.
  TypeIManuel manuel;
  manuel.NumeroProfesseur = dupont;
  manuel.Titre = "Mathématiques 4e";
  manuel.EAN = "9782091000001";
  manuel.ExistePourEleves = true;
  manuel.Statut = 2;
  const uint32_t manuelMaths = TableDeBase<TXiIManuel>(*base).Creer(manuel);
  auto& licences = TableDeBase<TXiRelationIManuelProprietaire>(*base);
  licences.Creer(TypeRelationIManuelProprietaire{0, manuelMaths, PIM_Professeur, dupont,
                                                 "DEMO-PROF-0001", 2, 0});
  licences.Creer(TypeRelationIManuelProprietaire{0, manuelMaths, PIM_Eleve, lea, "DEMO-ELEVE-0001",
                                                 TXiRelationIManuelProprietaire::KStatutOuvert, 0});
  TableDeBase<TXiRelationIManuelRessource>(*base).Creer(
      TypeRelationIManuelRessource{0, manuelMaths, TypeGenreRessource::Classe, quatriemeA});

  // The pupils' timetable is published to calendar programs.
  TypePublicationSurInternet ical;
  ical.IdentPere = noeud(noeud(0, "Onglets", 0), "Onglet", 16);
  ical.Nom = "PublierICAL";
  ical.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
  ical.Valeur = "true";
  ical.Publie = true;
  DefinirPublicationDemo(publication, ical);
  auto& responsables = TableDeBase<TXiResponsable>(*base);
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Nom = "PETIT";
  responsable.Prenoms = "Paul";
  responsable.NumeroAuthentifiant = responsable.NumeroAuthentifiantENT =
      creerCompte(GConnex_Resp, "paul.petit", "Demo2");
  responsable.NumeroCoordonnees = courriel("paul.petit@famille.demo");
  TypeRelationEleveResponsable relation;
  relation.NumeroEleve = lea;
  relation.NumeroResponsable = responsables.Creer(responsable);
  relation.AccesEspaceParents = true;
  TableDeBase<TXiRelationEleveResponsable>(*base).Creer(relation);

  // The school-life staff member, who follows 4A and enters the follow-ups with families.
  auto& profilsPersonnels = TableDeBase<TXiAutorisationPersonnel>(*base);
  TypeAutorisationPersonnel vieScolaire = profilsPersonnels.NouvelArticle();
  vieScolaire.Libelle = "Vie scolaire";
  // What a school-life officer is given: the day's absences, lateness, exemptions and
  // punishments, the call sheets, the correspondence book, the classes' homework, timetables and
  // photographs, and the school's news, agenda and menus.
  personnel::TypeRubriqueAutorisation& droits = vieScolaire.Autorisations[MCP_Trv];
  droits.SaisieAutorisee = true;
  droits.AutAbsence.AutoriserSaisie_Suivi = true;
  droits.AutAbsence.ConsulterAbsence = true;
  droits.AutAbsence.AutoriserSaisie_Absence = true;
  droits.AutAbsence.AutoriserSaisie_AncienAppel = true;
  droits.AutAbsence.ConsulterDispense = true;
  droits.AutPunition.ConsulterRetenuesEtTIG = true;
  droits.AutPunition.AutoriserSaisie_DefautCarnet = true;
  droits.AutPunition.AutoriserSaisie_ObservationsParents = true;
  droits.AutEleve.ConsulterTrombinoscope = true;
  droits.AutVieEtablissement.ConsulterActualites = true;
  droits.AutVieEtablissement.ConsulterAgenda = true;
  // She puts the school's events in the agenda.
  droits.AutVieEtablissement.AutoriserSaisieAgendas = true;
  droits.AutVieEtablissement.ConsulterMenus = true;
  droits.AutInfos.AccesPageAccueil = true;
  droits.AccesTravailAFaire = true;
  droits.AccesZAVSalles = true;
  droits.RechercherCreneau = true;
  // She reads the competences of 4A's pupils on the mathematics pillar.
  droits.AutCompetence.AccesCompetences = true;
  droits.AutCompetence.AccesPilier3 = true;
  auto& personnels = TableDeBase<TXiPersonnel>(*base);
  TypePersonnel personnel = personnels.NouvelArticle();
  personnel.Nom = "MARTIN";
  personnel.Prenom = "Claire";
  personnel.NumeroAutorisation = profilsPersonnels.Creer(vieScolaire);
  personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT =
      creerCompte(GConnex_PersonnelProfs, "claire.martin", "Demo4");
  TypeRelationPersonnelRessource suivie;
  suivie.NumeroPersonnel = personnels.Creer(personnel);
  suivie.GenreRessource = TypeGenreRessource::Classe;
  suivie.NumeroRessource = quatriemeA;
  TableDeBase<TXiRelationPersonnelRessource>(*base).Creer(suivie);

  // Léa's first-term report card and transcript, published for her family: the tabs of the
  // parents' space, the report-card template, French beside maths with its assessment, an
  // appraisal in each subject, and the term's settings of 4A naming the template.
  for (const TypeGenreOngletInternet onglet :
       {TypeGenreOngletInternet::Onglet_Releve, TypeGenreOngletInternet::Onglet_Bulletin})
    publier(ongletsParents, static_cast<uint32_t>(onglet));
  auto& bulletins = TableDeBase<TXiBulletin>(*base);
  TypeBulletin modeleBulletin = bulletins.NouvelArticle();
  modeleBulletin.Nom = "Standard";
  modeleBulletin.OrigineCreation = OCB_Pre_Standard;
  modeleBulletin.OrientationPortrait = true;
  modeleBulletin.NombreAppreciations = 1;
  modeleBulletin.Appreciations[0] = {"Appréciations", true};
  modeleBulletin.AfficherMoyenneEleve = true;
  modeleBulletin.AfficherMoyenneClasse = true;
  modeleBulletin.AfficherMoyenneGenerale = true;
  // Its footer counts the term's half-days of absence and lateness.
  modeleBulletin.AfficherAbsences_Pied = true;
  modeleBulletin.AfficherRetards_Pied = true;
  // The class council's, its pupils' half-days of absence and lateness.
  modeleBulletin.AffichageAbsenceBulletinClasse.AfficherAbsences = true;
  modeleBulletin.AffichageAbsenceBulletinClasse.AfficherRetards = true;
  // A pupil's card also names her road-safety and first-aid certificates, her validated
  // mathematics competences and the term's internship with its subject, its company and its
  // followers' appraisals.
  modeleBulletin.ASSR.Affiche = modeleBulletin.AFPS.Affiche = true;
  modeleBulletin.AffichageCompetence.AfficherPilier[PC_Mathematiqueetculturescientique] = true;
  modeleBulletin.AfficherInfosGeneralesStages = modeleBulletin.AfficherEntrepriseStage = true;
  modeleBulletin.AfficherAppreciationsProfReferents = modeleBulletin.AfficherAppreciationsMDS =
      true;
  const uint32_t bulletinStandard = bulletins.Creer(modeleBulletin);
  bulletins.AjouterBulletinFixe(bulletinStandard);
  bulletins.SetBulletinStandard(bulletinStandard);
  auto& impression = ParametresDeBase<TParametresImpression>(*base);
  impression.SetOptionsImpressionServiceBulletin(1, kToutesOptionsBulletin);
  impression.SetImprimerMoyenneGenerale(true);
  TypeMatiere lettres = matieres.NouvelArticle();
  lettres.Code = "FRANC";
  lettres.Libelle = "Français";
  service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = matieres.Creer(lettres);
  service.NumeroProfesseur = dupont;
  service.NumeroClasse = quatriemeA;
  const uint32_t serviceFrancais = services.Creer(service);
  service = services.Donnees(serviceFrancais);
  service.IdentServicePere = service.Ident;
  services.Modifier(serviceFrancais, service);
  const uint32_t redaction =
      CreerDevoirDemo(*base, serviceFrancais, premierTrimestre, EncoderDate(annee, 10, 9));
  TableDeBase<TXiNoteDEleve>(*base).Creer(TypeNoteDEleve{0, ComposerNote(12, 50), lea, redaction});
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(*base);
  auto& appreciations = TableDeBase<TXiAppreciation>(*base);
  for (const auto& [numeroService, texte] :
       {std::pair{serviceMaths, "Très bon trimestre"},
        std::pair{serviceFrancais, "Des progrès en rédaction"}}) {
    TypeRelationPeriodeNotationService reglage = reglages.NouvelArticle();
    reglage.NumeroService = numeroService;
    reglage.NumeroPeriodeNotation = premierTrimestre;
    reglage.PeriodeActive = true;
    reglage.CoefficientService = 256;
    reglages.Creer(reglage);
    TypeAppreciation appreciation = appreciations.NouvelArticle();
    appreciation.NumeroEleve = lea;
    appreciation.NumeroClasse = quatriemeA;
    appreciation.NumeroService = numeroService;
    appreciation.NumeroPeriodeNotation = premierTrimestre;
    appreciation.Rang = 1;
    appreciation.Intitule = texte;
    appreciations.Creer(appreciation);
  }
  // Her transcript, on the standard template (set where it is made): both services are on it,
  // with the teachers' transcript appraisals.
  for (const auto& [numeroService, texte] : {std::pair{serviceMaths, "Résultats solides"},
                                             std::pair{serviceFrancais, "Lectures régulières"}}) {
    TypeService visible = services.Donnees(numeroService);
    visible.VisibleDansReleve = true;
    services.Modifier(numeroService, visible);
    TypeAppreciation appreciation = appreciations.NouvelArticle();
    appreciation.NumeroEleve = lea;
    appreciation.NumeroClasse = quatriemeA;
    appreciation.NumeroService = numeroService;
    appreciation.NumeroPeriodeNotation = premierTrimestre;
    appreciation.Rang = 0;
    appreciation.Intitule = texte;
    appreciations.Creer(appreciation);
  }
  auto& reglagesClasses = TableDeBase<TXiRelationPeriodeNotationClasse>(*base);
  TypeRelationPeriodeNotationClasse trimestre = reglagesClasses.NouvelArticle();
  trimestre.NumeroClasse = quatriemeA;
  trimestre.NumeroPeriodeNotation = premierTrimestre;
  trimestre.NumeroBulletin = bulletinStandard;
  trimestre.Coefficient = ComposerNote(1, 0);
  trimestre.BulletinPublie = trimestre.RelevePublie = true;
  trimestre.DatePublicationBulletin = trimestre.DatePublicationReleve = EncoderDate(annee, 9, 1);
  // Its school life closes with the term, as a link the class's service creates: the report
  // card's and the council's counts of absences and lateness run up to that date.
  trimestre.DateClotureVS = parametresAnnee.GetDateFinPeriodeNotation(PremierTrimestre);
  reglagesClasses.Creer(trimestre);

  // The pupils and the parents read the homework book and the agenda.
  for (const uint32_t onglets : {ongletsEleves, ongletsParents})
    for (const TypeGenreOngletInternet onglet :
         {TypeGenreOngletInternet::Onglet_CahierDeTexte, TypeGenreOngletInternet::Onglet_Agenda})
      publier(onglets, static_cast<uint32_t>(onglet));
  // The first maths lesson's entry, published, sets exercises for the next Monday.
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*base);
  TypeCahierDeTexte cahier;
  cahier.NumeroCours = lundi;
  cahier.Domaine.AjouterSemaine(1);
  cahier.Publie = true;
  const uint32_t premierCahier = cahiers.Creer(cahier);
  TypeTravailAFaire exercices;
  exercices.Date = dates.DateDebutSemaine(2);
  exercices.Libelle = "<p>Exercices 1 à 3 page 12</p>";
  exercices.GenreTAF = G2_AFaire;
  TypeRelationCahierDeTexteElement elementCahier;
  elementCahier.NumeroCahierDeTexte = premierCahier;
  elementCahier.GenreElementCDT = tGECDT_TravailAFaire;
  elementCahier.NumeroElementCDT = TableDeBase<TXiTravailAFaire>(*base).Creer(exercices);
  TableDeBase<TXiRelationCahierDeTexteElement>(*base).Creer(elementCahier);
  // 4A's outing, in the agenda of its pupils and their parents.
  auto& evenements = TableDeBase<TXiInternetEvenement>(*base);
  TypeInternetEvenement musee = evenements.NouvelArticle();
  musee.Titre = "Sortie au musée";
  musee.DateDeDebut = musee.DateDeFin = dates.DateDebutSemaine(KSemaineSortieDemo);
  musee.HeureDeDebut = 8.0 / 24;
  musee.HeureDeFin = 17.0 / 24;
  musee.Couleur = 0x40A0E0;
  musee.Commentaire = "Prévoir un pique-nique";
  musee.Publie = true;
  musee.ListePublics = {InternetPublic_Eleve, InternetPublic_Parent};
  musee.GenreIndividu = GIA_Professeur;
  musee.NumeroIndividu = dupont;
  TableDeBase<TXiInternetRelationEvenementPublic>(*base).Creer(TypeInternetRelationEvenementPublic{
      0, evenements.Creer(musee), quatriemeA, InternetPublic_Classe});
  // The competences of 4A: mathematics at the third stage, which the teacher and the pupil read
  // on the competence report tab; his mental-arithmetic evaluation of 4A on 10 November, where
  // Léa is acquired, as she is on the pillar.
  for (const uint32_t onglets : {ongletsEleves, ongletsParents, ongletsProfesseurs})
    publier(onglets, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Competences_Releve));
  publier(ongletsProfesseurs, static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Evaluation));
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(*base);
  TypePilierDeCompetence pilier = piliers.NouvelArticle();
  pilier.Code = "MATH";
  pilier.Libelle = "Les principaux éléments de mathématiques et la culture scientifique";
  pilier.OrigineCreation = OCPIL_MATH;
  pilier.Ordre = 3;
  const uint32_t pilierMaths = piliers.Creer(pilier);
  auto& paliers = TableDeBase<TXiPalier>(*base);
  TypePalier palier = paliers.NouvelArticle();
  palier.Code = "P3";
  palier.Libelle = "Palier 3";
  palier.Ordre = 3;
  const uint32_t palier3 = paliers.Creer(palier);
  TypeRelationPalierPilierDeCompetence palierPilier;
  palierPilier.NumeroPalier = palier3;
  palierPilier.NumeroPilierDeCompetence = pilierMaths;
  palierPilier.OrdreDansPalier = 1;
  TableDeBase<TXiRelationPalierPilierDeCompetence>(*base).Creer(palierPilier);
  TableDeBase<TXiRelationClassePilierDeCompetence>(*base).Creer(
      TypeRelationClassePilierDeCompetence{0, quatriemeA, pilierMaths, palier3});
  auto& elementsPilier = TableDeBase<TXiElementPilierDeCompetence>(*base);
  TypeElementPilierDeCompetence elementPilier = elementsPilier.NouvelArticle();
  elementPilier.NumeroPilierDeCompetence = pilierMaths;
  elementPilier.NumeroPalier = palier3;
  elementPilier.Libelle = "Nombres et calculs";
  elementPilier.Ordre = 1;
  auto& competences = TableDeBase<TXiCompetence>(*base);
  TypeCompetence competence = competences.NouvelArticle();
  competence.NumeroElementPilierDeCompetence = elementsPilier.Creer(elementPilier);
  competence.Libelle = "Calculer mentalement";
  competence.IdCompetence = competence.CodeReference = "M3.1";
  competence.Ordre = 1;
  const uint32_t calculMental = competences.Creer(competence);
  auto& niveauxAcquisition = TableDeBase<TXiNiveauDAcquisition>(*base);
  TypeNiveauDAcquisition acquis = niveauxAcquisition.NouvelArticle();
  acquis.OrigineCreation = OCNDA_Acquis;
  acquis.Libelle = "Acquis";
  acquis.Abreviation = "A";
  acquis.Ordre = 1;
  const uint32_t niveauAcquis = niveauxAcquisition.Creer(acquis);
  // A second level, so that a teacher's evaluation can change Léa's.
  TypeNiveauDAcquisition enCours = niveauxAcquisition.NouvelArticle();
  enCours.OrigineCreation = OCNDA_EnCoursAcquisition;
  enCours.Libelle = "En cours d'acquisition";
  enCours.Abreviation = "EC";
  enCours.Ordre = 2;
  niveauxAcquisition.Creer(enCours);
  TypeRelationElevePilierDeCompetence pilierLea;
  pilierLea.NumeroEleve = lea;
  pilierLea.NumeroPilierDeCompetence = pilierMaths;
  pilierLea.NumeroPalier = palier3;
  pilierLea.NumeroService = serviceMaths;
  pilierLea.NumeroNiveauDAcquisition = niveauAcquis;
  pilierLea.Date = EncoderDate(annee, 11, 10);
  TableDeBase<TXiRelationElevePilierDeCompetence>(*base).Creer(pilierLea);
  auto& evaluations = TableDeBase<TXiEvaluation>(*base);
  TypeEvaluation evaluation = evaluations.NouvelArticle();
  evaluation.GenreIndividu = GIA_Professeur;
  evaluation.NumeroIndividu = dupont;
  evaluation.NumeroService = serviceMaths;
  evaluation.Libelle = "Calcul mental";
  evaluation.GenreRessource = TypeGenreRessource::Classe;
  evaluation.NumeroRessource = quatriemeA;
  evaluation.DateValidation = EncoderDate(annee, 11, 10);
  const uint32_t calculEnClasse = evaluations.Creer(evaluation);
  auto& liensEvaluations = TableDeBase<TXiRelationEvaluationSousItem>(*base);
  TypeRelationEvaluationSousItem lienEvaluation = liensEvaluations.NouvelArticle();
  lienEvaluation.GenreEvaluation = tGE_Evaluation;
  lienEvaluation.NumeroEvaluation = calculEnClasse;
  lienEvaluation.NumeroCompetence = calculMental;
  lienEvaluation.NumeroElementPilierDeCompetence = competence.NumeroElementPilierDeCompetence;
  TypeRelationEvaluationEleve resultatLea;
  resultatLea.NumeroRelationEvaluationSousItem = liensEvaluations.Creer(lienEvaluation);
  resultatLea.NumeroEleve = lea;
  resultatLea.NumeroNiveauDAcquisition = niveauAcquis;
  resultatLea.DateEvaluation = EncoderDate(annee, 11, 10);
  resultatLea.Observation = "Très à l'aise";
  TableDeBase<TXiRelationEvaluationEleve>(*base).Creer(resultatLea);
  // A support partition of 4A: Léa is in the first part, whose Monday course her mathematics
  // teacher gives.
  auto& partitions = TableDeBase<TXiPartition>(*base);
  TypePartition soutien = partitions.NouvelArticle();
  soutien.NumeroClasse = quatriemeA;
  soutien.Nom = "Soutien";
  soutien.Gaev = true;
  auto& parties = TableDeBase<TXiPartieDeClasse>(*base);
  TypePartieDeClasse partie = parties.NouvelArticle();
  partie.NumeroClasse = quatriemeA;
  partie.NumeroPartition = partitions.Creer(soutien);
  partie.Nom = "Soutien 1";
  const uint32_t soutien1 = parties.Creer(partie);
  partie.Nom = "Soutien 2";
  parties.Creer(partie);
  TypeRelationRessourceEleve dansSoutien;
  dansSoutien.GenreRessource = TypeGenreRessource::PartieDivision;
  dansSoutien.NumeroRessource = soutien1;
  dansSoutien.NumeroEleve = lea;
  TableDeBase<TXiRelationRessourceEleve>(*base).Creer(dansSoutien);
  // Week 10 only, at the Monday lesson's slot, which keeps the timetables read this week and the
  // calendars' lesson hours as they were.
  TypeCours aide = lecon;
  aide.DomaineCours.Vider();
  aide.DomaineCours.AjouterSemaine(10);
  const uint32_t coursSoutien = cours.Creer(aide);
  for (const auto& [genre, numero] : {std::pair{TypeGenreRessource::PartieDivision, soutien1},
                                      std::pair{TypeGenreRessource::Professeur, dupont}}) {
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.NumeroCours = coursSoutien;
    lien.GenreRessource = genre;
    lien.NumeroRessource = numero;
    lien.DomaineRelation.AjouterSemaine(10);
    liens.Creer(lien);
  }
}

// Publishes the radar of the results-graph tab in the pupils' and parents' spaces and the
// booklet tab in the parents', makes maths and French meta-subjects of their own, and lets the
// teachers' profiles move their lessons.
void AjouterRadarEtDeplacementsDemo(TBaseXiMrv& ABase) {
  auto& publication = TableDeBase<TXiPublicationSurInternet>(ABase);
  const auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice) {
    return NoeudPublication(publication, APere, ANom, AIndice);
  };
  const auto graphique = static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_GraphiqueResultat);
  for (const uint32_t espace : {uint32_t{Espace_Eleve}, uint32_t{Espace_Parent}})
    PublierOngletDemo(publication, espace, graphique);
  // The parents' space also offers the school booklet.
  PublierOngletDemo(publication, Espace_Parent, TypeGenreOngletInternet::Onglet_LivretScolaire);
  TypePublicationSurInternet radar;
  radar.IdentPere = noeud(noeud(0, "Onglets", 0), "Onglet", graphique);
  radar.Nom = "Graphe";
  radar.Indice = impAraignee;
  radar.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
  radar.Valeur = "True";
  radar.Publie = true;
  DefinirPublicationDemo(publication, radar);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(ABase);
  for (const uint32_t numero : matieres.ListeNumeros().Items()) {
    TypeMatiere matiere = matieres.Donnees(numero);
    if (matiere.Libelle.empty()) continue;
    TypeMetaMatiere meta = metaMatieres.NouvelArticle();
    meta.Libelle = matiere.Libelle;
    meta.CouleurMeta = matiere.CouleurMatiere;
    matiere.NumeroMetaMatiere = metaMatieres.Creer(meta);
    matieres.Modifier(numero, matiere);
  }
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  for (const uint32_t numero : profils.ListeNumeros().Items()) {
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    // In any week of the year, as the timetable's cases move them.
    profil.AutInternet.AutGestionSemaine.DeplacerMesCours = true;
    profil.AutInternet.AutGestionSemaine.ModificationNonLimiteeAuxSemaines = true;
    profils.Modifier(numero, profil);
  }
}

// The external files' kind of the documents attached to the homework book.
constexpr uint32_t KGenreFichierDocumentJointDemo = 1;

// Whether the teachers may attach documents to their homework-book entries, and of how many
// kilobytes when given.
void LimiterPiecesJointesDemo(TBaseXiMrv& ABase, bool AJoindre,
                              std::optional<int32_t> AKilooctets) {
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  for (const uint32_t numero : profils.ListeNumeros().Items()) {
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutInternet.AutCahierDeTexte.JoindreDocument = AJoindre;
    if (AKilooctets) profil.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = *AKilooctets;
    profils.Modifier(numero, profil);
  }
}

void RetirerCreneauxPersonnelDemo(TBaseXiMrv& ABase) {
  auto& personnels = TableDeBase<TXiAutorisationPersonnel>(ABase);
  for (const uint32_t numero : personnels.ListeNumeros().Items()) {
    TypeAutorisationPersonnel profil = personnels.Donnees(numero);
    profil.Autorisations[MCP_Trv].RechercherCreneau = false;
    personnels.Modifier(numero, profil);
  }
}

void RestreindreCarnetDemo(TBaseXiMrv& ABase) {
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  for (const uint32_t numero : profils.ListeNumeros().Items()) {
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutInternet.AutAbsence.SaisieObservationAuxParents = false;
    profil.AutInternet.AutAbsence.SaisieDefautCDC = false;
    profils.Modifier(numero, profil);
  }
  auto& personnels = TableDeBase<TXiAutorisationPersonnel>(ABase);
  for (const uint32_t numero : personnels.ListeNumeros().Items()) {
    TypeAutorisationPersonnel profil = personnels.Donnees(numero);
    profil.Autorisations[MCP_Trv].AutPunition.AutoriserSaisie_DefautCarnet = false;
    personnels.Modifier(numero, profil);
  }
}

// The teachers may not mark absences at the roll call, may move their lessons in the current week
// and the next one only, and may not choose their support groups' pupils.
void RestreindreProfesseursDemo(TBaseXiMrv& ABase) {
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  for (const uint32_t numero : profils.ListeNumeros().Items()) {
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutInternet.AutAbsence.SaisieAppelAbsence = false;
    auto& semaine = profil.AutInternet.AutGestionSemaine;
    semaine.DeplacerMesCours = true;
    semaine.ModificationNonLimiteeAuxSemaines = false;
    semaine.NbSemainesApresModif = 1;
    profil.AutInternet.GestionGAEVAutorisee = false;
    profils.Modifier(numero, profil);
  }
  // What another teacher wrote, numbered so that a case names it: BLANC's document attached to
  // the homework book (900), his school-life file of Léa (900), and his homework-book entry of
  // week 18 detached from its lesson (900).
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  uint32_t blanc = 0;
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "BLANC") blanc = numero;
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  uint32_t lea = 0;
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "PETIT") lea = numero;
  if (blanc == 0 || lea == 0) return;
  constexpr uint32_t KIdentAutreAuteurDemo = 900;
  auto& documents = TableDeBase<TXiDocumentJoint>(ABase);
  TypeDocumentJoint document = documents.NouvelArticle();
  document.Ident = KIdentAutreAuteurDemo;
  document.LienExterne = {DJ_URL, "Fiche de M. BLANC", "https://exemple.invalid/fiche", 0};
  document.NumeroProfesseur = blanc;
  documents.TCustomXi::Creer(&document);
  auto& dossiers = TableDeBase<TXiDossier>(ABase);
  TypeDossier dossier = dossiers.NouvelArticle();
  dossier.Ident = KIdentAutreAuteurDemo;
  dossier.NumeroEleve = lea;
  dossier.NumeroProfesseur = blanc;
  dossier.Commentaire = "Dossier de M. BLANC";
  auto& motifs = TableDeBase<TXiObjetDossier>(ABase);
  for (const uint32_t numero : motifs.ListeNumeros().Items()) {
    dossier.NumeroObjetDossier = numero;
    dossier.GenreCategorieDossier = motifs.Donnees(numero).GenreCategorieDossier;
  }
  dossiers.TCustomXi::Creer(&dossier);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  uint32_t mathematiques = 0;
  for (const uint32_t numero : matieres.ListeNumeros().Items())
    if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") mathematiques = numero;
  if (mathematiques == 0) return;
  TypeDetachementCDT detachement;
  detachement.Duree = 1;
  detachement.NumeroMatiere = mathematiques;
  detachement.DomaineDetachement.AjouterSemaine(KSemaineCahierDetacheDemo);
  TypeRelationDetachementCDTRessource lien;
  lien.NumeroDetachementCDT = TableDeBase<TXiDetachementCDT>(ABase).Creer(detachement);
  lien.NumeroRessource = blanc;
  lien.GenreRessource = Professeur;
  lien.NumeroMatiere = mathematiques;
  lien.DomaineRelation = detachement.DomaineDetachement;
  TableDeBase<TXiRelationDetachementCDTRessource>(ABase).Creer(lien);
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(ABase);
  TypeCahierDeTexte cahier = cahiers.NouvelArticle();
  cahier.Ident = KIdentAutreAuteurDemo;
  cahier.Domaine = detachement.DomaineDetachement;
  cahier.NumeroDetachementCDT = lien.NumeroDetachementCDT;
  cahiers.TCustomXi::Creer(&cahier);
}

void RetirerSaisieRetardDemo(TBaseXiMrv& ABase) {
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  for (const uint32_t numero : profils.ListeNumeros().Items()) {
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutInternet.AutAbsence.SaisieAppelRetard = false;
    profils.Modifier(numero, profil);
  }
}

// Publishes the medical tab in the parents' space and adds an allergy that a parent may tick.
void AjouterInfosMedicalesDemo(TBaseXiMrv& ABase) {
  auto& publication = TableDeBase<TXiPublicationSurInternet>(ABase);
  PublierOngletDemo(publication, Espace_Parent, TypeGenreOngletInternet::Onglet_InfoMedicale);
  auto& infos = TableDeBase<TXiInfoMedicale>(ABase);
  TypeInfoMedicale arachide = infos.NouvelArticle();
  arachide.TypeInfo = IFM_Allergie;
  arachide.Libelle = "Arachide";
  arachide.Alimentaire = true;
  infos.Creer(arachide);
}

// A behaviour reason for the files the teachers open.
void AjouterDossiersDemo(TBaseXiMrv& ABase) {
  auto& motifs = TableDeBase<TXiObjetDossier>(ABase);
  TypeObjetDossier bavardages = motifs.NouvelArticle();
  bavardages.GenreCategorieDossier = CD_Comportement;
  bavardages.Libelle = "Bavardages";
  motifs.Creer(bavardages);
}

// The first Monday at least 35 days after the year's first date.
TDateTime SixiemeLundiDemo(const TParametresAnnee& AAnnee) {
  // TDateTime counts days from 30 December 1899, 25,569 days before 1 January 1970.
  constexpr int32_t KJoursAvant1970 = 25569;
  TDateTime jour = std::floor(AAnnee.GetPremiereDate()) + 35;
  while (std::chrono::weekday{std::chrono::sys_days{std::chrono::days{
             static_cast<int32_t>(jour) - KJoursAvant1970}}} != std::chrono::Monday)
    jour += 1;
  return jour;
}

// Léa's ten minutes' lateness at 09:00 on the sixth Monday of the year, which the school-life
// staff member followed up by phoning her father that morning: the staff's follow-ups tab
// shows it on that day. The families' spaces do not publish lateness.
// The school-life staff member's row, 0 when the base has none.
uint32_t PersonnelVieScolaireDemo(TBaseXiMrv& ABase) {
  auto& personnels = TableDeBase<TXiPersonnel>(ABase);
  uint32_t martin = 0;
  for (const uint32_t numero : personnels.ListeNumeros().Items())
    if (personnels.Donnees(numero).Nom == "MARTIN") martin = numero;
  return martin;
}

void AjouterSuiviRetardDemo(TBaseXiMrv& ABase, uint32_t ALea) {
  auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(ABase), TableDeBase<TXiLibelleHoraire>(ABase),
                         ParametresDeBase<TParametresGrille>(ABase), annee);
  const TDateTime jour = SixiemeLundiDemo(annee);
  const int32_t premiere = places.PremierePlaceDeDate(jour);
  const uint32_t martin = PersonnelVieScolaireDemo(ABase);
  if (premiere < 0 || martin == 0) return;
  // A lateness's reason is not yet known until the family gives it.
  auto& motifs = TableDeBase<TXiMotifRetard>(ABase);
  if (motifs.GetMotifNonEncoreConnu() == 0) {
    TypeMotifRetard inconnu = motifs.NouvelArticle();
    inconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
    inconnu.Libelle = "Motif non encore connu";
    motifs.Creer(inconnu);
  }
  auto& retards = TableDeBase<TXiRetard>(ABase);
  TypeRetard retard = retards.NouvelArticle();
  retard.Place = static_cast<uint32_t>(premiere) + 1;
  retard.NumeroEleve = ALea;
  retard.Duree = 10;
  const uint32_t numeroRetard = retards.Creer(retard);
  auto& medias = TableDeBase<TXiMedia>(ABase);
  TypeMedia telephone = medias.NouvelArticle();
  telephone.Code = "TEL";
  telephone.Libelle = "Téléphone";
  telephone.Envoi = true;
  auto& suivis = TableDeBase<TXiSuiviAbsenceRetard>(ABase);
  TypeSuiviAbsenceRetard tete = suivis.NouvelArticle();
  tete.GenreAbsenceRetard = GAR_Retard;
  tete.NumeroElement = numeroRetard;
  suivis.Creer(tete);
  TypeSuiviAbsenceRetard appel = tete;
  appel.Envoi.NumeroMedia = medias.Creer(telephone);
  appel.Envoi.NumeroPersonnel = martin;
  appel.Envoi.Date = jour + 10.0 / 24;
  appel.Envoi.Interlocuteur = "PETIT Paul";
  appel.Commentaire = "Le père confirme : bus en retard";
  suivis.Creer(appel);
}

// Léa exempted from the maths of DUPONT's Monday lesson on the sixth Monday only, its dates
// given without a time of day, as the school-life staff enters them.
void AjouterDispenseDemo(TBaseXiMrv& ABase) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  TypeDispense dispense;
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "PETIT") dispense.NumeroEleve = numero;
  for (const uint32_t numero : matieres.ListeNumeros().Items())
    if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") dispense.NumeroMatiere = numero;
  if (dispense.NumeroEleve == 0 || dispense.NumeroMatiere == 0) return;
  dispense.DateDebut = dispense.DateFin =
      SixiemeLundiDemo(ParametresDeBase<TParametresAnnee>(ABase));
  dispense.Commentaire = "Certificat médical";
  TableDeBase<TXiDispense>(ABase).Creer(dispense);
}

// Léa's detention, which her maths teacher asked for and which takes place on the seventh
// Wednesday of the year with no supervisor named yet, and her exemption from maths for the
// fortnight that follows: the school-life staff's lists show them. Neither is published to the
// family.
void AjouterRetenueEtDispenseDemo(TBaseXiMrv& ABase, uint32_t ALea, uint32_t ADupont) {
  const TDateTime premiere =
      std::floor(ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate());
  // TDateTime counts days from 30 December 1899, a Saturday: day 4 of a week is a Wednesday.
  TDateTime mercredi = premiere + 42;
  while (static_cast<int64_t>(mercredi) % 7 != 4) mercredi += 1;
  auto& natures = TableDeBase<TXiNaturePunition>(ABase);
  TypeNaturePunition retenue = natures.NouvelArticle();
  retenue.Libelle = "Retenue";
  retenue.GenrePunition = GP_Retenues;
  retenue.Programmable = true;
  auto& punitions = TableDeBase<TXiPunition>(ABase);
  TypePunition punition = punitions.NouvelArticle();
  punition.NumeroEleve = ALea;
  punition.NumeroNaturePunition = natures.Creer(retenue);
  punition.NumeroProfesseurDemandeur = ADupont;
  punition.DateDemande = mercredi - 2;
  punition.CommentaireDemande = "Travail non rendu trois fois";
  punition.DureePunition = 60;
  auto& seances = TableDeBase<TXiProgrammationPunition>(ABase);
  TypeProgrammationPunition seance = seances.NouvelArticle();
  seance.NumeroPunition = punitions.Creer(punition);
  seance.DateExecution = mercredi + 14.0 / 24;
  seances.Creer(seance);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  auto& dispenses = TableDeBase<TXiDispense>(ABase);
  for (const uint32_t numero : matieres.ListeNumeros().Items()) {
    if (matieres.Donnees(numero).Libelle != "MATHEMATIQUES") continue;
    TypeDispense dispense = dispenses.NouvelArticle();
    dispense.NumeroEleve = ALea;
    dispense.NumeroMatiere = numero;
    dispense.DateDebut = mercredi + 5;
    dispense.DateFin = mercredi + 18;
    dispense.Commentaire = "Certificat médical";
    dispenses.Creer(dispense);
    break;
  }
}

// Publishes the pupils' absences on the school-life tab of the families' spaces, where the
// parents give the reason of an absence among those the school leaves to them (not the one it
// keeps for itself), and the teachers' correspondence book.
void AjouterVieScolaireDemo(TBaseXiMrv& ABase) {
  auto& publication = TableDeBase<TXiPublicationSurInternet>(ABase);
  for (const char* option : {"PublierAbsences", "AutoriserSaisieParentAbsence"})
    ParametreOngletDemo(publication, TypeGenreOngletInternet::Onglet_Absences, option,
                        TXiPublicationSurInternet::KTypeBooleen, "True");
  TypeMotifAbsenceEleve rendezVous;
  rendezVous.Libelle = "Rendez-vous médical";
  rendezVous.Sante = true;
  rendezVous.Recevable = true;
  rendezVous.ADispositionParents = true;
  TableDeBase<TXiMotifAbsenceEleve>(ABase).Creer(rendezVous);
  TypeMotifAbsenceEleve sansExcuses;
  sansExcuses.Libelle = "Sans excuses";
  sansExcuses.HorsEtablissement = true;
  TableDeBase<TXiMotifAbsenceEleve>(ABase).Creer(sansExcuses);
  // The teachers' correspondence book, with the maths teacher's note to Léa's parents.
  PublierOngletDemo(publication, Espace_Professeur,
                    TypeGenreOngletInternet::Onglet_Saisie_CarnetCorrespondance);
  // The teachers send pupils to the infirmary from their call sheets.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  for (const uint32_t numero : profils.ListeNumeros().Items()) {
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutInternet.AutAbsence.SaisiePassageInfirmerie = true;
    profils.Modifier(numero, profil);
  }
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  uint32_t dupont = 0;
  uint32_t lea = 0;
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "PETIT") lea = numero;
  if (dupont == 0 || lea == 0) return;
  TypeObservation genre;
  genre.Libelle = "Observation aux parents";
  genre.GenreObservation = OVS_ObservationParent;
  // The school's fixed kind of the days a pupil comes without his book, which a school base
  // always holds.
  auto& genres = TableDeBase<TXiObservation>(ABase);
  if (genres.ObservationDefautDeCarnet() == 0) {
    TypeObservation defaut = genres.NouvelArticle();
    defaut.Libelle = "Défaut de carnet";
    defaut.GenreObservation = OVS_DefautCarnet;
    defaut.OrigineCreation = OCO_Pre_DefautDeCarnet;
    genres.Creer(defaut);
  }
  TypeObservationIndividuEleve observation;
  observation.NumeroObservation = TableDeBase<TXiObservation>(ABase).Creer(genre);
  observation.GenreIndividu = GIA_Professeur;
  observation.NumeroIndividu = dupont;
  observation.NumeroEleve = lea;
  observation.DTObservation = ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate() + 41;
  observation.Commentaire = "Matériel oublié deux fois cette semaine";
  observation.PublicationWeb = true;
  TableDeBase<TXiObservationIndividuEleve>(ABase).Creer(observation);
  AjouterSuiviRetardDemo(ABase, lea);
  AjouterRetenueEtDispenseDemo(ABase, lea, dupont);
}

// Publishes the pupils' lateness on the families' school-life tab, where the parents give the
// reason of a lateness among those the school leaves to them (not the one it keeps for itself).
void AjouterRetardsParentsDemo(TBaseXiMrv& ABase) {
  auto& publication = TableDeBase<TXiPublicationSurInternet>(ABase);
  for (const char* option : {"PublierRetards", "AutoriserSaisieParentRetard"})
    ParametreOngletDemo(publication, TypeGenreOngletInternet::Onglet_Absences, option,
                        TXiPublicationSurInternet::KTypeBooleen, "True");
  auto& motifs = TableDeBase<TXiMotifRetard>(ABase);
  TypeMotifRetard transport = motifs.NouvelArticle();
  transport.Libelle = "Transport en commun";
  transport.ADispositionParents = true;
  motifs.Creer(transport);
  TypeMotifRetard sansExcuses = motifs.NouvelArticle();
  sansExcuses.Libelle = "Sans excuses";
  motifs.Creer(sansExcuses);
}

// Today's date, by the machine's clock.
TDateTime AujourdhuiDemo() {
  const std::chrono::year_month_day jour{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  return EncoderDate(static_cast<int32_t>(jour.year()),
                     static_cast<int32_t>(unsigned(jour.month())),
                     static_cast<int32_t>(unsigned(jour.day())));
}

// Two memos of the school-life officer about Léa, written today: one shown to her teachers, one
// kept for the school life.
void AjouterMemosDemo(TBaseXiMrv& ABase) {
  const uint32_t martin = PersonnelVieScolaireDemo(ABase);
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  uint32_t lea = 0;
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "PETIT") lea = numero;
  if (martin == 0 || lea == 0) return;
  auto& memos = TableDeBase<TXiMemoEleve>(ABase);
  for (const auto& [texte, enseignants] :
       {std::pair{"Lunettes cassées : la placer au premier rang", true},
        std::pair{"Rendez-vous avec la famille à fixer", false}}) {
    TypeMemoEleve memo = memos.NouvelArticle();
    memo.Date = AujourdhuiDemo();
    memo.NumeroEleve = lea;
    memo.Texte = texte;
    memo.GenreIndividu = GIA_Personnel;
    memo.NumeroIndividu = martin;
    memo.PublicationEnseignant = enseignants;
    memos.Creer(memo);
  }
}

// Publishes the menus tab in the pupils' and parents' spaces, desktop and mobile, lunches from
// Monday to Friday, and this week's Monday lunch.
void AjouterMenusDemo(TBaseXiMrv& ABase) {
  auto& publication = TableDeBase<TXiPublicationSurInternet>(ABase);
  using ON = TypeGenreOngletInternet;
  for (const uint32_t espace : {uint32_t{Espace_Eleve}, uint32_t{Espace_Parent},
                                uint32_t{Mobile_Eleve}, uint32_t{Mobile_Parent}})
    PublierOngletDemo(publication, espace, ON::Onglet_Menus);
  ParametreOngletDemo(publication, ON::Onglet_Menus, "AvecRepas",
                      TXiPublicationSurInternet::KTypeBooleen, "True");
  ParametreOngletDemo(publication, ON::Onglet_Menus, "JoursActif",
                      TXiPublicationSurInternet::KTypeEnsemble, "[1..5]");
  const TDateTime aujourdhui = AujourdhuiDemo();
  auto& repas = TableDeBase<TXiInternetRepas>(ABase);
  TypeInternetRepas dejeuner = repas.NouvelArticle();
  dejeuner.Date = aujourdhui - (JourDeSemaine(aujourdhui) + 5) % 7;
  dejeuner.Nom = "Déjeuner";
  dejeuner.Publie = true;
  const uint32_t numero = repas.Creer(dejeuner);
  auto& aliments = TableDeBase<TXiInternetAliment>(ABase);
  auto& relations = TableDeBase<TXiInternetRelationRepasAliment>(ABase);
  for (const auto& [nom, plat] :
       {std::pair{"Carottes râpées", Entree}, std::pair{"Poulet rôti", PlatPrincipal},
        std::pair{"Compote", Dessert}, std::pair{"Camembert", Fromage}}) {
    TypeInternetAliment aliment = aliments.NouvelArticle();
    aliment.Nom = nom;
    aliment.Plat = plat;
    TypeInternetRelationRepasAliment lien = relations.NouvelArticle();
    lien.NumeroInternetRepas = numero;
    lien.NumeroInternetAliment = aliments.Creer(aliment);
    relations.Creer(lien);
  }
}

// Publishes the news tab in the pupils' and parents' spaces and a news item for class 4A over
// the year; a note to the school-life staff member by name, which she has already read.
void AjouterActualitesDemo(TBaseXiMrv& ABase) {
  for (const uint32_t espace : {uint32_t{Espace_Eleve}, uint32_t{Espace_Parent}})
    PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(ABase), espace,
                      TypeGenreOngletInternet::Onglet_Actualites);
  auto& categories = TableDeBase<TXiInternetCategorie>(ABase);
  TypeInternetCategorie categorie = categories.NouvelArticle();
  categorie.Nom = "Vie de l'établissement";
  categorie.Publiee = true;
  auto& actualites = TableDeBase<TXiInternetInfosDiverses>(ABase);
  TypeInternetInfosDiverses reunion = actualites.NouvelArticle();
  reunion.NumeroCategorie = categories.Creer(categorie);
  reunion.Titre = "Réunion parents-professeurs";
  reunion.TexteQuestion =
      "<p>Les professeurs de 4A reçoivent les familles <b>jeudi à 18 h</b>.</p>";
  reunion.Signataire = "La direction";
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  reunion.DateCreation = reunion.DateDePublicationDebut = annee.GetPremiereDate();
  reunion.DateDePublicationFin = annee.GetDerniereDate();
  reunion.InfoPubliee = true;
  reunion.ListePublics.Inclure(InternetPublic_Eleve);
  reunion.ListePublics.Inclure(InternetPublic_Parent);
  TypeInternetRelationActualitePublic destinataire;
  destinataire.NumeroInternetActualite = actualites.Creer(reunion);
  destinataire.NumeroPublic = TableDeBase<TXiClasse>(ABase).ChercherParNom("4A", false);
  destinataire.GenrePublic = InternetPublic_Classe;
  TableDeBase<TXiInternetRelationActualitePublic>(ABase).Creer(destinataire);
  const uint32_t martin = PersonnelVieScolaireDemo(ABase);
  if (martin == 0) return;
  TypeInternetInfosDiverses permanence = actualites.NouvelArticle();
  permanence.NumeroCategorie = reunion.NumeroCategorie;
  permanence.Titre = "Permanence du mercredi";
  permanence.TexteQuestion = "<p>La vie scolaire assure la permanence du mercredi après-midi.</p>";
  permanence.Signataire = reunion.Signataire;
  permanence.DateCreation = permanence.DateDePublicationDebut = reunion.DateDePublicationDebut;
  permanence.DateDePublicationFin = reunion.DateDePublicationFin;
  permanence.InfoPubliee = true;
  permanence.ListePublics.Inclure(InternetPublic_Personnel);
  TypeInternetRelationActualitePublic lue;
  lue.NumeroInternetActualite = actualites.Creer(permanence);
  lue.NumeroPublic = martin;
  lue.GenrePublic = InternetPublic_Personnel;
  lue.ActualiteLu = true;
  TableDeBase<TXiInternetRelationActualitePublic>(ABase).Creer(lue);
}

// Three questionnaires to 4A's families over the year, in the news items' category: a free answer
// of at most 200 characters, a yes or no, and a list of workshops of which several may be chosen.
void AjouterQuestionnairesDemo(TBaseXiMrv& ABase) {
  auto& actualites = TableDeBase<TXiInternetInfosDiverses>(ABase);
  auto& categories = TableDeBase<TXiInternetCategorie>(ABase);
  const uint32_t classe = TableDeBase<TXiClasse>(ABase).ChercherParNom("4A", false);
  if (classe == 0 || categories.ListeNumeros().Items().empty()) return;
  auto& enumeres = TableDeBase<TXiInternetEnumere>(ABase);
  const uint32_t ateliers = enumeres.Creer(TypeInternetEnumere{0, "Ateliers du jeudi", true});
  auto& reponses = TableDeBase<TXiInternetListeReponse>(ABase);
  uint32_t rang = 0;
  for (const char* atelier : {"Théâtre", "Échecs", "Chorale"})
    reponses.Creer(TypeInternetListeReponse{0, ateliers, ++rang, atelier});
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const struct {
    const char* Titre;
    const char* Question;
    const char* Texte;
    TypeGenreReponseInternetInfosDiverses Genre;
    uint32_t Enumere;
    uint32_t Taille;
  } questionnaires[] = {
      {"Sortie au musée", "Vos remarques sur la sortie",
       "<p>Dites-nous ce que votre enfant a retenu de la sortie.</p>", Textuelle, 0, 200},
      {"Voyage en Espagne", "Votre enfant partira-t-il en Espagne ?",
       "<p>Le voyage a lieu au printemps.</p>", OuiNon, 0, 0},
      {"Ateliers du jeudi", "Quels ateliers votre enfant suivra-t-il ?",
       "<p>Plusieurs ateliers peuvent être choisis.</p>", Enumere, ateliers, 0}};
  for (const auto& un : questionnaires) {
    TypeInternetInfosDiverses questionnaire = actualites.NouvelArticle();
    questionnaire.NumeroCategorie = categories.ListeNumeros().Items().front();
    questionnaire.NumeroEnumere = un.Enumere;
    questionnaire.Titre = un.Titre;
    questionnaire.TitreQuestion = un.Question;
    questionnaire.TexteQuestion = un.Texte;
    questionnaire.Signataire = "La direction";
    questionnaire.GenreReponse = un.Genre;
    questionnaire.TailleReponse = un.Taille;
    questionnaire.DateCreation = questionnaire.DateDePublicationDebut = annee.GetPremiereDate();
    questionnaire.DateDePublicationFin = annee.GetDerniereDate();
    questionnaire.InfoPubliee = true;
    questionnaire.ListePublics.Inclure(InternetPublic_Parent);
    TypeInternetRelationActualitePublic destinataire;
    destinataire.NumeroInternetActualite = actualites.Creer(questionnaire);
    destinataire.NumeroPublic = classe;
    destinataire.GenrePublic = InternetPublic_Classe;
    TableDeBase<TXiInternetRelationActualitePublic>(ABase).Creer(destinataire);
  }
}

// The news category's image, a file of the categories' kind in ADossier named after the category,
// written there with the row that describes it.
void AjouterImageCategorieDemo(TBaseXiMrv& ABase, const std::string& ADossier) {
  auto& fichiers = TableDeBase<TXiFichierExterne>(ABase);
  fichiers.DeclarerGenre({TServiceInternetCategorie::kGenreFichier, ADossier, "Categories", {}});
  auto& categories = TableDeBase<TXiInternetCategorie>(ABase);
  for (const uint32_t numero : categories.ListeNumeros()) {
    if (!categories.ArticleExiste(numero)) continue;
    TypeInternetCategorie categorie = categories.Donnees(numero);
    const std::string contenu = "\xFF\xD8\xFF\xE0 image de la catégorie " + categorie.Nom;
    categorie.NumeroFichierExterne = fichiers.Creer(TypeFichierExterne{
        0, TServiceInternetCategorie::kGenreFichier, std::to_string(categorie.Ident) + ".jpg",
        static_cast<int64_t>(contenu.size()), TXiFichierExterne::ChecksumOctets(contenu)});
    categories.Modifier(numero, categorie);
    const std::filesystem::path chemin = fichiers.CheminPhysique(categorie.NumeroFichierExterne);
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << contenu;
  }
}

// A quiz of its owner, its content file kept where the quiz service puts its owner's quizzes,
// with the summary of its right answers that saving its content through the quiz model writes
// (the runs' results and grades read it, never the content itself).
uint32_t CreerQCMDemo(
    TBaseXiMrv& ABase, TypeQCM AQCM, const char* AFichier,
    const std::string& AContenu = R"(<?xml version="1.0" encoding="UTF-8"?><quiz></quiz>)",
    std::string_view ASolutions = {}) {
  if (!ASolutions.empty()) AQCM.Solutions.EcrireDocument(TDocumentXml::Charger(ASolutions));
  auto& fichiers = TableDeBase<TXiFichierExterne>(ABase);
  auto& qcms = TableDeBase<TXiQCM>(ABase);
  AQCM.NumeroFichierExterne = fichiers.Creer(TypeFichierExterne{
      0, kGenreFichierContenuQCM,
      qcms.CheminContenuLibre(AQCM.GenreProprietaire, AQCM.NumeroProprietaire, AFichier),
      static_cast<int64_t>(AContenu.size()), TXiFichierExterne::ChecksumOctets(AContenu)});
  const std::filesystem::path chemin = fichiers.CheminPhysique(AQCM.NumeroFichierExterne);
  std::filesystem::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << AContenu;
  return qcms.Creer(AQCM);
}

// The quiz "Fractions égales" of three questions, one of each kind the pupil's page answers (a
// single choice, a multiple choice, a short answer), and its run on 4A's last assessment (the
// French one), open from today for a week, with the correction at the end, and the pupils' quiz
// tab published. An assessment's run leaves the homework book and the lessons' entries as they
// were; with ACorrigeeParQuestion a second quiz is run on 4A's maths assessment.
void AjouterExecutionQCMDemo(TBaseXiMrv& ABase, bool ACorrigeeParQuestion) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  uint32_t dupont = 0;
  for (const uint32_t numero : professeurs)
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  uint32_t controle = 0;
  uint32_t premier = UINT32_MAX;
  for (const uint32_t numero : devoirs.ListeNumeros().Items()) {
    controle = std::max(controle, numero);
    premier = std::min(premier, numero);
  }
  if (controle == 0) return;
  const std::string contenu =
      R"(<?xml version="1.0" encoding="UTF-8"?><quiz>)"
      R"(<question type="category"><category><text>Fractions</text></category></question>)"
      R"(<question type="multichoice"><name><text>Moitié</text></name><questiontext>)"
      R"(<text>Quelle fraction est égale à 2/4 ?</text></questiontext><defaultgrade>1)"
      R"(</defaultgrade><single>true</single><answer fraction="100"><text>1/2</text></answer>)"
      R"(<answer fraction="0"><text>1/3</text></answer><answer fraction="0"><text>2/3</text>)"
      R"(</answer></question>)"
      R"(<question type="multichoice"><name><text>Tiers</text></name><questiontext>)"
      R"(<text>Quelles fractions sont égales à 1/3 ?</text></questiontext><defaultgrade>1)"
      R"(</defaultgrade><single>false</single><answer fraction="50"><text>2/6</text></answer>)"
      R"(<answer fraction="50"><text>3/9</text></answer><answer fraction="0"><text>3/6</text>)"
      R"(</answer></question>)"
      R"(<question type="shortanswer"><name><text>Somme</text></name><questiontext>)"
      R"(<text>Combien font 1/4 + 1/4 ? (une fraction simplifiée)</text></questiontext>)"
      R"(<defaultgrade>1</defaultgrade><answer fraction="100"><text>1/2</text></answer>)"
      R"(</question></quiz>)";
  TypeQCM qcm = TableDeBase<TXiQCM>(ABase).NouvelArticle();
  qcm.Libelle = "Fractions égales";
  qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Professeur;
  qcm.NumeroAuteur = qcm.NumeroProprietaire = dupont;
  qcm.NombreQuestionsTotal = 3;
  // Written for his class, not shared in the school's library.
  qcm.StatutPrive = true;
  const uint32_t numeroQCM = CreerQCMDemo(
      ABase, qcm, "fractions-egales.xml", contenu,
      R"(<solutions><question id="0" grade="1" format="multichoice"><reponse value="100"/>)"
      R"(<reponse value="0"/><reponse value="0"/></question>)"
      R"(<question id="1" grade="1" format="multichoice"><reponse value="50"/>)"
      R"(<reponse value="50"/><reponse value="0"/></question>)"
      R"(<question id="2" grade="1" format="shortanswer"><reponse value="1/2"/></question>)"
      R"(</solutions>)");

  const TDateTime aujourdhui = AujourdhuiDemo();
  auto& executions = TableDeBase<TXiExecutionQCM>(ABase);
  TypeExecutionQCM execution = executions.NouvelArticle();
  execution.NumeroQCM = numeroQCM;
  execution.DateDebutPublication = aujourdhui;
  execution.DateFinPublication = aujourdhui + 7;
  execution.NumeroDevoir = controle;
  execution.AutoriserLaNavigation = true;
  execution.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
  executions.Creer(execution);
  if (ACorrigeeParQuestion && premier != controle) {
    // The quiz "Nombres décimaux": a single choice, a matching and a number to give; its run
    // on the maths assessment: half an hour, no going back, each answer corrected.
    const std::string nombres =
        R"(<?xml version="1.0" encoding="UTF-8"?><quiz>)"
        R"(<question type="multichoice"><name><text>Moitié</text></name><questiontext>)"
        R"(<text>Quelle fraction est égale à 0,5 ?</text></questiontext><defaultgrade>1)"
        R"(</defaultgrade><single>true</single><answer fraction="100"><text>1/2</text></answer>)"
        R"(<answer fraction="0"><text>1/3</text></answer><answer fraction="0"><text>2/3</text>)"
        R"(</answer></question>)"
        R"(<question type="matching"><name><text>Décimaux</text></name><questiontext>)"
        R"(<text>Associez chaque fraction à son écriture décimale.</text></questiontext>)"
        R"(<defaultgrade>1</defaultgrade><subquestion><text>1/2</text><answer><text>0,5)"
        R"(</text></answer></subquestion><subquestion><text>1/4</text><answer><text>0,25)"
        R"(</text></answer></subquestion><subquestion><text>3/4</text><answer><text>0,75)"
        R"(</text></answer></subquestion></question>)"
        R"(<question type="numerical"><name><text>Produit</text></name><questiontext>)"
        R"(<text>Combien font 3 × 4 ?</text></questiontext><defaultgrade>1</defaultgrade>)"
        R"(<answer fraction="100"><text>12</text></answer></question></quiz>)";
    qcm.Libelle = "Nombres décimaux";
    execution.NumeroQCM = CreerQCMDemo(
        ABase, qcm, "nombres-decimaux.xml", nombres,
        R"(<solutions><question id="0" grade="1" format="multichoice"><reponse value="100"/>)"
        R"(<reponse value="0"/><reponse value="0"/></question>)"
        R"(<question id="1" grade="1" format="matching"><reponse value="0,5"/>)"
        R"(<reponse value="0,25"/><reponse value="0,75"/></question>)"
        R"(<question id="2" grade="1" format="numerical"><reponse value=""/></question>)"
        R"(</solutions>)");
    execution.NumeroDevoir = premier;
    execution.AutoriserLaNavigation = false;
    execution.ModeDiffusionCorrige = FBQ_CorrigeApresQuestion;
    execution.DureeMaxQCM = TypeDuree::Minutes(30);
    executions.Creer(execution);
  }
  // The pupils answer their quizzes on a tab the school publishes for them.
  PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(ABase), Espace_Eleve,
                    TypeGenreOngletInternet::Onglet_QCM_Reponse);
}

// The teacher's quiz "Fractions" without questions, its content file of the quizzes' kind kept in
// ADossier at the path the quiz service gives a teacher's quiz; the school's and the publisher's
// libraries of quizzes.
void AjouterQCMDemo(TBaseXiMrv& ABase, const std::string& ADossier) {
  auto& fichiers = TableDeBase<TXiFichierExterne>(ABase);
  fichiers.DeclarerGenre({kGenreFichierContenuQCM, ADossier, "QCM", {}});
  auto& qcms = TableDeBase<TXiQCM>(ABase);
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  uint32_t dupont = 0;
  for (const uint32_t numero : professeurs)
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  const auto creer = [&](const TypeQCM& AQCM, const char* AFichier) {
    CreerQCMDemo(ABase, AQCM, AFichier);
  };
  TypeQCM qcm = qcms.NouvelArticle();
  qcm.Libelle = "Fractions";
  qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Professeur;
  qcm.NumeroAuteur = qcm.NumeroProprietaire = dupont;
  creer(qcm, "fractions.xml");
  // His quizzes' tab, from which he exports them.
  PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(ABase), Espace_Professeur,
                    TypeGenreOngletInternet::Onglet_QCM_Saisie);

  // The libraries he draws from: his maths quiz for 4th year that the school shares, and the
  // publisher's own, each with its questions.
  uint32_t maths = 0, quatrieme = 0;
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  for (const uint32_t numero : matieres)
    if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") maths = numero;
  auto& niveaux = TableDeBase<TXiNiveau>(ABase);
  for (const uint32_t numero : niveaux)
    if (niveaux.Donnees(numero).Libelle == "4EME") quatrieme = numero;
  auto& editeurs = TableDeBase<TXiQCMEditeur>(ABase);
  uint32_t nathan = editeurs.EditeurDeNom("Nathan");
  if (nathan == 0) nathan = editeurs.Creer(TypeQCMEditeur{0, "Nathan"});
  const auto partager = [&](const char* ALibelle, TypeGenreProprietaireQuestionnaire AGenre,
                            uint32_t AProprietaire, int32_t AQuestions, const char* AFichier) {
    TypeQCM partage = qcms.NouvelArticle();
    partage.Libelle = ALibelle;
    partage.GenreAuteur = partage.GenreProprietaire = AGenre;
    partage.NumeroAuteur = partage.NumeroProprietaire = AProprietaire;
    partage.NumeroMatiere = maths;
    partage.NumeroNiveau = quatrieme;
    partage.StatutPrive = false;
    partage.NombreQuestionsTotal = AQuestions;
    creer(partage, AFichier);
  };
  partager("Proportionnalité", GPQ_Professeur, dupont, 4, "proportionnalite.xml");
  partager("Les nombres relatifs", GPQ_Editeur, nathan, 6, "relatifs.xml");
  for (const TypeGenreOngletInternet onglet :
       {TypeGenreOngletInternet::Onglet_QCM_Bibliotheque,
        TypeGenreOngletInternet::Onglet_QCM_BibliothequeNathan})
    PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(ABase), Espace_Professeur, onglet);
}

// The publishers' quiz files under ADossier's "Editeurs" folder (one sub-folder per publisher)
// installed as the data server installs them at a load where creation is allowed: through the
// base's quiz service, which keeps each content as the base's file.
void InstallerQCMEditeursDemo(TBaseXiMrv& ABase, const std::string& ADossier) {
  TableDeBase<TXiFichierExterne>(ABase).DeclarerGenre(
      {kGenreFichierQCMEditeurs, ADossier, "Editeurs", {}});
  ABase.InitialiserArticles(&TXiQCM::ClasseStatique(), false);
}

// Week 30's Monday maths lesson: its teacher is away training and a replacement lesson, whose
// teacher is not named yet, takes its place; the parents' space publishes its replacements tab. The
// timetables read this week stay as they were.
constexpr int32_t KSemaineRemplacementDemo = 30;
void AjouterRemplacementDemo(TBaseXiMrv& ABase) {
  auto* requetesPlaces = ABase.Requetes<TRequetesPlaces>();
  if (requetesPlaces == nullptr) return;
  PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(ABase), Espace_Parent,
                    TypeGenreOngletInternet::Onglet_Remplacements);
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  auto& cours = TableDeBase<TXiCours>(ABase);
  uint32_t dupont = 0;
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  uint32_t lundi = 0;
  for (const uint32_t numero : cours.ListeNumeros().Items())
    if (cours.Donnees(numero).DomaineCours.Contient(1) &&
        cours.Donnees(numero).DomaineCours.Contient(52))
      lundi = numero;
  const uint32_t quatriemeA = TableDeBase<TXiClasse>(ABase).ChercherParNom("4A", false);
  if (dupont == 0 || lundi == 0 || quatriemeA == 0) return;

  TypeMotifAbsenceRessource motif;
  motif.Libelle = "Formation";
  TypeAbsenceRessource formation;
  formation.PlaceDebut = requetesPlaces->PlaceAnnee(0, KSemaineRemplacementDemo);
  formation.PlaceFin = requetesPlaces->PlaceAnnee(9, KSemaineRemplacementDemo);
  formation.NumeroMotif = TableDeBase<TXiMotifAbsenceRessource>(ABase).Creer(motif);
  formation.GenreRessource = TypeGenreRessource::Professeur;
  formation.NumeroRessource = dupont;
  TypeAnnulationCours annulation;
  annulation.NumeroCours = lundi;
  annulation.GenreCauseAnnulation = cacAbsence;
  annulation.NumeroCauseAnnulation = TableDeBase<TXiAbsenceRessource>(ABase).Creer(formation);
  annulation.DomaineAnnulation.AjouterSemaine(KSemaineRemplacementDemo);
  TableDeBase<TXiAnnulationCours>(ABase).Creer(annulation);

  TypeCours remplacement = cours.Donnees(lundi);
  remplacement.Ident = 0;
  remplacement.DomaineCours.Vider();
  remplacement.DomaineCours.AjouterSemaine(KSemaineRemplacementDemo);
  remplacement.StatutCours = EnseignementRemplacement;
  const uint32_t substitut = cours.Creer(remplacement);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  TypeRelationCoursRessource lien = liens.NouvelArticle();
  lien.NumeroCours = substitut;
  lien.GenreRessource = TypeGenreRessource::Classe;
  lien.NumeroRessource = quatriemeA;
  lien.DomaineRelation.AjouterSemaine(KSemaineRemplacementDemo);
  liens.Creer(lien);
  TypeRelationCoursSubstitut relation;
  relation.NumeroCoursNormal = lundi;
  relation.NumeroCoursSubstitut = substitut;
  relation.Domaine.AjouterSemaine(KSemaineRemplacementDemo);
  TableDeBase<TXiRelationCoursSubstitut>(ABase).Creer(relation);
}

// A lesson of DUPONT's with 4A, one place long, in a subject of its own, on AWeeks.
void AjouterLeconDupontDemo(TBaseXiMrv& ABase, const char* AMatiere, uint32_t APlace,
                            const TypeDomaine& ASemaines) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  uint32_t dupont = 0;
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  const uint32_t quatriemeA = TableDeBase<TXiClasse>(ABase).ChercherParNom("4A", false);
  if (dupont == 0 || quatriemeA == 0) return;
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Code = matiere.Libelle = AMatiere;
  auto& cours = TableDeBase<TXiCours>(ABase);
  TypeCours lecon = cours.NouvelArticle();
  lecon.Place = APlace;
  lecon.Duree = 1;
  lecon.DomaineCours = ASemaines;
  lecon.DomainePotentiel = lecon.DomaineCours;
  lecon.Periode = SemaineAB;
  lecon.Etat = Pose;
  lecon.NumeroMatiere = matieres.Creer(matiere);
  LierLeconDemo(TableDeBase<TXiRelationCoursRessource>(ABase), cours.Creer(lecon), quatriemeA,
                dupont, ASemaines);
}

// DUPONT's French lesson of 4A on Tuesdays at 08:00, every week, with no teaching service yet:
// what a timetable import leaves for the services to be made from.
void AjouterCoursSansServiceDemo(TBaseXiMrv& ABase) {
  AjouterLeconDupontDemo(ABase, "FRANCAIS", 10, SemainesAnneeDemo());
}

// DUPONT's Thursday history lesson of 4A at 08:00, in the year's third week only: a week whose
// timetable differs from the first's, so that a move of the year shows where its weeks went.
void AjouterLeconTroisiemeSemaineDemo(TBaseXiMrv& ABase) {
  TypeDomaine semaines;
  semaines.AjouterSemaine(3);
  AjouterLeconDupontDemo(ABase, "HISTOIRE", 30, semaines);
}

}  // namespace

namespace {

// A breach the relaxations allow, so that the record holds a violation: DUPONT may teach one
// hour a day, one hour more is tolerated once, and he has a second Monday lesson of 4A at 09:00.
void AjouterDepassementHoraireDemo(TBaseXiMrv& ABase) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  uint32_t dupont = 0;
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  const uint32_t quatriemeA = TableDeBase<TXiClasse>(ABase).ChercherParNom("4A", false);
  if (dupont == 0 || quatriemeA == 0) return;
  auto& contraintes = TableDeBase<TXiContraintesProfesseur>(ABase);
  const uint32_t numeroContraintes = professeurs.Donnees(dupont).NumeroContraintes;
  if (!contraintes.ArticleExiste(numeroContraintes)) return;
  TypeContraintesProfesseur limites = contraintes.Donnees(numeroContraintes);
  limites.MaxHeuresParJour = 1;
  limites.MaxMatinsTravailles = 8;
  limites.MaxApresMidisTravailles = 8;
  contraintes.Modifier(numeroContraintes, limites);
  auto& calculateur = ParametresDeBase<TParametresCalculateur>(ABase);
  calculateur.SetAssouplissementActif(aspMaxHoraireProf, true);
  calculateur.SetAssouplissementNbViolations(aspMaxHoraireProf, 1);
  calculateur.SetAssouplissementSeuil1(aspMaxHoraireProf, 1);
  auto& cours = TableDeBase<TXiCours>(ABase);
  // The first Monday lesson was placed with no potential weeks: the engine measures a course on
  // its potential weeks, so it would count for nothing in the check of the record.
  for (const uint32_t numero : cours.ListeNumeros().Items()) {
    TypeCours ligne = cours.Donnees(numero);
    if (!ligne.DomainePotentiel.EstVide() || ligne.DomaineCours.EstVide()) continue;
    ligne.DomainePotentiel = ligne.DomaineCours;
    cours.Modifier(numero, ligne);
  }
  TypeCours lecon = cours.NouvelArticle();
  lecon.Place = 1;
  lecon.Duree = 1;
  lecon.DomaineCours.AjouterIntervalle(1, 52);
  lecon.DomainePotentiel = lecon.DomaineCours;
  lecon.Periode = SemaineAB;
  lecon.Etat = Pose;
  const uint32_t numero = cours.Creer(lecon);
  lecon = cours.Donnees(numero);
  lecon.NumeroCoursPere = numero;
  cours.Modifier(numero, lecon);
  LierLeconDemo(TableDeBase<TXiRelationCoursRessource>(ABase), numero, quatriemeA, dupont);
}

// The stored violations switched on as a user does on the data server: the base's calculation
// objects open on its rows, and their manager makes the record from the timetable at once
// (DUPONT's tolerated second Monday hour among it).
void ActiverViolationsDemo(TBaseXiMrv& ABase, TRuzBase& AImage) {
  AjouterDepassementHoraireDemo(ABase);
  // The data server applies its changes itself.
  EnregistrerModeCommitParDefaut();
  TMrvCachesCalcul& caches = TMrvCachesCalcul::Installer(ABase, AImage, false);
  caches.SurEvenementRuzBase(AImage, TypeEvenementRuzBase::evt_FinLectureDonnees);
  caches.SurEvenementRuzBase(AImage, TypeEvenementRuzBase::evt_FinLectureBase);
  if (TGestionViolationsBase* gestion = TGestionViolationsBase::De(ABase)) {
    gestion->Activer(true);
    return;
  }
  ParametresDeBase<TParametresCalculateur>(ABase).SetViolationsActives(true);
}

// The teacher's maths progression for 4th year: a chapter folder with two lesson contents, which
// his tabs of progressions show and offer to his 4A lessons; both tabs are published.
void AjouterProgressionDemo(TBaseXiMrv& ABase) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  auto& niveaux = TableDeBase<TXiNiveau>(ABase);
  uint32_t dupont = 0, maths = 0, quatrieme = 0;
  for (const uint32_t numero : professeurs)
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  for (const uint32_t numero : matieres)
    if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") maths = numero;
  for (const uint32_t numero : niveaux)
    if (niveaux.Donnees(numero).Libelle == "4EME") quatrieme = numero;
  if (dupont == 0 || maths == 0 || quatrieme == 0) return;
  auto& progressions = TableDeBase<TXiProgression>(ABase);
  TypeProgression progression = progressions.NouvelArticle();
  progression.Titre = "Mathématiques 4e";
  progression.NumeroMatiere = maths;
  progression.NumeroNiveau = quatrieme;
  const uint32_t numero = progressions.Creer(progression);
  TableDeBase<TXiRelationProgressionProfesseur>(ABase).Creer(
      TypeRelationProgressionProfesseur{0, numero, dupont, true});
  auto& dossiers = TableDeBase<TXiDossierProgression>(ABase);
  const uint32_t chapitre =
      dossiers.Creer(TypeDossierProgression{0, numero, "Chapitre 1 : les fractions", 1});
  auto& contenus = TableDeBase<TXiContenuDeCours>(ABase);
  auto& elements = TableDeBase<TXiRelationDossierProgressionElement>(ABase);
  int32_t ordre = 0;
  for (const char* titre : {"Comparer des fractions", "Additionner des fractions"}) {
    TypeContenuDeCours contenu = contenus.NouvelArticle();
    contenu.Titre = titre;
    TypeRelationDossierProgressionElement element = elements.NouvelArticle();
    element.NumeroDossierProgression = chapitre;
    element.GenreElementCDT = tGECDT_ContenuDeCours;
    element.NumeroElementCDT = contenus.Creer(contenu);
    element.Ordre = ++ordre;
    element.NumeroProfesseur = dupont;
    elements.Creer(element);
  }
  for (const TypeGenreOngletInternet onglet :
       {TypeGenreOngletInternet::Onglet_CahierDeTexte_Progression,
        TypeGenreOngletInternet::Onglet_Affectation_Progression})
    PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(ABase), Espace_Professeur, onglet);
}

}  // namespace

std::vector<uint8_t> ImageBaseDemo(const TOptionsBaseDemo& AOptions) {
  TBaseDemo& demo = BaseDemo();
  if (!demo.Base) {
    ConstruireBaseDemo(demo);
    AjouterProgressionDemo(*demo.Base);
    AjouterDetailsReleveDemo(*demo.Base);
    if (AOptions.RadarEtDeplacements) AjouterRadarEtDeplacementsDemo(*demo.Base);
    if (AOptions.VieScolaire) {
      AjouterVieScolaireDemo(*demo.Base);
      AjouterMemosDemo(*demo.Base);
    }
    if (AOptions.RetardsParents) AjouterRetardsParentsDemo(*demo.Base);
    if (AOptions.Dispense) AjouterDispenseDemo(*demo.Base);
    if (AOptions.Remplacement) AjouterRemplacementDemo(*demo.Base);
    if (AOptions.CreneauxLibres)
      PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base), Espace_Professeur,
                        TypeGenreOngletInternet::Onglet_CreneauxLibres);
    if ((AOptions.CreneauxLibres && AOptions.ReservationCreneaux) || AOptions.ModificationCours) {
      auto& profils = TableDeBase<TXiAutorisationProfesseur>(*demo.Base);
      for (const uint32_t numero : profils.ListeNumeros().Items()) {
        TypeAutorisationProfesseur profil = profils.Donnees(numero);
        auto& semaine = profil.AutInternet.AutGestionSemaine;
        semaine.ReserverCreneau =
            semaine.ReserverCreneau || (AOptions.CreneauxLibres && AOptions.ReservationCreneaux);
        semaine.AjouterProfMesCours = semaine.AjouterProfMesCours || AOptions.ModificationCours;
        semaine.ModifierMemoMesCours = semaine.ModifierMemoMesCours || AOptions.ModificationCours;
        semaine.ModificationNonLimiteeAuxSemaines =
            semaine.ModificationNonLimiteeAuxSemaines || AOptions.ModificationCours;
        profils.Modifier(numero, profil);
      }
    }
    if (AOptions.MenusEtActualites) {
      AjouterMenusDemo(*demo.Base);
      AjouterActualitesDemo(*demo.Base);
      if (AOptions.Questionnaires) AjouterQuestionnairesDemo(*demo.Base);
      if (!AOptions.DossierImageCategorie.empty())
        AjouterImageCategorieDemo(*demo.Base, AOptions.DossierImageCategorie);
    }
    if (!AOptions.DossierQCM.empty()) {
      AjouterQCMDemo(*demo.Base, AOptions.DossierQCM);
      if (AOptions.ExecutionQCM)
        AjouterExecutionQCMDemo(*demo.Base, AOptions.ExecutionQCMCorrigeeParQuestion);
    }
    if (!AOptions.DossierCourriers.empty())
      AjouterCourriersDemo(*demo.Base, AOptions.DossierCourriers);
    if (AOptions.DeuxEleves) AjouterDeuxiemeEleveDemo(*demo.Base);
    if (AOptions.DeuxiemeTrimestre) AjouterDeuxiemeTrimestreDemo(*demo.Base);
    if (AOptions.MoyenneAccueil) {
      for (const char* option : {"PublierNotes", "PublierMoyenneClasse"})
        ParametreOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base),
                            TypeGenreOngletInternet::Onglet_Accueil, option,
                            TXiPublicationSurInternet::KTypeBooleen, "True");
      AjouterEleveSansClasseDemo(*demo.Base);
    }
    if (AOptions.SaisieCoordonnees) {
      ParametreOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base),
                          TypeGenreOngletInternet::Onglet_InfosPerso, "AutoriserSaisieCoordonnees",
                          TXiPublicationSurInternet::KTypeBooleen, "True");
      // The parents' entries are carried out through the guardians' service.
      EnregistrerFabriquesServicesResponsablesMrv();
    }
    if (AOptions.Rencontres) {
      AjouterRencontresDemo(*demo.Base, AOptions.AutresRencontres);
      for (const uint32_t espace : {Espace_Parent, Espace_Professeur})
        for (const TypeGenreOngletInternet onglet :
             {TypeGenreOngletInternet::Onglet_Rencontre_Indisponibilites,
              TypeGenreOngletInternet::Onglet_Rencontre_Desiderata,
              TypeGenreOngletInternet::Onglet_Rencontre_Planning})
          PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base), espace, onglet);
    }
    if (AOptions.Orientations) {
      AjouterOrientationsDemo(*demo.Base);
      PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base), Espace_Parent,
                        TypeGenreOngletInternet::Onglet_Orientation);
    }
    if (AOptions.StageHistorique) AjouterStageHistoriqueDemo(*demo.Base);
    if (AOptions.Brevet) {
      AjouterBrevetDemo(*demo.Base);
      PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base), Espace_Professeur,
                        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBrevet_ParDiscipline);
      if (AOptions.LivretFiliere) AjouterLivretFiliereDemo(*demo.Base);
      if (AOptions.LivretLycee) AjouterLivretLyceeDemo(*demo.Base);
    }
    if (AOptions.Entreprise) {
      AjouterEntrepriseDemo(*demo.Base);
      if (AOptions.AutreEntreprise) AjouterAutreEntrepriseDemo(*demo.Base);
      for (const TypeGenreOngletInternet onglet :
           {TypeGenreOngletInternet::Onglet_Saisie_AppreciationDeFinDeStage,
            TypeGenreOngletInternet::Onglet_Entreprise, TypeGenreOngletInternet::Onglet_Compte,
            TypeGenreOngletInternet::Onglet_InfosPerso})
        PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base), Espace_Entreprise,
                          onglet);
    }
    if (AOptions.Academie) {
      AjouterAcademieDemo(*demo.Base);
      for (const TypeGenreOngletInternet onglet : {TypeGenreOngletInternet::Onglet_EmploiDuTemps,
                                                   TypeGenreOngletInternet::Onglet_CahierDeTexte})
        PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base), Espace_Academie,
                          onglet);
    }
    if (AOptions.CahierDetache) AjouterCahierDetacheDemo(*demo.Base);
    if (AOptions.SuiviPluriannuel) {
      AjouterHistoriqueDemo(*demo.Base);
      for (const uint32_t espace : {Espace_Eleve, Espace_Parent, Espace_Professeur})
        PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base), espace,
                          TypeGenreOngletInternet::Onglet_SuiviPluriannuel);
    }
    if (AOptions.CompetencesHistoriques) {
      AjouterCompetencesHistoriquesDemo(*demo.Base);
      PublierOngletDemo(TableDeBase<TXiPublicationSurInternet>(*demo.Base), Espace_Professeur,
                        TypeGenreOngletInternet::Onglet_Competences_Grille);
    }
    if (AOptions.CoursSansService) {
      AjouterCoursSansServiceDemo(*demo.Base);
      // A new teaching service starts its default progression.
      EnregistrerFabriquesServicesCahierDeTexteMrv();
    }
    if (AOptions.TailleMaxDocJoint || AOptions.SansPiecesJointes)
      LimiterPiecesJointesDemo(*demo.Base, !AOptions.SansPiecesJointes, AOptions.TailleMaxDocJoint);
    if (AOptions.SansSaisieRetard) RetirerSaisieRetardDemo(*demo.Base);
    if (AOptions.CarnetRestreint) RestreindreCarnetDemo(*demo.Base);
    if (AOptions.PersonnelSansCreneaux) RetirerCreneauxPersonnelDemo(*demo.Base);
    if (AOptions.ProfesseursRestreints) RestreindreProfesseursDemo(*demo.Base);
    if (AOptions.JoursAppelAvant > 0) {
      auto& profils = TableDeBase<TXiAutorisationProfesseur>(*demo.Base);
      for (const uint32_t numero : profils.ListeNumeros().Items()) {
        TypeAutorisationProfesseur profil = profils.Donnees(numero);
        profil.AutInternet.AutAbsence.SaisieNbJoursAvant = AOptions.JoursAppelAvant;
        profils.Modifier(numero, profil);
      }
    }
    if (!AOptions.DossierDocumentsJoints.empty())
      TableDeBase<TXiFichierExterne>(*demo.Base)
          .DeclarerGenre({KGenreFichierDocumentJointDemo,
                          AOptions.DossierDocumentsJoints,
                          "DocumentsJoints",
                          {}});
    if (AOptions.InfosMedicales) AjouterInfosMedicalesDemo(*demo.Base);
    if (AOptions.Dossiers) AjouterDossiersDemo(*demo.Base);
    // After the additions that give DUPONT lessons, so that each of them has its room.
    if (AOptions.SallesCours) AjouterSallesDemo(*demo.Base);
    if (AOptions.Vacances) AjouterVacancesDemo(*demo.Base);
    // Last: the additions above find Léa by her surname, which her brother shares.
    if (AOptions.DeuxEnfants) AjouterDeuxiemeEnfantDemo(*demo.Base);
    // The medical items and the school-life files are entered through the base's services.
    if (AOptions.InfosMedicales || AOptions.Dossiers) {
      EnregistrerFabriquesServicesStructureMrv();
      EnregistrerFabriquesServicesVieScolaireMrv();
    }
    EnregistrerFabriquesServicesNotationMrv();
    EnregistrerFabriquesServicesRelationsMrv();
    EnregistrerFabriquesServicesEnseignementMrv();
    EnregistrerFabriquesServicesRencontresMrv();
    EnregistrerFabriquesServicesConseilsMrv();
    EnregistrerFabriquesServicesProfesseursMrv();
    EnregistrerFabriqueServiceFichierExterne();
    // The attached documents' server side is always served here.
    EnregistrerFabriqueServiceDocumentJointMrv();
    EnregistrerFabriquesServicesQCMMrv();
    EnregistrerFabriquesServicesPartenairesMrv();
    EnregistrerFabriquesServicesMessagesMrv();
    EnregistrerFabriquesServicesInternetMrv();
    EnregistrerFabriquesServicesPrevisionnelMrv();
    EnregistrerFabriquesServicesSallesMrv();
    // The base-administration services the published list hands out.
    EnregistrerFabriquesServicesAdministrationMrv();
    if (AOptions.OperationsAnnee) {
      // The homework book's entries go or are detached with the courses they name.
      EnregistrerFabriquesServicesCahierDeTexteMrv();
      EnregistrerFabriquesServicesAnneeMrv();
      EnregistrerFabriquesServicesStructureMrv();
      EnregistrerFabriquesServicesParametresMrv();
      EnregistrerFabriquesFacadesCoursMrv();
      // The pupils' memberships follow the year's dates.
      EnregistrerFabriquesServicesVieScolaireMrv();
    }
    demo.Services = std::make_unique<TProxiesServicesLocauxMrv>(
        nullptr, static_cast<IInterface*>(demo.Image.get()));
    // The quizzes keep their contents as the base's external files.
    CreerServiceFichierExterneMrv(*demo.Services, static_cast<IInterface*>(demo.Image.get()),
                                  nullptr);
    TSetupBaseXi::SetServices(*demo.Base, demo.Services.get());
    if (!AOptions.DossierQCM.empty() && !AOptions.DossierEditeursQCM.empty())
      InstallerQCMEditeursDemo(*demo.Base, AOptions.DossierEditeursQCM);
    if (AOptions.Violations) ActiverViolationsDemo(*demo.Base, *demo.Image);
    // A lesson may be taught on the weeks it is placed on: a move of the year shifts those
    // weeks, and a lesson with none would go.
    if (AOptions.OperationsAnnee) {
      AjouterLeconTroisiemeSemaineDemo(*demo.Base);
      // The year opens on its first week's first day, so that its first week is whole, as it
      // stays when the year moves by whole weeks.
      auto& annee = ParametresDeBase<TParametresAnnee>(*demo.Base);
      annee.SetPremiereDate(annee.GetDateDebutPremiereSemaine());
      auto& cours = TableDeBase<TXiCours>(*demo.Base);
      for (const uint32_t numero : cours.ListeNumeros().Items()) {
        if (!cours.ArticleExiste(numero)) continue;
        TypeCours lecon = cours.Donnees(numero);
        if (!lecon.DomainePotentiel.EstVide()) continue;
        lecon.DomainePotentiel = lecon.DomaineCours;
        cours.Modifier(numero, lecon);
      }
    }
  }
  std::vector<uint8_t> image = ImageBaseDemoActuelle();
  // From the image on, the clients hold the base: its parameter changes are told them.
  demo.Image->EnregistrerModificationsParametres();
  return image;
}

std::vector<uint8_t> ImageBaseDemoActuelle() {
  TBaseDemo& demo = BaseDemo();
  if (!demo.Image) return {};
  TMemoryStream flux;
  EcrireImageBase(*demo.Image, flux);
  const std::string_view octets = flux.Octets();
  return std::vector<uint8_t>(octets.begin(), octets.end());
}

std::optional<std::vector<uint8_t>> CommandeMotDePasseDemo(uint32_t AUtilisateur, uint8_t AGenre,
                                                           const std::string& AMotDePasse) {
  TBaseDemo& demo = BaseDemo();
  if (!demo.Base) return std::nullopt;
  TBaseXiMrv& base = *demo.Base;
  const uint32_t compte = CompteDeLUtilisateur(base, AUtilisateur, AGenre);
  auto& comptes = TableDeBase<TXiAuthentifiant>(base);
  if (compte == 0 || !comptes.ArticleExiste(compte)) return std::nullopt;
  TypeAuthentifiant ligne = comptes.Donnees(compte);
  ligne.MotDePasse.Creer(AMotDePasse);
  comptes.Modifier(compte, ligne);
  return CommandeArticleDemo(comptes, TRuzXiClientServeur_::kModification, compte);
}

TBaseXiMrv* BaseDemoGardee() {
  return BaseDemo().Base.get();
}

std::optional<std::string> FichierExterneDemo(uint32_t AIdent) {
  TBaseXiMrv* base = BaseDemo().Base.get();
  if (!base || AIdent == 0) return std::nullopt;
  auto& fichiers = TableDeBase<TXiFichierExterne>(*base);
  for (const uint32_t numero : fichiers)
    if (fichiers.Donnees(numero).Ident == AIdent) {
      try {
        const std::unique_ptr<TMemoryStream> flux = fichiers.LireFluxFichier(numero);
        if (!flux) return std::nullopt;
        return std::string(flux->Octets());
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }
  return std::nullopt;
}

TRuzBase* ImageBaseDemoGardee() {
  return BaseDemo().Image.get();
}

std::vector<std::vector<uint8_t>> CommandesParametresDemo() {
  TBaseDemo& demo = BaseDemo();
  return demo.Image ? demo.Image->PrendreCommandesParametres()
                    : std::vector<std::vector<uint8_t>>();
}

TListeProxiesServicesInvocables& ListeServicesDemo(TBaseXiMrv& ABase,
                                                   TListeProxiesServicesInvocables& AListePropre) {
  if (TListeProxiesServicesInvocables* liste = ABase.Services()) return *liste;
  TSetupBaseXi::SetServices(ABase, &AListePropre);
  return AListePropre;
}

std::vector<const TXiClientServeur_*> TablesDemoGardees() {
  std::vector<const TXiClientServeur_*> tables;
  if (TBaseDemo& demo = BaseDemo(); demo.Image)
    for (TCustomRuzDonnee* donnee : demo.Image->DonneesAEcrire())
      if (auto* table = dynamic_cast<TRuzXiClientServeur_*>(donnee); table && table->GetXi())
        tables.push_back(table->GetXi());
  return tables;
}

std::optional<std::vector<uint8_t>> CommandeArticleDemo(const TXiClientServeur_& ATable,
                                                        uint8_t AModification, uint32_t ANumero) {
  TBaseDemo& demo = BaseDemo();
  if (!demo.Image) return std::nullopt;
  for (TCustomRuzDonnee* donnee : demo.Image->DonneesAEcrire()) {
    auto* table = dynamic_cast<TRuzXiClientServeur_*>(donnee);
    if (!table || table->GetXi() != &ATable) continue;
    std::unique_ptr<TCommandeModificationArticle> commande =
        table->CommandeArticle(AModification, ANumero);
    if (!commande) return std::nullopt;
    TMemoryStream paquet;
    TFormateurCommandes ecrivain(paquet);
    ecrivain.EcrireInstance(commande.get(), TFSTout::Format());
    const std::string_view octets = paquet.Octets();
    return std::vector<uint8_t>(octets.begin(), octets.end());
  }
  return std::nullopt;
}

}  // namespace calvane
