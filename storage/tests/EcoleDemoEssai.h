#pragma once

// A demo school in a school base made as the server makes it: classes of
// pupils with their lessons, and the pupils' absences, lateness and
// school-life files. Its size is chosen: the round-trip test takes two small
// classes, the loading benchmark some fifty.

#include <cstdint>
#include <string>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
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
      for (const auto& [place, matiere] : {std::pair{kLundiBaseXiMrv, maths},
                                           std::pair{kJeudiEcoleDemo, francais}}) {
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
