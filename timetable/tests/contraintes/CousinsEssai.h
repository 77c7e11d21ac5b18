/*
 * Gives the constraint tests a small timetable and the steps to run one evaluation on it. A test
 * class derives from it, fills the tables through FEssai, builds the set with Jeu or
 * JeuDemiPension, then adds a course with Cours and ties it to its resources with Lien. Evaluer
 * runs the set on that course and writes its answers into FValeurs, which Refusees turns into a
 * list of starts. The set must exist before Evaluer, which goes through FJeu without testing it.
 */
#pragma once

// A base of five days of ten places whose grid is that of the evaluation
// context, a set holding the constraints a test gives, and the resources and
// courses the cousin constraints read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteDeDemiPension.h"
#include "timetable/contraintes/MrvContrainteInitialisation.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane::essai {

class TCousinsEssai {
 public:
  // The grid, FValeurs and Refusees all count with this length. A test may cut the day otherwise,
  // say five sequences of two places, as long as it still makes ten.
  static constexpr uint32_t kParJour = 10;

  TCousinsEssai() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = kParJour;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    auto& parametres = ParametresDeBase<TParametresGrille>(*FEssai.Base);
    parametres.InitialiserDepuis(grille);
    // FInfo is a copy: a test that initialises the grid again has to read it again before calling
    // Jeu, which hands it to the context.
    FInfo = parametres.GetInfoGrilleCalcul();
  }

  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FEssai.Base); }

  // A new set holding AContraintes at ANiveau; its context's grid is the base's.
  void Jeu(TypeNiveauContrainte ANiveau, std::vector<std::unique_ptr<TContrainte>> AContraintes,
           bool APourSubstitut = false) {
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, APourSubstitut);
    // Filled in before the move below, after which the local pointer is empty.
    contexte->InfoBase = FInfo;
    FJeu = std::make_unique<TJeuDeContraintesCours>(*FEssai.Base, nullptr, std::move(contexte),
                                                    TypeDiagnostics{});
    FJeu->AjouterContraintes(ANiveau, std::move(AContraintes));
  }

  // Lunch [4, 6) with two services [4, 5) and [5, 6) of ten pupils on every
  // working day.
  void DeuxServicesDemiPension() {
    TParametresGrille& grille = Grille();
    grille.SetActivationDemiPension(true);
    grille.SetDebutDemiPension(4);
    grille.SetFinDemiPension(6);
    for (int32_t service = 0; service < 2; ++service) {
      // Service 0 gets [4, 5) and service 1 gets [5, 6), so the two fill the lunch window without
      // overlapping.
      grille.SetDebutServiceDemiPension(service, 4 + service);
      grille.SetFinServiceDemiPension(service, 5 + service);
      grille.SetEffectifServiceDemiPension(service, 10);
      grille.SetServiceDemiPensionActif(service, true);
    }
    // All seven days are written, so days 5 and 6 are switched off explicitly rather than left at
    // their earlier setting.
    for (int32_t jour = 0; jour < 7; ++jour) grille.SetJoursConcernesDemiPension(jour, jour < 5);
  }
  // A set of the half-board constraint; without the services' fill, every
  // service counts as full.
  void JeuDemiPension(bool APourSubstitut = false, bool AAvecRemplissage = true) {
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::make_unique<TContrainteDeDemiPension>(FEssai.Base.get()));
    // Jeu replaces the whole set, so the initialisation constraints can only be added after it.
    Jeu(ncContrainteDeCousin, std::move(cousins), APourSubstitut);
    std::vector<std::unique_ptr<TContrainte>> initialisation;
    if (AAvecRemplissage)
      initialisation.push_back(
          std::make_unique<TContrainteInitialisationInfosDP>(FEssai.Base.get()));
    FJeu->AjouterContraintes(ncContrainteDInitialisation, std::move(initialisation));
  }

  // The class gets a constraints line of its own, which ContraintesClasse later finds through
  // NumeroContraintes. The default 0x1F sets the five low bits, as many as there are working days.
  uint32_t NouvelleClasse(const std::string& ANom, TypeJoursSemaine AJoursDemiPension = 0x1F) {
    auto& contraintes = FEssai.Table<TXiContraintesClasse>();
    TypeContraintesClasse ligne = contraintes.NouvelArticle();
    ligne.JoursConcernesDemiPension = AJoursDemiPension;
    const uint32_t numero = FEssai.Classe(ANom);
    TypeClasse classe = FEssai.Table<TXiClasse>().Donnees(numero);
    classe.NumeroContraintes = contraintes.Creer(ligne);
    FEssai.Table<TXiClasse>().Modifier(numero, classe);
    return numero;
  }
  // Edits the line the class already has, so successive calls add up. The class should come from
  // NouvelleClasse, which attaches that line.
  template <class F>
  void ContraintesClasse(uint32_t AClasse, F AModifier) {
    auto& contraintes = FEssai.Table<TXiContraintesClasse>();
    const uint32_t numero = FEssai.Table<TXiClasse>().Donnees(AClasse).NumeroContraintes;
    TypeContraintesClasse ligne = contraintes.Donnees(numero);
    AModifier(ligne);
    contraintes.Modifier(numero, ligne);
  }
  // Unlike ContraintesClasse, this starts from a new line at each call and attaches it to the
  // teacher: a second call drops what the first one set, so all the limits belong in one
  // AModifier.
  template <class F>
  void ContraintesProfesseur(uint32_t AProfesseur, F AModifier) {
    auto& contraintes = FEssai.Table<TXiContraintesProfesseur>();
    TypeContraintesProfesseur ligne = contraintes.NouvelArticle();
    AModifier(ligne);
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().Donnees(AProfesseur);
    professeur.NumeroContraintes = contraintes.Creer(ligne);
    FEssai.Table<TXiProfesseur>().Modifier(AProfesseur, professeur);
  }
  uint32_t NouveauProfesseur(const std::string& ANom, int32_t AOccurences = 1) {
    return FEssai.Professeur(ANom, AOccurences);
  }
  uint32_t NouvelleSalle(const std::string& ANom, int32_t AOccurences = 1) {
    return FEssai.Salle(ANom, AOccurences);
  }
  // A course of ADuree places on every week, placed at APlace unless APoser.
  uint32_t Cours(uint32_t ADuree, TypeEtatCours AEtat = APoser, uint32_t APlace = 0,
                 TypeGenrePeriode APeriode = SemaineAB, uint32_t AMatiere = 0) {
    const uint32_t numero = FEssai.Cours(AMatiere);
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    ligne.Place = APlace;
    ligne.Etat = AEtat;
    ligne.Periode = APeriode;
    // Both domains are full, so the course itself rules out no week and the choice is left to the
    // domain given to Evaluer.
    ligne.DomaineCours = TypeDomaine::Plein();
    ligne.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, ligne);
    return numero;
  }
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                uint32_t AMatiere = 0) {
    return FEssai.Lien(ACours, AGenre, ANumero, AMatiere);
  }

  // The default domain is week 1, the week Refusees reads by default; a test on another week has
  // to name it in both calls.
  void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine = DomaineDe({1}),
               TDiagnostics* ADiagnostics = nullptr, const TypeDiagnostics& AInactifs = {}) {
    FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, ACours, ADomaine,
                                          meEvaluerCoursPlacesPossibles, ADiagnostics, nullptr,
                                          AInactifs, FValeurs, cModeManuel);
  }
  // The refused starts of a day in a week, as positions in the day.
  std::vector<uint32_t> Refusees(uint32_t AJour, int32_t ASemaine = 1) const {
    // For day 1 the loop reads places 10 to 19, and a refused place 14 is returned as 4. The list
    // is in ascending order, so tests can compare it with a literal one.
    std::vector<uint32_t> places;
    for (uint32_t place = AJour * kParJour; place < (AJour + 1) * kParJour; ++place)
      if (!FValeurs.Possible(ASemaine, place)) places.push_back(place - AJour * kParJour);
    return places;
  }

  // Declared before FJeu, hence destroyed after it: the set is built on this base and must not
  // outlive it.
  TBaseCalculEssai FEssai;
  TypeInfoGrilleCalcul FInfo;
  // Null until Jeu or JeuDemiPension is called.
  std::unique_ptr<TJeuDeContraintesCours> FJeu;
  // One grid of 5 x 10 places serves every evaluation of a test, so answers to be compared across
  // runs must be copied out before the next Evaluer.
  TValeursPlaces FValeurs{GrilleHuitPlaces(5, kParJour)};
};

}  // namespace calvane::essai
