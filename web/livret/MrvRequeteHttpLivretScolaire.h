#pragma once

#include <boost/json/fwd.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/valeurs/GenreEnseignement.h"
#include "schooldata/valeurs/TypeGenreNotation.h"
#include "web/livret/TableAffCvlAppreciationLivretScolaire.h"
#include "web/livret/TableAffCvlLivretScolaire.h"
#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// "LivretScolaire": a pupil's school record booklet (view 0), a discipline's appreciations over
// a class or group (view 1) or its competence evaluations (view 2). In the families' and
// pupils' spaces only view 0 of the connected pupil or one of the parent's children answers.
// Reads the base only; each call builds its tables and frees them. Main thread only.
class TRequeteHttpLivretScolaire : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TRequeteHttpLivretScolaire, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  void Traiter(TParametresHttpConsultation& AParametres) override;

  // The period index of a line of the general-average block: the terms then the year, the
  // semesters then the year, the year, or 6 (a period of the school's own). ANombreLignes
  // counts the filled periods, the year's line included even when it is hidden.
  static int32_t IndicePeriodeDeLigneMoyenne(TypeGenreNotation AGenre, int32_t ALigne,
                                             int32_t ANombreLignes);

 private:
  struct TDemande {
    TypeGenreEspace Espace = Espace_Professeur;
    uint32_t Eleve = 0;
    uint32_t Classe = 0;
    // 1 class, 2 group.
    int64_t GenreClasse = 1;
    bool AvecDonneesClasse = true;
    uint32_t Service = 0;
    uint32_t Professeur = 0;
    uint32_t MetaMatiere = 0;
    TypeGenreEnseignement GenreEnseignement = EnsCommun;
  };

  std::string TitreVueDiscipline(const TDemande& ADemande,
                                 const TXiAffichageAppreciationLivret& AVue,
                                 bool AAvecGroupe) const;
  // A pupil's line APlace of his lines, numbered ANumero in the view.
  boost::json::object LigneVueDiscipline(const TypeAffichageAppreciationLivret& ALigne,
                                         int32_t APlace, int32_t ANumero) const;
  bool EleveAccessible(const TDemande& ADemande,
                       const TParametresHttpConsultation& AParametres) const;
  void AjouterLivretEleve(const TDemande& ADemande, boost::json::object& AReponse);
  void AjouterLivretAvecFiliere(const TDemande& ADemande, uint32_t AFiliere, bool APartiel,
                                boost::json::object& AReponse);
  void AjouterLivretSansFiliere(const TDemande& ADemande, bool APartiel,
                                boost::json::object& AReponse);
  void AjouterPiedDePage(const TDemande& ADemande, bool AAvecEnseignements,
                         boost::json::object& AReponse);
  void AjouterAppreciationsDiscipline(const TDemande& ADemande, boost::json::object& AReponse);
  void AjouterCompetencesDiscipline(const TDemande& ADemande, boost::json::object& AReponse);
  void AjouterResultatsClasse(boost::json::object& AService, const TypesInfosRessource& AInfos,
                              TypeGenreNotation AGenre, bool AClasseSansGroupe);
  bool EstLigneEditable(const TDemande& ADemande, uint32_t AEleve) const;
  // The text as the user may read it: every character a "*" for a teacher who neither teaches
  // the service nor is a principal teacher of the class, when his rights mask appreciations.
  std::string AppreciationLisible(const TDemande& ADemande, uint32_t AService,
                                  const std::string& ATexte) const;
  // The heading of the booklet: its kind, the course of study and the official text it follows.
  std::string LibelleEnseignement(uint32_t AFiliere, bool APartiel) const;
  boost::json::object ObjetPeriode(int32_t AIndice) const;
  boost::json::array TableauMoyennes(const TypeTableauDeNotes& ATable) const;
  // The class line's average, its pupils' averages and the three shares above 0.
  void EcrireFiguresClasse(boost::json::object& AObjet, const TypeInfosRessource& AInfos) const;
  static boost::json::object ObjetEvaluation(TypeGenreEnseignement AGenre, int32_t ANiveau);
  void EcrireNote(boost::json::object& AObjet, const char* ANom, TypeNote ANote) const;
};

}  // namespace calvane
