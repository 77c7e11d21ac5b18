#pragma once

// A demo school in a school base made as the server makes it: classes of
// pupils with their lessons, and the pupils' absences, lateness and
// school-life files. Its size is chosen: the round-trip test takes two small
// classes, the loading benchmark some fifty.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane::essai {

class TEcoleDemoEssai : public TBaseXiMrvEssai {
 public:
  // AClasses classes of AEleves pupils each. Each class has a maths lesson
  // on Monday and a French lesson on Thursday, weeks 1 to 40, in its room.
  // Pupil i of a class is absent on Monday of week 2 + i % 30 (slots 2 and
  // 3); every third pupil is also late on Thursday of that week; every fifth
  // has an absenteeism file holding that absence.
  TEcoleDemoEssai(int32_t AClasses, int32_t AEleves) {
    // What a stored base requires of the rows the base starts with: the
    // standard report card under the principal letterhead, and a level for
    // each class.
    auto& maquettes = Table<TXiMaquetteReleve>();
    TypeMaquetteReleve standard = maquettes.Donnees(maquettes.MaquetteStandard);
    standard.NumeroEntete = Table<TXiEntete>().EntetePrincipal();
    maquettes.Modifier(maquettes.MaquetteStandard, standard);
    auto& niveaux = Table<TXiNiveau>();
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = "Sixième";
    const uint32_t sixieme = niveaux.Creer(niveau);
    MotifsPredefinis();
    const uint32_t maths = NouvelleMatiere("Mathématiques");
    const uint32_t francais = NouvelleMatiere("Français");
    auto& objets = Table<TXiObjetDossier>();
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = "Absences répétées";
    objet.GenreCategorieDossier = CD_Absenteisme;
    FObjet = objets.Creer(objet);
    auto& places = Requetes<TRequetesPlaces>();
    for (int32_t c = 0; c < AClasses; ++c) {
      const std::string nom = std::to_string(c + 1);
      const uint32_t classe = NouvelleClasse("Classe " + nom);
      auto& classes = Table<TXiClasse>();
      TypeClasse article = classes.Donnees(classe);
      article.NumeroNiveau = sixieme;
      classes.Modifier(classe, article);
      if (c == 0) FPremiereClasse = classe;
      const uint32_t salle = NouvelleSalle("Salle " + nom);
      for (const auto& [place, matiere] :
           {std::pair{kLundiBaseXiMrv, maths}, std::pair{kJeudiEcoleDemo, francais}}) {
        const uint32_t cours = NouveauCours(place, SemainesBaseXiMrv(1, 40), matiere);
        Lien(cours, Classe, classe);
        Lien(cours, Salle, salle);
      }
      for (int32_t i = 0; i < AEleves; ++i) {
        const uint32_t eleve = NouvelEleve("Élève " + nom + "-" + std::to_string(i + 1));
        Membre(eleve, Classe, classe);
        const int32_t semaine = 2 + i % 30;
        const uint32_t debut = places.PlaceAnnee(kLundiBaseXiMrv, semaine);
        const uint32_t absence = Absence(eleve, debut, debut + 1);
        if (i % 3 == 0) Retard(eleve, places.PlaceAnnee(kJeudiEcoleDemo, semaine));
        if (i % 5 == 0) Dossier(eleve, absence, LundiBaseXiMrv(semaine));
      }
    }
  }

  // Thursday slot 2 of the week.
  static constexpr uint32_t kJeudiEcoleDemo = 32;

  // What the engine meets in a real school, drawn from the seed (one seed,
  // one school): a lunch window [4, 6) with two services, a second site with
  // a travel time, a room group of two labs inside a science group, and for
  // each class two half-class parts and 25 to 35 courses a week of one or two
  // places, a fifth of them on weeks A or B, each with a teacher and a room;
  // every fifth class also has a parent course whose two children, one per
  // part, teach two subjects with one teacher. Subject constraints and
  // calendar periods come after, from AjouterMatieresEtSemestres.
  void Enrichir(uint32_t AGraine) {
    std::mt19937 hasard(AGraine);
    auto tirage = [&](uint32_t ANombre) { return static_cast<uint32_t>(hasard() % ANombre); };
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    grille.SetActivationDemiPension(true);
    grille.SetDebutDemiPension(4);
    grille.SetFinDemiPension(6);
    for (int32_t service = 0; service < 2; ++service) {
      grille.SetDebutServiceDemiPension(service, 4 + service);
      grille.SetFinServiceDemiPension(service, 5 + service);
      grille.SetEffectifServiceDemiPension(service, 400);
      grille.SetServiceDemiPensionActif(service, true);
    }
    auto& sites = Table<TXiSite>();
    const uint32_t annexe = sites.Creer(TypeSite{0, OCS_Utilisateur, "Annexe", 0});
    Table<TXiTrajetSite>().Creer(TypeTrajetSite{0, FSite, annexe, TypeDuree(15.0 / 1440)});
    auto& salles = Table<TXiSalle>();
    auto groupe = [&](const std::string& ANom, int32_t AOccurences) {
      TypeSalle salle = salles.NouvelArticle();
      salle.Nom = ANom;
      salle.NombreDOccurences = AOccurences;
      salle.NumeroSite = annexe;
      return salles.Creer(salle);
    };
    const uint32_t sciences = groupe("Sciences", 3);
    const uint32_t labos = groupe("Labos", 2);
    auto& liensSalles = Table<TXiRelationSalles>();
    liensSalles.Creer(TypeRelationSalles{0, sciences, labos, 0});
    std::vector<uint32_t> salleSciences;
    for (const char* nom : {"Labo 1", "Labo 2"}) {
      salleSciences.push_back(NouvelleSalle(nom));
      liensSalles.Creer(TypeRelationSalles{0, labos, salleSciences.back(), 0});
    }
    salleSciences.push_back(NouvelleSalle("Salle info"));
    liensSalles.Creer(TypeRelationSalles{0, sciences, salleSciences.back(), 0});
    std::vector<uint32_t> matieres;
    for (const char* libelle : {"Histoire", "Anglais", "Physique", "SVT", "EPS", "Musique"})
      matieres.push_back(NouvelleMatiere(libelle));

    const TypeDomaine semaines = SemainesBaseXiMrv(1, 40);
    auto& classes = Table<TXiClasse>();
    auto& professeurs = Table<TXiProfesseur>();
    auto& cours = Table<TXiCours>();
    std::vector<uint32_t> numerosClasses = classes.ListeNumeros().Items();
    int32_t rang = 0;
    for (uint32_t classe : numerosClasses) {
      if (classe == classes.NumeroClasseVide) continue;
      const std::string nom = classes.Donnees(classe).Nom;
      auto& partitions = Table<TXiPartition>();
      TypePartition partition = partitions.NouvelArticle();
      partition.NumeroClasse = classe;
      partition.Nom = "Demi-groupes " + nom;
      const uint32_t numeroPartition = partitions.Creer(partition);
      std::vector<uint32_t> parties;
      for (const char* moitie : {" A", " B"}) {
        auto& table = Table<TXiPartieDeClasse>();
        TypePartieDeClasse partie = table.NouvelArticle();
        partie.NumeroClasse = classe;
        partie.NumeroPartition = numeroPartition;
        partie.Nom = nom + moitie;
        parties.push_back(table.Creer(partie));
      }
      std::vector<uint32_t> profs;
      for (int32_t i = 0; i < 4; ++i) {
        TypeProfesseur professeur = professeurs.NouvelArticle();
        professeur.Nom = "Prof " + nom + "-" + std::to_string(i + 1);
        // Without the rows a whole teacher points to (account, constraints,
        // status): the engine reads none of them.
        professeur.Ident = 900000 + static_cast<uint32_t>(professeurs.NombreArticles());
        profs.push_back(professeurs.TCustomXi::Creer(&professeur));
      }
      // The places its two lessons already take, and lunch.
      std::vector<bool> prises(50, false);
      for (uint32_t place :
           {kLundiBaseXiMrv, kLundiBaseXiMrv + 1, kJeudiEcoleDemo, kJeudiEcoleDemo + 1})
        prises[place] = true;
      for (uint32_t jour = 0; jour < 5; ++jour)
        prises[jour * 10 + 4] = prises[jour * 10 + 5] = true;
      const uint32_t salleClasse = NouvelleSalle("Salle " + nom + " bis");
      const bool avecPere = rang % 5 == 4;
      if (avecPere) {
        // Tuesday slots 0 and 1: the parent and its two children on the parts.
        prises[10] = prises[11] = true;
        TypeCours pere = cours.NouvelArticle();
        pere.Place = 10;
        pere.Duree = 2;
        pere.Etat = Pose;
        pere.Periode = SemaineQ;
        pere.Parente = CoursPere;
        pere.DomaineCours = pere.DomainePotentiel = semaines;
        pere.NumeroMatiere = matieres[0];
        const uint32_t numeroPere = cours.Creer(pere);
        pere = cours.Donnees(numeroPere);
        pere.NumeroCoursPere = numeroPere;
        cours.Modifier(numeroPere, pere);
        Lien(numeroPere, Classe, classe);
        Lien(numeroPere, Professeur, profs[0]);
        for (size_t i = 0; i < parties.size(); ++i) {
          TypeCours fils = cours.NouvelArticle();
          fils.Etat = Pose;
          fils.Periode = SemaineQ;
          fils.DomaineCours = fils.DomainePotentiel = semaines;
          fils.Place = static_cast<uint32_t>(i);
          fils.Duree = 1;
          fils.Parente = CoursFils;
          fils.NumeroCoursPere = numeroPere;
          fils.NumeroMatiere = matieres[1 + i];
          const uint32_t numeroFils = cours.Creer(fils);
          Lien(numeroFils, PartieDivision, parties[i]);
          Lien(numeroFils, Professeur, profs[0]);
          Lien(numeroPere, PartieDivision, parties[i]);
        }
      }
      uint32_t restants = 25 + tirage(11) - 2 - (avecPere ? 1 : 0);
      std::vector<uint32_t> debuts;
      for (uint32_t place = 0; place < 50; ++place)
        if (!prises[place]) debuts.push_back(place);
      std::shuffle(debuts.begin(), debuts.end(), hasard);
      for (uint32_t debut : debuts) {
        if (restants == 0) break;
        if (prises[debut]) continue;
        uint32_t duree = 1;
        if (tirage(4) == 0 && debut % 10 != 9 && !prises[debut + 1]) duree = 2;
        for (uint32_t place = debut; place < debut + duree; ++place) prises[place] = true;
        TypeCours ligne = cours.NouvelArticle();
        ligne.Place = debut;
        ligne.Duree = duree;
        ligne.Etat = Pose;
        const uint32_t frequence = tirage(10);
        ligne.Periode = frequence == 0 ? SemaineA : frequence == 1 ? SemaineB : SemaineQ;
        ligne.DomaineCours = ligne.DomainePotentiel = semaines;
        ligne.NumeroMatiere = matieres[tirage(static_cast<uint32_t>(matieres.size()))];
        const uint32_t numero = cours.Creer(ligne);
        Lien(numero, Classe, classe);
        Lien(numero, Professeur, profs[tirage(static_cast<uint32_t>(profs.size()))]);
        Lien(numero, Salle,
             tirage(6) == 0 ? salleSciences[tirage(static_cast<uint32_t>(salleSciences.size()))]
                            : salleClasse);
        --restants;
      }
      ++rang;
    }
  }

  // After Enrichir, from a seed of their own so that Enrichir's schools stay
  // as they were: history and English never share a half-day in any class (the
  // engine reads a class's own rows only), a class in two has at most two hours
  // of sport a day, and a tenth of the simple courses follow a calendar of two
  // semesters (weeks 1-20 and 21-40).
  void AjouterMatieresEtSemestres(uint32_t AGraine) {
    std::mt19937 hasard(AGraine);
    auto tirage = [&](uint32_t ANombre) { return static_cast<uint32_t>(hasard() % ANombre); };
    auto& matieres = Table<TXiMatiere>();
    const uint32_t histoire = matieres.MatiereDeLibelle("Histoire");
    const uint32_t anglais = matieres.MatiereDeLibelle("Anglais");
    const uint32_t sport = matieres.MatiereDeLibelle("EPS");
    auto& contraintes = Table<TXiContrainteMatiereClasse>();
    auto& classes = Table<TXiClasse>();
    for (uint32_t classe : classes.ListeNumeros().Items()) {
      if (classe == classes.NumeroClasseVide) continue;
      TypeContrainteMatiereClasse incompatibles;
      incompatibles.NumeroClasse = classe;
      incompatibles.NumeroMatiere1 = histoire;
      incompatibles.NumeroMatiere2 = anglais;
      incompatibles.Incompatibilite = MemeDemiJournee;
      contraintes.Creer(incompatibles);
      if (tirage(2) == 0) {
        TypeContrainteMatiereClasse maximum;
        maximum.NumeroClasse = classe;
        maximum.NumeroMatiere1 = maximum.NumeroMatiere2 = sport;
        maximum.Incompatibilite = MaxHJournee;
        maximum.MaxHeures = 2;
        contraintes.Creer(maximum);
      }
    }
    const uint32_t semestres = Table<TXiCalendrier>().Creer(TypeCalendrier{0, "Semestres", {}, 1});
    auto& alternances = Table<TXiAlternance>();
    if (alternances.AlternancePredefinie(OCA_Vide) == 0)
      alternances.DefinirAlternancePredefinie(
          OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& periodes = Table<TXiPeriodeCalendrier>();
    for (auto [debut, fin] : {std::pair{1, 20}, {21, 40}}) {
      TypePeriodeCalendrier periode = periodes.NouvelArticle();
      periode.Libelle = debut == 1 ? "S1" : "S2";
      periode.DomainePeriode = SemainesBaseXiMrv(debut, fin);
      Table<TXiRelationAlternancePeriodeCalendrierCalendrier>().Creer(
          {0, OCRAPCC_Utilisateur, alternances.AlternancePredefinie(OCA_Vide),
           periodes.Creer(periode), semestres});
    }
    auto& cours = Table<TXiCours>();
    for (uint32_t numero : cours.ListeNumeros().Items()) {
      TypeCours ligne = cours.Donnees(numero);
      if (ligne.Parente != CoursSimple || tirage(10) != 0) continue;
      ligne.NumeroCalendrier = semestres;
      cours.Modifier(numero, ligne);
    }
  }

  uint32_t FPremiereClasse = 0;
  uint32_t FMaladie = 0;
  uint32_t FTransport = 0;
  uint32_t FObjet = 0;

 private:
  // The reasons not yet known, which new rows and older rows take, and one
  // reason of the school for absences and lateness.
  void MotifsPredefinis() {
    auto& motifsAbsence = Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve inconnu = motifsAbsence.NouvelArticle();
    inconnu.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    inconnu.Libelle = "Motif non encore connu";
    motifsAbsence.Creer(inconnu);
    TypeMotifAbsenceEleve maladie = motifsAbsence.NouvelArticle();
    maladie.Libelle = "Maladie";
    FMaladie = motifsAbsence.Creer(maladie);
    auto& motifsRetard = Table<TXiMotifRetard>();
    TypeMotifRetard retardInconnu = motifsRetard.NouvelArticle();
    retardInconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
    retardInconnu.Libelle = "Motif non encore connu";
    motifsRetard.Creer(retardInconnu);
    TypeMotifRetard transport = motifsRetard.NouvelArticle();
    transport.Libelle = "Transport";
    FTransport = motifsRetard.Creer(transport);
  }
  uint32_t Absence(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere) {
    auto& absences = Table<TXiAbsenceEleve>();
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = AEleve;
    absence.PlaceDebut = APremiere;
    absence.PlaceFin = ADerniere;
    absence.NumeroMotif = FMaladie;
    absence.NumeroMotifParent = FMaladie;
    absence.DemiJourneesBulletin = 100;
    return absences.Creer(absence);
  }
  void Retard(uint32_t AEleve, uint32_t APlace) {
    auto& retards = Table<TXiRetard>();
    TypeRetard retard = retards.NouvelArticle();
    retard.NumeroEleve = AEleve;
    retard.Place = APlace;
    retard.NumeroMotif = FTransport;
    retard.NumeroMotifParent = FTransport;
    retard.Duree = 10;
    retards.Creer(retard);
  }
  void Dossier(uint32_t AEleve, uint32_t AAbsence, TDateTime ADate) {
    auto& dossiers = Table<TXiDossier>();
    TypeDossier dossier = dossiers.NouvelArticle();
    dossier.GenreCategorieDossier = CD_Absenteisme;
    dossier.NumeroEleve = AEleve;
    dossier.NumeroObjetDossier = FObjet;
    dossier.DateDossier = ADate;
    auto& elements = Table<TXiElementDossier>();
    TypeElementDossier element = elements.NouvelArticle();
    element.NumeroDossier = dossiers.Creer(dossier);
    element.GenreElement = GE_Absence;
    element.NumeroElement = AAbsence;
    elements.Creer(element);
  }
};

}  // namespace calvane::essai
