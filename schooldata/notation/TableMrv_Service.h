#pragma once

// Grading services: a subject or a sub-subject taught by one teacher to a
// class, a group, or a group within a class. A top subject service is its own
// parent; a sub-subject service details its parent subject service; a
// class-and-group service is the share of a group service in one class.
// Co-teaching is held as sub-subject services under a co-taught subject
// service.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSousMatiere;
class TXiSurMatiere;
struct IParametresConfiguration;

enum TypeGenreService : uint8_t { GS_SousMatiere, GS_Matiere };
BOOST_DESCRIBE_ENUM(TypeGenreService, GS_SousMatiere, GS_Matiere)

struct TypeService {
  uint32_t Ident = 0;
  TypeGenreService GenreService = GS_SousMatiere;
  bool AfficherSurMatiere = false;
  bool AfficherSousMatiere = false;
  bool AfficherMoyenneSousMatiere = false;
  bool AfficherProfResponsable = false;
  bool AfficherProfSousMatiere = false;
  bool AfficherToutProfSurLigneResponsable = false;
  bool AfficherMatiereProfSurMemeLigne = false;
  bool AfficherMatiereSousService = false;
  bool AvecMoyenneMatiere = false;
  bool AfficherMoyenneRegroupement = false;
  bool AppreciationParSousService = false;
  bool Facultatif = false;
  bool Visible = false;
  bool EstPersonnalise = false;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceRattachement = 0;
  uint32_t NumeroSurMatiere = 0;
  // A subject for GS_Matiere, a sub-subject for GS_SousMatiere.
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroGroupe = 0;
  uint32_t OrdreRegroupement = 0;
  uint32_t OrdreDansRegroupement = 0;
  uint32_t OrdreDansReleve = 0;
  TypeDuree VolumeHoraire;
  bool EstEnCoEnseignement = false;
  bool EstIssuDeCoEnseignement = false;
  bool VisibleDansReleve = false;
};
BOOST_DESCRIBE_STRUCT(TypeService, (),
                      (Ident, GenreService, AfficherSurMatiere, AfficherSousMatiere,
                       AfficherMoyenneSousMatiere, AfficherProfResponsable, AfficherProfSousMatiere,
                       AfficherToutProfSurLigneResponsable, AfficherMatiereProfSurMemeLigne,
                       AfficherMatiereSousService, AvecMoyenneMatiere, AfficherMoyenneRegroupement,
                       AppreciationParSousService, Facultatif, Visible, EstPersonnalise,
                       IdentServicePere, IdentServiceRattachement, NumeroSurMatiere, NumeroMatiere,
                       NumeroProfesseur, NumeroClasse, NumeroGroupe, OrdreRegroupement,
                       OrdreDansRegroupement, OrdreDansReleve, VolumeHoraire, EstEnCoEnseignement,
                       EstIssuDeCoEnseignement, VisibleDansReleve))

class TXiService : public TXiMrv<TypeService> {
  CALVANE_CLASSE(TXiService, TXiMrv<TypeService>)

 public:
  static std::unique_ptr<TXiService> CreerDansBase(TBaseXi& ABase);
  // Transcript order of a service that has none.
  static constexpr uint32_t kOrdreDansReleveNonDefini = 0xFFFFFFFF;

  // Keeps the configuration and the tables for its whole life.
  TXiService(const IParametresConfiguration& AConfiguration, TXiSurMatiere& ASurMatieres,
             TXiSousMatiere& ASousMatieres, TXiProfesseur& AProfesseurs, TXiMatiere& AMatieres,
             TXiGroupe& AGroupes, TXiClasse& AClasses);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeService& AService) const override;
  int32_t PredicatIndexRegroupement(const TypeService& AService) const;

  // Row readers: 0 or false for 0 or a missing row.
  uint32_t ChercherService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                           uint32_t AGroupe, uint32_t AProfesseur);
  uint32_t GetClasse(uint32_t AService) const { return ArticleOuVide(AService).NumeroClasse; }
  uint32_t GetGroupe(uint32_t AService) const { return ArticleOuVide(AService).NumeroGroupe; }
  uint32_t GetProfesseur(uint32_t AService) const {
    return ArticleOuVide(AService).NumeroProfesseur;
  }
  uint32_t GetNumeroMatiere(uint32_t AService) const {
    return ArticleOuVide(AService).NumeroMatiere;
  }
  // The subject, through its sub-subject for a sub-subject service.
  uint32_t GetMatiere(uint32_t AService) const;
  // The group for Groupe, the class for Classe; 0 otherwise.
  uint32_t GetRessourceDuGenre(uint32_t AService, TypeGenreRessource AGenre) const {
    if (AGenre == TypeGenreRessource::Groupe) return GetGroupe(AService);
    if (AGenre == TypeGenreRessource::Classe) return GetClasse(AService);
    return 0;
  }
  uint32_t GetServicePere(uint32_t AService);
  // The service whose grades this one takes, 0 when none.
  uint32_t GetServiceRattachement(uint32_t AService);
  // The parent of the parent: the top subject service.
  uint32_t GetServiceDeMatiere(uint32_t AService);
  bool EstUnServiceDeMatiere(uint32_t AService) const {
    return ArticleExiste(AService) && Donnees(AService).GenreService == GS_Matiere;
  }
  bool EstUnSousService(uint32_t AService) const;
  bool EstUnServiceDeClasseEtDeGroupe(uint32_t AService) const;
  bool EstUnServiceDeGroupe(uint32_t AService) const {
    return ArticleExiste(AService) && Donnees(AService).NumeroClasse == 0;
  }
  bool EstUnServiceDeClasse(uint32_t AService) const {
    return ArticleExiste(AService) && Donnees(AService).NumeroGroupe == 0;
  }
  bool EstEnCoEnseignement(uint32_t AService);
  // A sub-subject service made for a co-teacher.
  bool EstSousServiceIssuDeCoEnseignement(uint32_t AService) const {
    return ArticleExiste(AService) && Donnees(AService).GenreService == GS_SousMatiere &&
           Donnees(AService).EstIssuDeCoEnseignement;
  }
  // For a class-and-group service: the service of the same key without class.
  uint32_t ServiceDeGroupeCorrespondant(uint32_t AService);
  // The subject service of the same subject, group and teacher in AClasse.
  uint32_t ServiceDeMatiereDansClasse(uint32_t AService, uint32_t AClasse);
  static bool EstRecordServiceDeMatiere(const TypeService& AService) {
    return AService.GenreService == GS_Matiere;
  }
  static bool AClasseEtGroupe(const TypeService& AService) {
    return AService.NumeroClasse != 0 && AService.NumeroGroupe != 0;
  }

  // Lists in index order.
  std::vector<uint32_t> ListerServicesDeClasse(uint32_t AClasse, bool AAvecGroupes);
  std::vector<uint32_t> ListerServicesDeGroupe(uint32_t AGroupe, bool AAvecClasses);
  std::vector<uint32_t> ListerServicesDeProfesseur(uint32_t AProfesseur);
  // Sets, by row number.
  std::vector<uint32_t> ListerSousServices(uint32_t AService);
  std::vector<uint32_t> ListerServicesDeSousMatiere(uint32_t AService);
  // The subject service of the class with the service's subject, teacher and group; 0 when none.
  uint32_t ChercherServiceDeMatiereDansClasse(uint32_t AService, uint32_t AClasse);
  // The subject services whose grades this one takes, by index order.
  std::vector<uint32_t> ListerServicesRattachesA(uint32_t AService);
  // Every service whose parent it is, of any genre, itself left out (set).
  std::vector<uint32_t> ListerEnfants(uint32_t AService);
  bool EstVisibleDansReleve(uint32_t AService) const {
    return ArticleExiste(AService) && Donnees(AService).VisibleDansReleve;
  }
  std::vector<uint32_t> ListerProfesseursDuService(uint32_t AService);
  bool EstProfesseurDuService(uint32_t AService, uint32_t AProfesseur);
  std::vector<uint32_t> ListerProfesseursEnCoEnseignement(uint32_t AService, bool AAvecTitulaire);
  // One of the co-teaching teachers, the holder included.
  bool EstProfesseurEnCoEnseignement(uint32_t AService, uint32_t AProfesseur);
  // Its subject is a modern language.
  bool EstServiceDeLVE(uint32_t AService) const;
  // The teacher's services and the co-taught services they belong to (set).
  std::vector<uint32_t> ListerServicesDuProfesseurAvecCoEnseignement(uint32_t AProfesseur);
  // Over the previous set, without repeats in increasing order: the subjects
  // of its subject services (of AClasse unless 0), its classes (only of
  // services without group with ASansGroupes), its groups.
  std::vector<uint32_t> ListerMatieresDuProfesseur(uint32_t AProfesseur, uint32_t AClasse);
  std::vector<uint32_t> ListerClassesDuProfesseur(uint32_t AProfesseur, bool ASansGroupes);
  std::vector<uint32_t> ListerGroupesDuProfesseur(uint32_t AProfesseur);

  // The group (kind Groupe) when there is one, else the class (kind Classe);
  // false when neither.
  bool RessourceDuService(uint32_t AService, TypeGenreRessource& AGenre, uint32_t& ANumero) const;
  // The volume of the service, that of its parent for a class-and-group
  // service; 0 when missing.
  bool GetVolumeHoraire(uint32_t AService, TypeDuree& ADuree);
  // The teacher is the service's own teacher and the service is co-taught.
  bool EstProfesseurTitulaireEnCoEnseignement(uint32_t AService, uint32_t AProfesseur) const {
    return ArticleExiste(AService) && Donnees(AService).NumeroProfesseur == AProfesseur &&
           Donnees(AService).EstEnCoEnseignement;
  }
  // Parent, parent's parent, ... up to a service that is its own parent or
  // has none (set). A stored loop of parents ends the walk at the first
  // service met twice.
  std::vector<uint32_t> ListerAscendants(uint32_t AService);
  // The given services less every sub-service with an ascendant among them (set).
  std::vector<uint32_t> GarderServicesRacines(const std::vector<uint32_t>& AServices);
  // Its sub-subject services, then its sub-services of its own genre.
  std::vector<uint32_t> ListerServicesFils(uint32_t AService);
  std::vector<uint32_t> ListerServicesFilsDeMatiere(uint32_t AService) {
    return ListerServicesFils(GetServiceDeMatiere(AService));
  }
  // Those of a teacher (sets).
  std::vector<uint32_t> ListerServicesFilsDuProfesseur(uint32_t AService, uint32_t AProfesseur);
  std::vector<uint32_t> ListerServicesFilsDeMatiereDuProfesseur(uint32_t AService,
                                                                uint32_t AProfesseur) {
    return ListerServicesFilsDuProfesseur(GetServiceDeMatiere(AService), AProfesseur);
  }
  std::vector<uint32_t> ListerServicesDeSousMatiereDuProfesseur(uint32_t AService,
                                                                uint32_t AProfesseur);
  int32_t NombreServicesDeSousMatiere(uint32_t AService) {
    return static_cast<int32_t>(ListerServicesDeSousMatiere(AService).size());
  }
  // For a group service the attached services of its sub-services, else its
  // own attached service (set).
  std::vector<uint32_t> ListerServicesRattachement(uint32_t AService);
  bool AUnServiceRattachement(uint32_t AService) {
    return !ListerServicesRattachement(AService).empty();
  }

  // The sub-subject service of that key; false when none.
  bool ChercherSousService(uint32_t ASousMatiere, uint32_t AClasse, uint32_t AGroupe,
                           uint32_t AProfesseur, uint32_t& AService) {
    AService = ChercherService(GS_SousMatiere, ASousMatiere, AClasse, AGroupe, AProfesseur);
    return AService != 0;
  }
  uint32_t GetMetaMatiere(uint32_t AService) const;
  // The parent's row; false (and the empty row) when there is none.
  bool LireServicePere(uint32_t AService, TypeService& AArticle);
  // The grouping orders and subject group of a class service, those of its
  // subject service for a sub-subject service; false without a class.
  bool GetRegroupement(uint32_t AService, uint32_t& AOrdre, uint32_t& ASurMatiere,
                       uint32_t& AOrdreDans);
  // Lists in index order.
  std::vector<uint32_t> ListerServicesDeMatiereDeClasse(uint32_t AClasse, bool AAvecGroupes);
  std::vector<uint32_t> ListerServicesDeGroupeEtClasse(uint32_t AGroupe, uint32_t AClasse,
                                                       bool AAvecSousServices);
  std::vector<uint32_t> ListerServicesParMatiereEtGenre(uint32_t AMatiere, TypeGenreService AGenre);
  std::vector<uint32_t> ListerServicesDeLaMatiere(uint32_t AMatiere) {
    return ListerServicesParMatiereEtGenre(AMatiere, GS_Matiere);
  }
  std::vector<uint32_t> ListerServicesDeLaSousMatiere(uint32_t ASousMatiere) {
    return ListerServicesParMatiereEtGenre(ASousMatiere, GS_SousMatiere);
  }
  std::vector<uint32_t> ListerServicesDuGenre(TypeGenreService AGenre);
  std::vector<uint32_t> ListerServicesDeSurMatiere(uint32_t ASurMatiere);
  // Every sub-subject service with both a class and a group (set).
  std::vector<uint32_t> ListerSousServicesDeClasseEtDeGroupe();
  // The previous set of the teacher, each sub-subject service replaced by its
  // top subject service (set).
  std::vector<uint32_t> ListerServicesDeMatiereDuProfesseur(uint32_t AProfesseur);
  // The teacher's own services of that subject field, in index order.
  std::vector<uint32_t> ListerServicesDuProfesseurPourMatiere(uint32_t AProfesseur,
                                                              uint32_t AMatiere);
  // The services of the teacher with co-teaching whose class is AClasse; with
  // AParentPourClasseEtGroupe a class-and-group service gives its parent
  // (repeats possible).
  std::vector<uint32_t> ListerServicesDuProfesseurDansClasse(uint32_t AProfesseur, uint32_t AClasse,
                                                             bool AParentPourClasseEtGroupe);

  TIndex* IndexCle() const { return FIndexCle; }

 private:
  const TypeService& ArticleOuVide(uint32_t AService) const;

  const IParametresConfiguration& FConfiguration;
  TXiSurMatiere& FSurMatieres;
  TXiSousMatiere& FSousMatieres;
  TXiProfesseur& FProfesseurs;
  TXiMatiere& FMatieres;
  TXiGroupe& FGroupes;
  TXiClasse& FClasses;
  TIndex* FIndexRattachement;
  TIndex* FIndexCle;
  TIndex* FIndexProfesseur;
  TIndex* FIndexGroupe;
  TIndex* FIndexClasse;
  TIndex* FIndexPere;
  TIndex* FIndexRegroupement;
  TIndex* FIndexSurMatiere;
};

}  // namespace calvane
