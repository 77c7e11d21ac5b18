/*
 * Gives timetable tests a ready base and short calls to fill it. The constructor writes the grid
 * and year settings first, then the rows others refer to, handing the numbers of default rows to
 * the tables that keep them. Two of those numbers, an account and a site, stay in the object for
 * the helpers that create pupils and rooms. Most helpers return the number of the row they create,
 * so calls chain: a class number goes to NouvellePartie, and a pupil and a resource to Membre.
 */
#pragma once

// A school base made as the server makes it, with its own query objects, and
// what its timetable reads: a year from Monday 1 September 2025 (week 1) to
// Friday 3 July 2026, ten one-hour slots Monday to Friday, the rows a course,
// a class and a pupil point to, and helpers that add classes, parts, rooms,
// pupils, subjects and courses.

#include <memory>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane::essai {

// Monday slot 2 of the week.
inline constexpr uint32_t kLundiBaseXiMrv = 2;

// Week 1 gives 1 September 2025 and week 3 gives 1 + 14 = 15 September. The argument is not
// checked: 0 gives 25 August, before the year.
inline TDateTime LundiBaseXiMrv(int32_t ASemaine) {
  return EncoderDate(2025, 9, 1) + 7.0 * (ASemaine - 1);
}

inline TypeDomaine SemainesBaseXiMrv(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// Each instance owns a base of its own, so rows added by one test are not seen by another that
// builds its own instance.
class TBaseXiMrvEssai {
 public:
  TBaseXiMrvEssai() {
    FBase->ReinitialiserParametres();
    TypeGrilleParDefaut grille;
    // Ten sequences of one place make a place and a one-hour slot the same thing, which is why
    // durations below are plain slot counts.
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FBase).InitialiserDepuis(grille);
    // The final true keeps both dates as given. 3 July 2026 is 305 days after the start, 43 full
    // weeks and 4 days, so the year ends in week 44.
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);

    // The principal establishment with its letterhead, the empty contract and
    // the first teacher profile.
    auto& entetes = Table<TXiEntete>();
    // NouvelArticle supplies the starting values of a row, and only the fields that matter here
    // are changed before Creer stores it.
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Principal";
    entete.OrigineCreation = OCE_Pre_Principal;
    entetes.SetEntetePrincipal(entetes.Creer(entete));
    auto& etablissements = Table<TXiEtablissement>();
    TypeEtablissement etablissement = etablissements.NouvelArticle();
    etablissement.Nom = "Principal";
    TypeEtablissementBase principal = Table<TXiEtablissementBase>().NouvelArticle();
    // The establishment is created first because the principal row holds its number.
    principal.NumeroEtablissement = etablissements.Creer(etablissement);
    principal.Rang = Et_Principal;
    Table<TXiEtablissementBase>().Creer(principal);
    Table<TXiContrat>().SetContratVide(Table<TXiContrat>().Creer(TypeContrat{}));
    auto& profils = Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.OrigineCreation = OCAPr_Pre_Profil1;
    profil.Libelle = "Profil 1";
    profils.Creer(profil);
    auto& alternances = Table<TXiAlternance>();
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& matieres = Table<TXiMatiere>();
    // A subject left as NouvelArticle makes it serves as the empty one, and the table has to be
    // told its number.
    matieres.SetMatiereVide(matieres.Creer(matieres.NouvelArticle()));
    Table<TXiModalite>().SetModaliteCG(
        Table<TXiModalite>().Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    Table<TXiPonderation>().SetPonderationParDefaut(
        Table<TXiPonderation>().Creer(TypePonderation{0, 1, 1, false}));
    auto& regimes = Table<TXiRegimeSortie>();
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& comptes = Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("comptes");
    // Kept for NouvelEleve, which gives this one account to each pupil it creates.
    FCompte = comptes.Creer(compte);
    auto& maquettes = Table<TXiMaquetteReleve>();
    TypeMaquetteReleve standard;
    standard.OrigineCreation = OCMR_Pre_Standard;
    standard.Libelle = "Standard";
    maquettes.MaquetteStandard = maquettes.Creer(standard);
    auto& sites = Table<TXiSite>();
    FSite = sites.Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
    sites.SetSitePrincipal(FSite);
  }

  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  // Returns the base's query object of type R. A null pointer becomes an exception carrying the
  // class name, so a test fails with a readable message instead of dereferencing null.
  template <class R>
  R& Requetes() {
    R* requetes = FBase->Requetes<R>();
    if (!requetes)
      throw Exception(std::string("Requêtes absentes ") + R::ClasseStatique().Nom.data());
    return *requetes;
  }

  // Creates a constraints row for the class before the class itself, whose record carries its
  // number; no two classes made here share constraints.
  uint32_t NouvelleClasse(std::string ANom) {
    auto& classes = Table<TXiClasse>();
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = std::move(ANom);
    auto& contraintes = Table<TXiContraintesClasse>();
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return classes.Creer(classe);
  }
  // Each call also creates a new partition, so two parts added to one class by two calls belong to
  // different partitions and not to the same split.
  uint32_t NouvellePartie(uint32_t AClasse, std::string ANom) {
    auto& partitions = Table<TXiPartition>();
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = AClasse;
    // ANom is read here, before it is moved into the part below; swapping the two would lose the
    // name.
    partition.Nom = "Groupes " + ANom;
    auto& parties = Table<TXiPartieDeClasse>();
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.NumeroClasse = AClasse;
    partie.NumeroPartition = partitions.Creer(partition);
    partie.Nom = std::move(ANom);
    return parties.Creer(partie);
  }
  uint32_t NouvelleSalle(std::string ANom) {
    TypeSalle salle = Table<TXiSalle>().NouvelArticle();
    salle.Nom = std::move(ANom);
    salle.NombreDOccurences = 1;
    salle.NumeroSite = FSite;
    return Table<TXiSalle>().Creer(salle);
  }
  uint32_t NouvelEleve(std::string ANom) {
    auto& eleves = Table<TXiEleve>();
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = std::move(ANom);
    // Pupils made here share the account of the constructor, so they cannot be told apart by it.
    eleve.NumeroAuthentifiant = FCompte;
    eleve.NumeroAuthentifiantENT = FCompte;
    return eleves.Creer(eleve);
  }
  // The pupil belongs to the resource for the whole year.
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
    // These bounds repeat the year dates set in the constructor, and the two must be changed
    // together.
    Membre(AEleve, AGenre, ARessource, EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3));
  }
  // The pupil belongs to the resource from ADebut to AFin.
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
              TDateTime AFin) {
    // Each call adds a relation and looks for no earlier one, so a pupil can be given several
    // stays, one after the other or in different resources.
    auto& relations = Table<TXiRelationRessourceEleve>();
    TypeRelationRessourceEleve relation = relations.NouvelArticle();
    relation.NumeroEleve = AEleve;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.DateDebut = ADebut;
    relation.DateFin = AFin;
    relations.Creer(relation);
  }
  uint32_t NouvelleMatiere(std::string ALibelle) {
    auto& matieres = Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    // Copied from the field, since ALibelle has already been moved from.
    matiere.Code = matiere.Libelle;
    return matieres.Creer(matiere);
  }
  // A placed course of two slots, weekly over its weeks.
  uint32_t NouveauCours(uint32_t APlace, const TypeDomaine& ASemaines, uint32_t AMatiere = 0) {
    auto& cours = Table<TXiCours>();
    TypeCours article = cours.NouvelArticle();
    article.Place = APlace;
    article.Duree = 2;
    article.Etat = Pose;
    article.DomaineCours = ASemaines;
    // The potential weeks equal the actual ones, which leaves the course no other week to go to.
    article.DomainePotentiel = ASemaines;
    // With 0, the subject that NouvelArticle put in the record stays.
    if (AMatiere != 0) article.NumeroMatiere = AMatiere;
    return cours.Creer(article);
  }
  // A council session from the Monday to the Friday of the week, one session place per grid
  // place, ten a day; written without the checks of its references, under AIdent.
  uint32_t NouvelleSessionConseil(int32_t ASemaine, uint32_t AIdent) {
    TypeSessionConseil session;
    session.Ident = AIdent;
    session.Libelle = "Conseils";
    session.DateDebut = LundiBaseXiMrv(ASemaine);
    // Monday plus 4 days is Friday: week 1 runs from 1 to 5 September.
    session.DateFin = LundiBaseXiMrv(ASemaine) + 4;
    session.PlacesParSequence = 1;
    session.DureeParJour = 10;
    // The qualified name calls the Creer of TCustomXi directly instead of the table's own, which
    // is how the reference checks are passed over.
    return Table<TXiSessionConseil>().TCustomXi::Creer(&session);
  }
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    auto& liens = Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ANumero;
    // Takes the course's weeks as they are at the time of the call, so the course must exist
    // already; if its weeks change later, this helper does not update the link.
    lien.DomaineRelation = Table<TXiCours>().Donnees(ACours).DomaineCours;
    return liens.Creer(lien);
  }

  // Created by its initialiser before the constructor body runs, which relies on it from its first
  // statement.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  uint32_t FCompte = 0;
  uint32_t FSite = 0;
};

}  // namespace calvane::essai
