#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"

namespace calvane {

// The page of the web space that an entry of the home data opens.
struct TypePageAccueilENT {
  TypeGenreEspace Espace = Espace_Commun;
  TypeGenreOngletInternet Onglet = TypeGenreOngletInternet::Onglet_Accueil;
  uint32_t Membre = 0;
  uint32_t Periode = 0;
  uint32_t Palier = 0;
  uint32_t Pilier = 0;
  uint32_t Service = 0;
  TDateTime Date = 0;
  bool operator==(const TypePageAccueilENT&) const = default;
};

struct TypeEnfantAccueilENT {
  uint32_t Numero = 0;
  std::string Nom;
  std::string Prenom;
  std::string IdentifiantCalvane;  // the child's login in clear
};

struct TypeDevoirAccueilENT {
  std::string Note;
  std::string Bareme;
  std::string Matiere;
  TDateTime Date = 0;
  TDateTime DatePublication = 0;
  bool EleveANote = false;  // the pupil has a grade in this assessment
  uint32_t Periode = 0;
  bool PeriodeDeLaClasse = false;  // the period is one of the pupil's class
};

struct TypeNiveauAccueilENT {
  int32_t Genre = 0;  // the level's OrigineCreation
  std::string Libelle;
  bool EstDate = false;  // a dated level
};

// One acquisition level of the pupil; GenreElement 5 assessment, 3 item, 4 sub-item, 2 domain.
struct TypeAcquisitionAccueilENT {
  int32_t GenreElement = 0;
  std::string Competence;
  std::string Item;
  std::string Intitule;
  std::string Matiere;  // empty when no service is named
  TypeNiveauAccueilENT Niveau;
  TDateTime Date = 0;
  uint32_t Palier = 0;
  uint32_t Pilier = 0;
  uint32_t Service = 0;
  // The evaluation's own visibility, for assessment entries only: a private
  // evaluation, or one not yet published, stays out of the pupil's summary.
  bool Prive = false;
  TDateTime DatePublication = 0;
};

struct TypeDocumentJointAccueilENT {
  std::string Libelle;
  int32_t Nature = 0;  // 1: an attached file; otherwise a web site
};

struct TypeContenuCoursAccueilENT {
  std::string Titre;
  std::string Categorie;
  std::string Descriptif;
  std::vector<TypeDocumentJointAccueilENT> Documents;
};

struct TypeTravailAFaireAccueilENT {
  uint32_t CahierDeTextes = 0;  // the homework-book row it belongs to
  std::string Descriptif;
  TDateTime PourLe = 0;
  std::vector<TypeDocumentJointAccueilENT> Documents;
};

// One homework-book row: one course in one week.
struct TypeCahierDeTextesAccueilENT {
  uint32_t Numero = 0;
  std::string Matiere;
  TDateTime DateCours = 0;
  bool Visible = false;
  std::vector<TypeContenuCoursAccueilENT> Contenus;
};

struct TypeAbsenceAccueilENT {
  TDateTime DateDebut = 0, DateFin = 0;
  bool EstOuverte = false, Justifie = false;
  std::string Motif;
};
struct TypeRetardAccueilENT {
  TDateTime Date = 0;
  bool Justifie = false;
  std::string Motif;
};
struct TypePassageInfirmerieAccueilENT {
  TDateTime Date = 0;
  bool PublicationWeb = false;
};
struct TypePunitionAccueilENT {
  TDateTime Date = 0;
  std::string Nature, Matiere, Motif, Circonstances;
  bool Publiable = false;  // passes the publication test of its table
};
struct TypeSanctionAccueilENT {
  TDateTime Date = 0;
  std::string Nature, Motif, Circonstances;
  int32_t Duree = 0;
  bool Publiable = false;
};
struct TypeObservationAccueilENT {
  TDateTime Date = 0;
  std::string Demandeur, Matiere, Observation;
  bool PublicationWeb = false, Privee = false;
};

// The school-life events of a pupil over a period, each list in the order of its table, with the
// tab of the space that shows each kind.
struct TypeVieScolaireAccueilENT {
  std::vector<TypeAbsenceAccueilENT> Absences;
  std::vector<TypeRetardAccueilENT> Retards;
  std::vector<TypePassageInfirmerieAccueilENT> PassagesInfirmerie;
  std::vector<TypePunitionAccueilENT> Punitions;
  std::vector<TypeSanctionAccueilENT> Sanctions;
  std::vector<TypeObservationAccueilENT> Observations;
};

// Which school-life kinds the publication settings publish.
struct TypePublicationVieScolaireAccueilENT {
  bool PublierAbsences = false, PublierRetards = false, PublierInfirmerie = false;
  bool PublierPunitions = false, PublierSanctions = false, PublierObservations = false;
};

// What the home data reads from the school base; rows that cannot be read are left out.
struct IDonneesAccueilENT : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3C81E5B2-7A04-4F9D-B6E3-0D2A9C47F518}");
  virtual TDateTime PremiereDateAnnee() = 0;
  virtual TDateTime DerniereDateAnnee() = 0;
  virtual std::vector<TypeEnfantAccueilENT> Enfants(uint32_t AResponsable) = 0;
  virtual std::vector<TypeDevoirAccueilENT> Devoirs(uint32_t AEleve) = 0;
  virtual std::vector<TypeAcquisitionAccueilENT> Acquisitions(uint32_t AEleve) = 0;
  // The rows of the pupil's courses, course by course and week by week, over the dates.
  virtual std::vector<TypeCahierDeTextesAccueilENT> CahiersDeTextesDesCours(uint32_t AEleve,
                                                                            TDateTime ADebut,
                                                                            TDateTime AFin) = 0;
  virtual std::optional<TypeCahierDeTextesAccueilENT> CahierDeTextes(uint32_t ANumero) = 0;
  // The pupil's work due between the dates.
  virtual std::vector<TypeTravailAFaireAccueilENT> TravauxAFaire(uint32_t AEleve, TDateTime ADebut,
                                                                 TDateTime AFin) = 0;
  virtual TypeVieScolaireAccueilENT VieScolaire(uint32_t AEleve, TDateTime ADebut,
                                                TDateTime AFin) = 0;
  virtual TypePublicationVieScolaireAccueilENT PublicationVieScolaire(TypeGenreEspace AEspace) = 0;
  // The tab that shows a school-life kind ("Absence", "Retard"...).
  virtual TypeGenreOngletInternet OngletVieScolaire(const std::string& AGenre) = 0;

 protected:
  ~IDonneesAccueilENT() = default;
};

// The summary of a pupil's school data that a digital workspace shows on its home page: one
// document per parent or pupil. Built once, for one document. Main thread.
class TRequeteHttpAccueilENT {
 public:
  // The link text of a page; empty when it gives none.
  using TypeLienPage = std::function<std::string(const TypePageAccueilENT&)>;
  using TypeAujourdhui = std::function<TDateTime()>;

  static constexpr std::string_view KEspaceDeNomsAccueilENT =
      "http://www.quelm-sorbalint.fr/calvane/accueilENT";
  static constexpr size_t KNombreDevoirsAccueilENT = 5;
  static constexpr size_t KNombreAcquisitionsAccueilENT = 5;

  // ADossierProgramme: where "wwwroot" lies; empty for the program's own folder. AAujourdhui
  // null: the current date.
  TRequeteHttpAccueilENT(TRef<IDonneesAccueilENT> ADonnees, TypeLienPage ALienPage,
                         std::string ADossierProgramme = {}, TypeAujourdhui AAujourdhui = nullptr);

  // The document as text; empty for any space but the parents' and the pupils'. Saved under
  // "wwwroot/AccueilENT/" when the product option "AccueilENT" is on.
  std::string ComposerAccueilENT(TypeGenreEspace AEspace, uint32_t AUtilisateur);

  // The file that a document with that root is saved in.
  std::string NomFichierAccueilENT(const std::string& ARacine) const;

 private:
  void ComposerPages(std::string& ATexte, TypeGenreEspace AEspace, uint32_t AEleve, int ANiveau);
  void ComposerReleve(std::string& ATexte, TypeGenreEspace AEspace, uint32_t AEleve, int ANiveau);
  void ComposerCompetences(std::string& ATexte, TypeGenreEspace AEspace, uint32_t AEleve,
                           int ANiveau);
  void ComposerCahierDeTextes(std::string& ATexte, TypeGenreEspace AEspace, uint32_t AEleve,
                              int ANiveau);
  void ComposerVieScolaire(std::string& ATexte, TypeGenreEspace AEspace, uint32_t AEleve,
                           int ANiveau);
  std::string AttributPage(const TypePageAccueilENT& APage) const;
  TDateTime Borner(TDateTime ADate) const;

  TRef<IDonneesAccueilENT> FDonnees;
  TypeLienPage FLienPage;
  std::string FDossierProgramme;
  TypeAujourdhui FAujourdhui;
  TDateTime FPremiereDate = 0;
  TDateTime FDerniereDate = 0;
};

class TBaseXi;
class TUtilitaireHttpPage;

// The link text of a home-data entry as the spaces' page descriptions write it: the space, the
// tab, the pupil as member, the period, the step and the service by their rows' permanent
// identifiers (rows that do not exist are left out), the date. The descriptions of the pages
// are copied; the base must outlive the function.
TRequeteHttpAccueilENT::TypeLienPage LienPageAccueilENT(const TUtilitaireHttpPage& APages,
                                                        TBaseXi& ABase);

}  // namespace calvane
