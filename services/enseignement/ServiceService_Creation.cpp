// Creation of teaching services and what every creation sets off.

#include <algorithm>

#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "storage/tables/matieres/ServiceSousMatiere.h"
#include "services/notation/ServiceMrv_RelationDevoirService.h"
#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "services/structure/ImplServiceMrv_PeriodeNotation.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"
#include "storage/tables/niveaux/ServiceNiveau.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"

namespace calvane {

namespace {}  // namespace

TXiService& TServiceService::Services() const {
  return TableDeBase<TXiService>(Base());
}

void TServiceService::Creer(TypeService& AService, const std::vector<uint32_t>& ATabNoCoEnseignant,
                            uint32_t& ANumeroCree) {
  const bool deMatiere = AService.GenreService == GS_Matiere;
  ANumeroCree = Services().Creer(AService);
  AService = Services().Donnees(ANumeroCree);
  const uint32_t service = ANumeroCree;
  TraiterApresCreation(service, ATabNoCoEnseignant);
  CreerRelationsElevesPiliers(service);
  if (deMatiere) {
    uint32_t progression = 0;
    ServiceDe<IServiceProgression>(*this)->CreerParDefautDeService(service, progression);
  }
}

void TServiceService::CreerRelationsElevesPiliers(uint32_t AService) {
  TTermesService termes = Termes();
  if (!termes.Existe(AService)) return;
  const TypeService service = termes.Ligne(AService);
  if (service.GenreService != GS_Matiere || service.NumeroClasse == 0 ||
      !TableDeBase<TXiMatiere>(Base()).EstLVE(service.NumeroMatiere))
    return;
  TRequetesEleve* requetes = dynamic_cast<TBaseXiMrv&>(Base()).RequetesEleve();
  if (!requetes) return;
  const std::vector<uint32_t> eleves =
      service.NumeroGroupe != 0
          ? requetes->ElevesDeClasseDansGroupeSurAnnee(service.NumeroClasse, service.NumeroGroupe)
                .Items()
          : requetes->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, service.NumeroClasse, 0)
                .Items();
  auto& liensClasse = TableDeBase<TXiRelationClassePilierDeCompetence>(Base());
  auto& liensEleve = TableDeBase<TXiRelationElevePilierDeCompetence>(Base());
  const TRef<IServiceRelationElevePilierDeCompetence> piliers =
      ServiceDe<IServiceRelationElevePilierDeCompetence>(*this);
  for (const uint32_t lien : liensClasse.ListerRelationsDeLaClasse(service.NumeroClasse)) {
    const TypeRelationClassePilierDeCompetence& pilier = liensClasse.Donnees(lien);
    for (const uint32_t eleve : eleves) {
      if (liensEleve.ChercherRelation(eleve, pilier.NumeroPilierDeCompetence, pilier.NumeroPalier,
                                      AService) != 0)
        continue;
      uint32_t cree = 0;
      piliers->Creer(eleve, pilier.NumeroPilierDeCompetence, pilier.NumeroPalier, AService, cree);
    }
  }
}

void TServiceService::TraiterApresCreation(uint32_t AService,
                                           const std::vector<uint32_t>& ACoEnseignants) {
  TTermesService termes = Termes();
  if (!termes.Existe(AService)) return;
  TypeService service = termes.Ligne(AService);

  if (service.NumeroClasse != 0)
    DonnerNiveauAClasse(service.NumeroClasse);
  else if (service.NumeroGroupe != 0)
    for (const uint32_t classe : termes.Groupes().ClassesDeGroupe(service.NumeroGroupe))
      DonnerNiveauAClasse(classe);

  const bool partie = termes.EstPartieDeClasse(AService);
  if (service.GenreService == GS_SousMatiere) {
    ModifierVolumeHoraire(AService, TypeDuree{});
  } else if (!partie) {
    service = termes.Ligne(AService);
    service.IdentServicePere = service.Ident;
    Services().Modifier(AService, service);
  }
  service = termes.Ligne(AService);

  if (service.NumeroClasse == 0) {
    if (service.GenreService == GS_Matiere) {
      for (const uint32_t classe : termes.Groupes().ClassesDeGroupe(service.NumeroGroupe)) {
        TypeService copie = service;
        copie.IdentServicePere = service.Ident;
        copie.NumeroClasse = classe;
        uint32_t cree = 0;
        Creer(copie, {}, cree);
      }
    } else {
      const uint32_t pere = termes.Pere(AService);
      if (pere != 0 && pere != AService)
        for (const uint32_t partieDuPere : termes.PartiesDeClasse(pere)) {
          TypeService copie = service;
          copie.IdentServicePere = service.Ident;
          copie.NumeroClasse = termes.Ligne(partieDuPere).NumeroClasse;
          if (termes.ParIdentite(copie) != 0) continue;
          uint32_t cree = 0;
          Creer(copie, {}, cree);
        }
    }
  }

  service = termes.Ligne(AService);
  if (service.GenreService == GS_Matiere && service.EstEnCoEnseignement) {
    service.AfficherSousMatiere = true;
    service.AfficherProfSousMatiere = true;
    service.AfficherMoyenneSousMatiere = false;
    service.AfficherProfResponsable = false;
    service.AfficherMatiereSousService = false;
    service.AfficherMatiereProfSurMemeLigne = false;
    Services().Modifier(AService, service);
    if (CreerSousServicesCoEnseignants(AService, service.NumeroProfesseur, ACoEnseignants) == 1)
      ModifierStatutCoEnseignement(AService, false);
  }

  CreerLiensMetaMatiere(AService);
  CreerRelationsPeriodesNotation(AService);

  service = termes.Ligne(AService);
  const uint32_t pere = termes.Pere(AService);
  if (service.GenreService == GS_SousMatiere && pere != 0 && pere != AService &&
      termes.SousServices(pere).size() == 1) {
    auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
    for (const uint32_t lien : liens.ListerRelationsDuService(pere))
      ServiceDe<IServiceRelationPeriodeNotationService>(*this)->ModifierMoyenneParSousMatiere(lien,
                                                                                              true);
  }
}

void TServiceService::DonnerNiveauAClasse(uint32_t AClasse) {
  auto& classes = TableDeBase<TXiClasse>(Base());
  if (!classes.ArticleExiste(AClasse) || classes.Donnees(AClasse).NumeroNiveau != 0) return;
  const std::string nom = classes.Donnees(AClasse).Nom;
  auto& niveaux = TableDeBase<TXiNiveau>(Base());
  uint32_t niveau = niveaux.NiveauDeNomDeClasse(nom);
  if (niveau == 0 && !nom.empty()) {
    const std::string initiale = nom.substr(0, 1);
    niveau = niveaux.ChercherParLibelle(initiale, false);
    if (niveau == 0) {
      std::string majuscule = initiale;
      std::transform(majuscule.begin(), majuscule.end(), majuscule.begin(),
                     [](unsigned char ACaractere) { return std::toupper(ACaractere); });
      ServiceDe<IServiceNiveau>(*this)->Creer(majuscule, niveau);
    }
  }
  if (niveau != 0) ServiceDe<IServiceClasse>(*this)->ModifierNiveau(AClasse, niveau, true);
}

int32_t TServiceService::CreerSousServicesCoEnseignants(uint32_t AService, uint32_t AResponsable,
                                                        const std::vector<uint32_t>& AProfesseurs) {
  if (AProfesseurs.empty()) return 0;
  TTermesService termes = Termes();
  const uint32_t famille = termes.Pere(AService);
  uint32_t sousMatiere = 0;
  ServiceDe<IServiceSousMatiere>(*this)->CreerDeMatiere(termes.Ligne(AService).NumeroMatiere,
                                                        sousMatiere);
  bool avecDevoirs = !TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(AService).empty();
  for (const uint32_t proche : termes.Services().ListerServicesFils(AService))
    avecDevoirs =
        avecDevoirs || !TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(proche).empty();
  for (const uint32_t rattache : termes.Services().ListerServicesRattachesA(AService))
    avecDevoirs =
        avecDevoirs || !TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(rattache).empty();

  std::vector<uint32_t> liste = AProfesseurs;
  if (termes.SousServices(AService).empty()) {
    liste.erase(std::remove(liste.begin(), liste.end(), AResponsable), liste.end());
    liste.insert(liste.begin(), AResponsable);
  }
  int32_t crees = 0;
  for (const uint32_t professeur : liste) {
    try {
      uint32_t cree = 0;
      CreerSousService(famille, sousMatiere, 256, avecDevoirs, professeur == AResponsable,
                       professeur, cree);
      ModifierEstIssuDeCoEnseignement(cree, true);
      ++crees;
    } catch (const std::exception&) {
      // One teacher's refusal leaves the others their sub-services.
    }
  }
  return crees;
}

void TServiceService::CreerLiensMetaMatiere(uint32_t AService) {
  TTermesService termes = Termes();
  const TypeService& service = termes.Ligne(AService);
  const uint32_t metaMatiere = termes.MetaMatiere(AService);
  // Without a meta-subject or a level there is nothing to link.
  if (metaMatiere == 0) return;
  const uint32_t professeur = service.NumeroProfesseur;
  auto& professeursMeta = TableDeBase<TXiRelationProfMetaMatiere>(Base());
  if (professeur != 0 && TableDeBase<TXiProfesseur>(Base()).ArticleExiste(professeur))
    for (const uint32_t niveau : termes.Niveaux(AService)) {
      if (niveau == 0 || professeursMeta.ChercherRelation(metaMatiere, niveau, professeur) != 0)
        continue;
      uint32_t lien = 0;
      ServiceDe<IServiceRelationProfMetaMatiere>(*this)->Creer(professeur, metaMatiere, niveau,
                                                               lien);
    }
  if (service.NumeroClasse == 0) return;
  const uint32_t niveau = TableDeBase<TXiClasse>(Base()).Donnees(service.NumeroClasse).NumeroNiveau;
  if (niveau != 0 &&
      TableDeBase<TXiRelationNiveauMetaMatiere>(Base()).ChercherParMetaMatiereEtNiveau(
          metaMatiere, niveau) == 0) {
    uint32_t lien = 0;
    ServiceDe<IServiceRelationNiveauMetaMatiere>(*this)->AffecterNiveauALaMetaMatiere(
        niveau, metaMatiere, lien);
  }
}

void TServiceService::CreerRelationsPeriodesNotation(uint32_t AService) {
  TTermesService termes = Termes();
  if (termes.EstPartieDeClasse(AService)) return;
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  if (termes.Ligne(AService).GenreService == GS_Matiere &&
      liens.ChercherRelation(0, AService) == 0) {
    uint32_t cree = 0;
    ServiceDe<IServiceRelationPeriodeNotationService>(*this)->Creer(0, AService, cree);
  }
  // The same rule as when a period is added to the base, so that a service made before a period
  // and one made after it end up with the same links.
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  for (const uint32_t periode : periodes.ListeNumeros())
    if (periodes.ArticleExiste(periode))
      CreerRelationPeriodeNotationServiceSiAbsente(Base(), periode, AService);
}

void TServiceService::CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere,
                                       uint16_t ACoefficient, bool ADeplacerDevoirs,
                                       bool ASurNouveauSousService, uint32_t ANumeroProfesseur,
                                       uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    Services().VerifierArticleExiste(ANumeroService, false);
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
    TableDeBase<TXiSousMatiere>(Base()).VerifierArticleExiste(ANumeroSousMatiere, false);
    ANumeroCree = 0;
    TTermesService termes = Termes();
    uint32_t travail = ANumeroService;
    // Sub-services belong to a subject service: one asked of a sub-service goes to its top, as
    // a sub-service under a sub-service would fit no shape of the table.
    if (termes.Ligne(travail).GenreService == GS_SousMatiere) travail = termes.Sommet(travail);
    if (termes.EstPartieDeClasse(travail) && termes.Ligne(travail).GenreService == GS_Matiere)
      travail = termes.Pere(travail);
    const TypeService w = termes.Ligne(travail);
    std::vector<uint32_t> ouverts;
    auto& relations = TableDeBase<TXiRelationDevoirService>(Base());
    for (const uint32_t devoir : TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(travail)) {
      bool ouvert = false;
      for (const uint32_t lien : relations.ListerRelationsDuDevoir(devoir))
        ouvert = ouvert || !termes.Notation().EstRelationDevoirCloturee(lien);
      if (ouvert || relations.ListerRelationsDuDevoir(devoir).empty()) ouverts.push_back(devoir);
    }
    if (!ADeplacerDevoirs && !ouverts.empty()) return {};

    uint32_t trouve = Services().ChercherService(GS_SousMatiere, ANumeroSousMatiere, w.NumeroClasse,
                                                 w.NumeroGroupe, w.NumeroProfesseur);
    if (trouve == 0 ||
        (w.EstEnCoEnseignement && Services().Donnees(trouve).NumeroProfesseur != ANumeroProfesseur))
      trouve = CreerCopieSousService(travail, ANumeroSousMatiere, ANumeroProfesseur, ACoefficient);
    ANumeroCree = trouve;

    if (!ouverts.empty()) {
      uint32_t cible = ANumeroCree;
      if (ASurNouveauSousService) {
        auto& matieres = TableDeBase<TXiMatiere>(Base());
        const uint32_t matiere = termes.Services().GetMatiere(travail);
        const uint32_t sousMatiere = SousMatiereDeLibelle(matiere, matieres.Libelle(matiere));
        cible = Services().ChercherService(GS_SousMatiere, sousMatiere, w.NumeroClasse,
                                           w.NumeroGroupe, w.NumeroProfesseur);
        if (cible == 0)
          cible = CreerCopieSousService(travail, sousMatiere, w.NumeroProfesseur, ACoefficient);
      }
      DeplacerDevoirs(travail, cible, true);
    }
    return {};
  });
}

uint32_t TServiceService::CreerCopieSousService(uint32_t AParent, uint32_t ASousMatiere,
                                                uint32_t AProfesseur, uint16_t ACoefficient) {
  TTermesService termes = Termes();
  TypeService copie = termes.Ligne(AParent);
  copie.GenreService = GS_SousMatiere;
  copie.IdentServicePere = termes.Ligne(AParent).Ident;
  copie.NumeroMatiere = ASousMatiere;
  copie.EstIssuDeCoEnseignement = termes.Ligne(AParent).EstEnCoEnseignement;
  copie.EstEnCoEnseignement = false;
  copie.NumeroProfesseur = AProfesseur;
  copie.Ident = 0;
  uint32_t cree = 0;
  Creer(copie, {}, cree);
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  for (const uint32_t lien : liens.ListerRelationsDuService(cree)) {
    const TypeRelationPeriodeNotationService& ligne = liens.Donnees(lien);
    if (ligne.PeriodeActive &&
        termes.Notation().EstNoteClotureePourService(ligne.NumeroPeriodeNotation, cree))
      continue;
    ServiceDe<IServiceRelationPeriodeNotationService>(*this)->ModifierCoefficientService(
        lien, ACoefficient);
  }
  return cree;
}

uint32_t TServiceService::SousMatiereDeLibelle(uint32_t AMatiere, const std::string& ALibelle) {
  const uint32_t existante =
      TableDeBase<TXiSousMatiere>(Base()).ChercherParMatiereEtLibelle(AMatiere, ALibelle, false);
  if (existante != 0) return existante;
  uint32_t cree = 0;
  ServiceDe<IServiceSousMatiere>(*this)->Creer(AMatiere, ALibelle, cree);
  return cree;
}

void TServiceService::CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe,
                                                         uint32_t ANumeroClasse,
                                                         uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeService groupe;
    Services().LireArticle(ANumeroServiceGroupe, groupe);
    if (groupe.NumeroGroupe == 0 || groupe.NumeroClasse != 0) return {};
    TypeService partie = groupe;
    partie.IdentServicePere = groupe.Ident;
    partie.NumeroClasse = ANumeroClasse;
    partie.Ident = 0;
    Creer(partie, {}, ANumeroCree);
    AffecterDevoirsAPartieDeGroupe(ANumeroServiceGroupe, ANumeroCree);
    return {};
  });
}

void TServiceService::AffecterDevoirsAPartieDeGroupe(uint32_t AServiceGroupe, uint32_t APartie) {
  TTermesService termes = Termes();
  const uint32_t classe = termes.Ligne(APartie).NumeroClasse;
  const TypeGenreNotation genre = TableDeBase<TXiClasse>(Base()).Donnees(classe).GenreNotation;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  auto& relations = TableDeBase<TXiRelationDevoirService>(Base());
  auto& devoirs = TableDeBase<TXiDevoir>(Base());
  const TRef<IServiceRelationDevoirService> liens = ServiceDe<IServiceRelationDevoirService>(*this);
  std::vector<uint32_t> lies;
  for (const uint32_t lien : relations.ListerRelationsDuService(AServiceGroupe)) {
    const TypeRelationDevoirService ligne = relations.Donnees(lien);
    if (ContientNumero(lies, ligne.NumeroDevoir)) continue;
    lies.push_back(ligne.NumeroDevoir);
    const TDateTime date = devoirs.Donnees(ligne.NumeroDevoir).DateDevoir;
    uint32_t principale = ligne.NumeroPeriodeNotationPrincipale;
    uint32_t secondaire = ligne.NumeroPeriodeNotationSecondaire;
    if (periodes.EstUnePeriodePredefinie(principale))
      termes.Notation().ConvertirPeriodeVersGenre(principale, genre, date);
    if (periodes.EstUnePeriodePredefinie(secondaire))
      termes.Notation().ConvertirPeriodeVersGenre(secondaire, genre, date);
    if (secondaire == principale) secondaire = 0;
    uint32_t cree = 0;
    liens->AffecterDevoirAuService(ligne.NumeroDevoir, APartie, principale, secondaire, cree);
  }
  for (const uint32_t devoir : devoirs.ListerDevoirsDuService(AServiceGroupe)) {
    if (ContientNumero(lies, devoir)) continue;
    uint32_t cree = 0;
    liens->AffecterDevoirAuService(
        devoir, APartie,
        termes.Notation().PeriodeCouranteDeClasse(classe, devoirs.Donnees(devoir).DateDevoir), 0,
        cree);
  }
}

void TServiceService::Modifier(uint32_t ANumeroService, TypeService& AService) {
  ModifierArticleService(*this, Services(), ANumeroService, AService, false);
}

}  // namespace calvane
