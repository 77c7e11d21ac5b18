/*
 * Gives the resource tests a ready set of tables, helpers to fill them and query objects that read
 * them. The tables are references into the inherited base, so a row added by a helper is in the
 * same table that the queries were given. Query objects are members built from those references
 * and from one another, which makes the order of declaration the order of construction. The
 * constructor body comes last and adds the main site and the teacher status.
 */
#pragma once

// A school base for the resource and course-of-resource queries: the pupil
// base of the pupil queries (classes A and B, their parts, groups A1-B1 and
// LV), the grid of the timetable tests, teachers, a room group and the query
// objects built over them.

#include <memory>
#include <string>

#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tests/cours/CoursDEleveEssai.h"

namespace calvane::essai {

// A derived fixture may call the helpers from its own member initialisers: by then this class is
// fully constructed, with its tables, main site and status in place.
class TRessourcesEssai : public TCoursDEleveEssai {
 public:
  TRessourcesEssai() {
    auto& sites = B.FBase->Table<TXiSite>();
    // Creer returns the number of the new site, which is passed straight on to make it the main
    // one.
    sites.SetSitePrincipal(sites.Creer(TypeSite{0, OCS_Utilisateur, "Site", 0}));
    FStatut = B.FBase->Table<TXiStatut>().Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  }

  // Creates a teacher with the status set by the constructor; the three account fields all point
  // to the same account. More than one occurrence makes him a multiple resource.
  uint32_t NouveauProfesseur(std::string ANom, int32_t AOccurences = 1) {
    auto& professeurs = B.FBase->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = std::move(ANom);
    professeur.NombreDOccurences = AOccurences;
    professeur.NumeroStatut = FStatut;
    professeur.NumeroAuthentifiant = B.FCompte;
    professeur.NumeroAuthentifiantENT = B.FCompte;
    professeur.NumeroAuthentifiantDalvarin = B.FCompte;
    auto& contraintes = B.FBase->Table<TXiContraintesProfesseur>();
    // Each teacher gets a constraints row of his own, created first so that his row can carry its
    // number.
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(professeur);
  }
  // A room with more than one occurrence is a multiple one, the form the tests use for room
  // groups.
  uint32_t NouvelleSalle(std::string ANom, int32_t AOccurences = 1) {
    TypeSalle salle = FSalles.NouvelArticle();
    salle.Nom = std::move(ANom);
    salle.NombreDOccurences = AOccurences;
    return FSalles.Creer(salle);
  }
  // Puts ASalle directly under AGroupe, with priority 0. Deeper trees are built by using a room
  // that is already linked as the group of another call.
  void MembreDeSalles(uint32_t AGroupe, uint32_t ASalle) {
    FRelationsSalles.Creer({0, AGroupe, ASalle, 0});
  }
  uint32_t Calendrier(std::string ALibelle) {
    auto& calendriers = B.FBase->Table<TXiCalendrier>();
    // The last field is one more than the number of calendars so far, so successive calendars get
    // different values: with two rows present, the next one gets 3.
    return calendriers.Creer(
        TypeCalendrier{0, std::move(ALibelle), Personnalise, calendriers.NombreArticles() + 1});
  }
  // Sets the label and the weeks; the other fields keep what NouvelArticle gives them.
  uint32_t PeriodeCalendrier(std::string ALibelle, const TypeDomaine& ASemaines) {
    TypePeriodeCalendrier periode = FPeriodes.NouvelArticle();
    periode.Libelle = std::move(ALibelle);
    periode.DomainePeriode = ASemaines;
    return FPeriodes.Creer(periode);
  }
  // Reads the class, changes one field and writes the row back whole, so the other fields keep
  // their values. A second call replaces the calendar.
  void CalendrierDeClasse(uint32_t AClasse, uint32_t ACalendrier) {
    TypeClasse classe = B.FClasses.Donnees(AClasse);
    classe.NumeroCalendrierPreferentiel = ACalendrier;
    B.FClasses.Modifier(AClasse, classe);
  }
  // A week set of the test year: Monday of week n is LundiDeSemaineCoursDEleve(n).
  static TDateTime Jour(int32_t ASemaine, int32_t AJour) {
    // One day is 1 in a TDateTime, and AJour counts from 0 on Monday: Jour(4, 2) is the Wednesday
    // of week 4.
    return LundiDeSemaineCoursDEleve(ASemaine) + AJour;
  }

  // The table references come before the query objects, whose initialisers read them.
  TXiSalle& FSalles = B.FBase->Table<TXiSalle>();
  TXiRelationSalles& FRelationsSalles = B.FBase->Table<TXiRelationSalles>();
  TXiRelationPartiesDeClasse& FPartiesLiees = B.FBase->Table<TXiRelationPartiesDeClasse>();
  TXiPeriodeCalendrier& FPeriodes = B.FBase->Table<TXiPeriodeCalendrier>();
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelationsCalendrier =
      B.FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  // First of the query objects, as FRequetesCours, FRessources and FCoursDeRessource are all given
  // it.
  TRequetesDomaines FDomaines{B.FBase->Table<TXiCalendrier>(),
                              FPeriodes,
                              FRelationsCalendrier,
                              *G.FFeries,
                              *G.FAnnee,
                              *G.FGrille};
  TRequetesCours FRequetesCours{B.FClasses,
                                B.FParties,
                                FSalles,
                                FRelationsCalendrier,
                                B.FBase->Table<TXiCalendrier>(),
                                FPeriodes,
                                FLiens,
                                FCours,
                                B.FBase->Table<TXiMatiere>(),
                                *G.FGrille,
                                *G.FAnnee,
                                FDomaines,
                                *FPlaces};
  TRequetesAlternance FRequetesAlternance{B.FBase->Table<TXiAlternance>(),
                                          B.FBase->Table<TXiCalendrier>(), FCours, FPeriodes,
                                          FRelationsCalendrier};
  // Must stay after FDomaines and before FCoursDeRessource, which takes this object in turn.
  TRequetesRessource FRessources{B.FBase->Table<TXiProfesseur>(),
                                 B.FGroupes,
                                 B.FClasses,
                                 B.FParties,
                                 FSalles,
                                 B.FComposantes,
                                 FPartiesLiees,
                                 FRelationsSalles,
                                 B.FRelations,
                                 FDomaines,
                                 *B.FRequetes,
                                 *FPlaces,
                                 *G.FAnnee,
                                 *G.FGrille};
  // Last of the query objects, because it takes the four declared above it. Moved higher, it would
  // be handed an object not yet constructed.
  TRequetesCoursDeRessource FCoursDeRessource{FLiens,
                                              B.FComposantes,
                                              *FSubstitutsLiens,
                                              FCours,
                                              B.FBase->Table<TXiMatiere>(),
                                              B.FBase->Table<TXiAlternance>(),
                                              FSalles,
                                              B.FParties,
                                              *FAnnulations,
                                              *G.FAnnee,
                                              *FPlaces,
                                              FRessources,
                                              FRequetesCours,
                                              FRequetesAlternance,
                                              FDomaines};
  // Reset to 0 with the other members, then filled by the constructor body, which runs after them.
  uint32_t FStatut = 0;
};

}  // namespace calvane::essai
