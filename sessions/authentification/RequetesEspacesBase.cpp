#include "sessions/authentification/RequetesEspacesBase.h"

#include <algorithm>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"
#include "schooldata/visu/RequetesVisu_Rencontre.h"
#include "sessions/notes/HttpChaineNote.h"

namespace calvane {

namespace {

using TGenreEspaceBase = TypeGenreEspace;

}  // namespace

IRequetesEspacesBase::TypeEnsembleOnglets TRequetesEspacesBase::OngletsPublies(
    TypeGenreEspace AGenreEspace) {
  auto* table = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
  return table ? table->OngletsAutorises(static_cast<uint32_t>(AGenreEspace))
               : TypeEnsembleOnglets{};
}

bool TRequetesEspacesBase::EspacePublie(TypeGenreEspace AGenreEspace) {
  // The same rule as the page handlers', so that a page served with a session gets its calls
  // answered.
  auto* table = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
  return table && table->EspacePublie(EspaceDePublication(AGenreEspace));
}

std::string TRequetesEspacesBase::LibelleEspace(TypeGenreEspace AGenreEspace) {
  return TRequetesVisuPublicationSurInternet::LibelleEspace(static_cast<uint32_t>(AGenreEspace));
}

uint32_t TRequetesEspacesBase::ThemeEspace(TypeGenreEspace AGenreEspace) {
  auto* table = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
  return table ? table->Theme(static_cast<uint32_t>(AGenreEspace)) : 0;
}

std::string TRequetesEspacesBase::NomEtablissement() {
  auto* bases = TableDeBaseSiPresente<TXiEtablissementBase>(FBase);
  auto* etablissements = TableDeBaseSiPresente<TXiEtablissement>(FBase);
  if (!bases || !etablissements) return {};
  TypeEtablissementBase base;
  TypeEtablissement etablissement;
  if (!bases->LireArticleSiExistant(bases->EtablissementPrincipal(), base) ||
      !etablissements->LireArticleSiExistant(base.NumeroEtablissement, etablissement))
    return {};
  return etablissement.Nom;
}

int32_t TRequetesEspacesBase::TailleMinMotDePasse() {
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase);
  return configuration ? configuration->GetTailleMinMotDePasse() : 0;
}

uint32_t TRequetesEspacesBase::OptionsGenerationMotDePasse() {
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase);
  return configuration ? TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(
                             configuration->GetOptionsGenerationMotDePasse())
                       : 0;
}

std::vector<uint32_t> TRequetesEspacesBase::ElevesDeResponsable(uint32_t AResponsable) {
  std::vector<uint32_t> eleves;
  auto* relations = TableDeBaseSiPresente<TXiRelationEleveResponsable>(FBase);
  auto* tableEleves = TableDeBaseSiPresente<TXiEleve>(FBase);
  if (AResponsable == 0 || !relations || !tableEleves) return eleves;
  // A guardian reads only the pupils his link opens the parents' space to.
  for (uint32_t eleve : relations->ElevesAvecAccesEspaceParents(AResponsable))
    if (tableEleves->ArticleExiste(eleve)) eleves.push_back(eleve);
  return eleves;
}

namespace {

TFabriqueDroitsMiseEnPlaceEspace& FabriqueDroitsEspacesBase() {
  static TFabriqueDroitsMiseEnPlaceEspace fabrique;
  return fabrique;
}

}  // namespace

TRequetesEspacesBase::~TRequetesEspacesBase() = default;

void TRequetesEspacesBase::EnregistrerFabriqueDroits(TFabriqueDroitsMiseEnPlaceEspace AFabrique) {
  FabriqueDroitsEspacesBase() = std::move(AFabrique);
}

IDroitsMiseEnPlaceEspace* TRequetesEspacesBase::Droits() {
  if (!FDroitsCherches) {
    FDroitsCherches = true;
    if (const TFabriqueDroitsMiseEnPlaceEspace& fabrique = FabriqueDroitsEspacesBase())
      FDroits = fabrique(FBase);
  }
  return FDroits.get();
}

bool TRequetesEspacesBase::ClassePublieBrevet(uint32_t AEleve) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  auto* classes = TableDeBaseSiPresente<TXiClasse>(FBase);
  TRequetesEleve* requetes = base ? base->RequetesEleve() : nullptr;
  if (AEleve == 0 || !classes || !requetes) return false;
  TypeClasse classe;
  return classes->LireArticleSiExistant(requetes->ClasseDEleveSurAnnee(AEleve), classe) &&
         classe.PublierBrevet;
}

bool TRequetesEspacesBase::EleveAvecCompetences(uint32_t AEleve) {
  IDroitsMiseEnPlaceEspace* droits = Droits();
  return AEleve != 0 && droits && droits->EleveAvecCompetences(AEleve);
}

bool TRequetesEspacesBase::EleveAvecIManuel(uint32_t AEleve) {
  auto* licences = TableDeBaseSiPresente<TXiRelationIManuelProprietaire>(FBase);
  return licences && licences->EleveAvecLicenceOuverte(AEleve);
}

bool TRequetesEspacesBase::ProfesseurAccesInternet(uint32_t AProfesseur) {
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
  auto* profils = TableDeBaseSiPresente<TXiAutorisationProfesseur>(FBase);
  TypeProfesseur professeur;
  TypeAutorisationProfesseur profil;
  return professeurs && profils && professeurs->LireArticleSiExistant(AProfesseur, professeur) &&
         profils->LireArticleSiExistant(professeur.NumeroAutorisation, profil) &&
         profil.AutInternet.SaisieNotes;
}

bool TRequetesEspacesBase::ProfesseurADroitOnglet(uint32_t AProfesseur, uint8_t AOnglet) {
  IDroitsMiseEnPlaceEspace* droits = Droits();
  return AProfesseur != 0 && droits && droits->ProfesseurADroitOnglet(AProfesseur, AOnglet);
}

bool TRequetesEspacesBase::PersonnelAccesInternet(uint32_t APersonnel) {
  auto* personnels = TableDeBaseSiPresente<TXiPersonnel>(FBase);
  auto* profils = TableDeBaseSiPresente<TXiAutorisationPersonnel>(FBase);
  TypePersonnel personnel;
  TypeAutorisationPersonnel profil;
  return personnels && profils && personnels->LireArticleSiExistant(APersonnel, personnel) &&
         profils->LireArticleSiExistant(personnel.NumeroAutorisation, profil) &&
         profil.Autorisations[ModeConnectionPersonnelCourant()].SaisieAutorisee;
}

bool TRequetesEspacesBase::PersonnelADroitOnglet(uint32_t APersonnel, uint8_t AOnglet) {
  IDroitsMiseEnPlaceEspace* droits = Droits();
  return APersonnel != 0 && droits && droits->PersonnelADroitOnglet(APersonnel, AOnglet);
}

TypeProfilInternetEspace TRequetesEspacesBase::ProfilInternetProfesseur(uint32_t AProfesseur) {
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
  auto* profils = TableDeBaseSiPresente<TXiAutorisationProfesseur>(FBase);
  TypeProfesseur professeur;
  TypeAutorisationProfesseur profil;
  if (!professeurs || !profils || !professeurs->LireArticleSiExistant(AProfesseur, professeur) ||
      !profils->LireArticleSiExistant(professeur.NumeroAutorisation, profil))
    return {};
  return {profil.AutInternet.ActivationIManuelNathan,
          profil.AutInternet.AutProfPrincipal.SaisieAppGenerale};
}

bool TRequetesEspacesBase::GestionB2I() {
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase);
  return configuration && configuration->GetGestionB2I();
}

std::vector<uint32_t> TRequetesEspacesBase::ElevesDeMaitreDeStage(uint32_t AMaitreDeStage) {
  std::vector<uint32_t> eleves;
  auto* relations = TableDeBaseSiPresente<TXiRelationStageMaitreDeStage>(FBase);
  auto* stages = TableDeBaseSiPresente<TXiStage>(FBase);
  auto* tableEleves = TableDeBaseSiPresente<TXiEleve>(FBase);
  if (AMaitreDeStage == 0 || !relations || !stages || !tableEleves) return eleves;
  for (uint32_t numero : *relations) {
    const TypeRelationStageMaitreDeStage& relation = relations->Donnees(numero);
    TypeStage stage;
    if (relation.NumeroMaitreDeStage != AMaitreDeStage ||
        !stages->LireArticleSiExistant(relation.NumeroStage, stage) ||
        !tableEleves->ArticleExiste(stage.NumeroEleve) ||
        std::find(eleves.begin(), eleves.end(), stage.NumeroEleve) != eleves.end())
      continue;
    eleves.push_back(stage.NumeroEleve);
  }
  return eleves;
}

std::string TRequetesEspacesBase::RaisonSocialeDeMaitreDeStage(uint32_t AMaitreDeStage) {
  auto* maitres = TableDeBaseSiPresente<TXiMaitreDeStage>(FBase);
  auto* entreprises = TableDeBaseSiPresente<TXiEntreprise>(FBase);
  TypeMaitreDeStage maitre;
  TypeEntreprise entreprise;
  if (!maitres || !entreprises || !maitres->LireArticleSiExistant(AMaitreDeStage, maitre) ||
      !entreprises->LireArticleSiExistant(maitre.NumeroEntreprise, entreprise))
    return {};
  return entreprise.RaisonSociale;
}

std::vector<TypeMatiereInspecteurEspace> TRequetesEspacesBase::MatieresDInspecteur(
    uint32_t AInspecteur) {
  std::vector<TypeMatiereInspecteurEspace> matieres;
  auto* disciplines = TableDeBaseSiPresente<TXiRelationInspecteurDiscipline>(FBase);
  auto* professeursDisciplines = TableDeBaseSiPresente<TXiRelationProfesseurDiscipline>(FBase);
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
  if (AInspecteur == 0 || !disciplines || !professeursDisciplines || !professeurs) return matieres;
  for (uint32_t discipline : disciplines->DisciplinesDInspecteur(AInspecteur)) {
    TypeMatiereInspecteurEspace matiere{discipline, {}};
    for (uint32_t professeur : professeursDisciplines->ProfesseursDeDiscipline(discipline))
      if (professeurs->ArticleExiste(professeur) &&
          std::find(matiere.Professeurs.begin(), matiere.Professeurs.end(), professeur) ==
              matiere.Professeurs.end())
        matiere.Professeurs.push_back(professeur);
    matieres.push_back(std::move(matiere));
  }
  return matieres;
}

std::vector<TypeSessionRencontreEspace> TRequetesEspacesBase::DecrireSessions(
    const std::vector<TypeSessionRencontreMiseEnPlace>& ASessions) {
  std::vector<TypeSessionRencontreEspace> sessions;
  auto* table = TableDeBaseSiPresente<TXiSessionRencontre>(FBase);
  if (!table) return sessions;
  // The session's label as every page shows it, without the blanks a school may have typed.
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  const auto* visu = base ? base->Requetes<TRequetesVisuRencontre>() : nullptr;
  for (const TypeSessionRencontreMiseEnPlace& session : ASessions) {
    TypeSessionRencontre ligne;
    if (!table->LireArticleSiExistant(session.Numero, ligne)) continue;
    sessions.push_back({session.Numero, visu ? visu->LibelleSession(session.Numero) : ligne.Libelle,
                        ligne.Jour, session.VisibleDesiderataIndispo, session.VisiblePlanning});
  }
  return sessions;
}

std::vector<TypeSessionRencontreEspace> TRequetesEspacesBase::SessionsRencontresProfesseur(
    uint32_t AProfesseur) {
  IDroitsMiseEnPlaceEspace* droits = Droits();
  if (AProfesseur == 0 || !droits) return {};
  return DecrireSessions(droits->SessionsRencontresProfesseur(AProfesseur));
}

std::vector<TypeSessionRencontreEspace> TRequetesEspacesBase::SessionsRencontresEleve(
    uint32_t AEleve) {
  IDroitsMiseEnPlaceEspace* droits = Droits();
  if (AEleve == 0 || !droits) return {};
  return DecrireSessions(droits->SessionsRencontresEleve(AEleve));
}

bool TRequetesEspacesBase::EnvoiEmailEtablissementAutorise(TypeGenreEspace AGenreEspace,
                                                           uint32_t AUtilisateur) {
  switch (AGenreEspace) {
    case TGenreEspaceBase::Espace_Professeur:
    case TGenreEspaceBase::Mobile_Professeur: {
      auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
      auto* profils = TableDeBaseSiPresente<TXiAutorisationProfesseur>(FBase);
      TypeProfesseur professeur;
      TypeAutorisationProfesseur profil;
      return professeurs && profils &&
             professeurs->LireArticleSiExistant(AUtilisateur, professeur) &&
             profils->LireArticleSiExistant(professeur.NumeroAutorisation, profil) &&
             profil.AutInternet.AutoriserEnvoieMailEtablissement;
    }
    case TGenreEspaceBase::Espace_Etablissement: {
      auto* personnels = TableDeBaseSiPresente<TXiPersonnel>(FBase);
      auto* profils = TableDeBaseSiPresente<TXiAutorisationPersonnel>(FBase);
      TypePersonnel personnel;
      TypeAutorisationPersonnel profil;
      return personnels && profils && personnels->LireArticleSiExistant(AUtilisateur, personnel) &&
             profils->LireArticleSiExistant(personnel.NumeroAutorisation, profil) &&
             profil.Autorisations[ModeConnectionPersonnelCourant()]
                 .AutInfos.EstAutoriseAEnvoyerMailEtablissement;
    }
    default: {
      auto* table = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
      return table && table->AutoriserEmailEtablissement(static_cast<uint32_t>(AGenreEspace));
    }
  }
}

TypeAdressesEmailEtablissement TRequetesEspacesBase::AdressesEmailEtablissement() {
  TypeAdressesEmailEtablissement adresses;
  auto* table = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
  if (!table) return adresses;
  adresses.Webmaster = table->EmailWebmaster();
  adresses.Secretariat = table->EmailSecretariat();
  return adresses;
}

bool TRequetesEspacesBase::TelechargementClientAutorise(TypeGenreEspace AGenreEspace,
                                                        uint32_t AUtilisateur) {
  switch (AGenreEspace) {
    case TGenreEspaceBase::Espace_Professeur:
    case TGenreEspaceBase::Mobile_Professeur: {
      auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
      auto* profils = TableDeBaseSiPresente<TXiAutorisationProfesseur>(FBase);
      TypeProfesseur professeur;
      TypeAutorisationProfesseur profil;
      return professeurs && profils &&
             professeurs->LireArticleSiExistant(AUtilisateur, professeur) &&
             profils->LireArticleSiExistant(professeur.NumeroAutorisation, profil) &&
             profil.AutInternet.AutoriserTelechargementClient;
    }
    case TGenreEspaceBase::Espace_Etablissement: {
      auto* personnels = TableDeBaseSiPresente<TXiPersonnel>(FBase);
      auto* profils = TableDeBaseSiPresente<TXiAutorisationPersonnel>(FBase);
      TypePersonnel personnel;
      TypeAutorisationPersonnel profil;
      return personnels && profils && personnels->LireArticleSiExistant(AUtilisateur, personnel) &&
             profils->LireArticleSiExistant(personnel.NumeroAutorisation, profil) &&
             profil.Autorisations[ModeConnectionPersonnelCourant()]
                 .AutInfos.EstAutoriseATelechargerClient;
    }
    default:
      return false;
  }
}

bool TRequetesEspacesBase::ServeurClientRicheConnu() {
  if (const TRef<IParametresConnexionClientRiche> client =
          TSingletonDictionnaireExtensions::Extension<IParametresConnexionClientRiche>())
    return !client->GetAdresseExterne().empty() && !client->GetPortExterne().empty();
  auto* table = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
  if (!table) return false;
  const uint32_t divers = table->IdentCategorie(0, "Divers", 0);
  return divers != 0 &&
         !table->ValeurVariable(TXiPublicationSurInternet::KTypeChaine, divers, "AdresseServeur", 0)
              .empty() &&
         !table->ValeurVariable(TXiPublicationSurInternet::KTypeChaine, divers, "PortTCP", 0)
              .empty();
}

TypeDomaine TRequetesEspacesBase::DomaineVerrouSemaines() {
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase);
  return configuration ? configuration->GetDomaineVerrouSemaines() : TypeDomaine{};
}

std::vector<TypeClassePersonnelEspace> TRequetesEspacesBase::ClassesDePersonnel(
    uint32_t APersonnel) {
  std::vector<TypeClassePersonnelEspace> classes;
  auto* relations = TableDeBaseSiPresente<TXiRelationPersonnelRessource>(FBase);
  auto* tableClasses = TableDeBaseSiPresente<TXiClasse>(FBase);
  auto* groupes = TableDeBaseSiPresente<TXiGroupe>(FBase);
  if (APersonnel == 0 || !relations || !tableClasses || !groupes) return classes;
  for (uint32_t numero : relations->RelationsDePersonnel(APersonnel)) {
    const TypeRelationPersonnelRessource& relation = relations->Donnees(numero);
    TypeClassePersonnelEspace classe{relation.GenreRessource == TypeGenreRessource::Groupe,
                                     relation.NumeroRessource};
    if (relation.GenreRessource == TypeGenreRessource::Classe
            ? !tableClasses->ArticleExiste(classe.Numero)
            : relation.GenreRessource != TypeGenreRessource::Groupe ||
                  !groupes->ArticleExiste(classe.Numero))
      continue;
    if (std::find(classes.begin(), classes.end(), classe) == classes.end())
      classes.push_back(classe);
  }
  return classes;
}

bool TRequetesEspacesBase::PersonnelAvecRessource(uint32_t APersonnel) {
  auto* relations = TableDeBaseSiPresente<TXiRelationPersonnelRessource>(FBase);
  return APersonnel != 0 && relations && relations->PersonnelAUneRelation(APersonnel);
}

std::vector<TypeProfesseurPersonnelEspace> TRequetesEspacesBase::ProfesseursDePersonnel(
    uint32_t APersonnel) {
  std::vector<TypeProfesseurPersonnelEspace> professeurs;
  const std::vector<TypeClassePersonnelEspace> classes = ClassesDePersonnel(APersonnel);
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  auto* tableProfesseurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
  auto* equipes = base ? base->Requetes<TRequetesEquipePedagogique>() : nullptr;
  if (classes.empty() || !tableProfesseurs || !equipes) return professeurs;
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementHistorique};
  std::vector<TypeEnsembleCardinal> equipesDesClasses;
  for (const TypeClassePersonnelEspace& classe : classes) {
    TypeEnsembleCardinal equipe;
    try {
      equipe = classe.Groupe
                   ? equipes->EquipePedagogiqueDeGroupe(classe.Numero, true, statuts)
                   : equipes->EquipePedagogiqueDeClasse(classe.Numero, true, true, false, statuts);
    } catch (const Exception&) {
      // A base without its timetable sources has no team to read.
    }
    equipesDesClasses.push_back(std::move(equipe));
  }
  for (uint32_t professeur : tableProfesseurs->ProfesseursReels()) {
    TypeProfesseurPersonnelEspace ligne{professeur, {}};
    for (size_t indice = 0; indice < classes.size(); ++indice)
      if (equipesDesClasses[indice].Contains(professeur)) ligne.Classes.push_back(classes[indice]);
    if (!ligne.Classes.empty()) professeurs.push_back(std::move(ligne));
  }
  return professeurs;
}

bool TRequetesEspacesBase::AvecAnneesPrecedentes() {
  auto* annees = TableDeBaseSiPresente<TXiAnneePrecedente>(FBase);
  return annees && annees->NombreArticles() > 0;
}

}  // namespace calvane
